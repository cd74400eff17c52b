#pragma once
// Where higher floors plug into the fight: component bases the fight looks
// for on its objects, whose real types (the bot brain, a lesson, a chest
// offer) live above it. The fight asks for the base and never names them.
#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace game {

// A brain that steers a fighter's main body in place of a player; its
// fighter's health bar shows red.
class FighterBrain : public engine::Component {};

// A lesson on the main camera, told of the moments of a fight it teaches.
class FightLesson : public engine::Component {
 public:
  // The player's fighter let go of his weapon in the lesson's scene; true
  // when the lesson keeps that weapon counting as held.
  virtual bool weaponDropped() = 0;
  // A fighter took up the weapon the lesson's arrow points at.
  virtual void weaponTaken() = 0;
};

// An offer on the hidden object "Dialog" that the match controller shows in
// place of its victory panel; it brings its own panel back when closed.
class VictoryPanelOffer : public engine::Component {
 public:
  // The template of the victory panel shown after the offer.
  virtual engine::ObjectRef victoryPanel() const = 0;
};

}  // namespace game
