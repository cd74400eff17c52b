#pragma once
// The short card that says what a reward gave: a title over up to six lines
// ("+4000 gold", "+1 max health", a weapon's name), shown at the top of the
// screen for a moment whatever page or fight is under it. Every reward that
// pays without a window of its own (the wheel, the social page, crafting,
// the fight's x3 video, a character level) shows it the same way. The texts
// are the card's data: its hidden "texts" holds one text per title and line
// kind, named by the key the callers give, with a number where the amount goes.
// The first instance wins and survives scene loads.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"

namespace game {

struct RewardLine {
  RewardLine(std::string textKey, int count) : key(std::move(textKey)), amount(count) {}
  // A line shown as it stands (a weapon's name).
  static RewardLine named(std::string text) {
    RewardLine line("", 0);
    line.name = std::move(text);
    return line;
  }

  std::string key;   // a text of "texts"; empty with a name
  int amount = 0;    // put in place of the text's number
  std::string name;  // shown instead of a text of "texts"
};

class RewardCard : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<RewardCard>& b);
  static RewardCard* Instance(engine::World& world);

  float showSeconds = 2.5f;  // real time, so a paused fight does not keep it

  void awake() override;
  void start() override;
  void update() override;

  // The card with the title text named title (its number replaced by number,
  // when the text has one) and one line per entry, six at most.
  void Show(const std::string& title, const std::vector<RewardLine>& lines, int number = 0);

  // The card of the running scene's world, if it has one.
  static void show(engine::World& world, const std::string& title,
                   const std::vector<RewardLine>& lines, int number = 0);

 private:
  std::string text(const std::string& key) const;
  float left_ = 0;  // seconds the card stays; 0: hidden
};

}  // namespace game
