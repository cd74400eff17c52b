#pragma once
// The character and skin sub-pages of the items page.
namespace game {

void registerCharacterAndSkinTypes();

}  // namespace game
