/*
 * Finds and reads files in two folders, assets before saved data, and writes to the second alone.
 * A save goes to a draft named after the process and is then renamed over the real file, so
 * readers never meet half of one. The constructor checks the data folder and clears away drafts of
 * processes that have ended; if the folder is unusable, `canSave_` stays false and `write` gives
 * up at once. Failed reads by name go to the journal, failed saves to the log.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/journal.h"
#include "engine/log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

bool isFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool isFolder(const fs::path& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

/// The process id in a name of the form NAME.PID.tmp, which `Files::write` gives its drafts.
std::optional<std::string_view> writerOfDraft(std::string_view name) {
    // "settings.json.4321.tmp" gives "4321". "settings.json.tmp" gives nothing, as "json" is not a
    // number, and neither does ".4321.tmp", which has no name before the id.
    if (!name.ends_with(".tmp")) return std::nullopt;
    name.remove_suffix(std::string_view(".tmp").size());
    const std::size_t dot = name.rfind('.');
    if (dot == name.npos || dot == 0 || dot + 1 == name.size()) return std::nullopt;
    const std::string_view id = name.substr(dot + 1);
    if (!std::ranges::all_of(id, [](unsigned char c) { return std::isdigit(c); })) return std::nullopt;
    return id;
}

bool isRunning(std::string_view processId) {
    pid_t id = 0;
    const bool parsed = std::from_chars(processId.data(), processId.data() + processId.size(), id).ec == std::errc();
    // Signal 0 delivers nothing and merely tests whether the process exists. EPERM means that it
    // does, but belongs to another user. An id of 0 would address our own process group, so it is
    // ruled out first.
    return parsed && id > 0 && (::kill(id, 0) == 0 || errno == EPERM);
}

/// A draft that a save left when its program ended in the middle of it. One of a copy of the game that is still
/// running is that copy's own.
bool isLeftDraft(const fs::directory_entry& entry) {
    // Must outlive `writer`, which is a view into this name.
    const fs::path name = entry.path().filename();
    const auto writer = writerOfDraft(name.native());
    std::error_code error;
    // `is_regular_file` follows links, hence the separate test that leaves symbolic links alone.
    return writer && !isRunning(*writer) && !entry.is_symlink(error) && entry.is_regular_file(error);
}

// Fixes the folder at startup, so that a later change of working directory does not move it.
std::string absoluteOrSame(std::string path) {
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    return error ? std::move(path) : absolute.lexically_normal().string();
}

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        // May take fewer bytes than offered: if 4 of 10 are written, the loop goes on with the
        // other 6. A call interrupted by a signal is simply repeated.
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// Leaves the reason in `errno` when it fails. It does not wait for the disk, which when busy would stall a frame for
/// half a second; what has been written outlives the program all the same.
bool writeFile(const std::string& path, std::string_view bytes) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) return false;
    const bool written = writeAll(file, bytes);
    // Closes first, so that the descriptor is released after a failed write too; an error from
    // `close` also counts as a failure.
    return ::close(file) == 0 && written;
}

}  // namespace

Files::Files(std::string assetDir, std::string dataDir, Journal& journal)
    : assetDir_(absoluteOrSame(std::move(assetDir))), dataDir_(absoluteOrSame(std::move(dataDir))), journal_(journal) {
    std::error_code error;
    fs::create_directories(dataDir_, error);
    if (error) {
        // Creating an entry in a folder takes both write and search permission, so both are
        // tested.
        refuseToSave("cannot be made", error.message());
    } else if (::access(dataDir_.c_str(), W_OK | X_OK) != 0) {
        refuseToSave("cannot be written to", std::strerror(errno));
    } else {
        removeLeftDrafts();
    }
}

void Files::removeLeftDrafts() const {
    std::error_code error;
    // If the folder cannot be opened, the iterator starts at its end and nothing is removed.
    for (const fs::directory_entry& entry : fs::directory_iterator(dataDir_, error)) {
        if (isLeftDraft(entry)) fs::remove(entry.path(), error);
    }
}

void Files::refuseToSave(std::string_view fault, std::string_view reason) {
    canSave_ = false;
    logWarning("nothing will be saved: the data folder {} {} ({})", dataDir_, fault, reason);
}

std::optional<std::string> Files::find(std::string_view name) const {
    for (const std::string& folder : {assetDir_, dataDir_}) {
        // Joining with an absolute name drops the folder, which is how such a path stands for
        // itself.
        const fs::path path = fs::path(folder) / name;
        if (isFile(path)) return path.string();
    }
    return std::nullopt;
}

bool Files::isAsset(std::string_view name) const {
    // Without the first test an absolute path to any existing file would pass as an asset, because
    // joining it discards `assetDir_`.
    return fs::path(name).is_relative() && isFile(fs::path(assetDir_) / name);
}

std::vector<std::string> Files::assetsEndingIn(std::string_view end) const {
    std::vector<std::string> names;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(assetDir_, error)) {
        if (std::string name = entry.path().filename().string(); name.ends_with(end)) names.push_back(std::move(name));
    }
    return names;
}

std::optional<std::string> Files::read(std::string_view name) const {
    if (name.empty()) return std::nullopt;
    const auto path = find(name);
    auto bytes = path ? readFile(*path) : std::nullopt;
    // `path` tells the two failures apart: found but unreadable, or not found at all.
    if (!bytes) journal_.reportBadAsset(name, path ? "the file cannot be read" : whyNotFound(name));
    return bytes;
}

std::string_view Files::whyNotFound(std::string_view name) const {
    for (const std::string& folder : {assetDir_, dataDir_}) {
        if (isFolder(fs::path(folder) / name)) return "it is a folder, not a file";
    }
    return "there is no such file";
}

std::string Files::writablePath(std::string_view name) const {
    return (fs::path(dataDir_) / name).string();
}

bool Files::write(std::string_view name, std::string_view bytes) const {
    if (!canSave_) return false;
    const std::string path = writablePath(name);
    // The process id keeps two running copies of the game out of each other's half-written files.
    const std::string draft = fmt::format("{}.{}.tmp", path, ::getpid());
    // The draft lies beside its target, as a rename replaces a file in one step only within the
    // same file system.
    if (writeFile(draft, bytes) && ::rename(draft.c_str(), path.c_str()) == 0) return true;
    // Comes before the clean-up, which could overwrite `errno`.
    logError("cannot save {}: {}", path, std::strerror(errno));
    ::unlink(draft.c_str());
    return false;
}

std::optional<std::string> readFile(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    // Asks for exactly the size measured above, so a file that has shrunk since then counts as
    // unreadable. An empty file gives an empty string, not nothing.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

}  // namespace engine
