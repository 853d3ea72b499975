#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

/// Tells an observer, if there is one, what the game does that cannot be read off the scene: sounds, links, scene
/// changes and assets that could not be used.
class Journal {
public:
    struct Entry {
        std::string kind;
        std::string name;
        std::optional<float> value;
    };

    void setObserver(std::function<void(const Entry&)> observer) { observer_ = std::move(observer); }
    void note(std::string_view kind, std::string_view name, std::optional<float> value = {}) const;
    /// Notes a missing or damaged asset, and logs it the first time that its name comes up.
    void reportBadAsset(std::string_view name, std::string_view reason);

private:
    std::function<void(const Entry&)> observer_;
    std::set<std::string> reported_;
};

}  // namespace engine
