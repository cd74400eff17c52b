/*
 * Ticks the host before draining it, so an answer posted during the tick is delivered in the same
 * frame.
 */
#include "engine/host/host_module.h"

#include "engine/core/world.h"

namespace engine {

void HostModule::beginFrame(World& world) {
  host_.tick(world.time().realDeltaTime);
  std::vector<HostCallback> answers = host_.drain();
  if (feed_) {
    // The host's own answers are drained even under a feed, so they cannot pile up.
    answers.clear();
    feed_(answers);
  }
  for (const HostCallback& answer : answers) {
    if (tap_) tap_(answer);
    ObjectRef target = world.tryFind(answer.object);
    if (!target) {
      world.log().debug("host answer for missing object \"" + answer.object + "\" dropped");
      continue;
    }
    world.sendMessage(target, answer.method, answer.argument);
  }
}

}  // namespace engine
