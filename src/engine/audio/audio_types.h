#pragma once
// Registers the sound components: AudioSource (idempotent).
namespace engine {

void registerAudioTypes();

}  // namespace engine
