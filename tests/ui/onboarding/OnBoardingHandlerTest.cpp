/*
 * Plays three kinds of tutorial hint in a small traffic scene and checks what the player would see
 * and be able to tap. Each test calls Build, which stores the level counter and then creates the
 * road, the light, the tap blocker and the chosen hints. It then steps simulated time, taps or
 * calls the hint, and reads back scales, active flags and the light's state. The hints are timed
 * sequences, so most checks sit just before or just after the moment a step ends. A single blocker
 * object is shared by the hints of one scene, and whether it is active decides if a tap reaches
 * the light.
 */
#include <gtest/gtest.h>

#include <string>

#include "flow/data/DataManager.h"
#include "platform/ui/TextLabel.h"
#include "traffic/support/LaneFixture.h"
#include "ui/onboarding/ConvoyOnBoardingHandler.h"
#include "ui/onboarding/RedLightOnBoardingHandler.h"
#include "ui/onboarding/SequentialClickOnBoardingHandler.h"

namespace OnBoardingTests {
namespace {

using TrafficTests::LaneFixture;

// The authored scales differ from each other and from one, so a piece restored to the wrong scale
// fails its check.
const gw::Vector3 kHandScale{0.5f, 0.5f, 0.5f};
const gw::Vector3 kBoxScale{2.f, 1.f, 1.f};
const gw::Vector3 kInfoScale{0.8f, 0.8f, 0.8f};

void ExpectScale(const gw::Transform& t, gw::Vector3 expected, const char* what) {
  const gw::Vector3 s = t.localScale();
  EXPECT_NEAR(s.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(s.y, expected.y, 1e-3f) << what;
  EXPECT_NEAR(s.z, expected.z, 1e-3f) << what;
}

// Shown at its authored scale, or up to 1.1 times it while it pulses.
void ExpectShown(const gw::Transform& t, gw::Vector3 authored, const char* what) {
  // Only x is compared, so the authored x must not be zero. A hidden piece has ratio 0 and fails
  // the lower limit.
  const float ratio = t.localScale().x / authored.x;
  EXPECT_GE(ratio, 0.999f) << what;
  EXPECT_LE(ratio, 1.101f) << what;
}

// A light the camera looks down on, the tap loop, and a saved level counter (FakeLevelIndex) the handlers
// read. The hint pieces are plain objects: only their scales matter here.
class OnBoardingTest : public LaneFixture {
 protected:
  OnBoardingTest() {
    gw::GameObject& holder = gw::GameObject::Create("DataManager");
    holder.SetActive(false);  // no save store: the test sets the counter itself
    data = &holder.AddComponent<DataManager>();
    // Bound before Build creates any hint, so that the counter can be found when they start.
    container.BindInstance(*data);
  }

  // Builds the road and the hint; `levelsPassed` is FakeLevelIndex, so the player faces level + 1.
  template <typename Hint>
  void Build(int levelsPassed, Hint&& makeHint) {
    // Has to be set before the level is built: hints decide whether they run while they are being
    // created, and the tests ask for the result before the first frame.
    data->levelData.FakeLevelIndex = levelsPassed;
    BuildLevel([&] {
      lane = &MakeArea("Lane", gw::Vector3::zero(), 0.f, {{0.f, 0.f, 30.f}});
      car = &MakeCar(*lane, gw::Vector3::zero());
      HideDummyFromRays(*car);
      light = &MakeLight("Light", {0.f, 0.f, 1.f}, 0.f, gw::Vector3::zero(), lane);
      MakeTapLoop();
      // A thin slab above the light, reaching 20 units each way in x and z. While active it lies
      // between the camera and the tap point (2, 1, 1) and catches the tap.
      blocker = &Make("Blocker", {0.f, 5.f, 0.f});
      AddBox(*blocker, {40.f, 0.2f, 40.f}, false);
      // Comes last because the hint makers copy the blocker pointer, which is null until the lines
      // above have run.
      makeHint();
    });
  }

  gw::Transform& Piece(const std::string& name, gw::Vector3 scale) {
    gw::Transform& t = MakePoint(name, {0.f, 8.f, 0.f});
    t.SetLocalScale(scale);
    return t;
  }

  ConvoyOnBoardingHandler& MakeConvoyHint() {
    auto& hint = Make("ConvoyHint", gw::Vector3::zero()).AddComponent<ConvoyOnBoardingHandler>();
    hint.blockedMassageStr = "Cars in a row move together";
    hint.convoyMassageTr = &Piece("Box", kBoxScale);
    // The label sits on the box's own object, so the box must be assigned first.
    hint.massageText = &hint.convoyMassageTr->gameObject().AddComponent<gw::TextLabel>();
    hint.onboardingInfoIconTr = &Piece("Info", kInfoScale);
    hint.handIconTr = &Piece("Hand", kHandScale);
    hint.interactionBlockCollider = blocker;
    // The pieces that DisableAll shrinks. The test later adds to this list to see whether a second
    // call reads it again.
    hint.allAnimatedTransforms = {hint.convoyMassageTr, hint.onboardingInfoIconTr, hint.handIconTr};
    return hint;
  }

  RedLightOnBoardingHandler& MakeRedLightHint() {
    auto& hint = Make("RedLightHint", gw::Vector3::zero()).AddComponent<RedLightOnBoardingHandler>();
    hint.massageStr = "Tap the red light";
    hint.convoyMassageTr = &Piece("Box", kBoxScale);
    hint.massageText = &hint.convoyMassageTr->gameObject().AddComponent<gw::TextLabel>();
    hint.handIconTr = &Piece("Hand", kHandScale);
    // Authored at one, unlike the first hand's 0.5, so a test can tell that the second hand is
    // shown at the first hand's scale.
    hint.handIconTr2 = &Piece("Hand2", gw::Vector3::one());
    hint.interactionBlockCollider = blocker;
    hint.allAnimatedTransforms = {hint.convoyMassageTr, hint.handIconTr, hint.handIconTr2};
    return hint;
  }

  // Three steps, each with a marker; step i shows its own object and hides the previous step's.
  SequentialClickOnBoardingHandler& MakeSequence() {
    gw::GameObject& root = Make("Sequence", gw::Vector3::zero());
    auto& hint = root.AddComponent<SequentialClickOnBoardingHandler>();
    hint.handIconTr = &Piece("Hand", kHandScale);
    for (int i = 0; i < 3; ++i) {
      gw::Transform& marker =
          Make("Marker" + std::to_string(i), {float(i), 0.f, 0.f}, &root.transform()).transform();
      // Not one, so that a hand moved under the marker with its world size kept would get a
      // different local scale: 0.5 would become 0.25.
      marker.SetLocalScale({2.f, 2.f, 2.f});
      gw::GameObject& shown = Make("Shown" + std::to_string(i), gw::Vector3::zero(), &root.transform());
      // Starts hidden, so finding it active later proves that its step ran.
      shown.SetActive(false);
      ClickableOnBoardingElement element;
      element.clickHandPosRefTr = &marker;
      element.objectsToEnable = {&shown};
      // The current element has not been pushed yet, so back() is still the previous step: step 1
      // hides Shown0 and step 2 hides Shown1. Step 0 has nothing to hide.
      if (i > 0) element.objectsToDisable = {hint.onBoardingElements.back().objectsToEnable[0]};
      hint.onBoardingElements.push_back(element);
    }
    return hint;
  }

  DataManager* data = nullptr;
  // These pointers stay null until Build has run, so a test must call it before using them.
  CarAreaController* lane = nullptr;
  CarController* car = nullptr;
  TrafficLightController* light = nullptr;
  gw::GameObject* blocker = nullptr;
};

// levelNo 6: on player-facing level 6 the hints run; from level 7 on they are skipped and the tap blocker
// is off from the start.
struct LevelCase {
  int levelsPassed;  // FakeLevelIndex: the player faces level levelsPassed + 1
  bool runs;
};

class OnBoardingLevelTest : public OnBoardingTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(OnBoardingLevelTest, HintsRunUpToTheirLevelAndNeverAfter) {
  const LevelCase c = GetParam();
  ConvoyOnBoardingHandler* convoy = nullptr;
  RedLightOnBoardingHandler* redLight = nullptr;
  // A played sequence destroys itself, which would leave a plain pointer dangling. The reference
  // turns false instead and can be tested.
  gw::Ref<SequentialClickOnBoardingHandler> sequenceRef;
  Build(c.levelsPassed, [&] {
    convoy = &MakeConvoyHint();
    redLight = &MakeRedLightHint();
    sequenceRef = &MakeSequence();
  });
  // Read before any frame has run, so the choice must already have been made on creation.
  EXPECT_EQ(convoy->IsTutorialPlayed(), !c.runs);
  EXPECT_EQ(redLight->IsTutorialPlayed(), !c.runs);
  EXPECT_EQ(blocker->activeSelf(), c.runs);
  EXPECT_EQ(convoy->massageText->text(), "Cars in a row move together") << "the label is set either way";
  Run(1);
  EXPECT_EQ(static_cast<bool>(sequenceRef), c.runs) << "a played sequence is destroyed on its first frame";
  // Long enough for the convoy box, which waits 1.5 s and grows for 0.5 s. The red-light message
  // then needs 2.5 s from its call, hence the 2.6 s below.
  RunSeconds(2.1f);
  redLight->PopUpBlockMassage();
  RunSeconds(2.6f);
  if (c.runs) {
    ExpectShown(*convoy->convoyMassageTr, kBoxScale, "convoy message box");
    ExpectShown(*redLight->convoyMassageTr, kBoxScale, "red-light message box");
    return;
  }
  // On a passed level even the explicit PopUpBlockMassage call above must show nothing.
  ExpectScale(*convoy->convoyMassageTr, gw::Vector3::zero(), "convoy message box");
  ExpectScale(*redLight->handIconTr, gw::Vector3::zero(), "red-light first hand");
  ExpectScale(*redLight->convoyMassageTr, gw::Vector3::zero(), "red-light message box");
  TapAt({2.f, 1.f, 1.f});
  EXPECT_TRUE(light->IsGreen()) << "nothing blocks a passed level";
}

// The counter is one behind the level faced: 5 passed means level 6, the last with hints, and 6
// passed means level 7, the first without. The values 0 and 9 check well away from that border.
INSTANTIATE_TEST_SUITE_P(LevelSix, OnBoardingLevelTest,
                         ::testing::Values(LevelCase{0, true}, LevelCase{5, true}, LevelCase{6, false},
                                           LevelCase{9, false}),
                         [](const auto& test) { return "Passed" + std::to_string(test.param.levelsPassed); });

// The convoy hint blocks taps until its hand starts to pulse, 5.5 s after the first frame.
TEST_F(OnBoardingTest, ConvoyHintAbsorbsTapsForFiveAndAHalfSeconds) {
  // The 5.5 s add up from the steps: 1.5 s wait, 0.5 s box, 0.25 s icon, 3 s wait and 0.25 s hand.
  ConvoyOnBoardingHandler* hint = nullptr;
  Build(0, [&] { hint = &MakeConvoyHint(); });
  RunSeconds(5.f - kFrame);
  TapAt({2.f, 1.f, 1.f});
  EXPECT_FALSE(light->IsGreen()) << "5 s in, the blocker takes the tap";
  ExpectScale(*hint->handIconTr, gw::Vector3::zero(), "the hand waits 3 s after the info icon");
  RunSeconds(1.f - 2 * kFrame);
  EXPECT_FALSE(blocker->activeSelf());
  TapAt({2.f, 1.f, 1.f});
  EXPECT_TRUE(light->IsGreen()) << "6 s in, the tap reaches the light";
}

// Times from the first frame, checked two frames either side of each step's end.
TEST_F(OnBoardingTest, ConvoyHintShowsBoxIconThenHandAndPulsesThem) {
  ConvoyOnBoardingHandler* hint = nullptr;
  Build(0, [&] { hint = &MakeConvoyHint(); });
  ExpectScale(*hint->handIconTr, gw::Vector3::zero(), "hand hidden on creation");
  // Creation sets the hand's scale to zero, so the authored scale must be saved before that or
  // there would be nothing to grow back to.
  EXPECT_EQ(hint->handIconInitScale, kHandScale);
  const float margin = 2 * kFrame;
  float now = 0.f;
  // Takes a time since the first frame and runs only the difference from the last one, so calls
  // must go forward in time.
  const auto runTo = [&](float t) {
    RunSeconds(t - now);
    now = t;
  };
  runTo(1.5f - margin);
  ExpectScale(*hint->convoyMassageTr, gw::Vector3::zero(), "the box waits 1.5 s");
  ExpectScale(*hint->onboardingInfoIconTr, gw::Vector3::zero(), "the icon follows the box");
  runTo(2.f + margin);
  ExpectScale(*hint->convoyMassageTr, kBoxScale, "box shown in 0.5 s");
  runTo(2.25f + margin);
  ExpectShown(*hint->onboardingInfoIconTr, kInfoScale, "icon shown in 0.25 s");
  runTo(2.75f + margin);
  // The pulse starts at 2.25 s when the icon is full, so its peak falls at 2.75 s with 0.8 * 1.1 =
  // 0.88, and it is back at 0.8 by 3.25 s.
  EXPECT_NEAR(hint->onboardingInfoIconTr->localScale().x, kInfoScale.x * 1.1f, 0.01f)
      << "pulses to 1.1x in 0.5 s";
  runTo(3.25f + margin);
  EXPECT_NEAR(hint->onboardingInfoIconTr->localScale().x, kInfoScale.x, 0.02f) << "and back, yoyo";
  runTo(5.25f - margin);
  ExpectScale(*hint->handIconTr, gw::Vector3::zero(), "the hand waits 3 s after the icon");
  runTo(5.5f + margin);
  ExpectShown(*hint->handIconTr, kHandScale, "hand shown in 0.25 s");
  runTo(5.6f);
  EXPECT_FALSE(blocker->activeSelf()) << "taps pass once the hand pulses";
  runTo(6.f + margin);
  EXPECT_NEAR(hint->handIconTr->localScale().x, kHandScale.x * 1.1f, 0.01f) << "the hand pulses";
}

// DisableAll shrinks every piece once (ease in-back); a second call does not restart it. Closing the hint
// before its hand shows also lifts the blocker, which would otherwise stay on for good.
TEST_F(OnBoardingTest, ConvoyDisableAllShrinksOnceAndLiftsTheBlocker) {
  ConvoyOnBoardingHandler* hint = nullptr;
  Build(0, [&] { hint = &MakeConvoyHint(); });
  // At 2 s the box has just grown but the hand is still over 3 s away, so the blocker is active
  // and the sequence is unfinished.
  RunSeconds(2.f);
  hint->DisableAll();
  EXPECT_TRUE(hint->isPassed);
  EXPECT_FALSE(blocker->activeSelf());
  RunSeconds(0.1f);
  EXPECT_GT(hint->convoyMassageTr->localScale().x, kBoxScale.x) << "in-back first swells";
  RunSeconds(0.2f);
  // Called 0.3 s into the shrink. A restart would end at 0.8 s, so the box would still be visible
  // at the check 0.55 s after the first call.
  hint->DisableAll();
  RunSeconds(0.25f);
  ExpectScale(*hint->convoyMassageTr, gw::Vector3::zero(), "shrunk 0.5 s after the first call");
  EXPECT_TRUE(gw::Ref<gw::Transform>(hint->convoyMassageTr)) << "the pieces stay in the scene";
  // Runs past 5.5 s, by when a sequence still alive would have shown the hand.
  RunSeconds(4.f);
  ExpectScale(*hint->handIconTr, gw::Vector3::zero(), "the killed sequence never shows the hand");
  // The list now holds a new piece and, after the next line, a destroyed one. A second call must
  // neither shrink the first nor stumble over the other.
  hint->allAnimatedTransforms.push_back(&Piece("Late", gw::Vector3::one()));
  gw::Destroy(hint->onboardingInfoIconTr->gameObject());
  Run(1);
  hint->DisableAll();
  RunSeconds(0.6f);
  ExpectScale(*hint->allAnimatedTransforms.back(), gw::Vector3::one(), "a second call does nothing");
}

TEST_F(OnBoardingTest, RedLightHintPointsAtTheCarThenTheLight) {
  RedLightOnBoardingHandler* hint = nullptr;
  Build(0, [&] { hint = &MakeRedLightHint(); });
  ExpectScale(*hint->handIconTr2, gw::Vector3::zero(), "second hand hidden on creation");
  RunSeconds(1.5f - 2 * kFrame);
  ExpectScale(*hint->handIconTr, gw::Vector3::zero(), "the first hand waits 1.5 s");
  // Together with the run above this ends two frames after 1.75 s, when the hand has finished
  // growing.
  RunSeconds(0.25f + 4 * kFrame);
  ExpectShown(*hint->handIconTr, kHandScale, "then shows in 0.25 s");
  TapAt({2.f, 1.f, 1.f});
  EXPECT_FALSE(light->IsGreen()) << "blocked until the message is up";

  // Begins the second half of the hint, and the times below count from this call. The first hand
  // goes at once, not by shrinking.
  hint->PopUpBlockMassage();
  EXPECT_FALSE(hint->handIconTr->gameObject().activeSelf());
  // The message waits 2 s and grows for 0.5 s. The blocker is lifted only at the end of that, so
  // two frames earlier it must still be active.
  RunSeconds(2.5f - 2 * kFrame);
  EXPECT_TRUE(blocker->activeSelf()) << "blocked while the message grows";
  RunSeconds(4 * kFrame);
  ExpectScale(*hint->convoyMassageTr, kBoxScale, "message 2 s later, in 0.5 s");
  EXPECT_FALSE(blocker->activeSelf());
  RunSeconds(1.5f - 4 * kFrame);
  ExpectScale(*hint->handIconTr2, gw::Vector3::zero(), "the second hand waits 1.5 s");
  RunSeconds(0.25f + 4 * kFrame);
  ExpectShown(*hint->handIconTr2, kHandScale, "second hand at the first hand's scale");
  // Half a second takes the pulse to its peak, 0.5 * 1.1 = 0.55.
  RunSeconds(0.5f);
  EXPECT_NEAR(hint->handIconTr2->localScale().x, kHandScale.x * 1.1f, 0.01f);
  TapAt({2.f, 1.f, 1.f});
  EXPECT_TRUE(light->IsGreen());
}

TEST_F(OnBoardingTest, RedLightDisableAllDestroysItsPiecesOnce) {
  RedLightOnBoardingHandler* hint = nullptr;
  Build(0, [&] { hint = &MakeRedLightHint(); });
  // Taken before closing, because unlike the convoy hint this one destroys its pieces and the test
  // needs to see that happen.
  gw::Ref<gw::Transform> box = hint->convoyMassageTr;
  // One listed piece is already gone when DisableAll runs, so the call has to cope with a missing
  // entry.
  gw::Destroy(hint->handIconTr2->gameObject());
  Run(1);
  hint->DisableAll();
  EXPECT_FALSE(blocker->activeSelf());
  RunSeconds(0.3f);
  hint->DisableAll();
  // Now 0.55 s after the first call, past its 0.5 s shrink. Restarted by the second call, the
  // shrink would last until 0.8 s and the box would still exist.
  RunSeconds(0.25f);
  EXPECT_FALSE(box) << "destroyed when the first shrink ends, not restarted by the second call";
}

TEST_F(OnBoardingTest, SequenceStepsRunOnlyInOrder) {
  SequentialClickOnBoardingHandler* hint = nullptr;
  Build(0, [&] { hint = &MakeSequence(); });
  const auto marker = [&](int i) { return hint->onBoardingElements[i].clickHandPosRefTr.get(); };
  const auto shown = [&](int i) { return hint->onBoardingElements[i].objectsToEnable[0].get(); };
  // The index names the step that may run next, not the one on display.
  EXPECT_EQ(hint->onBoardIndex, 1) << "step 0 ran on creation";
  EXPECT_EQ(hint->handIconTr->parent(), marker(0));
  EXPECT_TRUE(shown(0)->activeSelf());
  EXPECT_EQ(hint->handIconTr->localPosition(), gw::Vector3::zero());

  // With the index at 1, step 2 is too early and step 0 is already done.
  hint->StartNextOnBoardingStep(2);
  hint->StartNextOnBoardingStep(0);
  EXPECT_EQ(hint->onBoardIndex, 1) << "steps out of order are ignored";
  EXPECT_FALSE(shown(2)->activeSelf());

  hint->StartNextOnBoardingStep(1);
  EXPECT_EQ(hint->onBoardIndex, 2);
  EXPECT_EQ(hint->handIconTr->parent(), marker(1));
  EXPECT_TRUE(shown(1)->activeSelf());
  EXPECT_FALSE(shown(0)->activeSelf());
  ExpectScale(*hint->handIconTr, gw::Vector3::one(), "the local scale is reset");
  // The hand grows for 0.25 s and then needs 0.5 s to reach the top of its pulse, where the scale
  // is 1.1.
  RunSeconds(0.25f + 0.5f + kFrame);
  EXPECT_GT(hint->handIconTr->localScale().x, 1.09f) << "pulses between one and 1.1";
}

TEST_F(OnBoardingTest, SequenceWaitsOnAMissingMarkerAndEndsAfterTheLastStep) {
  SequentialClickOnBoardingHandler* hint = nullptr;
  Build(0, [&] { hint = &MakeSequence(); });
  gw::Ref<SequentialClickOnBoardingHandler> alive(hint);
  // Only step 1 loses its marker. The frame that follows lets the destruction go through before
  // the step is tried.
  gw::Destroy(hint->onBoardingElements[1].clickHandPosRefTr->gameObject());
  Run(1);
  hint->StartNextOnBoardingStep(1);
  EXPECT_EQ(hint->onBoardIndex, 1) << "no marker: the sequence waits for the same step";
  // Moves the index from 1 to 2, past the step that cannot run, which is how a stuck sequence gets
  // going again.
  hint->UpdateOnBoardingIndex(true);
  EXPECT_EQ(hint->onBoardIndex, 2);
  hint->UpdateOnBoardingIndex(false);
  hint->UpdateOnBoardingIndex(true);
  hint->StartNextOnBoardingStep(2);
  EXPECT_EQ(hint->onBoardIndex, 3);
  Run(1);
  // Running the last step leaves the index at 3, the number of steps, but the handler lives on
  // until step 3 itself is asked for.
  EXPECT_TRUE(alive);
  hint->StartNextOnBoardingStep(3);
  Run(1);
  EXPECT_FALSE(alive) << "the step after the last one destroys the handler";
}

// The light's external trigger wires the tap on step 0's target to step 1, through an authored call with
// an int argument.
TEST_F(OnBoardingTest, ALightsExternalTriggerStartsTheNextStep) {
  SequentialClickOnBoardingHandler* hint = nullptr;
  Build(0, [&] {
    hint = &MakeSequence();
    auto& trigger = light->gameObject().AddComponent<InteractionExternalTrigger>();
    blocker->SetActive(false);  // no hint here blocks taps
    // The method is given by name as a string, so the compiler will not notice if
    // StartNextOnBoardingStep is renamed.
    trigger.externalEvent.calls.push_back(
        {gw::Ref<gw::Behaviour>(*hint), "StartNextOnBoardingStep", gw::MethodArgument::Int(1)});
  });
  TapAt({2.f, 1.f, 1.f});
  EXPECT_TRUE(light->IsGreen());
  // Creation ran step 0 and left the index at 1, so 2 shows that the tap ran step 1 while also
  // switching the light.
  EXPECT_EQ(hint->onBoardIndex, 2);
}

}  // namespace
}  // namespace OnBoardingTests
