#include "app/app_types.h"

#include "app/sandbox_reward_demo.h"
#include "engine/core/type_registry.h"

namespace app {

// One line per type, in registration order; each type describes its fields
// and operations in its own .cpp.
void registerAppTypes() {
  engine::TypeRegistry& t = engine::types();
  t.add<SandboxRewardDemo>("sandboxRewardDemo", &SandboxRewardDemo::describe);
}

}  // namespace app
