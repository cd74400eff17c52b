#pragma once
// The skins sub-page: every skin of the catalogue in a grid under this
// object, a preview figure dressed in the touched one with its health bonus,
// and the buttons that buy it with gold (which also wears it) or wear one
// already owned.
#include <string>

#include "engine/core/component.h"

namespace game {

class SelectSkin : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<SelectSkin>& b);

  engine::ObjectRef itemPrefab;
  engine::ObjectRef skinCollector;
  engine::ObjectRef pickSkin;
  engine::ObjectRef b_useSkin;
  engine::ObjectRef b_buySkin;
  engine::ObjectRef t_hpSkinBonus;
  int skinGold = 0;          // price of the touched skin
  std::string selectedSkin;  // number of the touched skin, as text

  void start() override;
  void update() override;

  // Rebuilds the grid: one cell per skin, five a row.
  void UpdateItemsView();
  // Dresses the preview figure in skin num.
  void SetSkinView(int num);

 private:
  void touchCell(engine::Object& cell);
  void touchButton(const engine::Object& button);
  void showBonus();
};

// One cell of the grid, filled by SetParams with its skin number.
class skinOne : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<skinOne>& b);

  engine::ObjectRef skinNames;
  engine::ObjectRef skinCost;

  void SetParams(int num);
};

}  // namespace game
