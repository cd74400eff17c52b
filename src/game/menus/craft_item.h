#pragma once
// One recipe card of the craft screen (tag "CraftItem"): what it needs in
// materials, gold and gems, and what it makes: a weapon of number
// identificator with random bonuses, or one unit of the resource key
// identificator.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/component.h"

namespace game {

class craftItem : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<craftItem>& b);

  bool targetFirst = false;  // selected when the screen opens
  bool itsResource = false;
  std::string identificator;
  int wood = 0, iron = 0, rock = 0, powder = 0, lava = 0, diamond = 0;
  int gold = 0, gem = 0;
  bool canCreate = false;

  void start() override;
  // The needs against what is owned, and the craft button's state.
  void UpdateResourceView();
  // Pays and makes the card's weapon or resource.
  void CraftThisItem();

 private:
  // The materials' profile keys with the amounts needed, in display order.
  std::array<std::pair<std::string_view, int>, 6> materials() const;
};

}  // namespace game
