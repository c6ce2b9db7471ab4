/*
 * Builds small state machines from parameters, states, tracks and transitions and checks how an
 * Animator changes state, uses up triggers, plays tweens and warns about bad data. The helper
 * functions fill in plain data; the fixture keeps its object inactive so that a test can set the
 * animator up before Wake. Time then moves through Frames alone. The first frame after waking
 * enters a state at time 0, so N frames bring that state to (N - 1) x 0.05 s, and a 0.2 s tween
 * ends on the fifth frame. The shared log capture lets tests count warnings exactly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/app/Engine.h"
#include "platform/log/Debug.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "support/ObjectBuilders.h"

namespace gw {
namespace {

using Mode = AnimatorConditionMode;
using Type = AnimatorParameterType;

AnimatorParameter Param(std::string name, Type type, float value = 0.f) {
  AnimatorParameter p;
  p.name = std::move(name);
  p.type = type;
  p.defaultBool = value != 0.f;
  p.defaultInt = static_cast<int>(value);
  p.defaultFloat = value;
  return p;
}

// Without tracks a state animates nothing, which is enough for tests about transitions.
AnimatorState State(std::string name, std::vector<AnimatorTrack> tracks = {}) {
  AnimatorState state;
  state.name = std::move(name);
  state.tracks = std::move(tracks);
  return state;
}

AnimatorCondition Cond(std::string parameter, Mode mode, float threshold = 0.f) {
  AnimatorCondition c;
  c.parameter = std::move(parameter);
  c.mode = mode;
  c.threshold = threshold;
  return c;
}

// The condition list may be empty; such a transition is then held back by its exitTime, which the
// caller sets afterwards.
AnimatorTransition When(std::string from, std::string to, std::vector<AnimatorCondition> conditions) {
  AnimatorTransition t;
  t.from = std::move(from);
  t.to = std::move(to);
  t.conditions = std::move(conditions);
  return t;
}

// The source name stays empty because anyState takes its place.
AnimatorTransition FromAny(std::string to, std::vector<AnimatorCondition> conditions) {
  AnimatorTransition t = When("", std::move(to), std::move(conditions));
  t.anyState = true;
  return t;
}

// Leaves the property at the track's default, scale; tests reuse this for position and rotation by
// changing the property afterwards. An empty path means the animator's own object. Linear easing
// keeps midpoints easy to work out: from 1 to 0.5, half way is 0.75.
AnimatorTrack Scale(std::string path, Vector3 to, float duration) {
  AnimatorTrack track;
  track.path = std::move(path);
  track.to = to;
  track.duration = duration;
  track.ease = Ease::Linear;
  return track;
}

// An inactive "Button" with a "Picture" child carrying an image; each test authors the animator, then
// wakes it. Frames are 0.05 s, so tween times fall on frame boundaries.
class AnimatorTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.05f;

  // The time scale is global, so a test that sets it to 0 would otherwise freeze the tests after
  // it.
  ~AnimatorTest() override { Time::SetTimeScale(1.f); }

  void Wake() { object.SetActive(true); }
  void Frames(int count) { engine.Run(count, kFrame); }
  Vector3 PictureScale() const { return picture.transform().localScale(); }

  // Members are initialised from top to bottom, so this order matters: picture needs object as its
  // parent, and both components are added to objects made above them. The log comes first and so
  // also outlives the engine.
  LogCapture log;
  Engine engine;
  GameObject& object = testing::Inactive("Button");
  GameObject& picture = testing::Child("Picture", object.transform());
  Image& image = picture.AddComponent<Image>();
  Animator& animator = object.AddComponent<Animator>();
};

TEST(AnimatorHashTest, NamesHashTheSameEveryRunAndApart) {
  // Being in a static_assert, this also requires the hash to be computable at compile time.
  static_assert(Animator::StringToHash("isClicked") == Animator::StringToHash("isClicked"));
  // 32-bit FNV-1a: a change of the function would break hashes stored by game code.
  EXPECT_EQ(Animator::StringToHash(""), static_cast<int>(2166136261u));
  // Worked through: 0x811C9DC5 ^ 0x61 = 0x811C9DA4, and multiplying by the prime 0x01000193 leaves
  // 0xE40C292C in the low 32 bits. The top bit is set, so the int is negative.
  EXPECT_EQ(Animator::StringToHash("a"), static_cast<int>(0xE40C292Cu));
  EXPECT_NE(Animator::StringToHash("isClicked"), Animator::StringToHash("isclicked"));
  EXPECT_NE(Animator::StringToHash("isMoving"), Animator::StringToHash("isClicked"));
}

TEST_F(AnimatorTest, ParametersStartAtTheirDefaultsAndAnswerByNameOrHash) {
  animator.parameters = {Param("isClicked", Type::Bool, 1.f), Param("lane", Type::Int, 3.f),
                         Param("speed", Type::Float, 1.5f), Param("Anim", Type::Trigger)};
  Wake();
  const int clicked = Animator::StringToHash("isClicked");
  EXPECT_TRUE(animator.GetBool(clicked));
  EXPECT_EQ(animator.GetInteger("lane"), 3);
  EXPECT_FLOAT_EQ(animator.GetFloat("speed"), 1.5f);
  EXPECT_FALSE(animator.GetBool("Anim"));

  // Values are written by hash and read by name, or the other way round, to show that both reach
  // the same parameter.
  animator.SetBool(clicked, false);
  animator.SetInteger(Animator::StringToHash("lane"), -2);
  animator.SetFloat("speed", 0.25f);
  animator.SetTrigger("Anim");
  EXPECT_FALSE(animator.GetBool("isClicked"));
  EXPECT_EQ(animator.GetInteger("lane"), -2);
  EXPECT_FLOAT_EQ(animator.GetFloat(Animator::StringToHash("speed")), 0.25f);
  EXPECT_TRUE(animator.GetBool("Anim"));
  animator.ResetTrigger(Animator::StringToHash("Anim"));
  EXPECT_FALSE(animator.GetBool("Anim"));
  EXPECT_TRUE(log.lines().empty());
}

// Waking must not put the default, false, back over a value that was set earlier.
TEST_F(AnimatorTest, ParametersAreReadyBeforeTheObjectWakes) {
  animator.parameters = {Param("isClicked", Type::Bool)};
  animator.SetBool("isClicked", true);
  Wake();
  EXPECT_TRUE(animator.GetBool("isClicked"));
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersWarnOnceAndChangeNothing) {
  animator.parameters = {Param("isClicked", Type::Bool), Param("speed", Type::Float)};
  Wake();
  // Each round makes four bad calls, twelve in total, yet three warnings are expected: setting and
  // getting the same unknown name share one, and later rounds add none.
  for (int i = 0; i < 3; ++i) {
    animator.SetBool("isClickd", true);
    EXPECT_FALSE(animator.GetBool("isClickd"));
    animator.SetTrigger(12345);
    animator.SetInteger("speed", 4);
  }
  EXPECT_FLOAT_EQ(animator.GetFloat("speed"), 0.f);
  EXPECT_FALSE(animator.GetBool("isClicked"));
  EXPECT_EQ(log.Count("Animator \"Button\" has no parameter \"isClickd\""), 1);
  EXPECT_EQ(log.Count("Animator \"Button\" has no parameter with hash 12345"), 1);
  EXPECT_EQ(log.Count("Animator \"Button\" parameter \"speed\" is of type Float, not Int"), 1);
  EXPECT_EQ(log.lines().size(), 3u);
  for (const LogLine& line : log.lines()) EXPECT_EQ(line.type, LogType::Warning) << line.message;
}

TEST_F(AnimatorTest, ABoolMovesBetweenStatesBothWays) {
  animator.parameters = {Param("isClicked", Type::Bool)};
  animator.states = {State("Idle"), State("Pressed")};
  animator.transitions = {When("Idle", "Pressed", {Cond("isClicked", Mode::If)}),
                          When("Pressed", "Idle", {Cond("isClicked", Mode::IfNot)})};
  Wake();
  // Waking alone enters no state; that happens on the first frame.
  EXPECT_EQ(animator.currentStateName(), "");
  Frames(1);
  EXPECT_TRUE(animator.IsInState("Idle")) << "the first state is the default";
  animator.SetBool("isClicked", true);
  Frames(1);
  EXPECT_TRUE(animator.IsInState("Pressed"));
  Frames(3);
  EXPECT_TRUE(animator.IsInState("Pressed")) << "held, it stays";
  animator.SetBool("isClicked", false);
  Frames(1);
  EXPECT_TRUE(animator.IsInState("Idle"));
}

TEST_F(AnimatorTest, ATriggerFiresOneTransitionAndIsConsumed) {
  animator.parameters = {Param("Anim", Type::Trigger)};
  animator.states = {State("Idle"), State("Wave")};
  animator.transitions = {FromAny("Wave", {Cond("Anim", Mode::If)})};
  animator.transitions.push_back(When("Wave", "Idle", {}));
  // With no conditions on the way back, the exit time is what keeps Wave from ending at once.
  animator.transitions.back().exitTime = 0.2f;
  Wake();
  Frames(1);
  animator.SetTrigger("Anim");
  // A trigger is a flag, not a counter, so the second set changes nothing.
  animator.SetTrigger("Anim");
  Frames(1);
  EXPECT_TRUE(animator.IsInState("Wave"));
  EXPECT_FALSE(animator.GetBool("Anim")) << "the transition used it up";
  // Wave was entered at time 0, so two frames bring it to 0.1 s. The next three run past the exit
  // time of 0.2 s, and Idle then holds because the trigger is gone.
  Frames(2);
  EXPECT_TRUE(animator.IsInState("Wave"));
  EXPECT_NEAR(animator.stateTime(), 0.1f, 1e-5f) << "not restarted by the same trigger";
  Frames(3);
  EXPECT_TRUE(animator.IsInState("Idle")) << "back once the exit time has run";
  Frames(3);
  EXPECT_TRUE(animator.IsInState("Idle")) << "two sets before a frame fire once";
}

TEST_F(AnimatorTest, ATriggerNoTransitionTestsStaysSetUntilReset) {
  animator.parameters = {Param("Anim", Type::Trigger)};
  animator.states = {State("Idle"), State("Wave")};
  // The one transition that tests the trigger leaves from Wave, while the machine sits in Idle, so
  // nothing uses the trigger up.
  animator.transitions = {When("Wave", "Idle", {Cond("Anim", Mode::If)})};
  Wake();
  animator.SetTrigger("Anim");
  Frames(2);
  EXPECT_TRUE(animator.GetBool("Anim"));
  // The reset has to come before Play: a trigger still set would send Wave straight back to Idle.
  animator.ResetTrigger("Anim");
  animator.Play("Wave");
  Frames(2);
  EXPECT_TRUE(animator.IsInState("Wave"));
}

TEST_F(AnimatorTest, AnAnyStateTransitionLeavesItsOwnTargetAloneUnlessAllowed) {
  GameObject& other = testing::Inactive("Other");
  Animator& restarting = other.AddComponent<Animator>();
  for (Animator* a : {&animator, &restarting}) {
    a->parameters = {Param("isClicked", Type::Bool, 1.f)};
    a->states = {State("Idle"), State("Pressed")};
    a->transitions = {FromAny("Pressed", {Cond("isClicked", Mode::If)})};
  }
  // The single difference between the two animators, set before either wakes.
  restarting.transitions.front().canTransitionToSelf = true;
  Wake();
  other.SetActive(true);
  // Frame 1 enters Pressed at time 0 and three more add 0.15 s. The restarting animator enters
  // again on each frame, so its time stays at 0.
  Frames(4);
  EXPECT_TRUE(animator.IsInState("Pressed"));
  EXPECT_NEAR(animator.stateTime(), 0.15f, 1e-5f) << "entered on the first frame, then left alone";
  EXPECT_TRUE(restarting.IsInState("Pressed"));
  EXPECT_NEAR(restarting.stateTime(), 0.f, 1e-6f) << "re-entered every frame";
}

// Both kinds of number are held as float; the Int cases are cast when the parameter is set.
struct CompareCase {
  Type type;
  Mode mode;
  float value;
  float threshold;
  bool fires;
};

class AnimatorCompareTest : public AnimatorTest, public ::testing::WithParamInterface<CompareCase> {};

TEST_P(AnimatorCompareTest, NumbersCompareAgainstTheThreshold) {
  const CompareCase c = GetParam();
  animator.parameters = {Param("n", c.type)};
  animator.states = {State("A"), State("B")};
  animator.transitions = {When("A", "B", {Cond("n", c.mode, c.threshold)})};
  Wake();
  if (c.type == Type::Int) {
    animator.SetInteger("n", static_cast<int>(c.value));
  } else {
    animator.SetFloat("n", c.value);
  }
  // One frame is enough: the default state A is entered and its transition tested within the same
  // frame.
  Frames(1);
  EXPECT_EQ(animator.IsInState("B"), c.fires);
  EXPECT_TRUE(log.lines().empty());
}

// The cases where value and threshold are equal pin Greater and Less as strict: 2 against 2 fires
// neither.
INSTANTIATE_TEST_SUITE_P(Cases, AnimatorCompareTest,
                         ::testing::Values(CompareCase{Type::Int, Mode::Greater, 3, 2, true},
                                           CompareCase{Type::Int, Mode::Greater, 2, 2, false},
                                           CompareCase{Type::Int, Mode::Less, 1, 2, true},
                                           CompareCase{Type::Int, Mode::Less, 2, 2, false},
                                           CompareCase{Type::Int, Mode::Equals, 2, 2, true},
                                           CompareCase{Type::Int, Mode::Equals, 3, 2, false},
                                           CompareCase{Type::Int, Mode::NotEqual, 3, 2, true},
                                           CompareCase{Type::Int, Mode::NotEqual, 2, 2, false},
                                           CompareCase{Type::Float, Mode::Greater, 0.51f, 0.5f, true},
                                           CompareCase{Type::Float, Mode::Greater, 0.5f, 0.5f, false},
                                           CompareCase{Type::Float, Mode::Less, -1.f, 0.f, true},
                                           CompareCase{Type::Float, Mode::Less, 0.f, 0.f, false}));

TEST_F(AnimatorTest, AConditionThatCannotApplyWarnsAndNeverFires) {
  animator.parameters = {Param("isClicked", Type::Bool), Param("n", Type::Int)};
  animator.states = {State("A"), State("B")};
  // The first two conditions would hold if the types were ignored: false read as 0 is greater than
  // -1, and an Int of 0 would pass as not set. The third has no condition at all, so its missing
  // target is what stops it.
  animator.transitions = {When("A", "B", {Cond("isClicked", Mode::Greater, -1.f)}),
                          When("A", "B", {Cond("n", Mode::IfNot)}), When("A", "Nowhere", {}),
                          When("A", "B", {Cond("missing", Mode::If)})};
  Wake();
  Frames(3);
  EXPECT_TRUE(animator.IsInState("A"));
  EXPECT_EQ(log.Count("cannot test the Bool parameter \"isClicked\" that way"), 1);
  EXPECT_EQ(log.Count("cannot test the Int parameter \"n\" that way"), 1);
  EXPECT_EQ(log.Count("has no state \"Nowhere\""), 1);
  EXPECT_EQ(log.Count("has no parameter \"missing\""), 1);
}

TEST_F(AnimatorTest, StateTweensReachTheirValuesOnTheFrameTheyEnd) {
  AnimatorTrack move = Scale("Picture", {10.f, 20.f, 0.f}, 0.2f);
  move.property = AnimatedProperty::LocalPosition;
  AnimatorTrack turn = Scale("Picture", {0.f, 0.f, 90.f}, 0.2f);
  turn.property = AnimatedProperty::LocalRotation;
  // Colour tracks take their end value from color, not from the vector that Scale fills, so this
  // one is built by hand.
  AnimatorTrack tint;
  tint.path = "Picture";
  tint.property = AnimatedProperty::Color;
  tint.color = Color(1.f, 0.f, 0.f, 1.f);
  tint.duration = 0.2f;
  tint.delay = 0.1f;
  tint.ease = Ease::Linear;
  animator.states = {State("Idle"),
                     State("Go", {Scale("Picture", {0.5f, 0.5f, 0.5f}, 0.2f), move, turn, tint})};
  // Overrides the rule that the first state is the default.
  animator.defaultState = "Go";
  Wake();
  Frames(1);
  EXPECT_EQ(PictureScale(), Vector3::one()) << "sampled at time 0 on the frame it is entered";
  // At 0.1 s the scale is half way from 1 to 0.5, and the tint's delay has just run out with no
  // progress yet.
  Frames(2);
  EXPECT_NEAR(PictureScale().x, 0.75f, 1e-4f);
  EXPECT_EQ(image.color, Color::white()) << "still waiting out its delay";
  // At 0.2 s the three undelayed tweens end, while the tint is at (0.2 - 0.1) / 0.2 = 0.5, so
  // green has gone from 1 to 0.5.
  Frames(2);
  EXPECT_EQ(PictureScale(), Vector3(0.5f, 0.5f, 0.5f));
  EXPECT_EQ(picture.transform().localPosition(), Vector3(10.f, 20.f, 0.f));
  EXPECT_NEAR(picture.transform().localEulerAngles().z, 90.f, 1e-3f);
  EXPECT_NEAR(image.color.g, 0.5f, 1e-4f);
  // 0.35 s is past the tint's end at 0.3 s, and the colour must be the exact end value, not one
  // that overshoots.
  Frames(3);
  EXPECT_EQ(image.color, Color(1.f, 0.f, 0.f, 1.f));
  Frames(5);
  EXPECT_EQ(PictureScale(), Vector3(0.5f, 0.5f, 0.5f)) << "ended tweens stay at their end";
}

TEST_F(AnimatorTest, LoopingTracksRepeatAndAlphaLeavesTheColourAlone) {
  AnimatorTrack pulse = Scale("Picture", {2.f, 2.f, 2.f}, 0.2f);
  // -1 repeats without end, and Yoyo runs every second loop backwards.
  pulse.loops = -1;
  pulse.loopType = LoopType::Yoyo;
  AnimatorTrack fade;
  fade.path = "Picture";
  fade.property = AnimatedProperty::Alpha;
  fade.alpha = 0.f;
  fade.duration = 0.1f;
  fade.ease = Ease::Linear;
  image.color = Color(0.2f, 0.4f, 0.6f, 1.f);
  animator.states = {State("Pulse", {pulse, fade})};
  Wake();
  // The entering frame plus six gives 0.3 s: one full loop of 0.2 s up to 2, then half of the way
  // back, 1.5. The fade ended at 0.1 s and must have changed alpha alone.
  Frames(1 + 6);
  EXPECT_NEAR(PictureScale().x, 1.5f, 1e-4f) << "half way back in the second loop";
  EXPECT_EQ(image.color, Color(0.2f, 0.4f, 0.6f, 0.f));
  Frames(2);
  EXPECT_NEAR(PictureScale().x, 1.f, 1e-4f);
}

TEST_F(AnimatorTest, SpriteSwapsHappenWhenTheirDelayEnds) {
  image.sprite = "hand_pointer";
  AnimatorTrack swap;
  swap.path = "Picture";
  swap.property = AnimatedProperty::Sprite;
  swap.sprite = "hand_pointer_pressed";
  swap.delay = 0.1f;
  // Copied so that path and property match; the sprite and the delay are what differ.
  AnimatorTrack back = swap;
  back.sprite = "hand_pointer";
  back.delay = 0.f;
  animator.parameters = {Param("isClicked", Type::Bool)};
  animator.states = {State("Idle", {back}), State("Pressed", {swap})};
  animator.transitions = {FromAny("Pressed", {Cond("isClicked", Mode::If)}),
                          FromAny("Idle", {Cond("isClicked", Mode::IfNot)})};
  Wake();
  animator.SetBool("isClicked", true);
  // The bool is set before the first frame, so Pressed is entered at once and now stands at 0.05
  // s, short of the 0.1 s delay. Two more frames bring it to 0.15 s.
  Frames(2);
  EXPECT_EQ(image.sprite, "hand_pointer");
  Frames(2);
  EXPECT_EQ(image.sprite, "hand_pointer_pressed");
  // A sprite set from outside shows whether the track writes again; it would be overwritten if the
  // swap were applied on each frame after its delay.
  image.sprite = "changed by the game";
  Frames(2);
  EXPECT_EQ(image.sprite, "changed by the game") << "a swap happens once per entry";
  animator.SetBool("isClicked", false);
  Frames(1);
  EXPECT_EQ(image.sprite, "hand_pointer");
}

TEST_F(AnimatorTest, ANewStateStopsThePreviousTweensWhereTheyStand) {
  animator.parameters = {Param("stop", Type::Trigger)};
  animator.states = {State("Grow", {Scale("Picture", {2.f, 2.f, 2.f}, 0.2f)}), State("Still")};
  animator.transitions = {When("Grow", "Still", {Cond("stop", Mode::If)})};
  Wake();
  Frames(3);
  animator.SetTrigger("stop");
  Frames(1);
  const Vector3 stopped = PictureScale();
  // The tween stood at 1.5 before the trigger. The bounds are loose so that the test does not
  // depend on whether it moves once more on the switching frame.
  EXPECT_GT(stopped.x, 1.f);
  EXPECT_LT(stopped.x, 2.f);
  Frames(5);
  EXPECT_EQ(PictureScale(), stopped);
}

TEST_F(AnimatorTest, UnscaledTimeKeepsAnimatingWhileTheGameIsPaused) {
  animator.states = {State("Grow", {Scale("Picture", {2.f, 2.f, 2.f}, 0.2f)})};
  // A child of the same object, so one Wake starts both animators and they differ in update mode
  // alone.
  GameObject& other = testing::Child("Other", object.transform());
  Animator& scaled = other.AddComponent<Animator>();
  scaled.states = {State("Grow", {Scale("", {2.f, 2.f, 2.f}, 0.2f)})};
  animator.updateMode = AnimatorUpdateMode::UnscaledTime;
  Time::SetTimeScale(0.f);
  Wake();
  // Five frames bring the unscaled animator to 0.2 s, the end of its tween, while the scaled one
  // gains no time and stays at scale 1.
  Frames(5);
  EXPECT_EQ(PictureScale(), Vector3(2.f, 2.f, 2.f));
  EXPECT_EQ(other.transform().localScale(), Vector3::one());
}

TEST_F(AnimatorTest, MissingTargetsWarnOnceAndTheRestStillPlays) {
  AnimatorTrack tint;
  // With no path set, this track and the swap below aim at the button itself, which carries
  // neither a graphic nor an image.
  tint.property = AnimatedProperty::Color;
  tint.duration = 0.1f;
  AnimatorTrack swap;
  swap.property = AnimatedProperty::Sprite;
  animator.parameters = {Param("again", Type::Trigger)};
  animator.states = {State(
      "A", {Scale("Nope", Vector3::zero(), 0.1f), tint, swap, Scale("Picture", Vector3::zero(), 0.1f)})};
  animator.transitions = {FromAny("A", {Cond("again", Mode::If)})};
  // A is the only state, so the trigger could not enter it a second time without this.
  animator.transitions.front().canTransitionToSelf = true;
  Wake();
  Frames(3);
  // The working track comes last in the list, so reaching zero shows that the three bad ones
  // before it did not stop the rest.
  EXPECT_EQ(PictureScale(), Vector3::zero());
  animator.SetTrigger("again");
  Frames(3);
  EXPECT_EQ(log.Count("has no child \"Nope\" to animate"), 1);
  EXPECT_EQ(log.Count("has no graphic on its own object to colour"), 1);
  EXPECT_EQ(log.Count("has no image on its own object to swap sprites on"), 1);
  EXPECT_EQ(log.lines().size(), 3u);
}

TEST_F(AnimatorTest, DisablingStopsItAndEnablingStartsOverFromTheDefaultState) {
  animator.parameters = {Param("isClicked", Type::Bool)};
  animator.states = {State("Idle"), State("Pressed", {Scale("Picture", {2.f, 2.f, 2.f}, 0.2f)})};
  animator.transitions = {When("Idle", "Pressed", {Cond("isClicked", Mode::If)})};
  Wake();
  animator.SetBool("isClicked", true);
  // Pressed is entered on the first frame, so the tween is stopped half way, at 0.1 s of 0.2 s.
  Frames(3);
  animator.SetEnabled(false);
  const Vector3 stopped = PictureScale();
  Frames(3);
  EXPECT_EQ(PictureScale(), stopped);
  // Cleared before enabling, because the restart from Idle would otherwise move on to Pressed
  // within the same frame.
  animator.SetBool("isClicked", false);
  animator.SetEnabled(true);
  Frames(1);
  EXPECT_TRUE(animator.IsInState("Idle"));
}

}  // namespace
}  // namespace gw
