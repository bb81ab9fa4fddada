// Benchmarks over the real program and platform code, tracing off, keys not involved.
#include <benchmark/benchmark.h>

#include "platform/headless/headless.h"
#include "platform/pal.h"
#include "screen/screen.h"
#include "state/state.h"

namespace {
void StartScreen() {
    HeadlessSetUp({}, "", false);
    GraphicsStart(1);
    DrawMainScreen();
}

// One pass of the command loop without the wait: labels, show, hide, a cursor move.
void MainScreenKeyPass(benchmark::State &state) {
    StartScreen();
    for (auto _ : state) {
        ShowKeyLabels(MainKeyLabels);
        ToggleSelectedElement();
        ToggleSelectedElement();
        CursorRight();
    }
}
BENCHMARK(MainScreenKeyPass);

// The largest information window: opened with save-under and shadow, closed again.
void OpenAndCloseWindow(benchmark::State &state) {
    StartScreen();
    for (auto _ : state) {
        WindowHandle window = OpenWindow(WinPopupBold, 15, 50, 625, 150, "General Information");
        CloseWindow(window);
    }
}
BENCHMARK(OpenAndCloseWindow);

// Start-up up to the first key wait: graphics, settings, the fixed screen, the first pass.
void StartUpToFirstKey(benchmark::State &state) {
    HeadlessSetUp({}, "", false);
    for (auto _ : state) {
        GraphicsStart(1);
        LoadSettings();
        DrawMainScreen();
        ShowKeyLabels(MainKeyLabels);
        ToggleSelectedElement();
    }
}
BENCHMARK(StartUpToFirstKey);
}  // namespace

BENCHMARK_MAIN();
