/*
 * Registers the character screen, the skin screen and the skin cell with the engine's type
 * registry. Each entry binds fields and operations to names and lists the scene objects the
 * component looks up. Operations sent as messages go by these strings, so renaming one means
 * changing its senders too.
 */
#include "game/menus/screen_types.h"

#include "engine/core/type_registry.h"
#include "game/menus/character_upgrade.h"
#include "game/menus/select_skin.h"

namespace game {

void registerCharacterAndSkinTypes() {
  // HitButton sends both operations by name to "100.Character" when "b_skillLevelUp" is touched:
  // RandomSkill first, then UpdateSkillsInfo.
  engine::types().add<characterUpgrade>(
      "characterUpgrade", [](engine::TypeBuilder<characterUpgrade>& b) {
        b.field("upgradeEffect", &characterUpgrade::upgradeEffect)
            .op("UpdateSkillsInfo", &characterUpgrade::UpdateSkillsInfo)
            .op("RandomSkill", &characterUpgrade::RandomSkill)
            .looksUp({"maxHp", "stunLess", "lifeSteal", "speed", "backDamage", "chanceRevive",
                      "regenHp", "critDamage", "t_s_maxHp", "t_s_stunLess", "t_s_lifeSteal",
                      "t_s_speed", "t_s_backDamage", "t_s_chanceRevive", "t_s_regenHp",
                      "t_s_critDamage", "t_charLevel", "t_costGemUpgrade", "b_skillLevelUp"});
      });
  // "Menu" is among the lookups because buying a skin pays through its SetGoldGem.
  engine::types().add<SelectSkin>("SelectSkin", [](engine::TypeBuilder<SelectSkin>& b) {
    b.field("itemPrefab", &SelectSkin::itemPrefab)
        .field("skinCollector", &SelectSkin::skinCollector)
        .field("pickSkin", &SelectSkin::pickSkin)
        .field("b_useSkin", &SelectSkin::b_useSkin)
        .field("b_buySkin", &SelectSkin::b_buySkin)
        .field("t_hpSkinBonus", &SelectSkin::t_hpSkinBonus)
        .field("skinGold", &SelectSkin::skinGold)
        .field("selectedSkin", &SelectSkin::selectedSkin)
        .op("UpdateItemsView", &SelectSkin::UpdateItemsView)
        .op("SetSkinView", &SelectSkin::SetSkinView)
        .looksUp({"_SkinCollector", "pickSkin", "b_useSkin", "b_buySkin", "t_hpSkinBonus",
                  "t_priceSkin", "headSkin", "bodySkin", "hand1Skin", "hand2Skin", "leg1Skin",
                  "leg2Skin", "s_click", "Menu"});
  });
  // SelectSkin sends SetParams to each cell it creates.
  engine::types().add<skinOne>("skinOne", [](engine::TypeBuilder<skinOne>& b) {
    b.field("skinNames", &skinOne::skinNames)
        .field("skinCost", &skinOne::skinCost)
        .op("SetParams", &skinOne::SetParams)
        .looksUp({"_SkinCollector", "currentSkin"});
  });
}

}  // namespace game
