#include "game/tutorials/tutorial_types.h"

#include "engine/core/type_registry.h"
#include "game/tutorials/first_battle_off.h"
#include "game/tutorials/hint_after_right_clears.h"
#include "game/tutorials/level_one_lesson.h"
#include "game/tutorials/level_two_lesson.h"
#include "game/tutorials/short_first_lesson.h"
#include "game/tutorials/trigger_action.h"

namespace game {

void registerTutorialTypes() {
  using engine::TypeBuilder;
  engine::TypeRegistry& t = engine::types();
  t.add<firstBattleOff>("firstBattleOff", [](TypeBuilder<firstBattleOff>& b) {
    b.field("timer", &firstBattleOff::timer);
    b.mayLoad({"1"});
  });
  t.add<TUTORIAL1>("TUTORIAL1", [](TypeBuilder<TUTORIAL1>& b) {
    using T = TUTORIAL1;
    b.looksUp({"tapToContin", "tutorial1", "tutorial2", "ARROW_move"});
    b.field("step", &T::step).field("posBot", &T::posBot).field("HeroBody", &T::HeroBody);
    b.field("botBody", &T::botBody).field("timer", &T::timer).field("tut2", &T::tut2);
    b.field("tapToContin", &T::tapToContin);
  });
  t.add<TUTORIAL1new>("TUTORIAL1new", [](TypeBuilder<TUTORIAL1new>& b) {
    using T = TUTORIAL1new;
    b.looksUp({"tapToContin", "tutorial1", "tutorial2", "ARROW_move", "Joystick", "s_dialog",
               "s_click", "s_ambient"});
    b.field("step", &T::step).field("posBot", &T::posBot).field("HeroBody", &T::HeroBody);
    b.field("botBody", &T::botBody).field("weapSword", &T::weapSword);
    b.field("Joystick", &T::Joystick).field("tutorial1", &T::tutorial1);
    b.field("timer", &T::timer).field("timer2", &T::timer2).field("timer3", &T::timer3);
    b.field("tut2", &T::tut2).field("tapToContin", &T::tapToContin);
  });
  t.add<TUTORIAL2>("TUTORIAL2", [](TypeBuilder<TUTORIAL2>& b) {
    using T = TUTORIAL2;
    b.looksUp({"ButtonReleaseWeap", "weaponArrow", "BOT", "tapContin1", "tapContin2", "tutorial1",
               "tutorial3", "tapReleaseHand", "s_dialog", "s_click", "s_ambient", "s_agressive"});
    b.field("tutor1", &T::tutor1).field("tutor3", &T::tutor3);
    b.field("tapContin1", &T::tapContin1).field("tapContin2", &T::tapContin2);
    b.field("canvButton", &T::canvButton).field("tapReleaseHand", &T::tapReleaseHand);
    b.field("weaponArrow", &T::weaponArrow).field("BOT", &T::BOT).field("step", &T::step);
    b.field("timer1", &T::timer1).field("timer3", &T::timer3);
    b.field("timer2", &T::timer2).field("timer4", &T::timer4);
  });
  t.add<tutorialOne>("tutorialOne", [](TypeBuilder<tutorialOne>& b) {
    b.field("nextObject", &tutorialOne::nextObject).field("destObject", &tutorialOne::destObject);
    b.field("items", &tutorialOne::items).field("posX", &tutorialOne::posX);
  });
  t.add<triggerAction>("triggerAction", [](TypeBuilder<triggerAction>& b) {
    b.field("nextObject", &triggerAction::nextObject);
    b.field("falseActive", &triggerAction::falseActive);
    b.field("positionObject", &triggerAction::positionObject);
  });
}

}  // namespace game
