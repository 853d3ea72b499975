/*
 * Finds the asset folder, without which the program cannot start, and the user's data folder,
 * which may be absent.
 */
#include "engine/platform/folders.h"

#include <fmt/core.h>

#include <filesystem>

#include "engine/platform/sdl_handle.h"
#include "engine/platform/startup_error.h"

namespace engine {
namespace {

// Copies a string that SDL allocated and frees the original; null becomes nothing.
std::optional<std::string> takeString(char* text) {
    const Handle<char, SDL_free> owned(text);
    return owned ? std::optional<std::string>(owned.get()) : std::nullopt;
}

}  // namespace

std::string findAssetDir(const std::optional<std::string>& given) {
    // SDL's base path ends with a separator, so the name is simply appended. Without a base path
    // the folder is relative to the working directory.
    std::string folder = given ? *given : takeString(SDL_GetBasePath()).value_or("") + "assets";
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error) || std::filesystem::is_empty(folder, error)) {
        throw StartupError(fmt::format("there are no assets in {}; build them with ./run", folder));
    }
    return folder;
}

std::optional<std::string> userDataDir(const std::string& programName) {
    return takeString(SDL_GetPrefPath("", programName.c_str()));
}

}  // namespace engine
