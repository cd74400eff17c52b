#pragma once
// Registers the menu's components: the menu and its pages, the character and
// skin sub-pages, the weapon screens (list, shop, upgrade panel, crafting) and
// the small helpers (idempotent).
namespace game {

void registerMenuTypes();

}  // namespace game
