/*
 * Turns a callback's name and some words into a task that makes the call on the engine's thread.
 * The table gives a function pointer, and its type picks the `withArguments` overload that checks
 * the words, converts them and binds them to the callback. All of this happens before the task is
 * posted, so bad input throws to the caller and leaves nothing queued.
 */
#include "bridge/callback_by_name.h"

#include <fmt/format.h>

#include <charconv>
#include <map>
#include <ranges>
#include <stdexcept>
#include <variant>

#include "bridge/bridge.h"
#include "bridge/native_callbacks.h"

namespace wedding {
namespace {

using namespace callbacks;
using Words = std::span<const std::string>;
using Task = std::function<void()>;
using Callback = std::variant<void (*)(), void (*)(bool), void (*)(std::string), void (*)(std::vector<int>),
                              void (*)(Strings, Strings)>;

// The function's own signature decides which alternative of `Callback` it is stored as. A callback
// with a new signature needs another alternative there and another `withArguments` overload.
const std::map<std::string_view, Callback> kCallbacks{
    {"getMorePath", getMorePath},
    {"isMoreAppShowFromService", isMoreAppShowFromService},
    {"getMoreAppImgPath", getMoreAppImgPath},
    {"getMoreAppBtnImgPath", getMoreAppBtnImgPath},
    {"getMoreAppExtras", getMoreAppExtras},
    {"isshowFullAdAtLevelScreenFromService", isshowFullAdAtLevelScreenFromService},
    {"FullAdClosedCallback", FullAdClosedCallback},
    {"PauseView", PauseView},
    {"ResumeView", ResumeView},
    {"ScaleMyView", ScaleMyView},
    {"InternetTrueCallback", InternetTrueCallback},
    {"InternetFalseCallback", InternetFalseCallback},
    {"SignInSuccessfully", SignInSuccessfully},
    {"SignOutSuccessfully", SignOutSuccessfully},
};

void require(bool holds, const char* expected) {
    if (!holds) throw std::invalid_argument(fmt::format("this callback takes {}", expected));
}

// Splits at each comma and keeps empty parts: `a,,b` gives three elements, the middle one empty.
// `[]` stands for a list without elements.
Strings elementsOf(const std::string& word) {
    Strings elements;
    if (word == "[]") return elements;
    for (const auto part : std::views::split(word, ',')) elements.emplace_back(part.begin(), part.end());
    return elements;
}

int numberOf(const std::string& text) {
    int number = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // `from_chars` stops at the first character that does not belong to the number, so reaching
    // the end matters as much as the error code: `12x` reads as 12 but is refused. Empty text and
    // numbers too large for an `int` fail through the error code.
    require(result.ec == std::errc{} && result.ptr == end, "whole numbers");
    return number;
}

Task withArguments(void (*callback)(), Words words) {
    require(words.empty(), "no arguments");
    return callback;
}

Task withArguments(void (*callback)(bool), Words words) {
    // Any count of words other than one becomes an empty word, which is neither true nor false and
    // so is refused below.
    const std::string word = words.size() == 1 ? words[0] : "";
    const bool flag = word == "true" || word == "1";
    require(flag || word == "false" || word == "0", "true or false");
    return std::bind_front(callback, flag);
}

Task withArguments(void (*callback)(std::string), Words words) {
    return std::bind_front(callback, fmt::to_string(fmt::join(words, " ")));
}

// Words and commas may be mixed, since the elements of each word are appended in turn: `1,2` and
// `3` give 1, 2, 3.
Task withArguments(void (*callback)(std::vector<int>), Words words) {
    std::vector<int> numbers;
    for (const std::string& word : words) {
        for (const std::string& element : elementsOf(word)) numbers.push_back(numberOf(element));
    }
    return std::bind_front(callback, numbers);
}

Task withArguments(void (*callback)(Strings, Strings), Words words) {
    require(words.size() == 2, "two lists, each joined by commas");
    // The task owns its lists, because it may run after the caller's words are gone.
    return std::bind_front(callback, elementsOf(words[0]), elementsOf(words[1]));
}

}  // namespace

void invokeNativeCallback(std::string_view name, Words arguments) {
    const auto found = kCallbacks.find(name);
    if (found == kCallbacks.end()) throw std::invalid_argument(fmt::format("there is no callback {}", name));
    // The words are converted here on the calling thread; only the finished task crosses over.
    runOnEngineThread(std::visit([&](auto callback) { return withArguments(callback, arguments); }, found->second));
}

}  // namespace wedding
