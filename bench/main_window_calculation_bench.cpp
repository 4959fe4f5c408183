// What a click on 计算 costs: a calculation run in the real main window,
// through the real field adapter (each field found by its name, every text
// converted between the widgets' Unicode and GBK), on Qt's offscreen
// platform. The program starts as it always does (RunProgram with the main
// window's layout); the benchmarks run from its message loop, as a click
// handler would, and close the window when they are done, which ends it.
//
// Compare with bench/calculation_bench.cpp, the same run on in-memory stores.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>
#include <string_view>
#include <utility>

#include "engine/calculation.h"
#include "engine/field_names.h"
#include "ui/controls/caption_label.h"
#include "ui/main_window_events.h"
#include "ui/main_window_layout.h"
#include "ui/window/run_program.h"
#include "ui/window/window.h"
#include "ui/window_fields_adapter.h"

namespace lumenquote {
namespace {

using namespace field_names;

Window& MainWindow() {
  return *OpenWindow(MainWindowLayout());
}

QString TextOf(std::string_view field) {
  return qobject_cast<QLineEdit*>(MainWindow().control(field))->text();
}

// The first worked example, P10单色 with 40mm (the lists' first items), typed
// into the input boxes.
void TypeExampleInputs() {
  // clang-format off
  const std::pair<const char*, const char*> kInputs[] = {
      {kLength, "5"}, {kHeight, "3"}, {kModulePrice, "95"}, {kPowerSupplyPrice, "80"},
      {kControlCardPrice, "600"}, {kFramePrice, "12"}, {kQuote, "2500"}};
  // clang-format on
  for (const auto& [field, text] : kInputs) {
    qobject_cast<QLineEdit*>(MainWindow().control(field))->setText(text);
  }
}

// A window that did not take the results would time the wrong work.
bool RanInFull(benchmark::State& state) {
  const auto* note = qobject_cast<CaptionLabel*>(MainWindow().control(kNoteLabel));
  if (TextOf(kProfit) == "7517.68" && note->caption().startsWith("电源")) return true;
  state.SkipWithError("the run did not write its results");
  return false;
}

// The click handler's work: the run through the adapter, the widgets' texts
// set; their repaint waits for the event loop.
void BM_CalculateInMainWindow(benchmark::State& state) {
  Window& window = MainWindow();
  TypeExampleInputs();
  for (auto _ : state) CalculateInMainWindow(window);
  RanInFull(state);
}
BENCHMARK(BM_CalculateInMainWindow);

// The click as the user sees it: the run, then the events it posted, among
// them the repaint of the result boxes. The length alternates between two
// values, so that every run changes the results on show.
void BM_CalculateAndRepaint(benchmark::State& state) {
  Window& window = MainWindow();
  TypeExampleInputs();
  auto* length = qobject_cast<QLineEdit*>(window.control(kLength));
  bool wide = false;
  for (auto _ : state) {
    state.PauseTiming();
    length->setText(wide ? "6" : "5");
    wide = !wide;
    QApplication::processEvents();
    state.ResumeTiming();
    CalculateInMainWindow(window);
    QApplication::processEvents();
  }
  length->setText("5");
  CalculateInMainWindow(window);
  RanInFull(state);
}
BENCHMARK(BM_CalculateAndRepaint);

void RunBenchmarksThenClose() {
  const Window* window = OpenWindow(MainWindowLayout());
  if (window == nullptr || !window->isVisible()) {
    // LoadWindow dispatches events while it builds the window: come back
    // once it is shown.
    QTimer::singleShot(0, &RunBenchmarksThenClose);
    return;
  }
  if (QTest::qWaitForWindowExposed(&MainWindow())) benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  CloseWindow(MainWindow());
}

}  // namespace
}  // namespace lumenquote

int main(int argc, char* argv[]) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt gets only the program's name, as in the program itself.
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  QApplication app(qtArgc, qtArgv);
  QTimer::singleShot(0, &lumenquote::RunBenchmarksThenClose);
  return lumenquote::RunProgram(app, lumenquote::MainWindowLayout());
}
