#pragma once

#include <string_view>

namespace bench {

/// Prints what the tap of each case of `taps.txt` brings, or of each whose name holds `part`.
void printTapTable(std::string_view part);

}  // namespace bench
