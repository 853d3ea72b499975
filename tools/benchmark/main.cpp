/*
 * Runs a table or the registered benchmarks, as the first argument decides. The program's own
 * options return before the library parses the arguments, as it would report them as unrecognized.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <string_view>

#include "benchmark/scene_table.h"
#include "benchmark/startup.h"
#include "benchmark/tap_table.h"
#include "benchmark/yardstick.h"

int main(int argc, char** argv) {
    const std::string_view option = argc > 1 ? argv[1] : "";
    if (option.starts_with(bench::kStartupOption)) {
        bench::printStartup(option.substr(bench::kStartupOption.size()));
        return 0;
    }
    if (option == "--scenes") {
        bench::printSceneTable(argc > 2 ? argv[2] : "");
        return 0;
    }
    if (option == "--taps") {
        bench::printTapTable(argc > 2 ? argv[2] : "");
        return 0;
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Measured here because no engine may exist meanwhile; later calls get this same value.
    fmt::print("Yardstick: {:.2f} ms\n", bench::yardstickMilliseconds());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The option still views the first argument as typed, so a run with a filter skips these.
    if (option.empty()) {
        bench::printStartupOfNewProcess();
        bench::printSceneTable("");
    }
}
