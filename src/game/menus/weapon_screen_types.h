#pragma once

namespace game {

// The weapon screens' components: the list's details and scrolling, the
// shop, the upgrade panel and crafting.
void registerWeaponScreenTypes();

}  // namespace game
