#pragma once
// The reward window's payout: mode routines roll an amount per resource of
// the table (resources.h), then SetResource adds each positive one to its profile key and shows it
// (and three times it on the twin label, named after the label plus "2").
#include <string_view>

#include "engine/core/component.h"
#include "game/profile/resources.h"

namespace game {

class GetResources : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<GetResources>& b);

  // One row of the window: the amount, the label that shows it, its profile
  // key and its name in reports.
  struct Row {
    int GetResources::*amount;
    engine::ObjectRef GetResources::*label;
    std::string_view key;
    const char* name;
  };
  // A row per resource of the table, in the order they are paid (iron
  // before rock).
  static const Row kRows[kResourceTable.size()];

  bool ShowReward = false;
  int goldGet = 0, gemGet = 0, fireGet = 0, starGet = 0, sunGet = 0, lightningGet = 0, waterGet = 0,
      scrollGet = 0, woodGet = 0, rockGet = 0, ironGet = 0, powderGet = 0, lavaGet = 0,
      diamondGet = 0;
  engine::ObjectRef gold, gem, fire, star, sun, lightning, water, scroll, wood, rock, iron, powder,
      lava, diamond;
  engine::ObjectRef buttonOk;
  engine::ObjectRef buttonReward;

  void start() override;

  void RandomRunesSource(int num);
  void RandomRunes100p(int num);
  void RandomCraftSource(int num);
  void RandomGoldSource(int num);
  void RandomGemSource(int num);
  void RandomGem100p(int num);
  void RandomScrollChance();
  void ScrollGet(int num);

  void SetResource();
  void SavePref(engine::ObjectRef textGo, int num, std::string_view prefName);

  void StoryModeRes();
  void StoryModeResDefeat();
  void MultiplayerModeRes(int wins);
  void SurvivalModeRes(int death);
  void DailyReward();

 private:
  // Every resource of the kind gets an amount from num / 2 to num.
  void rollEvery(ResourceKind kind, int num);
};

}  // namespace game
