#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "benchmark/yardstick.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::AddCustomContext("Yardstick", fmt::format("{:.2f} ms", bench::yardstickMilliseconds()));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
