/*
 * Keeps typed values in memory and mirrors them to a JSON file. The constructor loads the file,
 * getters and setters work on `values_`, and `flush` writes when that differs from `saved_`, the
 * last state known to match the disk. A damaged file is renamed out of the way; if that fails,
 * `mayOverwrite_` blocks later saves so that its contents survive.
 */
#include "engine/storage/settings.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/log.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

constexpr std::string_view kFileName = "settings.json";

// Compares as double, which holds both limits of int exactly. 3000000000 does not fit, so `load`
// stores it as a double.
bool fitsInt(const nlohmann::json& value) {
    return value.is_number_integer() && value.get<double>() >= std::numeric_limits<int>::min() &&
           value.get<double>() <= std::numeric_limits<int>::max();
}

bool pathExists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

}  // namespace

Settings::Settings(const Files& files) : files_(files) {
    const std::string path = files_.writablePath(kFileName);
    if (!pathExists(path)) return;
    const auto text = readFile(path);
    if (!text || !load(*text)) setDamagedFileAside();
    // Makes the loaded state the baseline, so that a flush without changes writes nothing.
    saved_ = values_;
}

bool Settings::load(const std::string& text) {
    const auto document = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    // A text that does not parse yields a discarded value, which is no object either.
    if (!document.is_object()) return false;
    for (const auto& [key, value] : document.items()) {
        if (value.is_boolean()) {
            set(key, value.get<bool>());
        } else if (fitsInt(value)) {
            set(key, value.get<int>());
        } else if (value.is_number()) {
            set(key, value.get<double>());
        } else if (value.is_string()) {
            set(key, value.get<std::string>());
        } else {
            // One null, array or nested object condemns the whole file. Entries already stored are
            // cleared by `setDamagedFileAside`.
            return false;
        }
    }
    return true;
}

void Settings::setDamagedFileAside() {
    values_.clear();
    const std::string path = files_.writablePath(kFileName);
    std::string aside = path + ".damaged";
    // Earlier damaged files are kept: after "settings.json.damaged" come
    // "settings.json.damaged-2", "-3" and so on.
    for (int copy = 2; pathExists(aside); ++copy) aside = fmt::format("{}.damaged-{}", path, copy);

    std::error_code error;
    std::filesystem::rename(path, aside, error);
    mayOverwrite_ = !error;
    logError("{} is damaged and {}; starting with the default settings", path,
             error ? "cannot be moved, so no settings will be saved" : "was moved to " + aside);
}

template <class T>
const T* Settings::find(std::string_view key) const {
    const auto entry = values_.find(key);
    // `get_if` gives null when the entry holds another type, so the getters treat that like a
    // missing key.
    return entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
}

bool Settings::getBool(std::string_view key, bool fallback) const {
    const auto* value = find<bool>(key);
    return value ? *value : fallback;
}

int Settings::getInt(std::string_view key, int fallback) const {
    const auto* value = find<int>(key);
    return value ? *value : fallback;
}

float Settings::getFloat(std::string_view key, float fallback) const {
    // A 2 in the file loads as an int, yet must read as 2.0 here. The reverse does not hold:
    // `getInt` on 2.5 gives the fallback.
    if (const auto* whole = find<int>(key)) return static_cast<float>(*whole);
    const auto* value = find<double>(key);
    return value ? static_cast<float>(*value) : fallback;
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
    const auto* value = find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Settings::setFloat(std::string_view key, float value) {
    // The JSON library writes infinity and NaN as null, which `load` would take for damage.
    if (std::isfinite(value)) set(key, double{value});
}

void Settings::set(std::string_view key, Value value) {
    values_.insert_or_assign(std::string(key), std::move(value));
}

bool Settings::flushOnceAfter(const std::function<void()>& work) {
    // Remembers the outer state, so that in nested calls the outermost one does the saving.
    const bool outer = std::exchange(deferred_, true);
    work();
    deferred_ = outer;
    return flush();
}

bool Settings::flush() {
    // Reports success while deferred, as the real result comes from the flush that ends the
    // deferral.
    if (deferred_ || values_ == saved_) return true;
    auto document = nlohmann::json::object();
    for (const auto& entry : values_) {
        std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
    }
    // Invalid UTF-8 in a string is replaced, where the default handler would throw.
    const std::string text = document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (!mayOverwrite_ || !files_.write(kFileName, text)) return false;
    // Updated after a successful write alone, so a failed save is tried again at the next flush.
    saved_ = values_;
    return true;
}

}  // namespace engine
