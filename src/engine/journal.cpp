/*
 * Passes events to the observer and remembers which bad assets have been logged.
 */
#include "engine/journal.h"

#include "engine/log.h"

namespace engine {

void Journal::note(std::string_view kind, std::string_view name, std::optional<float> value) const {
    if (observer_) observer_({std::string(kind), std::string(name), value});
}

void Journal::reportBadAsset(std::string_view name, std::string_view reason) {
    // Insertion succeeds only for a new name; repeats are still noted below.
    if (reported_.emplace(name).second) logError("cannot use \"{}\": {}", name, reason);
    note("missing", name);
}

}  // namespace engine
