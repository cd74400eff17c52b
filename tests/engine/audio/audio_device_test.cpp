/*
 * Plays generated sines through a loopback device, which hands back the mixed samples, and
 * compares their RMS and peak with the volumes that were set. The later tests use devices without
 * output, where the same bank and voice calls must still work but yield no samples. Clips live in
 * a bank and voices play them, both tied to one device, so each test makes the device first.
 * Master volume belongs to the device and outlasts the voices and banks used with it.
 */
#include "engine/audio/audio_device.h"

#include <gtest/gtest.h>

#include "engine/audio/sound_bank.h"
#include "engine/audio/sound_source.h"
#include "engine/core/log.h"
#include "signal.h"

namespace engine {
namespace {

// Turns seconds into frames for `render`, so it has to equal the rate the loopback device runs at.
constexpr int kRate = 44100;
constexpr float kAmplitude = 0.8f;

// An aggregate, so the cases below can be written as {volume, master} pairs.
struct Level {
  float volume;
  float master;
};

// Half a second of a 441 Hz sine rendered at a voice volume and master volume.
std::vector<float> renderSine(AudioDevice& device, Level level) {
  // Bank and voice are local, so each call starts with a new clip and a new voice and leaves
  // nothing playing on the shared device.
  SoundBank bank(device);
  const SoundClip& clip = bank.add("sine", test::sineRecipe(441, 0.5f, kAmplitude));
  // Set on each call, because the device would otherwise keep the master volume of the case
  // before.
  device.setMasterVolume(level.master);
  SoundVoice voice(device);
  voice.setVolume(level.volume);
  voice.play(clip);
  // Half of kRate frames is 0.5 s, the length of the clip, so no trailing silence lowers the RMS.
  return device.render(kRate / 2);
}

TEST(AudioDeviceTest, VoiceVolumeAndMasterVolumeScaleTheRenderedLevel) {
  AudioDevice device = AudioDevice::loopback();
  ASSERT_FALSE(device.silent());
  const float full = test::rms(renderSine(device, {1, 1}));
  // A sine's RMS is its peak over √2.
  EXPECT_NEAR(full, kAmplitude / std::sqrt(2.0f), 0.01f);

  // The two volumes multiply: {0.25, 0.8} expects 0.2 of the full RMS and a peak of 0.8 × 0.2 =
  // 0.16. The last two cases show that a zero on either side silences the sound.
  const Level levels[] = {{0.5f, 1}, {1, 0.5f}, {0.5f, 0.5f}, {0.25f, 0.8f}, {0, 1}, {1, 0}};
  for (Level level : levels) {
    SCOPED_TRACE(testing::Message() << "volume " << level.volume << " master " << level.master);
    std::vector<float> out = renderSine(device, level);
    const float expected = level.volume * level.master;
    EXPECT_NEAR(test::rms(out) / full, expected, 0.01f);
    EXPECT_NEAR(test::peak(out), kAmplitude * expected, 0.01f);
  }
}

TEST(AudioDeviceTest, RendersStereoAndSixteenBitOutput) {
  AudioDevice device = AudioDevice::loopback({kRate, 2, SampleType::Int16});
  EXPECT_EQ(device.channels(), 2);
  std::vector<float> out = renderSine(device, {1, 1});
  // Half a second is 22050 frames, and two interleaved samples a frame make 44100, the same number
  // as kRate.
  ASSERT_EQ(out.size(), static_cast<size_t>(kRate));
  std::vector<float> left, right;
  for (size_t i = 0; i < out.size(); i += 2) {
    left.push_back(out[i]);
    right.push_back(out[i + 1]);
  }
  // A voice sits at the listener: both sides get the same signal.
  EXPECT_GT(test::rms(left), 0.2f);
  // Two silent channels would also be equal, hence the minimum level checked just before.
  EXPECT_NEAR(test::rms(left), test::rms(right), 0.005f);
}

TEST(AudioDeviceTest, MasterVolumeIsClampedAndKept) {
  AudioDevice device = AudioDevice::headless();
  device.setMasterVolume(0.3f);
  EXPECT_FLOAT_EQ(device.masterVolume(), 0.3f);
  device.setMasterVolume(4);
  EXPECT_FLOAT_EQ(device.masterVolume(), 1);
  device.setMasterVolume(-1);
  EXPECT_FLOAT_EQ(device.masterVolume(), 0);
  // NaN compares false with everything, so a plain clamp could let it through; it has to end as 0.
  device.setMasterVolume(std::nanf(""));
  EXPECT_FLOAT_EQ(device.masterVolume(), 0);
}

TEST(AudioDeviceTest, WithoutADeviceEverythingIsANoOpAndTheLogSaysSoOnce) {
  Log log;
  ::testing::internal::CaptureStderr();
  // The name matches no output, which forces the fallback to silence. Stderr is captured around
  // this call alone.
  AudioDevice device = AudioDevice::open("tetherfight: no such output", log);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "the sound library's own complaints";
  EXPECT_TRUE(device.silent());

  SoundBank bank(device);
  bank.loadFolder(TF_ASSET_DIR "/sounds");
  const SoundClip& hit = bank.get("hit");
  // Without a device there is no buffer, but the clip keeps its length, so code that times itself
  // by a sound still works.
  EXPECT_EQ(hit.buffer, 0u);
  EXPECT_GT(hit.seconds, 0);
  SoundVoice voice(device);
  voice.setVolume(0.5f);
  voice.setPitch(2);
  voice.setLoop(true);
  voice.play(hit);
  EXPECT_FALSE(voice.isPlaying());
  voice.stop();
  device.setMasterVolume(0.5f);
  EXPECT_FLOAT_EQ(device.masterVolume(), 0.5f);
  EXPECT_TRUE(device.render(512).empty());
  EXPECT_EQ(device.channels(), 0);

  // Checked after all the calls above, so it also shows that none of them logged a line of its
  // own.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, LogLevel::Info);
  EXPECT_EQ(log.lines()[0].text, "no sound device: playing silently");
}

TEST(AudioDeviceTest, HeadlessIsSilentAndSaysNothing) {
  AudioDevice device = AudioDevice::headless();
  EXPECT_TRUE(device.silent());
  SoundVoice voice(device);
  SoundBank bank(device);
  voice.play(bank.add("sine", test::sineRecipe(441, 0.1f, 1)));
  EXPECT_FALSE(voice.isPlaying());
  EXPECT_TRUE(device.render(64).empty());
}

TEST(AudioDeviceTest, TheDefaultDeviceOpensOrFallsBackToSilent) {
  // Under ctest OpenAL's null driver stands in for a sound card.
  Log log;
  AudioDevice device = AudioDevice::open(log);
  // The outcome depends on the machine, so the test asks for agreement: the log mentions silence
  // exactly when the device is silent.
  EXPECT_EQ(device.silent(), log.contains("playing silently"));
  SoundBank bank(device);
  SoundVoice voice(device);
  // Two seconds long, so the sound can't have run out before the next line asks about it.
  voice.play(bank.add("sine", test::sineRecipe(441, 2, 1)));
  EXPECT_EQ(voice.isPlaying(), !device.silent());
}

}  // namespace
}  // namespace engine
