/*
 * Checks the sound, vibration and effect managers through what they leave behind: the play records
 * of a null audio device, the recorded haptic kinds, and the objects and particles in the world.
 * Each fixture builds its manager by hand beside an engine, and time passes only when a test runs
 * frames, so delays, fades and effect lifetimes can be checked at chosen moments. The audio
 * device, the haptic record and the random generator are reached through static calls, so fixtures
 * and tests set them to a known state before relying on them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "flow/data/DataManager.h"
#include "fx/haptics/HapticManager.h"
#include "fx/sound/SFXManager.h"
#include "fx/sound/SoundContainer.h"
#include "fx/sound/SoundManager.h"
#include "fx/vfx/VfxManager.h"
#include "platform/app/Engine.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/InputFeed.h"
#include "platform/log/Debug.h"
#include "platform/random/Random.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/World.h"
#include "support/ObjectBuilders.h"

namespace FxTests {

constexpr float kFrame = 1.f / 60.f;

// Three sound types differ in their setup: CarCrashed and SuccessScreenCoinCollect have a list
// entry and a source, CarParked has a source only, and LevelCompleted has neither.
class SoundTest : public ::testing::Test {
 protected:
  SoundTest() {
    // Swapped in before any source exists, so no real sound output is needed and each play can be
    // read back from plays().
    gw::AudioDevice::UseNull();
    // One-second clips.
    for (const char* clip : {"Crash", "Coins", "Park"})
      gw::AudioClipLibrary::Instance().Add(
          gw::AudioClip(clip, 1, std::vector<int16_t>(gw::AudioClip::kSampleRate)));
    container.soundList = {{SoundType::CarCrashed, "Crash", 0.7f},
                           {SoundType::SuccessScreenCoinCollect, "Coins", 0.5f}};
    sounds.soundContainer = &container;
    for (SoundType type :
         {SoundType::CarCrashed, SoundType::SuccessScreenCoinCollect, SoundType::CarParked}) {
      // Every source sits on a child object of its own, so each type can be restarted or faded
      // without touching the others.
      gw::GameObject& speaker = gw::testing::Child("Source", sounds.transform());
      sounds.soundSourceList.push_back({type, &speaker.AddComponent<gw::AudioSource>()});
    }
    // The list has no entry for this type, so the clip has to come from the source itself.
    sounds.GetAudioSource(SoundType::CarParked)->clip = "Park";
  }

  // The records are in the order the sounds started, which the tests rely on when they index them.
  const std::vector<gw::AudioPlayRecord>& plays() const { return gw::AudioDevice::Current().plays(); }

  // Members are built in this order: the engine has to exist before the manager's object is
  // created in its world, and the container outlives both.
  SoundContainer container;
  gw::Engine engine;
  SoundManager& sounds = gw::GameObject::Create("SoundManager").AddComponent<SoundManager>();
};

// A type has one source: playing it again while it sounds starts it over instead of adding a copy, while
// other types play beside it.
TEST_F(SoundTest, PlayingATypeAgainRestartsItsSource) {
  gw::AudioSource& crash = *sounds.GetAudioSource(SoundType::CarCrashed);
  sounds.PlayAudio(SoundType::CarCrashed, -1);
  engine.RunSeconds(0.5f, kFrame);
  sounds.PlayAudio(SoundType::CarCrashed, 0);
  sounds.PlayAudio(SoundType::CarParked, -1);
  // The crash restarted at 0.5 s, so it now sounds until 1.5 s; without the restart its one-second
  // clip would have ended at 1 s, before this check at 1.25 s.
  engine.RunSeconds(0.75f, kFrame);
  EXPECT_TRUE(crash.isPlaying()) << "restarted half-way, so still sounding after 1.25 s";
  ASSERT_EQ(plays().size(), 3u);
  EXPECT_EQ(plays()[0].clip, "Crash");
  EXPECT_FLOAT_EQ(plays()[0].volume, 0.7f);
  EXPECT_EQ(plays()[1].clip, "Crash");
  // Record 1 was asked for with a delay of 0 and record 2 with -1; equal times show that both
  // values mean no wait.
  EXPECT_FLOAT_EQ(plays()[1].time, plays()[2].time) << "a delay of 0 plays at once";
  EXPECT_EQ(plays()[2].clip, "Park") << "a type without a list entry keeps its source's clip";
  // This makes 1.55 s in all, just past the restarted clip's end at 1.5 s.
  engine.RunSeconds(0.3f, kFrame);
  EXPECT_FALSE(crash.isPlaying());
}

TEST_F(SoundTest, ADelayedSoundStartsLaterAndATypeWithoutSourceIsSilent) {
  // The fixture has no source for this type, so the call must pass without a record or an error;
  // the only play counted below is the coins.
  sounds.PlayAudio(SoundType::LevelCompleted, -1);
  sounds.PlayAudio(SoundType::SuccessScreenCoinCollect, 1.f);
  engine.RunSeconds(0.9f, kFrame);
  EXPECT_TRUE(plays().empty());
  // The two runs straddle the delay of 1 s: nothing yet at 0.9 s, started by 1.1 s.
  engine.RunSeconds(0.2f, kFrame);
  ASSERT_EQ(plays().size(), 1u);
  EXPECT_EQ(plays()[0].clip, "Coins");
}

TEST_F(SoundTest, AFadeReachesItsTargetOnTheFrameItsTimeIsUp) {
  gw::AudioSource& coins = *sounds.GetAudioSource(SoundType::SuccessScreenCoinCollect);
  // Set apart from the list's 0.5 so that the test can tell which of the two volumes the fade
  // starts from.
  coins.volume = 1.f;
  sounds.PlayAudioWithFade(SoundType::SuccessScreenCoinCollect, 0.5f, 0.f, false);
  EXPECT_FLOAT_EQ(coins.volume, 0.5f) << "the list's volume until the fade's next step";
  engine.Run(1, 0.1f);
  // One step of 0.1 s is a fifth of the 0.5 s fade: 1 - 0.2 = 0.8. A fade starting from the list's
  // volume would give 0.4 here.
  EXPECT_NEAR(coins.volume, 0.8f, 1e-5f) << "the fade runs from the volume before the call";
  engine.Run(3, 0.1f);
  EXPECT_NEAR(coins.volume, 0.2f, 1e-5f);
  // The fifth step brings the time to 0.5 s, and the volume must then be the target itself, not
  // merely close to it.
  engine.Run(1, 0.1f);
  EXPECT_FLOAT_EQ(coins.volume, 0.f);
}

// The key tester plays every clip bound to a pressed key at the listener, and asks for a listener when it
// has none.
TEST_F(SoundTest, TheTesterPlaysTheClipsOfAPressedKeyAtTheListener) {
  gw::InputFeed input;
  engine.AddSystem(input);
  AudioClipList list;
  list.allSounds = {{"crash", 0.4f, gw::KeyCode::C, "Crash"},
                    {"coins", 0.6f, gw::KeyCode::C, "Coins"},
                    {"park", 1.f, gw::KeyCode::P, "Park"}};
  // The capture has to be open before the tester is added, because the camera warning is checked
  // before any frame has run.
  gw::LogCapture log;
  SFXManager& tester = gw::GameObject::Create("Tester").AddComponent<SFXManager>();
  tester.audioClipSO = &list;
  EXPECT_TRUE(log.Contains("There is no camera with tag 'MainCamera'", gw::LogType::Warning));
  input.PushKey(gw::KeyCode::C, true);
  engine.Run(1, kFrame);
  // Two clips are bound to C, and each one asks for the listener instead of playing, hence two
  // messages.
  EXPECT_EQ(log.Count("Please assign a AudioListener transform !"), 2);
  EXPECT_TRUE(plays().empty());

  gw::GameObject& listener = gw::GameObject::Create("Ears");
  listener.transform().SetPosition(gw::Vector3(0, 3, -4));
  tester.audioListenerTr = &listener.transform();
  // The key is still down from the first press, so it is released first to make the next event a
  // new press.
  input.PushKey(gw::KeyCode::C, false);
  input.PushKey(gw::KeyCode::C, true);
  // C stays down over these three frames, yet only two plays follow, one for each of its clips: a
  // press counts once, not on every frame it is held.
  engine.Run(3, kFrame);
  ASSERT_EQ(plays().size(), 2u);
  EXPECT_EQ(plays()[1].clip, "Coins");
  EXPECT_FLOAT_EQ(plays()[1].volume, 0.6f);
  EXPECT_TRUE(plays()[0].position == gw::Vector3(0, 3, -4));
  // Indexes start at 0, so 2 is the last of the three sounds and 3 is rejected with an exception.
  tester.PlayClipAtPointWithIndex(2);
  EXPECT_EQ(plays().back().clip, "Park");
  EXPECT_THROW(tester.PlayClipAtPointWithIndex(3), std::out_of_range);
  // The feed is local to this test while the engine belongs to the fixture, so it is taken out
  // before it goes out of scope.
  engine.RemoveSystem(input);
}

class HapticsTest : public ::testing::Test {
 protected:
  HapticsTest() {
    // The record is shared by the whole process, so kinds left by an earlier test would otherwise
    // show up in Recorded().
    gw::Haptics::Clear();
    haptics.dataManager = &data;
  }
  // Declared first so that it is already capturing when the data manager is created.
  gw::LogCapture log;  // no save store here
  gw::Engine engine;
  DataManager& data = gw::GameObject::Create("Data").AddComponent<DataManager>();
  HapticManager& haptics = gw::GameObject::Create("Haptics").AddComponent<HapticManager>();
};

// Five triggers leave two records: the three made while vibration is off are dropped, not kept for
// later, and the next one after the switch is turned back works without any refresh.
TEST_F(HapticsTest, TheVibrationSwitchIsReadOnEveryTrigger) {
  haptics.Trigger(gw::HapticKind::LightImpact);
  data.playerData.IsVibrationOff = true;
  for (auto kind : {gw::HapticKind::LightImpact, gw::HapticKind::HeavyImpact, gw::HapticKind::Failure})
    haptics.Trigger(kind);
  data.playerData.IsVibrationOff = false;
  haptics.Trigger(gw::HapticKind::Failure);
  EXPECT_EQ(gw::Haptics::Recorded(),
            (std::vector<gw::HapticKind>{gw::HapticKind::LightImpact, gw::HapticKind::Failure}));
}

class VfxTest : public ::testing::Test {
 protected:
  VfxTest() {
    // Templates wait under an inactive holder, out of play.
    templates.SetActive(false);
    marker.transform().SetParent(&templates.transform(), false);
    // One template serves both types, so Markers() can count copies of either.
    vfx.targetVfxPrefab = &marker;
    vfx.carCrashVfxPrefab = &marker;
  }
  // Copies of the marker template in the scene.
  int Markers() const {
    // The template is left out by its address, since its own name matches too. Copies that are
    // switched off are counted as well, which the last test here relies on.
    int count = 0;
    gw::World::Current().ForEachObject(
        [&](gw::GameObject& o) { count += &o != &marker && o.name().starts_with("Marker"); });
    return count;
  }
  gw::Engine engine;
  gw::GameObject& templates = gw::GameObject::Create("Templates");
  gw::GameObject& marker = gw::GameObject::Create("Marker");
  VfxManager& vfx = gw::GameObject::Create("Vfx").AddComponent<VfxManager>();
};

TEST_F(VfxTest, OnlyOneTargetMarkerExists) {
  // One call gives a rotation and the other does not; both forms have to follow the rule of a
  // single marker.
  vfx.PlayVfx(VfxType::Target, gw::Vector3(1, 0, 0));
  gw::GameObject* second = vfx.PlayVfx(VfxType::Target, gw::Vector3(2, 0, 0), gw::Quaternion::identity());
  engine.Run(1);
  EXPECT_EQ(Markers(), 1);
  EXPECT_TRUE(second->activeInHierarchy());
  ASSERT_EQ(vfx.targetVfxGO.get(), second);
  EXPECT_TRUE(second->transform().position() == gw::Vector3(2, 0, 0));
  // Stopping switches the marker off but keeps the object, so second can still be read afterwards.
  vfx.StopVfx(VfxType::Target);
  EXPECT_FALSE(second->activeSelf());
}

TEST_F(VfxTest, EffectsSpawnWhereAskedAndUnknownTypesAreRejected) {
  const gw::Quaternion turned = gw::Quaternion::Euler(gw::Vector3(0, 90, 0));
  gw::GameObject* crash = vfx.PlayVfx(VfxType::CarCrash, gw::Vector3(0, 0, 5), turned);
  ASSERT_NE(crash, nullptr);
  EXPECT_NE(crash, &marker);
  EXPECT_TRUE(crash->transform().position() == gw::Vector3(0, 0, 5));
  gw::LogCapture log;
  // Placed has no template here: playing it warns and returns null, while stopping it throws.
  // Callers have to expect both.
  EXPECT_EQ(vfx.PlayVfx(VfxType::Placed, gw::Vector3(), turned), nullptr);
  EXPECT_TRUE(log.Contains("no template", gw::LogType::Warning));
  EXPECT_NO_THROW(vfx.StopVfx(VfxType::Confetti));
  EXPECT_THROW(vfx.StopVfx(VfxType::Placed), std::out_of_range);
  EXPECT_THROW(vfx.PlayVfx(static_cast<VfxType>(6), gw::Vector3()), std::out_of_range);
}

// Effects that end themselves (the gold of a car leaving the screen, crash bursts) are played again from
// finished copies instead of being copied anew each time.
class PooledVfxTest : public VfxTest {
 protected:
  // The effect has two particle systems: the root lives longest, and a shorter one sits on a
  // child, so a copy is finished only when both are. The Destroy stop action on the root marks the
  // effect as one that ends itself.
  PooledVfxTest() {
    gw::ParticleSystem& coins = Burst(gold, 0.3f);
    coins.stopAction = gw::ParticleStopAction::Destroy;
    Burst(gw::testing::Child("Sparkles", gold.transform()), 0.1f);
    gold.transform().SetParent(&templates.transform(), false);
    gold.transform().SetLocalScale(gw::Vector3(2, 2, 2));
    vfx.outOfScreenGoldPrefab = &gold;
  }
  // Builds a one-shot system: six particles at time 0 and none after. The sphere shape and the
  // speed spread draw random numbers, so the look of a copy depends on the random state when it
  // plays.
  static gw::ParticleSystem& Burst(gw::GameObject& on, float lifetime) {
    auto& system = on.AddComponent<gw::ParticleSystem>();
    system.loop = false;
    system.duration = 0.05f;
    system.startLifetime = lifetime;
    system.startSpeed = 2.f;
    system.startSpeedSpread = 1.f;
    system.shape = gw::ParticleShape::Sphere;
    system.emissionRate = 0.f;
    system.bursts = {{0.f, 6}};
    system.maxParticles = 6;
    system.simulationSpace = gw::ParticleSpace::World;
    return system;
  }
  gw::GameObject* Play(gw::Vector3 at) {
    return vfx.PlayVfx(VfxType::OutOfScreenGold, at, gw::Quaternion::identity());
  }
  // Where the copy's particles are, relative to the copy, one frame after it started.
  std::vector<gw::Vector3> FirstFrame(gw::GameObject& copy) {
    engine.Run(1);
    std::vector<gw::Vector3> out;
    // Particles are simulated in world space, so the copy's position is subtracted to make copies
    // played in different places comparable.
    for (const auto* system : copy.GetComponentsInChildren<gw::ParticleSystem>()) {
      for (const gw::Particle& p : system->particles())
        out.push_back(p.position - copy.transform().position());
    }
    return out;
  }
  gw::GameObject& gold = gw::GameObject::Create("Gold");
};

TEST_F(PooledVfxTest, AFinishedEffectIsPlayedAgainWhereAskedAsANewCopyWouldBe) {
  // Seeded so that the second play below can start from the same random state.
  gw::Random::InitState(7);
  gw::GameObject* first = Play(gw::Vector3(1, 0, 0));
  ASSERT_NE(first, nullptr);
  const std::vector<gw::Vector3> firstLook = FirstFrame(*first);
  // Six particles from the root and six from the child.
  ASSERT_EQ(firstLook.size(), 12u);
  // The longest system emits at once and its particles live 0.3 s, so after 0.5 s the whole effect
  // is over.
  engine.RunSeconds(0.5f);
  // Finished: kept out of play, not destroyed, and the template keeps its own stop action.
  EXPECT_FALSE(first->activeSelf());
  EXPECT_EQ(gold.GetComponent<gw::ParticleSystem>()->stopAction, gw::ParticleStopAction::Destroy);

  // Moved and rescaled meanwhile (as the car's effect anchor does): played again afresh all the same.
  first->transform().SetLocalScale(gw::Vector3(5, 5, 5));
  // With the same seed as before, a replay that drew more, fewer or differently ordered random
  // numbers would give other positions.
  gw::Random::InitState(7);
  gw::GameObject* again = Play(gw::Vector3(0, 0, 4));
  EXPECT_EQ(again, first);
  EXPECT_TRUE(again->activeInHierarchy());
  EXPECT_TRUE(again->transform().position() == gw::Vector3(0, 0, 4));
  EXPECT_TRUE(again->transform().localScale() == gw::Vector3(2, 2, 2));
  // The same random draws as the first copy: the same look, and the game's random sequence unchanged.
  const std::vector<gw::Vector3> againLook = FirstFrame(*again);
  // A hard stop on different sizes, since the loop below indexes both lists together.
  ASSERT_EQ(againLook.size(), firstLook.size());
  for (size_t i = 0; i < firstLook.size(); ++i) EXPECT_TRUE(againLook[i] == firstLook[i]) << i;
}

TEST_F(PooledVfxTest, EffectsStillPlayingOrDestroyedAreNotReused) {
  gw::GameObject* first = Play(gw::Vector3(1, 0, 0));
  gw::GameObject* second = Play(gw::Vector3(2, 0, 0));
  EXPECT_NE(first, second);  // the first is still playing
  engine.RunSeconds(0.5f);
  // Both copies are finished by now; destroying one checks that a copy which no longer exists is
  // passed over and the surviving one is picked.
  gw::Destroy(*first);
  engine.Run(1);
  EXPECT_EQ(Play(gw::Vector3()), second);
  // The second copy was started again just above and is still playing, so nothing is free and a
  // new copy has to be made.
  gw::GameObject* third = Play(gw::Vector3());
  ASSERT_NE(third, nullptr);
  EXPECT_NE(third, second);
  EXPECT_TRUE(third->activeInHierarchy());
}

TEST_F(VfxTest, EffectsThatDoNotEndThemselvesAreCopiedEachTime) {
  gw::GameObject* first = vfx.PlayVfx(VfxType::CarCrash, gw::Vector3(), gw::Quaternion::identity());
  // The marker has no particle system to end it, so being switched off does not make this copy
  // available again.
  first->SetActive(false);
  gw::GameObject* second = vfx.PlayVfx(VfxType::CarCrash, gw::Vector3(), gw::Quaternion::identity());
  EXPECT_NE(first, second);
  engine.Run(1);
  EXPECT_EQ(Markers(), 2);
}

}  // namespace FxTests
