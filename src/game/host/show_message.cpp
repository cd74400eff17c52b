#include "game/host/show_message.h"

#include <charconv>

#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/render/canvas.h"
#include "engine/render/canvas_text.h"

namespace game {

namespace {

constexpr float kShowSeconds = 1.5f;
constexpr float kBackgroundMargin = 30;  // reference pixels beside the text
constexpr float kBackgroundHeight = 80;

// The shortest text that reads back as the same float ("37", "36.5").
std::string shortest(float value) {
  char buf[32];
  auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
  return std::string(buf, end);
}

}  // namespace

ShowMessage* ShowMessage::Instance(engine::World& world) {
  return world.instance<ShowMessage>();
}

void ShowMessage::awake() {
  world().claimFirstInstance(*this);
}

void ShowMessage::start() {
  if (textManager.empty()) return;
  hide();
}

void ShowMessage::hide() {
  textManager->require<engine::CanvasText>().text.clear();
  textManager->setActive(false);
  backgroundTransform->setActive(false);
}

void ShowMessage::Message(std::string message) {
  if (textManager.empty()) return;
  textManager->setActive(true);
  backgroundTransform->setActive(true);
  auto& text = textManager->require<engine::CanvasText>();
  text.text = std::move(message);
  // The colon is the full-width one (U+FF1A), as the log readers expect.
  world().log().info("textManager.preferredHeight\uFF1A" + shortest(text.preferredHeight()));
  backgroundTransform->require<engine::CanvasElement>().size = {
      text.preferredWidth() + kBackgroundMargin, kBackgroundHeight};
  // A later message does not restart this timer: the first one hides both.
  engine::ObjectRef self = object().ref();
  world().after(
      kShowSeconds,
      [self] {
        if (auto* popup = self->get<ShowMessage>()) popup->hide();
      },
      self);
}

void ShowMessage::describe(engine::TypeBuilder<ShowMessage>& b) {
  b.field("textManager", &ShowMessage::textManager)
      .field("backgroundTransform", &ShowMessage::backgroundTransform)
      .op("Message", &ShowMessage::Message);
}

}  // namespace game
