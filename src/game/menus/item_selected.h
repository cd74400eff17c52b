#pragma once
// The details of the selected weapon on "itemsCharacteristics": its name,
// level and nine values (the template's plus the record's bonuses, without
// the character's skills) on child labels named after them, and the remove
// button "b_delete", grey and dead while the weapon shown is the equipped one.
// "helpLegend" shows instead while nothing is selected.
#include <string>

#include "engine/core/component.h"

namespace game {

class itemSelected : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<itemSelected>& b);

  // Shows item key ss; "" hides the view.
  void SetSelected(const std::string& ss);
};

}  // namespace game
