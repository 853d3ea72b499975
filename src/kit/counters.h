#pragma once

#include <string>
#include <string_view>

namespace wedding {

/// Whole numbers kept in the settings; one that was never written is 0.
int GetValueForKey(std::string_view key);
void IncrementItem(std::string_view key);
void DecrementItem(std::string_view key);

/// Fills a printf pattern, such as "Pattern_%d.png", with the number.
std::string getFormatedString(std::string_view format, int number);

/// How many files of a numbered family exist in a row, from `first` on.
int countNumberedFiles(std::string_view format, int first = 1);

}  // namespace wedding
