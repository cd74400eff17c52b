#include "engine/audio/audio_types.h"

#include "engine/audio/audio_source.h"
#include "engine/core/type_registry.h"

namespace engine {

// One line per type, in registration order; each type describes its fields
// and operations in its own .cpp.
void registerAudioTypes() {
  TypeRegistry& t = types();
  t.add<AudioSource>("AudioSource", &AudioSource::describe);
}

}  // namespace engine
