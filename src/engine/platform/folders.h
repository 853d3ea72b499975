#pragma once

#include <optional>
#include <string>

namespace engine {

/// The folder "assets" beside the running program, or else the one given. Throws `StartupError` if it is missing or
/// empty.
std::string findAssetDir(const std::optional<std::string>& given = {});

/// The place where this user's programs keep their data, made if need be; nothing if there can be none.
std::optional<std::string> userDataDir(const std::string& programName);

}  // namespace engine
