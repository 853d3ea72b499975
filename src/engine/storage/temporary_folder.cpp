/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it on
 * destruction.
 */
#include "engine/storage/temporary_folder.h"

#include <cstdlib>
#include <string>

#include "engine/platform/startup_error.h"

namespace engine {

TemporaryFolder::TemporaryFolder() {
    std::error_code error;
    std::string name = (std::filesystem::temp_directory_path(error) / "wedding-XXXXXX").string();
    // `mkdtemp` fills in the X's within `name` itself, so the path is stored afterwards.
    if (error || !::mkdtemp(name.data())) throw StartupError("cannot make a temporary folder; check TMPDIR");
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace engine
