#pragma once
// Number parsing for texts that a player can edit (profile values). A text that
// is not a plain decimal number, or does not fit, ends the step (ParseFailure).
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Plain decimal integer with an optional leading minus; must fit 32 bits.
int parseInt(std::string_view text);
// Decimal number (integer or with a fraction part); must be finite.
float parseFloat(std::string_view text);
// Splits at every separator; "" gives one empty field, "a;" gives "a" and "".
std::vector<std::string> split(std::string_view text, char separator);
std::string join(const std::vector<std::string>& fields, char separator);
[[noreturn]] void throwIndex(long long i, size_t size);
// Throws MissingReference when i is outside the list, so a bad index from the
// profile ends the step instead of reading outside a catalogue.
template <class List>
auto& element(List& list, long long i) {
  if (i < 0 || static_cast<unsigned long long>(i) >= list.size()) throwIndex(i, list.size());
  return list[static_cast<size_t>(i)];
}

}  // namespace engine
