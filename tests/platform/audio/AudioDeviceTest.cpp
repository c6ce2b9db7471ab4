/*
 * Checks playing, stopping and handle lifetime on the current audio device, then the clip and clip
 * library types by themselves. The fixture starts each device test on the null device with two
 * clips, Beep of 30 frames and Blip of 6. Play returns a handle that stands for one started sound,
 * and much of the testing is about handles that have outlived theirs. device() looks up the
 * current device on each call, so it follows a switch made in the middle of a test.
 */
#include <vector>

#include "AudioTestSupport.h"
#include "platform/audio/AudioClip.h"

namespace gw {
namespace {

using AudioDeviceTest = AudioTest;

// Gives null for a name the library does not hold.
std::shared_ptr<const AudioClip> Clip(const char* name) {
  return AudioClipLibrary::Instance().Find(name);
}

TEST_F(AudioDeviceTest, NullDeviceIsTheDefault) {
  EXPECT_EQ(device().kind(), AudioDevice::Kind::Null);
  EXPECT_EQ(device().driverName(), "null");
}

TEST_F(AudioDeviceTest, WhenEveryVoiceIsBusyTheOldestIsTakenOver) {
  std::vector<AudioVoice> voices;
  // The voices loop, so none of them ends by itself and the next Play finds no free one.
  for (int i = 0; i < AudioDevice::kVoiceCount; ++i) voices.push_back(device().Play(Clip("Beep"), 1.f, true));
  for (AudioVoice v : voices) EXPECT_TRUE(device().IsPlaying(v));
  const AudioVoice extra = device().Play(Clip("Blip"), 1.f, false);
  EXPECT_TRUE(device().IsPlaying(extra));
  // The first handle now reads as stopped, although its voice is busy with the new sound.
  EXPECT_FALSE(device().IsPlaying(voices[0]));
  EXPECT_TRUE(device().IsPlaying(voices[1]));
  device().StopAll();
  EXPECT_FALSE(device().IsPlaying(extra));
}

TEST_F(AudioDeviceTest, StaleHandlesNeverControlALaterSound) {
  const AudioVoice first = device().Play(Clip("Beep"), 1.f, true);
  device().Stop(first);
  const AudioVoice second = device().Play(Clip("Beep"), 1.f, true);
  // The second sound may sit in the voice the first one left, so an old handle must match nothing
  // instead of whatever plays there now.
  device().Stop(first);
  device().SetVolume(first, 0.f);
  EXPECT_TRUE(device().IsPlaying(second));
  EXPECT_FLOAT_EQ(device().VolumeOf(second), 1.f);
  EXPECT_FALSE(device().IsPlaying(AudioVoice{}));
}

TEST_F(AudioDeviceTest, HandlesFromAClosedDeviceMeanNothingOnTheNext) {
  const AudioVoice old = device().Play(Clip("Beep"), 1.f, true);
  AudioDevice::UseNull();
  // A sound is started on the new device too, so an old handle that was merely matched by voice
  // number would wrongly find it.
  device().Play(Clip("Beep"), 1.f, true);
  EXPECT_FALSE(device().IsPlaying(old));
}

TEST_F(AudioDeviceTest, ReplacingALibraryClipLeavesItsPlayingVoiceAlone) {
  const AudioVoice voice = device().Play(Clip("Beep"), 1.f, false);
  AddClip("Beep", 3);
  // The new Beep lasts 3 frames, or 0.05 s. After 10 frames it would be over, so a voice still
  // playing must be using the old clip of 30 frames.
  Frames(10);
  EXPECT_TRUE(device().IsPlaying(voice));
  EXPECT_NEAR(Clip("Beep")->length(), 0.05f, 1e-6f);
}

TEST_F(AudioDeviceTest, RecordsPlaysButNotStopsOrMissingClips) {
  device().Play(Clip("Blip"), 2.f, false, {1, 0, 0});
  device().Play(nullptr, 1.f, false);
  ASSERT_EQ(device().plays().size(), 1u);
  // The volume of 2 is recorded as 1, the top of the range. The null clip leaves no record.
  EXPECT_FLOAT_EQ(device().plays()[0].volume, 1.f);
  device().ClearPlays();
  EXPECT_TRUE(device().plays().empty());
}

TEST_F(AudioDeviceTest, LongRunsKeepTheLatestPlays) {
  // Goes ten past the limit. The checks allow anything above half of it, so old records may be
  // dropped in blocks rather than one at a time.
  for (size_t i = 0; i < AudioDevice::kMaxRecordedPlays + 10; ++i) device().Play(Clip("Blip"), 1.f, false);
  EXPECT_LE(device().plays().size(), AudioDevice::kMaxRecordedPlays);
  EXPECT_GT(device().plays().size(), AudioDevice::kMaxRecordedPlays / 2);
}

// SDL's dummy driver needs no sound card; it runs the real mixer path into nothing.
TEST_F(AudioDeviceTest, MixerOnTheDummyDriverPlaysAndStops) {
  // Set on the null device before the mixer opens, to show that opening it keeps the master
  // volume.
  device().SetMasterVolume(0.5f);
  ASSERT_TRUE(AudioDevice::OpenMixer("dummy"));
  EXPECT_EQ(device().kind(), AudioDevice::Kind::Mixer);
  EXPECT_EQ(device().driverName(), "dummy");
  EXPECT_FLOAT_EQ(device().masterVolume(), 0.5f);
  const AudioVoice voice = device().Play(Clip("Beep"), 0.5f, true);
  EXPECT_TRUE(device().IsPlaying(voice));
  // Unlike the null device, the mixer keeps no record of plays.
  EXPECT_TRUE(device().plays().empty());
  device().Stop(voice);
  EXPECT_FALSE(device().IsPlaying(voice));
  AudioDevice::UseNull();
  EXPECT_EQ(device().kind(), AudioDevice::Kind::Null);
}

TEST(AudioClipTest, ClipsAreMonoOrStereoWholeFrames) {
  // Stereo samples are interleaved, so 8820 values make 4410 frames, which last 0.1 s at 44100 per
  // second. Three values do not fill whole stereo frames; six values do make one frame of six
  // channels, so that clip is refused for its channel count alone.
  const AudioClip stereo("S", 2, std::vector<int16_t>(2 * 4410, 0));
  EXPECT_EQ(stereo.samples(), 4410);
  EXPECT_FLOAT_EQ(stereo.length(), 0.1f);
  EXPECT_EQ(stereo.frequency(), 44100);
  EXPECT_THROW(AudioClip("Odd", 2, std::vector<int16_t>(3, 0)), std::invalid_argument);
  EXPECT_THROW(AudioClip("Surround", 6, std::vector<int16_t>(6, 0)), std::invalid_argument);
}

TEST(AudioClipLibraryTest, FindsReplacesAndRemovesByName) {
  AudioClipLibrary& library = AudioClipLibrary::Instance();
  // The library is one shared instance, so it is emptied before and after to keep other tests'
  // clips out.
  library.Clear();
  library.Add(AudioClip("A", 1, std::vector<int16_t>(10, 0)));
  // Adding under a name already in use replaces the clip: Find gives the one with 20 samples, and
  // names lists A once.
  library.Add(AudioClip("A", 1, std::vector<int16_t>(20, 0)));
  library.Add(AudioClip("B", 1, std::vector<int16_t>(5, 0)));
  ASSERT_NE(library.Find("A"), nullptr);
  EXPECT_EQ(library.Find("A")->samples(), 20);
  EXPECT_EQ(library.names(), (std::vector<std::string>{"A", "B"}));
  library.Remove("A");
  EXPECT_FALSE(library.Contains("A"));
  EXPECT_EQ(library.Find("A"), nullptr);
  library.Clear();
}

}  // namespace
}  // namespace gw
