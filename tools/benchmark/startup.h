#pragma once

#include <string_view>

// Starting up is measured in a new process, which has loaded nothing yet and holds no memory of other cases.
namespace bench {

/// Followed by the time at which the new process was asked for.
inline constexpr std::string_view kStartupOption = "--started-at=";

/// Runs this program again with that option, and waits for it.
void printStartupOfNewProcess();

/// What the new process does: prints the time to the first frame, and the memory held on the main screen.
void printStartup(std::string_view startedAt);

}  // namespace bench
