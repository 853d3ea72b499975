#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Files;

/// Values that outlive a run, kept as "settings.json" in the writable folder. A key that is missing, or holds another
/// kind of value, reads as the fallback.
class Settings {
public:
    /// Loads the file. A damaged one is set aside, and the store starts empty.
    explicit Settings(const Files& files);

    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setBool(std::string_view key, bool value) { set(key, value); }
    void setInt(std::string_view key, int value) { set(key, value); }
    /// Ignores a value that is not finite, which the file could not hold.
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

    /// Saves the store if anything changed. False when it could not; the values still hold for this run.
    bool flush();
    /// Does `work` and then saves once, in place of every flush within it: each save rewrites the file.
    bool flushOnceAfter(const std::function<void()>& work);

private:
    using Value = std::variant<bool, int, double, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    template <class T>
    const T* find(std::string_view key) const;
    void set(std::string_view key, Value value);
    bool load(const std::string& text);
    void setDamagedFileAside();

    const Files& files_;
    Values values_;
    Values saved_;
    bool mayOverwrite_ = true;
    bool deferred_ = false;
};

}  // namespace engine
