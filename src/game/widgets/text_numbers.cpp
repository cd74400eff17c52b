/*
 * Walks a text once and swaps each run of digits for the next number in a list, copying everything
 * between the runs as it is.
 */
#include "game/widgets/text_numbers.h"

#include <algorithm>
#include <cctype>

namespace game {

std::string withNumbers(const std::string& text, std::initializer_list<std::string> numbers) {
  const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  std::string out;
  auto at = text.begin();
  for (const std::string& number : numbers) {
    const auto first = std::find_if(at, text.end(), digit);
    if (first == text.end()) break;
    out.append(at, first);
    out += number;
    // Resumes past the whole run, so "0:00" with "1" and "30" becomes "1:30".
    at = std::find_if_not(first, text.end(), digit);
  }
  out.append(at, text.end());
  return out;
}

std::string withAmount(const std::string& text, int amount) {
  return withNumbers(text, {std::to_string(amount)});
}

}  // namespace game
