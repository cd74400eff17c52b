/*
 * Binds text names to the fields and operations of the opponents' components in the engine's
 * shared type registry. Each add call pairs a class with a type name and a lambda that describes
 * it through a TypeBuilder, using member pointers. The compiler checks the pointers but not the
 * strings, so renaming a member leaves its registered name as it was until the string is changed
 * too.
 */
#include "game/opponents/opponent_types.h"

#include "engine/core/type_registry.h"
#include "game/opponents/autoplay_pilot.h"
#include "game/opponents/bot_brain.h"
#include "game/opponents/bot_move_pivot.h"
#include "game/opponents/set_bot_params.h"
#include "game/opponents/set_bot_story_mode.h"
#include "game/opponents/set_bot_survival.h"
#include "game/opponents/story_spawn_enemy.h"
#include "game/opponents/survival_respawn.h"

namespace game {

void registerOpponentTypes() {
  using engine::TypeBuilder;
  engine::TypeRegistry& t = engine::types();
  t.add<BOT>("BOT", [](TypeBuilder<BOT>& b) {
    // Names the object that the brain finds by name to reach the fighter list.
    b.looksUp({"_MainConfig"});
    b.field("Difficult", &BOT::Difficult).field("movePivot", &BOT::movePivot);
    b.field("CanDropWeapon", &BOT::CanDropWeapon).field("targetPlayer", &BOT::targetPlayer);
    // Working state such as pivotMove and distance is registered beside the settings; the brain or
    // its pivot overwrites it during play.
    b.field("pivotMove", &BOT::pivotMove).field("skinNum", &BOT::skinNum);
    b.field("distance", &BOT::distance).field("wayPos", &BOT::wayPos);
    b.field("action", &BOT::action).field("timerDist", &BOT::timerDist);
    b.field("timerAction", &BOT::timerAction).field("timerWeapon", &BOT::timerWeapon);
    b.field("oldPos", &BOT::oldPos).field("oldPosTimer", &BOT::oldPosTimer);
    b.field("rndActionMin", &BOT::rndActionMin).field("rndActionMax", &BOT::rndActionMax);
    b.field("atkActionDelay", &BOT::atkActionDelay);
    b.field("moveActionDelay", &BOT::moveActionDelay);
    b.field("rndDropHit", &BOT::rndDropHit).field("targetWeapon", &BOT::targetWeapon);
    b.op("SetBotDifficult", &BOT::SetBotDifficult).op("FindTarget", &BOT::FindTarget);
    // These two go through the public void wrappers; the private versions return bool to tell the
    // brain whether to end its step.
    b.op("FindFreeWeapon", &BOT::FindFreeWeapon).op("WeaponToTarget", &BOT::WeaponToTarget);
  });
  t.add<BotMovePivot>("BotMovePivot", [](TypeBuilder<BotMovePivot>& b) {
    using P = BotMovePivot;
    // The pivot field has to be filled before SetParent runs, because that call copies it into the
    // fighter's BOT.
    b.field("target", &P::target).field("parents", &P::parents).field("pivot", &P::pivot);
    b.field("speedRot", &P::speedRot).field("side", &P::side).field("timer", &P::timer);
    b.op("SetParent", &P::SetParent).op("SetMove", &P::SetMove);
  });
  t.add<SetBotParams>("SetBotParams", [](TypeBuilder<SetBotParams>& b) {
    // A winCoef set here does not last: awake replaces it from the profile store, while mode5 and
    // noweapon are read as set.
    b.field("winCoef", &SetBotParams::winCoef).field("mode5", &SetBotParams::mode5);
    b.field("noweapon", &SetBotParams::noweapon);
  });
  t.add<SetBotStoryMode>("SetBotStoryMode", [](TypeBuilder<SetBotStoryMode>& b) {
    b.field("winCoef", &SetBotStoryMode::winCoef).field("noweapon", &SetBotStoryMode::noweapon);
  });
  t.add<SetBotSurvival>("SetBotSurvival", [](TypeBuilder<SetBotSurvival>& b) {
    b.field("winCoef", &SetBotSurvival::winCoef).field("noweapon", &SetBotSurvival::noweapon);
  });
  t.add<StorySpawnEnemy>("StorySpawnEnemy", [](TypeBuilder<StorySpawnEnemy>& b) {
    b.looksUp({"HERO"});
    using S = StorySpawnEnemy;
    // Enemys is ordered: numEnemy indexes it, and the first entry is the one left active at the
    // start.
    b.field("Enemys", &S::Enemys).field("spawn1", &S::spawn1).field("spawn2", &S::spawn2);
    b.field("hero", &S::hero).field("numEnemy", &S::numEnemy);
    b.op("ChechSpawns", &S::ChechSpawns);
  });
  t.add<survivalRespawn>("survivalRespawn", [](TypeBuilder<survivalRespawn>& b) {
    using R = survivalRespawn;
    // HERO first holds the fighter's root and then, if there is one, its "_BodyMain" child.
    b.field("botPrefab", &R::botPrefab).field("HERO", &R::HERO).field("resp", &R::resp);
    b.field("death", &R::death).field("oldDeath", &R::oldDeath).field("needResp", &R::needResp);
    b.op("CheckHeroPos", &R::CheckHeroPos);
  });
  t.add<autoplayPilot>("autoplayPilot", [](TypeBuilder<autoplayPilot>& b) {
    b.field("Difficult", &autoplayPilot::Difficult).field("movePivot", &autoplayPilot::movePivot);
  });
}

}  // namespace game
