#pragma once

#include <string_view>

namespace wedding {

/// Where the screens report themselves. Nothing is recorded or sent.
class GoogleAnalytics {
public:
    static void setTrackUncaughtExceptions(bool /*track*/) {}
    static void setDispatchInterval(int /*seconds*/) {}
    static void setTrackerWithTrackingId(std::string_view /*id*/) {}
    static void setCustomDimension(int /*index*/, std::string_view /*value*/) {}
    static void sendScreen(std::string_view /*name*/) {}
    static void sendEvent(std::string_view /*category*/, std::string_view /*action*/, std::string_view /*label*/,
                          long /*value*/) {}
};

}  // namespace wedding
