/*
 * Keeps whole-number counters in the settings and counts files with numbered names.
 */
#include "kit/counters.h"

#include <fmt/printf.h>

#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "kit/prelude.h"

namespace wedding {
namespace {

// Flushed after every change. There is no lower bound: decrementing a counter that was never
// written stores -1.
void addToItem(std::string_view key, int change) {
    settings().setInt(key, GetValueForKey(key) + change);
    settings().flush();
}

}  // namespace

int GetValueForKey(std::string_view key) {
    return settings().getInt(key);
}

void IncrementItem(std::string_view key) {
    addToItem(key, 1);
}

void DecrementItem(std::string_view key) {
    addToItem(key, -1);
}

std::string getFormatedString(std::string_view format, int number) {
    return fmt::sprintf(format, number);
}

// Stops at the first gap: with files 1, 2 and 4 the count is 2.
int countNumberedFiles(std::string_view format, int first) {
    int count = 0;
    while (files().exists(getFormatedString(format, first + count))) ++count;
    return count;
}

}  // namespace wedding
