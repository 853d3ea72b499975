#pragma once

#include <string_view>

namespace bench {

/// Prints what each scene of the catalog costs, or each whose name holds `part`.
void printSceneTable(std::string_view part);

}  // namespace bench
