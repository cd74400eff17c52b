#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_module.h"
#include "engine/audio/audio_types.h"
#include "engine/core/world.h"
#include "engine/store/memory_store.h"
#include "signal.h"

namespace engine {
namespace {

// A scene object's source plays its named clip through the world's device,
// at its own volume times the master volume; a copy has a voice of its own.
TEST(AudioSourceComponent, PlaysItsClipAtItsVolumeTimesTheMaster) {
  AudioDevice device = AudioDevice::loopback();
  SoundBank bank(device);
  bank.add("tone", test::sineRecipe(441, 0.5f, 0.8f));
  AudioModule audio(device, bank);
  MemoryStore store;
  FixedClock clock;
  Log log;
  World world(store, clock, log);
  world.addModule(audio);
  registerAudioTypes();

  auto& source = world.create("speaker")->add<AudioSource>();
  source.clip = {"tone"};
  source.volume = 0.5f;
  device.setMasterVolume(0.5f);
  source.play();
  float level = test::peak(device.render(4410));
  EXPECT_NEAR(level, 0.8f * 0.5f * 0.5f, 0.01f);
  EXPECT_TRUE(source.isPlaying());

  auto copy = world.instantiate(source.ref());
  copy->require<AudioSource>().play();
  source.stop();
  EXPECT_TRUE(copy->require<AudioSource>().isPlaying());

  source.clip = {"no-such-clip"};
  EXPECT_THROW(source.play(), MissingReference);
}

}  // namespace
}  // namespace engine
