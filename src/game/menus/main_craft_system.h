#pragma once
// The craft screen on "200.Craft": reads its own touches (a card selects it,
// "b_craftItem" crafts the selected card, "b_craftListL" and "b_craftListR"
// page through the three pages of "_CraftView", 20 units apart). The
// selected card is always one in view: paging selects the page's first card.
#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace game {

class mainCraftSystem : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<mainCraftSystem>& b);

  engine::ObjectRef selectedItemCraft;
  engine::ObjectRef createEffect;  // copied at the card that was crafted
  int craftView = 0;               // the page shown, 0 to 2

  void start() override;
  void update() override;

  // Refreshes the selected card after resources came in elsewhere.
  void UpdateResourceViewSelected();
  void CraftViewMain();

 private:
  void touched(engine::Object& hit);
  // The card becomes the selected one, under the highlight, its needs shown.
  void select(engine::Object& card);
};

}  // namespace game
