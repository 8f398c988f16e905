#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "bench/bench_status.h"
#include "scene/animation/curve.h"

namespace {

constexpr int kKeys = 1000;
constexpr int kTimes = 1000000;
constexpr int kMixed = 0;

// A clip curve of 1,000 keys, one frame apart or (uneven) with gaps from
// 0.1 to 1.9 frames, all of one tangent type or, for mixed, the types taking
// turns key by key.
TmCurve makeCurve(int type, bool uneven) {
    const Tumbra::CurveEval::TangentType mixed[] = {
        Tumbra::CurveEval::TangentType::kLinear, Tumbra::CurveEval::TangentType::kSmooth,
        Tumbra::CurveEval::TangentType::kClamped, Tumbra::CurveEval::TangentType::kAuto,
        Tumbra::CurveEval::TangentType::kFlat};
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> gap(0.1, 1.9);
    TmCurve curve;
    double time = 0.0;
    for (int i = 0; i < kKeys; ++i) {
        const Tumbra::CurveEval::TangentType keyType =
            type == kMixed ? mixed[i % 5] : static_cast<Tumbra::CurveEval::TangentType>(type);
        const Tumbra::CurveEval::Tangent tangent{keyType, 0.0f, 0.0f};
        requireSuccess(curve.setKeyframe(time, std::sin(i * 0.1) * 10.0, tangent, tangent));
        time += uneven ? gap(random) : 1.0;
    }
    return curve;
}

// 1,000,000 times across the keyed range and a little beyond it.
std::vector<double> makeTimes(const TmCurve& curve, bool sorted) {
    std::mt19937_64 random(12);
    std::uniform_real_distribution<double> time(curve.keyframes().front().time - 5.0,
                                                curve.keyframes().back().time + 5.0);
    std::vector<double> times(kTimes);
    for (double& t : times) t = time(random);
    if (sorted) std::sort(times.begin(), times.end());
    return times;
}

void evaluateAll(benchmark::State& state, bool sorted) {
    const TmCurve curve = makeCurve(static_cast<int>(state.range(0)), state.range(1) != 0);
    const std::vector<double> times = makeTimes(curve, sorted);
    for (auto _ : state) {
        for (double t : times) benchmark::DoNotOptimize(curve.evaluate(t));
    }
    state.SetItemsProcessed(state.iterations() * kTimes);
}

// Arguments: the tangent type (0 for mixed; linear, step, smooth, auto) and
// whether the keys are unevenly spaced.
void curveKinds(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgNames({"tangent", "uneven"});
    for (int uneven : {0, 1}) {
        for (int type : {kMixed, 2, 4, 7, 9}) benchmark->Args({type, uneven});
    }
}

}  // namespace

// One iteration evaluates 1,000,000 times: its time in milliseconds is the
// time of one evaluation in nanoseconds.
static void BM_CurveEvaluateSortedTimes(benchmark::State& state) {
    evaluateAll(state, true);
}
BENCHMARK(BM_CurveEvaluateSortedTimes)->Apply(curveKinds)->Unit(benchmark::kMillisecond);

static void BM_CurveEvaluateRandomTimes(benchmark::State& state) {
    evaluateAll(state, false);
}
BENCHMARK(BM_CurveEvaluateRandomTimes)->Apply(curveKinds)->Unit(benchmark::kMillisecond);
