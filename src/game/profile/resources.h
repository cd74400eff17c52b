#pragma once
// The one list of what the profile counts and a fight, a chest or the menu
// pays: gold, gems, five runes, scrolls and six materials. The reward windows'
// generator (tools/make-reward-panels.py) and the campaign report
// (tools/campaign-report.py) read the rows below as well, so keep one row a
// line in this shape.
#include <array>
#include <cstddef>
#include <string_view>

namespace game {

enum class ResourceKind { currency, rune, scroll, material };

struct Resource {
  std::string_view key;      // profile key, an int count
  std::string_view label;    // GetResources' label field; its amount field adds "Get"
  std::string_view caption;  // the reward windows' row caption
  ResourceKind kind;
};

// In the order the profile lists them and the reward windows show them.
// clang-format off
inline constexpr std::array<Resource, 14> kResourceTable = {{
    {"gold",          "gold",      "Gold",            ResourceKind::currency},
    {"gem",           "gem",       "Gems",            ResourceKind::currency},
    {"fireRune",      "fire",      "Fire runes",      ResourceKind::rune},
    {"starRune",      "star",      "Star runes",      ResourceKind::rune},
    {"sunRune",       "sun",       "Sun runes",       ResourceKind::rune},
    {"lightningRune", "lightning", "Lightning runes", ResourceKind::rune},
    {"waterRune",     "water",     "Water runes",     ResourceKind::rune},
    {"scrollUpgrade", "scroll",    "Upgrade scrolls", ResourceKind::scroll},
    {"wood",          "wood",      "Wood",            ResourceKind::material},
    {"rock",          "rock",      "Rock",            ResourceKind::material},
    {"iron",          "iron",      "Iron",            ResourceKind::material},
    {"powder",        "powder",    "Powder",          ResourceKind::material},
    {"lava",          "lava",      "Lava",            ResourceKind::material},
    {"diamond",       "diamond",   "Diamonds",        ResourceKind::material},
}};
// clang-format on

// The row whose profile key is `key`; a key the table lacks does not compile
// where it is asked at compile time.
consteval const Resource& resource(std::string_view key) {
  for (const Resource& r : kResourceTable)
    if (r.key == key) return r;
  throw "no such resource";
}

// The row whose profile key is `key`, or nullptr.
constexpr const Resource* resourceByKey(std::string_view key) {
  for (const Resource& r : kResourceTable)
    if (r.key == key) return &r;
  return nullptr;
}

// The row whose label field is `label`, or nullptr.
constexpr const Resource* resourceByLabel(std::string_view label) {
  for (const Resource& r : kResourceTable)
    if (r.label == label) return &r;
  return nullptr;
}

constexpr bool resourceTableIsSound() {
  for (size_t i = 0; i < kResourceTable.size(); ++i)
    for (size_t j = i + 1; j < kResourceTable.size(); ++j)
      if (kResourceTable[i].key == kResourceTable[j].key ||
          kResourceTable[i].label == kResourceTable[j].label)
        return false;
  return true;
}
static_assert(resourceTableIsSound(), "two resources share a key or a label");

}  // namespace game
