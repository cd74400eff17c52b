#include "app/scene_kinds.h"

#include <array>

namespace app {
namespace {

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
  std::string out;
  for (std::string_view kind : kKinds) {
    std::string line;
    for (const std::string& name : names)
      if (sceneKind(name) == kind) line += " " + name;
    if (!line.empty()) out += std::string(kind) + ":" + line + "\n";
  }
  return out;
}

}  // namespace app
