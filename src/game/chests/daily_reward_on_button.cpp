/*
 * Runs a shop button that grants a chest for a watched video or for gems. ButtonPress() chooses
 * the way to pay, and both ways end in GetReward(), as does update() when it finds the button
 * moved. GetReward() marks the day, opens the chest and runs startStep() again, which removes a
 * free button whose day is now used and only refreshes the price on a gem-priced one.
 */
#include "game/chests/daily_reward_on_button.h"

#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/render/text_label.h"
#include "game/chests/chest_anim_open.h"
#include "game/host/ombrel_manager.h"
#include "game/profile/calendar_days.h"
#include "game/profile/keys.h"
#include "game/profile/wallet.h"
#include "game/widgets/price_need.h"

namespace game {

void dailyRewardOnButton::awake() {
  // Must have local x 0: update() restores this position and grants whenever x differs, so another
  // start value would grant again on the next frame.
  startedPosLocal = object().localPosition();
}

void dailyRewardOnButton::start() {
  startStep();
}

void dailyRewardOnButton::startStep() {
  engine::World& w = world();
  if (gemPriced()) {
    engine::Object* price = object().child("t_priceWeap");
    if (!price) throw engine::MissingReference("\"" + object().name() + "\" has no t_priceWeap");
    textPrice = price->ref();
    price->require<engine::TextLabel>().text = std::to_string(priceGems);
    if (auto* need = object().get<PriceNeed>()) need->price = priceGems;
    return;
  }
  const engine::LocalTime today = w.clock().now();
  curDay = today.day;
  if (!isNewDay(w.store(), prefsName, today)) w.destroy(object().ref());
}

void dailyRewardOnButton::update() {
  if (object().localPosition().x == 0) return;
  object().setLocalPosition(startedPosLocal);
  GetReward();
}

void dailyRewardOnButton::ButtonPress() {
  engine::World& w = world();
  if (gemPriced()) {
    // Holding exactly the price is enough: 50 gems buy at a price of 50, 49 do nothing.
    if (w.store().getInt(keys::kGem) < priceGems) return;
    GetReward();
    addGoldGem(w, 0, -priceGems);
    return;
  }
  OmbrelManager* ads = OmbrelManager::Instance(w);
  if (!ads) throw engine::MissingReference("no ad service is alive");
  // The answer may come after this menu is gone: it finds the button again
  // through its reference, and grants nothing when the button is gone.
  engine::ObjectRef self = object().ref();
  ads->ShowReward(
      [self] {
        engine::Object* button = self.get();
        if (!button || button->destroying()) return;
        if (auto* offer = button->get<dailyRewardOnButton>()) offer->GetReward();
      },
      nullptr);
}

void dailyRewardOnButton::GetReward() {
  engine::World& w = world();
  // Gem-priced buttons have no key: they keep no day.
  if (!prefsName.empty()) markDay(w.store(), prefsName, w.clock().now());
  // A button without a chest type or a live template skips the window, yet its day is already
  // marked above.
  if (chestType != 0 && ChestOpen.get()) {
    ChestAnimOpen& opening = chestAtCamera(w, ChestOpen);
    opening.chestType = chestType;
    // An amount of 0 is passed on as it is; the window replaces it with its type's default when it
    // opens.
    opening.chestAmount = chestAmount;
  }
  startStep();
}

void dailyRewardOnButton::describe(engine::TypeBuilder<dailyRewardOnButton>& b) {
  using D = dailyRewardOnButton;
  b.field("prefsName", &D::prefsName)
      .field("ChestOpen", &D::ChestOpen)
      .field("chestType", &D::chestType)
      .field("chestAmount", &D::chestAmount)
      .field("priceGems", &D::priceGems)
      .field("textPrice", &D::textPrice)
      .field("curDay", &D::curDay)
      .op("ButtonPress", &D::ButtonPress)
      .op("GetReward", &D::GetReward);
}

}  // namespace game
