/*
 * Sorts scene names into kinds by their spelling alone and prints them grouped, one line for each
 * kind that has scenes.
 */
#include "app/scene_kinds.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace app {
namespace {

// The listing follows this order and looks for these words only: a kind returned by sceneKind but
// absent here would drop its scenes from the output.
constexpr std::array<std::string_view, 6> kKinds = {"menu",  "story",    "survival",
                                                    "arena", "training", "other"};

bool startsWithDigit(std::string_view name) {
  return !name.empty() && name.front() >= '0' && name.front() <= '9';
}

}  // namespace

std::string_view sceneKind(std::string_view name) {
  if (name == "MainMenu") return "menu";
  if (name == "TrainingRoom") return "training";
  if (!name.empty() && name.find_first_not_of("0123456789") == std::string_view::npos)
    return "story";
  if (startsWithDigit(name) && name.ends_with("Survival")) return "survival";
  if (startsWithDigit(name) && name.find("multiplayer") != std::string_view::npos) return "arena";
  return "other";
}

std::string sceneListing(const std::vector<std::string>& names) {
  // Numbered scenes by their number: 2 before 10.
  std::vector<std::string> sorted = names;
  // Numbered names come first, since false sorts before true. Comparing the digit count before the
  // digits puts "2" (1 digit) before "10" (2 digits) without converting, so long numbers cannot
  // overflow.
  auto key = [](const std::string& name) {
    // A name of digits only gives npos, which min cuts to the name's length.
    const size_t digits = std::min(name.find_first_not_of("0123456789"), name.size());
    return std::make_tuple(digits == 0, digits, name.substr(0, digits), name.substr(digits));
  };
  std::stable_sort(sorted.begin(), sorted.end(),
                   [&](const std::string& a, const std::string& b) { return key(a) < key(b); });
  std::string out;
  for (std::string_view kind : kKinds) {
    std::string line;
    for (const std::string& name : sorted)
      if (sceneKind(name) == kind) line += " " + name;
    if (!line.empty()) out += std::string(kind) + ":" + line + "\n";
  }
  return out;
}

}  // namespace app
