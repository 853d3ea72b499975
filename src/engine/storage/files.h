#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Journal;

/// Finds files by name: first among the assets, then in the writable folder. An absolute path stands for itself.
class Files {
public:
    /// Makes the writable folder if need be, and warns once if nothing can be saved in it. Removes the drafts that
    /// `write` left in it when an earlier run ended in the middle of a save.
    Files(std::string assetDir, std::string dataDir, Journal& journal);

    /// The full path of a file, if there is one of that name.
    std::optional<std::string> find(std::string_view name) const;
    bool exists(std::string_view name) const { return find(name).has_value(); }
    /// True for a file that ships with the game and so never changes.
    bool isAsset(std::string_view name) const;
    /// The names of the assets that end so, in no particular order.
    std::vector<std::string> assetsEndingIn(std::string_view end) const;
    /// The whole file. One that cannot be read is reported as a bad asset, unless the name is empty.
    std::optional<std::string> read(std::string_view name) const;

    std::string writablePath(std::string_view name) const;
    /// Replaces a file in the writable folder so that a crash leaves either the old or the new one. Logs a failure,
    /// except in a folder that was found unusable at the start, where nothing is written and that has been said once.
    [[nodiscard]] bool write(std::string_view name, std::string_view bytes) const;

private:
    void refuseToSave(std::string_view fault, std::string_view reason);
    void removeLeftDrafts() const;
    /// For a name that `find` does not find.
    std::string_view whyNotFound(std::string_view name) const;

    std::string assetDir_;
    std::string dataDir_;
    Journal& journal_;
    bool canSave_ = true;
};

/// The bytes of the file at `path`, if it can be read.
std::optional<std::string> readFile(const std::string& path);

}  // namespace engine
