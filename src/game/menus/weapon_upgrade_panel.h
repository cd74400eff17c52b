#pragma once
// The upgrade panel, copied from the menu's template under "0.weapon" by
// "b_upgrade": spends runes (or scrolls) and gold on one owned weapon, each
// upgrade adding a fixed vector to its record field by field. Reads its own
// touches: the rune choices and "b_close" are tagged "Rune", the two upgrade
// buttons "Button" while they can be paid.
#include <array>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "game/profile/keys.h"

namespace game {

// A choice of the panel (tag "Rune"): what it spends and what it adds to the
// weapon's record, in the order the panel shows them.
struct UpgradeChoice {
  std::string_view object;    // the choice's name in the panel
  std::string_view resource;  // the profile key it spends
  std::string_view increment;
};
inline constexpr std::array<UpgradeChoice, 6> kUpgradeChoices = {{
    {"rune_fire", keys::kFireRune, "0;0;1;0;0;0;0;0;0"},
    {"rune_star", keys::kStarRune, "0;0;1;0;2;0;0;0;0"},
    {"rune_lightning", keys::kLightningRune, "0;0;1;0;0;15;0;0;0"},
    {"rune_sun", keys::kSunRune, "0;0;1;0;0;0;2;0;0"},
    {"rune_water", keys::kWaterRune, "0;0;1;0;0;0;0;-5;1"},
    {"scroll_upgrade", keys::kScrollUpgrade, "0;0;1;5;1;0;0;0;0"},
}};

class weaponUpgradePanel : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<weaponUpgradePanel>& b);

  std::string itemName;  // the weapon's item key
  int runeReq = 0;       // runes a rune upgrade costs; gold is 1000 times this
  std::string selectedRune;
  engine::ObjectRef runeSelectBg;
  engine::ObjectRef upgradeButtonPanel;
  std::string curRunePrefName;  // the resource the selected rune spends
  std::string itemHash;         // the selected rune's increment

  void start() override;
  void update() override;

  void SetUpgradePanel(const std::string& ss);
  void SetRunesCount();
  void CheckUpdateButton();
  // Adds the increment to the record under itemName and logs the result.
  void AddStatsToItem(const std::string& fullItem);

 private:
  engine::Object& part(std::string_view name) const;
  // The gold a rune upgrade costs, held at the 32-bit limit.
  int runeGold() const;
  void touched(engine::Object& hit);
  // Pays and applies one upgrade; a record that cannot take it costs nothing.
  void upgrade(std::string_view resource, int amount, int gold, const std::string& increment,
               bool fire);
  void refresh();
};

}  // namespace game
