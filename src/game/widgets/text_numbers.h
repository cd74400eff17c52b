#pragma once
// Texts kept in the data with example numbers ("+0 gold", "FREE SPIN IN
// 0:00"), shown with the real ones: the translation finds them by their
// pattern wherever the numbers stand.
#include <initializer_list>
#include <string>

namespace game {

// The text with its runs of digits replaced, in order, by numbers; runs
// beyond the numbers given stay.
std::string withNumbers(const std::string& text, std::initializer_list<std::string> numbers);
// The text with its first number replaced by amount ("+0 gold", 50: "+50 gold").
std::string withAmount(const std::string& text, int amount);

}  // namespace game
