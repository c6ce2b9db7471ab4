/*
 * Checks how the cars of a lane act as one convoy: which car shows the arrow, how stops, taps and
 * emojis spread between cars, what leaving the screen yields, and whether a copied car is
 * self-contained. Each test builds its lanes inside the BuildLevel callback and keeps pointers to
 * them for use afterwards. It then calls car or lane methods directly, lets game time pass where
 * needed, and reads the cars' public state. Cars are addressed by the order in which their z
 * positions were given, the first being the head.
 */
#include "traffic/support/TrafficFixture.h"

namespace TrafficTests {
namespace {

class ConvoyTest : public TrafficFixture {
 protected:
  // A lane at x with cars at the given local z positions, driving towards +z.
  CarAreaController& Lane(float x, std::initializer_list<float> carZ, float speed = 3.f) {
    // The counter is raised before use, so the lanes of one test are named Lane1, Lane2 and so on.
    // The single target lies at z 40, far enough ahead that no car arrives during these short
    // runs.
    CarAreaController& area =
        MakeArea("Lane" + std::to_string(++lanes_), {x, 0.f, 0.f}, 0.f, {{x, 0.f, 40.f}});
    for (float z : carZ) MakeCar(area, {0.f, 0.f, z}, {.speed = speed});
    return area;
  }
  static CarController& Car(const CarAreaController& area, size_t index) {
    return *area.carControllers.at(index);
  }
  static bool ShowsPictureOf(const std::vector<gw::Ref<gw::GameObject>>& pictures) {
    return std::any_of(pictures.begin(), pictures.end(), [](const auto& p) { return p && p->activeSelf(); });
  }

