/*
 * Opens web pages outside the game, with addresses taken from the settings. The privacy policy
 * falls back on a page shipped with the game, while a store link without its setting is only
 * logged.
 */
#include "screens/web_links.h"

#include <cctype>
#include <filesystem>

#include "engine/log.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "kit/prelude.h"

namespace wedding {
namespace {

constexpr std::string_view kShippedPolicy = "privacy-policy.html";

std::string percentEncoded(std::string_view text) {
    std::string encoded;
    // The bytes are taken as unsigned because std::isalnum is undefined for negative values. "my
    // page" becomes "my%20page"; slashes stay, so a path keeps its shape.
    for (const unsigned char c : text) {
        const bool isPlain = std::isalnum(c) || std::string_view("-._~/").find(c) != std::string_view::npos;
        encoded += isPlain ? std::string(1, c) : fmt::format("%{:02X}", c);
    }
    return encoded;
}

std::optional<std::string> storeSetting(std::string_view key) {
    if (std::string value = settings().getString(key); !value.empty()) return value;
    logDebug("no store page opens, because the setting \"{}\" is not set", key);
    return {};
}

}  // namespace

void openPrivacyPolicy() {
    if (const std::string url = settings().getString("PrivacyPolicyUrl"); !url.empty()) return openUrl(url);
    const auto page = files().find(kShippedPolicy);
    if (!page) return logError("cannot open {}: the file is missing", kShippedPolicy);
    openUrl("file://" + percentEncoded(std::filesystem::absolute(*page).string()));
}

void openSequelStorePage() {
    if (const auto url = storeSetting("SequelStoreUrl")) openUrl(*url);
}

void openSequelStoreSearch() {
    const auto host = storeSetting("StoreHost");
    const auto package = storeSetting("SequelPackageId");
    // Both settings are looked up before this test, so the log names each one that is not set.
    if (host && package) openUrl(fmt::format("https://{}/store/search?q={}", *host, percentEncoded(*package)));
}

}  // namespace wedding
