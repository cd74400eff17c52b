/*
 * Ticks the host before draining, so an answer posted during the tick is delivered this frame; one
 * posted during delivery waits for the next.
 */
#include "engine/host/host_module.h"

#include "engine/core/world.h"

namespace engine {

void HostModule::beginFrame(World& world) {
  host_.tick(world.time().realDeltaTime);
  for (const HostCallback& answer : host_.drain()) {
    ObjectRef target = world.tryFind(answer.object);
    if (!target) {
      world.log().debug("host answer for missing object \"" + answer.object + "\" dropped");
      continue;
    }
    world.sendMessage(target, answer.method, answer.argument);
  }
}

}  // namespace engine
