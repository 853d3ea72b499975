#pragma once

#include <span>
#include <string>
#include <string_view>

namespace wedding {

/// Makes one native callback from words, as the Java part would. Each argument is one word: a boolean is `true`,
/// `false`, `1` or `0`, and an array is its elements joined by commas, or `[]`. Numbers may also be a word each, and a
/// lone string may be several words or none.
/// Throws `std::invalid_argument`, having changed nothing, for an unknown name or arguments that do not fit.
void invokeNativeCallback(std::string_view name, std::span<const std::string> arguments);

}  // namespace wedding
