# cmake -DWINDRES=... -DPREPROCESSOR=... -DRC_FILE=... -DWORK_DIR=... -P check_resource_script.cmake
#
# Compiles the resource script to a .res file, decompiles that back to
# resource-script text and checks the icon group and the version resource.
cmake_minimum_required(VERSION 3.25)

set(res "${WORK_DIR}/lumenquote.res")
set(decompiled "${WORK_DIR}/lumenquote.decompiled.rc")

# The host compiler preprocesses, so no MinGW compiler is needed.
execute_process(
  COMMAND "${WINDRES}" "--preprocessor=${PREPROCESSOR}" --preprocessor-arg=-E
          --preprocessor-arg=-xc --preprocessor-arg=-DRC_INVOKED
          -i "${RC_FILE}" -O res -o "${res}"
  RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "windres could not compile ${RC_FILE}: ${errors}")
endif()
execute_process(COMMAND "${WINDRES}" -i "${res}" -O rc -o "${decompiled}"
                RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "windres could not decompile ${res}: ${errors}")
endif()
file(READ "${decompiled}" text)

set(failures "")
function(fail what)
  set(failures "${failures}\n  ${what}" PARENT_SCOPE)
endfunction()

# --- The icon group: DEFAULT_ICON first, language neutral, one 32x32 32-bit image.
string(REGEX MATCHALL "\n[^\n]* 14 /\\* RT_GROUP_ICON \\*/" groups "${text}")
list(LENGTH groups group_count)
string(FIND "${text}" "\n\"DEFAULT_ICON\" 14 " group_at)
if(group_count EQUAL 0 OR group_at EQUAL -1)
  fail("no icon group DEFAULT_ICON")
else()
  list(GET groups 0 first_group)
  if(NOT first_group MATCHES "^\n\"DEFAULT_ICON\" 14")
    fail("the first icon group is not DEFAULT_ICON but '${first_group}'")
  endif()
  # windres writes a LANGUAGE line where the language changes.
  string(SUBSTRING "${text}" 0 ${group_at} before_group)
  string(REGEX MATCHALL "LANGUAGE [0-9]+, [0-9]+" languages "${before_group}")
  list(POP_BACK languages group_language)
  if(NOT group_language STREQUAL "LANGUAGE 0, 0")
    fail("DEFAULT_ICON is not language neutral: '${group_language}'")
  endif()
  string(SUBSTRING "${text}" ${group_at} 400 group_text)
  if(NOT group_text MATCHES "Has 1 elements")
    fail("DEFAULT_ICON does not hold exactly one image")
  endif()
  # The element: width 32, height 32 (octal 040), no palette; 1 plane, 32 bits.
  string(FIND "${group_text}" "\"\\040\\040\\000\\000\", 1, 32," element_at)
  if(element_at EQUAL -1)
    fail("the image of DEFAULT_ICON is not 32 x 32 with 32 bits per pixel:\n${group_text}")
  endif()
endif()

# --- The version resource's fixed part, read from the binary: VS_FIXEDFILEINFO
# starts with the signature 0xFEEF04BD; all values are little-endian DWORDs.
file(READ "${res}" hex HEX)
string(FIND "${hex}" "bd04effe" fixed_at)
math(EXPR odd "${fixed_at} % 2")
if(fixed_at EQUAL -1 OR NOT odd EQUAL 0)
  fail("no fixed version part")
else()
  string(SUBSTRING "${hex}" ${fixed_at} 104 fixed)
  set(expected_fixed
      "bd04effe"   # signature
      "00000100"   # structure version 1.0
      "00000200"   # file version 2.0 ...
      "01000c00"   #   ... 12.1
      "00000200"   # product version 2.0 ...
      "01000c00"   #   ... 12.1
      "00000000"   # file flags mask
      "00000000"   # file flags
      "04000000"   # operating system: 32-bit Windows
      "01000000"   # file type: application
      "00000000"   # subtype
      "00000000"   # file date, high
      "00000000")  # file date, low
  string(JOIN "" expected_fixed ${expected_fixed})
  if(NOT fixed STREQUAL expected_fixed)
    fail("fixed version part: want\n    ${expected_fixed}, got\n    ${fixed}")
  endif()
endif()

# --- One string table, its strings in this order and no others; the translation.
string(REGEX MATCH "BLOCK \"StringFileInfo\".*BLOCK \"VarFileInfo\"" strings "${text}")
string(REGEX MATCHALL "BLOCK \"[0-9A-Fa-f]+\"" tables "${strings}")
if(NOT tables STREQUAL "BLOCK \"080404B0\"")
  fail("want one string table 080404B0, got '${tables}'")
endif()
string(REGEX MATCHALL "VALUE \"[^\"]*\", \"[^\"]*\"" values "${strings}")
set(expected_values
    "VALUE \"FileVersion\", \"2.0.12.1\""
    "VALUE \"FileDescription\", \"Lumenquote\""
    "VALUE \"ProductName\", \"Lumenquote\""
    "VALUE \"ProductVersion\", \"2.0.12.1\""
    "VALUE \"CompanyName\", \"Varonske\""
    "VALUE \"LegalCopyright\", \"Copyright (C) Varonske\""
    "VALUE \"Comments\", \"Lumenquote\"")
if(NOT values STREQUAL expected_values)
  string(REPLACE ";" "\n    " want "${expected_values}")
  string(REPLACE ";" "\n    " got "${values}")
  fail("strings: want\n    ${want}\n  got\n    ${got}")
endif()
if(NOT text MATCHES "VALUE \"Translation\", 0x804, 1200\n")
  fail("the translation is not 0x0804, code page 1200")
endif()

if(failures)
  message(FATAL_ERROR "resource script checks failed:${failures}")
endif()
message(STATUS "resource script: icon group and version information as expected")
