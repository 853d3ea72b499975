#pragma once

#include <filesystem>

namespace engine {

/// A new, empty folder that is deleted with everything in it when this object goes.
class TemporaryFolder {
public:
    /// Throws `StartupError` when no folder can be made.
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace engine
