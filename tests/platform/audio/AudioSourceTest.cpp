/*
 * Checks AudioSource on the null device, which records each start and lets time pass only as
 * engine frames run. A test makes a source, calls Play or PlayDelayed, moves on by frames of 1/60
 * s and then reads the device's records or the source's state. Beep lasts 30 frames and Blip 6, so
 * the frame counts are chosen to land just before, on or after an end.
 */
#include "AudioTestSupport.h"
#include "platform/audio/AudioListener.h"
#include "platform/log/Debug.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace gw {
namespace {

using AudioSourceTest = AudioTest;

TEST_F(AudioSourceTest, PlayStartsTheClipOnTheDeviceWithTheSourceSettings) {
  AudioSource& source = MakeSource("Beep", 0.4f);
  source.loop = true;
  source.transform().SetPosition({1, 2, 3});
  source.Play();
  ASSERT_EQ(device().plays().size(), 1u);
  const AudioPlayRecord& play = device().plays()[0];
  EXPECT_EQ(play.clip, "Beep");
  EXPECT_FLOAT_EQ(play.volume, 0.4f);
  EXPECT_TRUE(play.loop);
  EXPECT_EQ(play.position, Vector3(1, 2, 3));
  EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, IsPlayingEndsAfterTheClipLengthInFrameTime) {
  AudioSource& source = MakeSource("Beep");
  // Starts the sound away from time zero. After 29 more frames it has played 29/60 s and goes on;
  // the 30th brings it to the full half second and ends it.
  Frames(1);
  source.Play();
  Frames(29);
  EXPECT_TRUE(source.isPlaying());
  Frames(1);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, LoopingSourcePlaysUntilStopped) {
  AudioSource& source = MakeSource("Blip");
  source.loop = true;
  source.Play();
  // A hundred frames are more than sixteen lengths of Blip, so only looping can keep it going.
  Frames(100);
  EXPECT_TRUE(source.isPlaying());
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PlayingAgainRestartsInsteadOfLayering) {
  AudioSource& source = MakeSource("Beep");
  source.Play();
  // The first start would end at frame 30, but the restart at frame 20 lasts until frame 50, so
  // the source still plays at frame 40.
  Frames(20);
  source.Play();
  ASSERT_EQ(device().plays().size(), 2u);
  EXPECT_GT(device().plays()[1].time, device().plays()[0].time);
  Frames(20);  // past the first start's end, within the second's
  EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, PlayDelayedStartsAfterThatMuchFrameTime) {
  AudioSource& source = MakeSource("Beep");
  // Moves the clock off zero, so a delay counted from the start of the run instead of from the
  // call would come due too early.
  Frames(3);
  const float calledAt = Time::time();
  source.PlayDelayed(1.f);
  EXPECT_TRUE(source.isScheduled());
  EXPECT_FALSE(source.isPlaying());
  Frames(59);
  EXPECT_TRUE(device().plays().empty());
  // Frame 60 completes the full second; after 59 frames nothing has started.
  Frames(1);
  ASSERT_EQ(device().plays().size(), 1u);
  EXPECT_NEAR(device().plays()[0].time - calledAt, 1.f, 1e-4f);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_FALSE(source.isScheduled());
}

TEST_F(AudioSourceTest, PlayDelayedWithoutDelayStartsAtOnce) {
  for (float delay : {0.f, -1.f}) {
    // Clears the record of the round before, so each delay has to produce its own single play.
    device().ClearPlays();
    AudioSource& source = MakeSource("Blip");
    source.PlayDelayed(delay);
    EXPECT_EQ(device().plays().size(), 1u) << delay;
    EXPECT_TRUE(source.isPlaying()) << delay;
  }
}

TEST_F(AudioSourceTest, StopCancelsADelayedStartAndPlayReplacesIt) {
  AudioSource& stopped = MakeSource("Beep");
  stopped.PlayDelayed(0.5f);
  stopped.Stop();
  AudioSource& replayed = MakeSource("Blip");
  replayed.PlayDelayed(0.5f);
  replayed.Play();
  // Both delays would come due at frame 30, so 60 frames leave time for a start that was not
  // cancelled. The one record is the immediate Play.
  Frames(60);
  ASSERT_EQ(device().plays().size(), 1u);
  EXPECT_EQ(device().plays()[0].clip, "Blip");
}

TEST_F(AudioSourceTest, VolumeChangesReachThePlayingSoundWithinTheFrame) {
  AudioSource& source = MakeSource("Beep", 1.f);
  source.loop = true;
  source.Play();
  source.volume = 0.25f;
  // Setting volume only changes a field; the running sound takes it on when a frame passes.
  Frames(1);
  EXPECT_FLOAT_EQ(device().VolumeOf(source.voice()), 0.25f);
  source.volume = 3.f;
  Frames(1);
  // The source may ask for 3, but the device holds the volume at 1.
  EXPECT_FLOAT_EQ(device().VolumeOf(source.voice()), 1.f);
}

TEST_F(AudioSourceTest, DisablingOrDestroyingStopsTheSound) {
  AudioSource& disabled = MakeSource("Beep");
  disabled.Play();
  // Disabling stops the sound at once, with no frame in between.
  disabled.SetEnabled(false);
  EXPECT_FALSE(disabled.isPlaying());

  AudioSource& destroyed = MakeSource("Beep");
  destroyed.loop = true;
  destroyed.Play();
  // The handle is copied out first, because the source must not be touched once its object is
  // destroyed.
  const AudioVoice voice = destroyed.voice();
  engine.world().Destroy(destroyed.gameObject());
  Frames(1);
  EXPECT_FALSE(device().IsPlaying(voice));
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenEnabled) {
  GameObject& go = engine.world().CreateObject("Jingle");
  // Adding the component to an active object would enable it before clip and playOnAwake were set,
  // so the object stays inactive until both are in place.
  go.SetActive(false);
  AudioSource& source = go.AddComponent<AudioSource>();
  source.clip = "Blip";
  source.playOnAwake = true;
  EXPECT_TRUE(device().plays().empty());
  go.SetActive(true);
  EXPECT_EQ(device().plays().size(), 1u);
}

TEST_F(AudioSourceTest, UnknownClipWarnsAndPlaysNothing) {
  LogCapture log;
  AudioSource& source = MakeSource("Nope");
  source.Play();
  EXPECT_TRUE(device().plays().empty());
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(log.Contains("Audio clip \"Nope\" not found", LogType::Warning));
}

TEST_F(AudioSourceTest, PlayClipAtPointUsesAOneShotObjectThatGoesWhenTheClipEnds) {
  AudioSource::PlayClipAtPoint("Blip", {4, 5, 6}, 0.7f);
  ASSERT_EQ(device().plays().size(), 1u);
  EXPECT_EQ(device().plays()[0].position, Vector3(4, 5, 6));
  EXPECT_FLOAT_EQ(device().plays()[0].volume, 0.7f);
  EXPECT_NE(GameObject::Find("One shot audio"), nullptr);
  // Blip ends after 6 frames; the other two leave time for the object to be removed.
  Frames(8);
  EXPECT_EQ(GameObject::Find("One shot audio"), nullptr);
}

TEST_F(AudioSourceTest, MasterVolumeScalesEverythingButSoundsStillStart) {
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1.f);
  AudioListener::SetVolume(0.f);
  MakeSource("Blip").Play();
  // A master volume of zero silences the sound but does not skip it, so the start is still
  // recorded.
  EXPECT_EQ(device().plays().size(), 1u);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0.f);
  // The master volume is held between 0 and 1, so 1.5 reads back as 1 and -2 as 0. Switching to a
  // new null device puts it back to 1.
  AudioListener::SetVolume(1.5f);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1.f);
  AudioListener::SetVolume(-2.f);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0.f);
  AudioDevice::UseNull();
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1.f);
}

}  // namespace
}  // namespace gw
