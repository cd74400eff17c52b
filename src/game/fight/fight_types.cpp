/*
 * Ties each fight component type to the string name it is known by in the type registry. Most
 * entries also pass the type's static describe function, which lists the fields and operations
 * that can be reached by name. Nothing is created here: the function only fills the registry, so
 * it has to run before anything asks for these types by name.
 */
#include "game/fight/fight_types.h"

#include "engine/core/type_registry.h"
#include "game/fight/additional_stats.h"
#include "game/fight/arrow_enemy.h"
#include "game/fight/body_point_fix.h"
#include "game/fight/camera_movement.h"
#include "game/fight/camera_shake.h"
#include "game/fight/controll.h"
#include "game/fight/dialog_texts.h"
#include "game/fight/dmg_text_effect.h"
#include "game/fight/edge_arrows.h"
#include "game/fight/fight_countdown.h"
#include "game/fight/fire_damage.h"
#include "game/fight/game_manager.h"
#include "game/fight/hp_bar.h"
#include "game/fight/level_text_num.h"
#include "game/fight/line_render_pivots.h"
#include "game/fight/main_config.h"
#include "game/fight/number_pool.h"
#include "game/fight/on_weapon.h"
#include "game/fight/red_marker.h"
#include "game/fight/rotate_z.h"
#include "game/fight/skin_collector.h"
#include "game/fight/stats.h"
#include "game/fight/victory_panel.h"
#include "game/fight/weapon_arrow.h"
#include "game/fight/weapon_main.h"
#include "game/fight/weapon_respawn.h"

namespace game {

// One line per type, in registration order; each type describes its fields
// and operations in its own .cpp.
void registerFightTypes() {
  // Held by reference, so the entries land in the registry that engine::types() hands out and not
  // in a copy.
  engine::TypeRegistry& t = engine::types();
  t.add<CameraMovement>("CameraMovement", &CameraMovement::describe);
  t.add<CameraShake>("CameraShake", &CameraShake::describe);
  t.add<dmgTextEffect>("dmgTextEffect", &dmgTextEffect::describe);
  t.add<NumberPool>("NumberPool", &NumberPool::describe);
  t.add<hpBar>("hpBar", &hpBar::describe);
  // Has no header of its own: it is declared beside hpBar in hp_bar.h.
  t.add<lerpVector3>("lerpVector3", &lerpVector3::describe);
  t.add<levelTextNum>("levelTextNum", &levelTextNum::describe);
  t.add<dialogTexts>("dialogTexts", &dialogTexts::describe);
  t.add<arrowEnemy>("arrowEnemy", &arrowEnemy::describe);
  t.add<EdgeArrows>("EdgeArrows", &EdgeArrows::describe);
  t.add<weaponArrow>("weaponArrow", &weaponArrow::describe);
  t.add<redMarker>("redMarker", &redMarker::describe);
  t.add<onRedMarker>("onRedMarker", &onRedMarker::describe);
  t.add<lineRenderPivots>("lineRenderPivots", &lineRenderPivots::describe);
  t.add<rotatePingPongZ>("rotatePingPongZ", &rotatePingPongZ::describe);
  // Registered without a describe function, so this entry gives only the name and lists no fields
  // or operations.
  t.add<rotateZ>("rotateZ");
  t.add<GameManager>("GameManager", &GameManager::describe);
  // Stats, Controll, SkinCollector and bodyPointFix are also registered by registerFighterTypes()
  // under these same names, so a name changed here has to change there too.
  t.add<Stats>("Stats", &Stats::describe);
  t.add<Controll>("Controll", &Controll::describe);
  t.add<SkinCollector>("SkinCollector", &SkinCollector::describe);
  t.add<bodyPointFix>("bodyPointFix", &bodyPointFix::describe);
  t.add<MainConfig>("MainConfig", &MainConfig::describe);
  // Here the name means the component type; MainConfig has a field spelled the same, which refers
  // to the panel template.
  t.add<victoryMainPrefab>("victoryMainPrefab", &victoryMainPrefab::describe);
  t.add<fightCountdown>("fightCountdown", &fightCountdown::describe);
  t.add<WeaponMain>("WeaponMain", &WeaponMain::describe);
  // Like rotateZ, known by name alone.
  t.add<OnWeapon>("OnWeapon");
  t.add<fireDamage>("fireDamage", &fireDamage::describe);
  t.add<weaponRespawn>("weaponRespawn", &weaponRespawn::describe);
  t.add<AdditionalStats>("AdditionalStats", &AdditionalStats::describe);
}

}  // namespace game