 private:
  int lanes_ = 0;
};

// The head geometry itself is the car area's; the car shows the area's arrow only while it leads.
TEST_F(ConvoyTest, OnlyTheHeadShowsTheConvoysArrow) {
  CarAreaController* lane = nullptr;
  BuildLevel([&] {
    lane = &Lane(0.f, {0.f, -1.25f});
    lane->initPathIndicatorDirection = InitPathIndicatorDirection::ToRight;
  });
  auto shown = [](const CarController& car) {
    std::vector<int> active;
    for (size_t i = 0; i < car.initPathDirIndicators.size(); ++i) {
      if (car.initPathDirIndicators[i]->activeSelf()) active.push_back(static_cast<int>(i));
    }
    return active;
  };
  // ToRight lights the arrow at index 2; comparing the whole list also catches a second arrow left
  // on.
  EXPECT_EQ(shown(Car(*lane, 0)), std::vector<int>{2});
  EXPECT_TRUE(shown(Car(*lane, 1)).empty());
  EXPECT_EQ(Car(*lane, 0).pathIndicatorParentTr->parent(), Car(*lane, 0).carModelTr.get())
      << "the arrows ride on the model";
}

TEST_F(ConvoyTest, TheHeadStopsItsWholeConvoyAndAnyOtherCarOnlyItself) {
  CarAreaController* lane = nullptr;
  BuildLevel([&] { lane = &Lane(0.f, {0.f, -1.25f, -2.5f}); });
  ASSERT_EQ(lane->GetHeadOfConvoy(), &Car(*lane, 0));

  lane->MoveTheConvoy();
  RunSeconds(0.3f);
  // The order matters: a car behind the head is stopped first, while the others drive, because the
  // head's stop below halts all three and would hide the difference.
  Car(*lane, 1).OnAnyObstacleDetected(EmojiType::Sad);
  EXPECT_FALSE(Car(*lane, 1).isMoving);
  EXPECT_TRUE(Car(*lane, 0).isMoving) << "a car behind the head stops alone";
  EXPECT_TRUE(Car(*lane, 2).isMoving);

  Car(*lane, 0).OnAnyObstacleDetected(EmojiType::Happy);
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    CarController& car = Car(*lane, i);
    EXPECT_FALSE(car.isMoving);
    EXPECT_FALSE(car.aiPath->canMove);
    EXPECT_EQ(car.vehicleMovementController->targetIndex, 0);
    EXPECT_TRUE(car.isShowingEmoji);
  }
  EXPECT_TRUE(ShowsPictureOf(Car(*lane, 0).happyEmojis));
  EXPECT_TRUE(ShowsPictureOf(Car(*lane, 2).happyEmojis)) << "the head's emoji type goes to the whole convoy";
  // Taken by value, so the later comparison is with the place where the car stopped and not with
  // its live position.
  const gw::Vector3 stoppedAt = Car(*lane, 2).transform().position();
  RunSeconds(0.5f);
  EXPECT_TRUE(Car(*lane, 2).transform().position() == stoppedAt);
}

TEST_F(ConvoyTest, EmojisHoldTheirTimeAndALaterOneReplacesTheFirst) {
  CarAreaController* lane = nullptr;
  BuildLevel([&] { lane = &Lane(0.f, {0.f}); });
  CarController* car = &Car(*lane, 0);
  struct Case {
    EmojiType type;
    float stillShowingAt;
    float goneAt;
  };
  // Each case brackets the end of the hold: the sad emoji must last past 1.2 s and be gone by 1.4
  // s, the happy one must end between 2.5 s and 2.7 s. The waits add up from ShowEmoji: for sad,
  // 0.4 + 0.8 + 0.2 = 1.4.
  for (const Case& c : {Case{EmojiType::Sad, 1.2f, 1.4f}, Case{EmojiType::Happy, 2.5f, 2.7f}}) {
    car->ShowEmoji(c.type, -1);
    RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(car->emojiCanvasGroup->alpha, 1.f);
    RunSeconds(c.stillShowingAt - 0.4f);
    EXPECT_TRUE(car->isShowingEmoji);
    RunSeconds(c.goneAt - c.stillShowingAt);
    EXPECT_FALSE(car->isShowingEmoji);
    EXPECT_FLOAT_EQ(car->emojiCanvasGroup->alpha, 0.f);
  }
  car->ShowEmoji(EmojiType::Sad, 0);
  RunSeconds(1.f);
  car->ShowEmoji(EmojiType::Happy, 1);
  EXPECT_TRUE(car->happyEmojis[1]->activeSelf());
  EXPECT_FALSE(car->sadEmojis[0]->activeSelf());
  // This reaches 2 s after the sad emoji began, past its 1.4 s limit, but just 1 s into the happy
  // one. The last wait brings the happy one to 2.8 s, past its 2.7 s limit.
  RunSeconds(1.f);
  EXPECT_TRUE(car->isShowingEmoji) << "the sad emoji's end does not end the happy one";
  RunSeconds(1.8f);
  EXPECT_FALSE(car->isShowingEmoji);
}

TEST_F(ConvoyTest, TapsReleaseAStandingConvoyOnly) {
  CarAreaController* free = nullptr;
  CarAreaController* held = nullptr;
  TrafficLightController* light = nullptr;
  BuildLevel([&] {
    free = &Lane(0.f, {0.f, -1.25f});
    held = &Lane(5.f, {0.f});
    light = &MakeLight("Light", {5.f, 0.f, 1.f}, 0.f, {5.f, 0.f, 0.f}, held);
  });

  game->currentGameState = GameStates::GameOver;
  Car(*free, 1).Interact();
  EXPECT_FALSE(Car(*free, 0).isMoving) << "no taps after game over";
  // Put back before the next tap, which would otherwise be refused as well.
  game->currentGameState = GameStates::WaitingToStart;

  Car(*free, 1).Interact();
  EXPECT_TRUE(Car(*free, 0).isMoving) << "a convoy with no light is released by a tap on any of its cars";
  EXPECT_TRUE(Car(*free, 1).isMoving);
  const int targetIndex = Car(*free, 0).vehicleMovementController->targetIndex;
  Car(*free, 0).Interact();
  EXPECT_EQ(Car(*free, 0).vehicleMovementController->targetIndex, targetIndex) << "a moving car ignores taps";

  Car(*held, 0).Interact();
  EXPECT_TRUE(light->IsGreen()) << "the tap went to the light that holds the convoy";
  EXPECT_TRUE(Car(*held, 0).isMoving);
}

TEST_F(ConvoyTest, LeavingTheScreenPaysOutOnce) {
  CarAreaController* lane = nullptr;
  BuildLevel([&] { lane = &Lane(0.f, {0.f}); });
  CarController* car = &Car(*lane, 0);
  // Out past one edge, back, and out past the other: two exits, of which just the first may pay.
  // The effect's z of 11 below shows that it came from the first.
  for (float z : {0.f, 11.f, 0.f, -11.f}) {
    car->transform().SetPosition({0.f, 0.f, z});
    car->CheckVisibility();
  }
  EXPECT_FALSE(car->isVisible);
  const auto effects = ObjectsNamed("GoldFx(Clone)");
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_EQ(effects[0]->transform().parent(), nullptr) << "the effect does not follow the car";
  EXPECT_TRUE(effects[0]->transform().position() == gw::Vector3(0.f, 0.5f, 11.f));
}

}  // namespace
}  // namespace TrafficTests

namespace TrafficTests {
namespace {

// Level content places car templates by copying them; every reference of the copy must point into it.
TEST_F(ConvoyTest, ACopiedCarPointsIntoItsCopy) {
  CarAreaController* original = nullptr;
  BuildLevel([&] {
    original = &MakeArea("Template", gw::Vector3::zero(), 0.f, {});
    MakeCar(*original, gw::Vector3::zero());
    original->gameObject().SetActive(false);
  });
  gw::GameObject& copy = gw::Instantiate(original->gameObject());
  copy.SetActive(true);
  Run(1);
  auto* car = copy.GetComponentInChildren<CarController>();
  ASSERT_NE(car, nullptr);
  // Template and copy are separate trees, so a reference still aimed at the template fails
  // IsChildOf on this root.
  const gw::Transform& root = copy.transform();
  EXPECT_TRUE(car->dummyCar->IsChildOf(root));
  EXPECT_TRUE(car->emojiCanvasGroup->transform().IsChildOf(root));
  EXPECT_TRUE(car->crashVfxRefTr->IsChildOf(root));
  EXPECT_TRUE(car->initPathDirIndicators.back()->transform().IsChildOf(root));
  EXPECT_TRUE(car->smokeParticleList.front()->transform().IsChildOf(root));
  EXPECT_EQ(car->carAreaController.get(), copy.GetComponent<CarAreaController>());
  EXPECT_TRUE(car->carModelTr->IsChildOf(root));
}

}  // namespace
}  // namespace TrafficTests
