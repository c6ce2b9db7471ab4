/*
 * Checks the static Haptics front end: which kinds it records, what it hands to a backend and
 * which pulse a kind maps to. A test typically plays kinds, then reads Haptics::Recorded() and,
 * where it installed a FakeMotor, the vector that backend fills. The record and the installed
 * backend are static state that outlives a test, so the fixture resets them to keep the tests
 * independent of their order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/haptics/Haptics.h"
#include "platform/haptics/SdlControllerHaptics.h"

namespace gw {
namespace {

// Borrows the vector of the test. That vector dies at the end of the test body, before the fixture
// removes the backend, so nothing may be played in between.
class FakeMotor : public HapticBackend {
 public:
  explicit FakeMotor(std::vector<HapticPulse>& played) : played_(played) {}
  bool Play(const HapticPulse& pulse) override {
    played_.push_back(pulse);
    return true;
  }

 private:
  std::vector<HapticPulse>& played_;
};

class HapticsTest : public ::testing::Test {
 protected:
  HapticsTest() { Haptics::Clear(); }
  // Haptics owns the backend through static state, so without this reset the next test would play
  // into a FakeMotor whose vector is gone.
  ~HapticsTest() override {
    Haptics::SetBackend(nullptr);
    Haptics::Clear();
  }
};

TEST_F(HapticsTest, RecordsEveryKindPlayedInOrder) {
  Haptics::Play(HapticKind::LightImpact);
  Haptics::Play(HapticKind::Failure);
  Haptics::Play(HapticKind::LightImpact);
  EXPECT_EQ(Haptics::Recorded(),
            (std::vector<HapticKind>{HapticKind::LightImpact, HapticKind::Failure, HapticKind::LightImpact}));
  Haptics::Clear();
  EXPECT_TRUE(Haptics::Recorded().empty());
}

TEST_F(HapticsTest, NonePlaysAndRecordsNothing) {
  std::vector<HapticPulse> played;
  Haptics::SetBackend(std::make_unique<FakeMotor>(played));
  Haptics::Play(HapticKind::None);
  // A value outside the enumeration must behave like None instead of reaching a pulse lookup as a
  // real kind.
  Haptics::Play(static_cast<HapticKind>(42));
  EXPECT_TRUE(Haptics::Recorded().empty());
  EXPECT_TRUE(played.empty());
}

TEST_F(HapticsTest, BackendReceivesThePulseOfTheKind) {
  std::vector<HapticPulse> played;
  Haptics::SetBackend(std::make_unique<FakeMotor>(played));
  Haptics::Play(HapticKind::HeavyImpact);
  // Stops the test here on a wrong count, because played[0] below needs an element.
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0].milliseconds, Haptics::PulseFor(HapticKind::HeavyImpact).milliseconds);
  EXPECT_EQ(Haptics::Recorded(), std::vector<HapticKind>{HapticKind::HeavyImpact});
}

TEST_F(HapticsTest, EveryRealKindHasAPulseAndImpactsGrowWithTheirWeight) {
  // Relies on the real kinds being numbered 0 to 6. A kind numbered higher is not covered until
  // the bound is raised.
  for (int k = 0; k < 7; ++k) {
    const HapticPulse pulse = Haptics::PulseFor(static_cast<HapticKind>(k));
    EXPECT_GT(pulse.milliseconds, 0u) << k;
    EXPECT_GT(pulse.lowFrequency + pulse.highFrequency, 0.f) << k;
    EXPECT_LE(pulse.lowFrequency, 1.f) << k;
    EXPECT_LE(pulse.highFrequency, 1.f) << k;
  }
  const auto strength = [](HapticKind k) {
    const HapticPulse p = Haptics::PulseFor(k);
    return p.lowFrequency + p.highFrequency;
  };
  EXPECT_LT(strength(HapticKind::LightImpact), strength(HapticKind::MediumImpact));
  EXPECT_LT(strength(HapticKind::MediumImpact), strength(HapticKind::HeavyImpact));
  EXPECT_EQ(Haptics::PulseFor(HapticKind::None).milliseconds, 0u);
}

TEST_F(HapticsTest, RecordKeepsOnlyTheLatestKinds) {
  // Fills the record to its limit, so the Success that follows must push out an earlier entry: the
  // size stays at kMaxRecorded while the newest kind is last.
  for (size_t i = 0; i < Haptics::kMaxRecorded; ++i) Haptics::Play(HapticKind::SelectionChange);
  Haptics::Play(HapticKind::Success);
  EXPECT_EQ(Haptics::Recorded().size(), Haptics::kMaxRecorded);
  EXPECT_EQ(Haptics::Recorded().back(), HapticKind::Success);
}

// Test machines have no controller: the pulse is recorded and nothing rumbles or fails.
TEST_F(HapticsTest, GameControllerBackendToleratesNoController) {
  SdlControllerHaptics controller;
  EXPECT_FALSE(controller.Play(Haptics::PulseFor(HapticKind::Warning)));
  Haptics::UseGameController();
  Haptics::Play(HapticKind::Warning);
  EXPECT_EQ(Haptics::Recorded(), std::vector<HapticKind>{HapticKind::Warning});
}

}  // namespace
}  // namespace gw
