/*
 * Measures the generated sound effects and checks how they get into the clip library. The
 * parameterised tests run once for each name in kClipNames, so a new name there is covered without
 * further code. The other tests compare effects with each other and follow one from registration
 * to its first lookup, clearing the shared library before and after.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/synth/SoundSynth.h"

namespace gw {
namespace {

// The largest 16-bit sample, so a peak of 1 means full loudness.
constexpr float kFullScale = 32767.f;

// Samples are widened to int before abs, since the positive of -32768 does not fit in 16 bits. An
// empty clip gives 0.
float Peak(const AudioClip& clip) {
  int peak = 0;
  for (int16_t s : clip.data()) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return static_cast<float>(peak) / kFullScale;
}

class SynthClipTest : public ::testing::TestWithParam<std::string_view> {};

TEST_P(SynthClipTest, IsShortLoudEnoughAndNeverClips) {
  const AudioClip clip = SoundSynth::Make(GetParam());
  EXPECT_EQ(clip.name(), GetParam());
  EXPECT_EQ(clip.channels(), 1);
  EXPECT_GE(clip.length(), 0.03f);
  EXPECT_LE(clip.length(), 1.5f);
  // In sample values the loudest point has to lie between about 13107 and 26214, which leaves
  // headroom when several effects play together.
  EXPECT_GE(Peak(clip), 0.4f);
  EXPECT_LE(Peak(clip), 0.8f);
}

TEST_P(SynthClipTest, StartsAndEndsSoftlyWithoutOffset) {
  const AudioClip clip = SoundSynth::Make(GetParam());
  const auto& d = clip.data();
  // A limit of 300 is under one percent of full scale; a larger jump from or to silence would be
  // heard as a click. front and back need a clip that is not empty.
  EXPECT_LT(std::abs(d.front()), 300);
  EXPECT_LT(std::abs(d.back()), 300);
  double sum = 0;
  for (int16_t s : d) sum += s;
  // The mean has to stay within about 328 of zero, since a constant offset wastes headroom and
  // clicks at the start and end.
  EXPECT_LT(std::abs(sum / static_cast<double>(d.size())), 0.01 * kFullScale);
}

TEST_P(SynthClipTest, IsTheSameOnEveryRun) {
  // Two separate calls have to agree sample for sample, so any noise in an effect must come from a
  // fixed seed.
  EXPECT_EQ(SoundSynth::Make(GetParam()).data(), SoundSynth::Make(GetParam()).data());
}

// The clip name becomes part of the test name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(AllEffects, SynthClipTest, ::testing::ValuesIn(SoundSynth::kClipNames),
                         [](const auto& clipName) { return std::string(clipName.param); });

TEST(SoundSynthTest, EveryEffectSoundsDifferent) {
  for (size_t i = 0; i < SoundSynth::kClipNames.size(); ++i) {
    // Starting at i + 1 compares each pair once and never an effect with itself.
    for (size_t j = i + 1; j < SoundSynth::kClipNames.size(); ++j) {
      EXPECT_NE(SoundSynth::Make(SoundSynth::kClipNames[i]).data(),
                SoundSynth::Make(SoundSynth::kClipNames[j]).data())
          << SoundSynth::kClipNames[i] << " and " << SoundSynth::kClipNames[j];
    }
  }
}

TEST(SoundSynthTest, RegisterAllFillsTheLibraryByName) {
  AudioClipLibrary::Instance().Clear();
  SoundSynth::RegisterAll();
  for (std::string_view name : SoundSynth::kClipNames)
    EXPECT_TRUE(AudioClipLibrary::Instance().Contains(name));
  AudioClipLibrary::Instance().Clear();
}

TEST(SoundSynthTest, RegisteredEffectsAreMadeOnFirstLookupAndMatchMake) {
  AudioClipLibrary::Instance().Clear();
  SoundSynth::RegisterAll();
  // Registering only makes the name known; the samples are made when Find first asks for them.
  EXPECT_FALSE(AudioClipLibrary::Instance().IsMade("Crash"));
  const std::shared_ptr<const AudioClip> crash = AudioClipLibrary::Instance().Find("Crash");
  ASSERT_NE(crash, nullptr);
  EXPECT_EQ(crash->name(), "Crash");
  EXPECT_EQ(crash->data(), SoundSynth::Make("Crash").data());
  EXPECT_TRUE(AudioClipLibrary::Instance().IsMade("Crash"));
  // Looking up one effect does not make the others.
  EXPECT_FALSE(AudioClipLibrary::Instance().IsMade("Fanfare"));
  // Later lookups share the one clip made.
  EXPECT_EQ(AudioClipLibrary::Instance().Find("Crash"), crash);
  AudioClipLibrary::Instance().Clear();
}

TEST(SoundSynthTest, UnknownEffectIsAnError) {
  EXPECT_THROW(SoundSynth::Make("Kazoo"), std::invalid_argument);
}

}  // namespace
}  // namespace gw
