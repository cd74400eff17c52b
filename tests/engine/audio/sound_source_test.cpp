/*
 * Plays clips from a SoundBank through SoundVoice objects on a loopback AudioDevice and measures
 * what comes out. Sound advances only as render is called, so each test decides how much time
 * passes and then checks the returned samples or isPlaying. Voices draw on a limited set of
 * sources belonging to the device, which is why the tests also cover voices, banks and devices
 * that end in different orders.
 */
#include "engine/audio/sound_source.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/audio/audio_device.h"
#include "engine/audio/sound_bank.h"
#include "engine/audio/source_pool.h"
#include "signal.h"

namespace engine {
namespace {

// Samples per second, so render(kRate) moves the sound on by one second.
constexpr int kRate = 44100;

class SoundVoiceTest : public ::testing::Test {
 protected:
  AudioDevice device_ = AudioDevice::loopback();
  // Declared after device_, which it is built on, and so destroyed before it. The optional lets a
  // test drop the bank while voices are still alive.
  std::optional<SoundBank> bank_{std::in_place, device_};
  // This reference and hum_ point at clips held by the bank, so neither may be read after
  // bank_.reset().
  const SoundClip& sine_ = bank_->add("sine", test::sineRecipe(441, 0.5f, 0.8f));
  const SoundClip& hum_ = bank_->add("hum", test::sineRecipe(100, 0.1f, 0.8f, true));
};

TEST_F(SoundVoiceTest, PitchTwoHalvesTheLengthAndDoublesTheFrequency) {
  SoundVoice voice(device_);
  voice.play(sine_);
  // A full second outlasts the 0.5 s clip, so the first sound is over before the second begins.
  std::vector<float> normal = device_.render(kRate);
  voice.setPitch(2);
  voice.play(sine_);
  std::vector<float> fast = device_.render(kRate);

  EXPECT_NEAR(test::soundingLength(normal), kRate / 2, 200);
  EXPECT_NEAR(test::soundingLength(fast), kRate / 4, 200);
  // 0.2 s is shorter than even the 0.25 s fast clip, so both windows hold tone and no trailing
  // silence.
  std::vector<float> first(normal.begin(), normal.begin() + kRate / 5);
  std::vector<float> second(fast.begin(), fast.begin() + kRate / 5);
  // 441 Hz crosses zero 882 times a second.
  EXPECT_NEAR(test::zeroCrossings(first), 882 / 5, 3);
  // Integer division gives 1764 / 5 = 352 crossings, against 176 at normal pitch.
  EXPECT_NEAR(test::zeroCrossings(second), 2 * 882 / 5, 3);
  EXPECT_FLOAT_EQ(voice.pitch(), 2);
}

TEST_F(SoundVoiceTest, StopSilencesAtOnce) {
  SoundVoice voice(device_);
  voice.play(sine_);
  EXPECT_GT(test::rms(device_.render(kRate / 10)), 0.3f);
  EXPECT_TRUE(voice.isPlaying());
  voice.stop();
  EXPECT_FALSE(voice.isPlaying());
  EXPECT_EQ(test::peak(device_.render(kRate / 10)), 0);
}

TEST_F(SoundVoiceTest, AClipEndsUnlessItLoops) {
  SoundVoice once(device_);
  once.play(sine_);
  SoundVoice looping(device_);
  looping.play(hum_);
  device_.render(kRate);
  EXPECT_FALSE(once.isPlaying());
  EXPECT_TRUE(looping.isPlaying());  // ten times through its 0.1 s

  // Clearing the loop does not cut the sound off: the current pass runs out, and 0.2 s is more
  // than the 0.1 s it can still need.
  looping.setLoop(false);
  device_.render(kRate / 5);
  EXPECT_FALSE(looping.isPlaying());
  EXPECT_EQ(test::peak(device_.render(kRate / 10)), 0);

  // The voice can loop a clip whose recipe does not: two seconds would be four passes of this 0.5
  // s sine.
  once.setLoop(true);
  once.play(sine_);
  device_.render(2 * kRate);
  EXPECT_TRUE(once.isPlaying());
}

TEST_F(SoundVoiceTest, VolumeChangesWhilePlaying) {
  SoundVoice voice(device_);
  voice.play(hum_);
  float full = test::rms(device_.render(kRate / 4));
  voice.setVolume(0.5f);
  device_.render(256);  // OpenAL glides to a new gain over a few samples
  EXPECT_NEAR(test::rms(device_.render(kRate / 4)) / full, 0.5f, 0.01f);
  EXPECT_FLOAT_EQ(voice.volume(), 0.5f);
}

TEST_F(SoundVoiceTest, ManyVoicesShareTheSourcesAndTheOldestSoundGivesWay) {
  std::vector<SoundVoice> voices;
  // One voice more than there are sources, so the last play has to take the source of voices[0].
  // The vector grows without a reserve, so voices are also relocated while they sound and must
  // keep their sources.
  for (int i = 0; i < SourcePool::kCapacity + 1; ++i) {
    voices.emplace_back(device_);
    voices.back().play(hum_);
  }
  EXPECT_FALSE(voices[0].isPlaying());
  for (size_t i = 1; i < voices.size(); ++i) EXPECT_TRUE(voices[i].isPlaying()) << i;

  // Finished sounds hand their sources on, so a hundred short sounds, each
  // kept by its voice, never take the source of the loop that started first.
  voices.clear();
  SoundVoice loop(device_);
  loop.play(hum_);
  std::vector<SoundVoice> crowd;
  for (int i = 0; i < 100; ++i) {
    crowd.emplace_back(device_);
    crowd.back().play(sine_);
    EXPECT_TRUE(crowd.back().isPlaying());
    // 0.6 s outlasts the 0.5 s sine, so each sound has finished before the next voice asks for a
    // source.
    device_.render(kRate * 6 / 10);
  }
  EXPECT_TRUE(loop.isPlaying());
}

TEST_F(SoundVoiceTest, DestroyingAVoiceStopsItsSound) {
  {
    SoundVoice voice(device_);
    voice.play(hum_);
    // 512 samples cover more than one 441-sample cycle of the 100 Hz hum, so the peak is in view.
    EXPECT_GT(test::peak(device_.render(512)), 0.5f);
  }
  EXPECT_EQ(test::peak(device_.render(kRate / 10)), 0);
}

TEST_F(SoundVoiceTest, AVoiceOrBankThatOutlivesItsDeviceIsInert) {
  SoundVoice voice(device_);
  voice.play(hum_);
  // Replaces the device under a playing voice and a filled bank. Calls on either must now do
  // nothing, including the bank's own teardown below.
  device_ = AudioDevice::headless();
  EXPECT_FALSE(voice.isPlaying());
  voice.setVolume(0.2f);
  voice.play(hum_);
  voice.stop();
  bank_.reset();
}

TEST_F(SoundVoiceTest, DroppingTheBankStopsItsClips) {
  SoundVoice voice(device_);
  voice.play(hum_);
  bank_.reset();
  EXPECT_FALSE(voice.isPlaying());
  EXPECT_EQ(test::peak(device_.render(kRate / 10)), 0);
}

TEST_F(SoundVoiceTest, ReplacingAClipKeepsItsAddress) {
  SoundVoice voice(device_);
  voice.play(hum_);
  // Adding under a name in use rewrites the clip in place. References held elsewhere stay good and
  // see the new length, but a voice playing the old sound is stopped.
  const SoundClip& again = bank_->add("hum", test::sineRecipe(200, 0.3f, 0.5f));
  EXPECT_EQ(&again, &hum_);
  EXPECT_FALSE(voice.isPlaying());
  EXPECT_FLOAT_EQ(hum_.seconds, 0.3f);
  voice.play(hum_);
  EXPECT_NEAR(test::peak(device_.render(kRate / 10)), 0.5f, 0.01f);
}

TEST(SoundBankTest, EveryRecipeInTheAssetsLoadsAndSounds) {
  AudioDevice device = AudioDevice::loopback();
  SoundBank bank(device);
  bank.loadFolder(TF_ASSET_DIR "/sounds");
  for (const char* name : {"hit", "hurt", "clash", "click", "upgrade", "craft", "dialog", "ambient",
                           "aggressive", "wheel", "skill"})
    EXPECT_NE(bank.find(name), nullptr) << name;
  EXPECT_TRUE(bank.get("ambient").loop);
  EXPECT_TRUE(bank.get("aggressive").loop);
  EXPECT_FALSE(bank.get("hit").loop);
  EXPECT_THROW(bank.get("nothing"), std::out_of_range);

  SoundVoice voice(device);
  // Goes through every name in the bank, so a recipe added to the folder is tested without being
  // listed above.
  for (const std::string& name : bank.names()) {
    SCOPED_TRACE(name);
    const SoundClip& clip = bank.get(name);
    EXPECT_NE(clip.buffer, 0u);
    voice.play(clip);
    std::vector<float> out = device.render(static_cast<int>(clip.seconds * kRate));
    EXPECT_GT(test::peak(out), 0.2f);
    EXPECT_GT(test::rms(out), 0.01f);
    EXPECT_LE(test::peak(out), 1.0f);
    // Ends looping clips such as "ambient", so that they cannot sound into the next measurement.
    voice.stop();
  }
}

}  // namespace
}  // namespace engine
