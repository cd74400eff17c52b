/*
 * Enters the tutorial components in the engine's type registry, each under a name and with the
 * describe function that lists its fields.
 */
#include "game/tutorials/tutorial_types.h"

#include "engine/core/type_registry.h"
#include "game/tutorials/armed_word.h"
#include "game/tutorials/first_battle_off.h"
#include "game/tutorials/hint_after_right_clears.h"
#include "game/tutorials/level_one_lesson.h"
#include "game/tutorials/level_two_lesson.h"
#include "game/tutorials/short_first_lesson.h"
#include "game/tutorials/trigger_action.h"

namespace game {

void registerTutorialTypes() {
  engine::TypeRegistry& t = engine::types();
  // The string matches the class name in each entry, and a new tutorial component needs its own
  // line here, with its header included above.
  t.add<firstBattleOff>("firstBattleOff", &firstBattleOff::describe);
  t.add<TUTORIAL1>("TUTORIAL1", &TUTORIAL1::describe);
  t.add<TUTORIAL1new>("TUTORIAL1new", &TUTORIAL1new::describe);
  t.add<TUTORIAL2>("TUTORIAL2", &TUTORIAL2::describe);
  t.add<tutorialOne>("tutorialOne", &tutorialOne::describe);
  t.add<ArmedWord>("ArmedWord", &ArmedWord::describe);
  t.add<triggerAction>("triggerAction", &triggerAction::describe);
}

}  // namespace game
