/*
 * Drives the hand cursor through engine frames and checks its position, pose, animator flag and
 * sprites. A test sets the pointer and button, runs some frames, then reads the result.
 * KeptHandTest supplies a hand that outlives its first frame, while other tests use the shipped
 * templates directly. Input and time scale are global, so HandTest resets both when a test ends.
 * Parts and the hand choice are set while the cursor is inactive, because waking it already acts
 * on them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "platform/anim/AnimTypes.h"
#include "platform/anim/Animator.h"
#include "platform/app/Engine.h"
#include "platform/data/AssetDatabase.h"
#include "platform/input/Input.h"
#include "platform/log/Debug.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTypes.h"
#include "support/ObjectBuilders.h"
#include "ui/hand/HandTypes.h"
#include "ui/hand/MouseTrackerHand.h"
#include "ui/icons/GameIcons.h"

namespace HandTests {

using TessalyCPITools::MouseTracker::MouseTrackerHand;

// The shipped hand skips only its first-frame removal, so the frames after it can be watched.
class KeptHand : public MouseTrackerHand {
 protected:
  // Replaces only this step; the wake-up and per-frame behaviour under test are inherited
  // unchanged.
  void Start() override {}
};

class HandTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60.f;

  // A base class is fully built before the members of a derived one, so these types are registered
  // by the time KeptHandTest loads its template.
  HandTest() {
    gw::RegisterUiTypes();
    gw::RegisterAnimTypes();
    ui::RegisterHandTypes();
    gw::Input::state().Reset();
  }
  // The paused test sets the time scale to 0; restoring it here keeps that from reaching the next
  // test even if one stops early.
  ~HandTest() override {
    gw::Input::state().Reset();
    gw::Time::SetTimeScale(1.f);
  }

  // What the player does before the next frame: the primary button held or not, the pointer at a pixel.
  static void Pointer(bool held, gw::Vector2 pixel) {
    // The new input frame is opened first, so the pointer and button set below belong to it.
    gw::InputState& input = gw::Input::state();
    input.BeginFrame();
    // A failed ASSERT leaves only this helper, and the calling test carries on.
    ASSERT_TRUE(input.SetPointer(pixel));
    ASSERT_TRUE(input.SetButton(0, held));
  }
  // At 60 Hz, 8 frames are about 0.13 s and 10 frames about 0.17 s.
  void Frames(int count) { engine.Run(count, kFrame); }

  gw::LogCapture log;
  gw::Engine engine;
  gw::AssetDatabase assets{GW_ASSETS_DIR};
};

// A kept cursor: the shipped hand picture under an inactive "Cursor" carrying KeptHand, wired as the
// MouseTrackerHand template wires its own; each test picks the hand, then wakes it.
class KeptHandTest : public HandTest {
 protected:
  // The cursor is still inactive here, so a test can change or remove parts before the tracker
  // wakes.
  KeptHandTest() {
    tracker.cartoonHand = Part("CartoonHand");
    tracker.womanHand = Part("WomanHand");
    tracker.womanHandOnClickTr = Part("WomanHandOnClick");
    tracker.handAnimator = hand.GetComponent<gw::Animator>();
  }

  gw::Transform* Part(const char* name) const { return hand.transform().Find(name); }
  gw::Transform& Woman() const { return *tracker.womanHand; }
  gw::Vector3 CartoonScale() const { return tracker.cartoonHand->localScale(); }
  std::string CartoonSprite() const {
    return tracker.cartoonHand->gameObject().GetComponent<gw::Image>()->sprite;
  }
  bool AnimatorSaysClicked() const { return tracker.handAnimator->GetBool(MouseTrackerHand::IsClicked); }

  // These three depend on their order: the hand is created under the cursor, and the constructor
  // then wires the tracker to the hand's parts.
  gw::GameObject& cursor = gw::testing::Inactive("Cursor");
  gw::GameObject& hand = gw::Instantiate(assets.LoadTemplate("templates/ui/Hand.json"), &cursor.transform());
  KeptHand& tracker = cursor.AddComponent<KeptHand>();
};

TEST_F(HandTest, TheShippedHandRemovesItsOwnObjectOnItsFirstFrame) {
  gw::GameObject& copy = gw::Instantiate(assets.LoadTemplate("templates/ui/MouseTrackerHand.json"));
  // This reference turns empty when the object is destroyed, so it can still be asked after the
  // frame. The plain reference and the tracker pointer must not be used by then.
  const gw::Ref<gw::GameObject> cursor(copy);
  const auto* tracker = copy.GetComponent<MouseTrackerHand>();
  ASSERT_NE(tracker, nullptr);
  EXPECT_TRUE(tracker->cartoonHand->gameObject().activeSelf()) << "the cartoon hand is the one shown";
  EXPECT_FALSE(tracker->womanHand->gameObject().activeSelf());
  ASSERT_TRUE(tracker->handAnimator);
  Frames(1);
  EXPECT_FALSE(cursor);
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(KeptHandTest, TheCartoonHandPressesThroughItsAnimatorAndFollowsThePointer) {
  cursor.SetActive(true);
  Pointer(false, {120.f, 340.f});
  Frames(1);
  // Pointer pixels are taken over unchanged as the position, with z at 0.
  EXPECT_EQ(cursor.transform().position(), gw::Vector3(120.f, 340.f, 0.f));
  EXPECT_FALSE(AnimatorSaysClicked());

  Pointer(true, {200.f, 500.f});
  // The press is animated, so it gets several frames to reach the "Pressed" state and its full
  // scale of 0.85.
  Frames(8);
  EXPECT_TRUE(AnimatorSaysClicked());
  EXPECT_TRUE(tracker.handAnimator->IsInState("Pressed"));
  EXPECT_EQ(CartoonScale(), gw::Vector3(0.85f, 0.85f, 0.85f)) << "a press scales the hand down";
  EXPECT_EQ(CartoonSprite(), "hand_pointer_pressed");
  EXPECT_EQ(cursor.transform().position(), gw::Vector3(200.f, 500.f, 0.f));
  EXPECT_FALSE(Woman().gameObject().activeSelf()) << "the realistic hand stays hidden";

  Pointer(false, {200.f, 500.f});
  Frames(10);
  EXPECT_FALSE(AnimatorSaysClicked());
  EXPECT_TRUE(tracker.handAnimator->IsInState("Idle"));
  EXPECT_EQ(CartoonScale(), gw::Vector3::one());
  EXPECT_EQ(CartoonSprite(), "hand_pointer");
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(KeptHandTest, TheCartoonHandStillPressesWhileTheGameIsPaused) {
  // Scaled time stands still at 0, so the press can only finish if the hand's animation does not
  // depend on it.
  gw::Time::SetTimeScale(0.f);
  cursor.SetActive(true);
  Frames(1);
  Pointer(true, {0.f, 0.f});
  Frames(8);
  // No frame runs between this and the check, so the scale read below is the one reached during
  // the pause.
  gw::Time::SetTimeScale(1.f);
  EXPECT_EQ(CartoonScale(), gw::Vector3(0.85f, 0.85f, 0.85f));
}

TEST_F(KeptHandTest, TheRealisticHandTakesThePressedPoseAndReturnsToItsOwn) {
  // Chosen before waking, since waking decides which hand is shown and stores the initial
  // rotation. Both are checked below before any frame has run.
  tracker.isWomanHand = true;
  const gw::Quaternion initial = gw::Quaternion::Euler({0.f, 0.f, -20.f});
  Woman().SetLocalRotation(initial);
  // Deliberately not 1: on release the scale must become one, not return to 1.3, whereas the
  // rotation does return to its starting value.
  Woman().SetLocalScale({1.3f, 1.3f, 1.3f});
  const gw::Transform& pose = *tracker.womanHandOnClickTr;
  cursor.SetActive(true);
  EXPECT_TRUE(Woman().gameObject().activeSelf());
  EXPECT_FALSE(tracker.cartoonHand->gameObject().activeSelf());
  EXPECT_EQ(tracker.womanHandInitRot, initial);

  Pointer(true, {0.f, 0.f});
  // One frame is enough, as this hand copies the pose directly and does not wait for an animation.
  Frames(1);
  EXPECT_EQ(Woman().localScale(), pose.localScale());
  EXPECT_EQ(Woman().localRotation(), pose.localRotation());
  // Guards the test itself: if the two rotations were equal, the check above would pass without
  // any change of pose.
  EXPECT_NE(pose.localRotation(), initial);
  EXPECT_TRUE(AnimatorSaysClicked());

  Pointer(false, {10.f, 20.f});
  Frames(1);
  EXPECT_EQ(Woman().localScale(), gw::Vector3::one());
  EXPECT_EQ(Woman().localRotation(), initial);
  EXPECT_FALSE(AnimatorSaysClicked());
  EXPECT_EQ(cursor.transform().position(), gw::Vector3(10.f, 20.f, 0.f));
}

TEST_F(KeptHandTest, AHandWithoutItsPartsStillFollowsThePointer) {
  tracker.isWomanHand = true;
  tracker.womanHandOnClickTr = nullptr;
  tracker.handAnimator = nullptr;
  cursor.SetActive(true);
  Pointer(true, {50.f, 60.f});
  Frames(2);
  // The button is held, yet without a pose to copy the scale stays at one and nothing is logged.
  EXPECT_EQ(Woman().localScale(), gw::Vector3::one()) << "no pressed pose to take";
  EXPECT_EQ(cursor.transform().position(), gw::Vector3(50.f, 60.f, 0.f));
  EXPECT_TRUE(log.lines().empty());
}

// AnimatorSaysClicked reads the flag through this hash, so a mismatch would make it query a
// different parameter.
TEST(HandHashTest, IsClickedIsTheAnimatorHashOfItsName) {
  EXPECT_EQ(MouseTrackerHand::IsClicked, gw::Animator::StringToHash("isClicked"));
}

TEST_F(HandTest, EverySpriteTheHandShowsIsAGameIcon) {
  const auto names = gw::icons::IconNames();
  // The transparent comparator lets the set be searched with other string types without building a
  // std::string key.
  const std::set<std::string, std::less<>> icons(names.begin(), names.end());
  const gw::GameObject& prototype = assets.LoadTemplate("templates/ui/Hand.json");
  // The argument asks for inactive children too, because one of the two hands is hidden.
  for (const gw::Image* image : prototype.GetComponentsInChildren<gw::Image>(true))
    EXPECT_TRUE(icons.contains(image->sprite)) << image->name() << " shows " << image->sprite;
  for (const gw::AnimatorState& state : prototype.GetComponent<gw::Animator>()->states) {
    for (const gw::AnimatorTrack& track : state.tracks) {
      // Only tracks that animate the sprite carry a sprite name to check.
      if (track.property != gw::AnimatedProperty::Sprite) continue;
      EXPECT_TRUE(icons.contains(track.sprite)) << state.name << " swaps to " << track.sprite;
    }
  }
}

}  // namespace HandTests
