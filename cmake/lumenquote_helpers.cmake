# Small helpers shared by the test and benchmark folders.

# Where the shared public test data lives (decimal-to-double cases). Tests that
# need it skip with a message when the folder is absent.
set(LUMENQUOTE_SHARED_TESTDATA "${PROJECT_SOURCE_DIR}/../shared/testdata" CACHE PATH
    "Folder with the public decimal-to-double test data")

# The JSON screen descriptions for Qt's offscreen platform live here.
set(LUMENQUOTE_SCREENS_DIR "${PROJECT_SOURCE_DIR}/tests/ui/screens")

# lumenquote_add_gtest(<name> <sources...> [LIBS <libs...>])
# One GoogleTest executable, registered with CTest as one entry.
function(lumenquote_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main ${ARG_LIBS})
  target_compile_definitions(${name} PRIVATE
      LUMENQUOTE_SHARED_TESTDATA="${LUMENQUOTE_SHARED_TESTDATA}")
  add_test(NAME ${name} COMMAND ${name})
endfunction()

# lumenquote_add_qtest(<name> <sources...> [SCREEN <json>] [LIBS <libs...>])
# One QTest executable run on Qt's offscreen platform with the given screen
# (tests/ui/screens/<json>, 1024x768 by default).
function(lumenquote_add_qtest name)
  cmake_parse_arguments(ARG "" "SCREEN" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_SCREEN)
    set(ARG_SCREEN screen-1024x768.json)
  endif()
  add_executable(${name} ${ARG_SOURCES} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT
      "QT_QPA_PLATFORM=offscreen:configfile=${LUMENQUOTE_SCREENS_DIR}/${ARG_SCREEN}")
endfunction()
