#include "game/profile/profile_types.h"

#include "engine/core/type_registry.h"
#include "game/profile/weapon_collector.h"

namespace game {

// One line per type, in registration order; each type describes its fields
// and operations in its own .cpp.
void registerProfileTypes() {
  engine::TypeRegistry& t = engine::types();
  t.add<WeaponCollector>("WeaponCollector", &WeaponCollector::describe);
}

}  // namespace game
