#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/api/lifecycle.h"
#include "core/api/logging.h"
#include "core/api/manipulator.h"
#include "core/api/python.h"
#include "core/api/render.h"
#include "python/embedded/console_buffer.h"

// What the Python host costs the host: a call that compiles and runs text,
// an evaluation, the per-frame "tick()" and "draw()" and the console buffer
// once full.

namespace {

/// The library started once for the whole run, headless and silent.
void startLibrary() {
    static const bool started = [] {
        TmSetLoggingOutStream(TmDebug());
        TmSetLoggingErrorStream(TmDebug());
        return TmInit(nullptr, TmContextState::kExecutingScript) == TmStatus::kSuccess;
    }();
    if (!started) std::abort();
}

void BM_ExecutePython(benchmark::State& state) {
    startLibrary();
    for (auto _ : state) benchmark::DoNotOptimize(TmExecutePython("x = 1 + 1"));
}
BENCHMARK(BM_ExecutePython);

void BM_EvalPython(benchmark::State& state) {
    startLibrary();
    for (auto _ : state) benchmark::DoNotOptimize(TmEvalPython("1 + 1", ""));
}
BENCHMARK(BM_EvalPython);

// A whole frame of the housekeeping with the script layer's tick().
void BM_NextFrameWithTick(benchmark::State& state) {
    startLibrary();
    for (auto _ : state) benchmark::DoNotOptimize(TmMainNextFrame());
}
BENCHMARK(BM_NextFrameWithTick);

/// The library with the manipulator active, so that the render call runs the
/// script layer's "draw()", here one that does nothing: what is measured is
/// the host's cost of the call.
void startDrawing() {
    startLibrary();
    static const bool drawing = TmManipulatorEnter() == TmStatus::kSuccess &&
                                TmExecutePython("def draw():\n    pass") == TmStatus::kSuccess;
    if (!drawing) std::abort();
}

// The render call's "draw()", compiled once.
void BM_RenderWithDraw(benchmark::State& state) {
    startDrawing();
    for (auto _ : state) benchmark::DoNotOptimize(TmRender(true));
}
BENCHMARK(BM_RenderWithDraw);

// The same call run as text, compiled each time: what each frame cost before.
void BM_ExecuteDrawText(benchmark::State& state) {
    startDrawing();
    for (auto _ : state) benchmark::DoNotOptimize(TmExecutePython("draw()"));
}
BENCHMARK(BM_ExecuteDrawText);

// One traceback-sized line into a full buffer: dropping old text is amortised.
void BM_ConsoleAppendWhenFull(benchmark::State& state) {
    const std::string line(80, 'x');
    std::string buffer(Tumbra::Console::kCapacity, 'y');
    for (auto _ : state) {
        Tumbra::Console::append(buffer, line);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(line.size()));
}
BENCHMARK(BM_ConsoleAppendWhenFull);

}  // namespace
