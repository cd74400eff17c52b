/*
 * Counts down to the next web request and turns a finished answer into the component's flags. A
 * frame first collects an answer, then starts a request once the timer is below zero, so the flags
 * keep their last values while a request is under way.
 */
#include "game/menus/check_internet.h"

#include "engine/core/type_registry.h"
#include "engine/core/utf8.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"

namespace game {

namespace {
constexpr int kFirstReached = 200;
constexpr int kLastReached = 298;
}  // namespace

std::string CheckInternet::htmlOf(const engine::HttpProbe::Result& answer) {
  if (answer.status < kFirstReached || answer.status > kLastReached) return {};
  std::string out = answer.head;
  const size_t filled = engine::utf8Length(out);
  // The limit counts characters, not bytes. A 30-character page gains 50 nulls; an empty page with
  // status 200 gains 80, so it still counts as reached.
  if (filled < kHtmlSize) out.append(kHtmlSize - filled, '\0');
  return out;
}

void CheckInternet::update() {
  timer -= world().deltaTime();
  std::unique_ptr<engine::HttpProbe>& probe = probe_.value;
  // The answer of the last check first: a new start would drop it.
  if (probe)
    if (auto answer = probe->poll()) {
      html = htmlOf(*answer);
      InternetStatus = !html.empty();
      webPage = html.find("schema.org/WebPage") != std::string::npos;
    }
  if (timer >= 0) return;
  // Reset before the address test, so an empty setting is looked up once a period and not on every
  // frame.
  timer = kPeriod;
  const std::string address = engine::Platform::of(world()).setting("reachabilityAddress");
  if (address.empty()) return;
  if (!probe) probe = std::make_unique<engine::HttpProbe>(kHtmlSize);
  probe->start(address);
}

void CheckInternet::describe(engine::TypeBuilder<CheckInternet>& b) {
  b.field("InternetStatus", &CheckInternet::InternetStatus).field("timer", &CheckInternet::timer);
}

}  // namespace game
