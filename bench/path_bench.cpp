/*
 * Times two operations on one fixed stroke: looking up a point by distance on a path built
 * beforehand, and building the path together with its length query. Stroke supplies the same
 * points to both, and the results pass through DoNotOptimize so that the compiler keeps the work.
 */
#include <benchmark/benchmark.h>

#include "engine/path/BezierPath.h"

namespace {

// A wavy four-segment stroke, about the size of a drawing-tutorial curve.
engine::BezierPath Stroke() {
    // Neighbouring cubic segments share an end point, so four of them need 4 * 3 + 1 = 13 points.
    return engine::BezierPath::FromControlPoints({{0, 0, 0},
                                                  {1, 2, 0},
                                                  {2, -2, 0},
                                                  {3, 0, 0},
                                                  {4, 2, 0},
                                                  {5, -2, 0},
                                                  {6, 0, 0},
                                                  {7, 2, 0},
                                                  {8, -2, 0},
                                                  {9, 0, 0},
                                                  {10, 3, 0},
                                                  {11, -3, 0},
                                                  {12, 0, 0}});
}

void BM_PointAtDistance(benchmark::State& state) {
    const engine::BezierPath path = Stroke();
    float distance = 0.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(path.PointAtDistance(distance));
        // The distance is not wrapped, so long runs also time lookups beyond the end of the path.
        distance += 0.37f;
    }
}
BENCHMARK(BM_PointAtDistance);

void BM_BuildPath(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Stroke().Length());
}
BENCHMARK(BM_BuildPath);

}  // namespace

BENCHMARK_MAIN();
