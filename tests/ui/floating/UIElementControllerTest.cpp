// The controller of the floating elements: the message gate, the five coins of a coin request, the emoji
// picked from the entry its type names, its subscriptions following its enabled state, and the warnings
// that replace an element it cannot make.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "FloatingScene.h"

namespace FloatingTests {
namespace {

class UIElementControllerTest : public ::testing::Test {
 protected:
  // Must stay ahead of the reference below, which is bound to the controller inside it.
  FloatingScene scene;
  UIElementController& controller = scene.controller;

  // Reads the text of each live message element. Tests compare against lists of at most one text,
  // so the order in which objects are found does not matter.
  std::vector<std::string> ShownMessages() const {
    std::vector<std::string> texts;
    for (NotificationHandler* handler : FloatingScene::Live<NotificationHandler>())
      texts.push_back(handler->notificationText->text());
    return texts;
  }
  void Message(const std::string& text) {
    EventManager::CreateMassageItem.Invoke(text, &scene.worldOrigin.transform());
  }
};

TEST_F(UIElementControllerTest, AMessageWithinLifeTimeOfTheLastIsDroppedAndALaterOneShown) {
  Message("first");
  scene.RunSeconds(0.1f);
  Message("second");
  EXPECT_EQ(ShownMessages(), std::vector<std::string>{"first"});
  EXPECT_FALSE(controller.canMessage);
  // The field holds the full LifeTime from the settings, not the time left: 0.1 s has passed and
  // it still reads 2.
  EXPECT_FLOAT_EQ(controller.messageCooldown, 2.f);

  scene.RunSeconds(2.f);  // LifeTime after the first: it is gone and the gate is open again
  EXPECT_TRUE(ShownMessages().empty());
  Message("third");
  EXPECT_EQ(ShownMessages(), std::vector<std::string>{"third"});
}

// Disabling the controller cuts off the wait that would open the gate again, so coming back must
// not leave it closed for good. The first message still ends after its own 2 s, which is why only
// "again" is shown at the end.
TEST_F(UIElementControllerTest, TheMessageGateReopensWhenTheControllerComesBackDuringItsCooldown) {
  Message("first");
  scene.controllerObject.SetActive(false);  // stops the controller's routines
  scene.controllerObject.SetActive(true);
  scene.RunSeconds(2.1f);
  Message("again");
  EXPECT_EQ(ShownMessages(), std::vector<std::string>{"again"});
}

TEST_F(UIElementControllerTest, OneCoinRequestPaysTheFullValueFiveTimesAfterTheDelayAndTheFlight) {
  EventManager::CreateCoinItem.Invoke(&scene.coinOrigin->transform(), 7);
  // No frame has run since the request, so this is the request's own time.
  const float requested = gw::Time::time();
  scene.RunSeconds(1.f);
  EXPECT_TRUE(FloatingScene::Live<CoinHandler>().empty()) << "no coin in the first second";
  scene.RunSeconds(2.f);

  ASSERT_EQ(scene.gold.size(), 5u);
  const float flight = scene.container->coinItem.AnimTime;
  // The first coin leaves after 1.1 s and flies for 0.5 s, so it pays about 1.6 s after the
  // request. The other four follow at 0.1 s steps up to about 2.0 s, well inside the 3 s run. The
  // delay and the flight each end on a frame boundary, hence a tolerance of 2.5 frames, about 0.04
  // s.
  EXPECT_NEAR(scene.gold[0].time, requested + 1.1f + flight, 2.5f * FloatingScene::kFrame);
  for (size_t i = 0; i < scene.gold.size(); ++i) {
    EXPECT_EQ(scene.gold[i].value, 7) << "every coin pays the full value";
    // The first coin has no earlier one to measure a gap from.
    if (i == 0) continue;
    EXPECT_NEAR(scene.gold[i].time - scene.gold[i - 1].time, 0.1f, 1.5f * FloatingScene::kFrame)
        << "coin " << i;
  }
  // Looks at the icon's children as well as the live handlers, so a leftover object without a live
  // handler would also be noticed.
  EXPECT_EQ(scene.goldIcon->transform().childCount(), 0) << "every coin is gone on arrival";
  EXPECT_TRUE(FloatingScene::Live<CoinHandler>().empty());
}

// With an even pick among three sprites, the chance that 60 draws miss one is below one in a
// billion, and the fixed seed makes the outcome repeat.
TEST_F(UIElementControllerTest, RightPlacedPicksOnlyAmongTheSpritesOfTheSecondEntry) {
  std::set<std::string> picked;
  for (int i = 0; i < 60; ++i) {
    EventManager::CreateEmojiItem.Invoke(gw::Vector3::zero(), EmojiTypes::RightPlaced);
    for (EmojiHandler* emoji : FloatingScene::Live<EmojiHandler>()) {
      picked.insert(emoji->emojiImage->sprite);
      // Removed at once, so each round sees only its own emoji and no frame has to run. The loop
      // walks a returned list of pointers, which the removal does not alter.
      gw::DestroyImmediate(emoji->gameObject());
    }
  }
  EXPECT_EQ(picked, (std::set<std::string>{"emoji_happy", "emoji_love", "emoji_heart_eyes"}));
}

TEST_F(UIElementControllerTest, TheControllerListensOnlyWhileEnabled) {
  // The events are shared by the whole process, so a count of exactly one also shows that no
  // earlier scene left a handler behind.
  const auto counts = [] {
    return std::vector<size_t>{EventManager::CreateMassageItem.HandlerCount(),
                               EventManager::CreateXpItem.HandlerCount(),
                               EventManager::CreateCoinItem.HandlerCount(),
                               EventManager::CreateDamageIndicatorItem.HandlerCount(),
                               EventManager::CreateNewOreUnlockItem.HandlerCount(),
                               EventManager::CreateEmojiItem.HandlerCount()};
  };
  EXPECT_EQ(counts(), std::vector<size_t>(6, 1));
  controller.SetEnabled(false);
  EXPECT_EQ(counts(), std::vector<size_t>(6, 0));
  Message("unheard");
  EXPECT_TRUE(ShownMessages().empty());
  controller.SetEnabled(true);
  EXPECT_EQ(counts(), std::vector<size_t>(6, 1)) << "one handler per slot after enabling again";
}

TEST_F(UIElementControllerTest, TheFirstFrameFindsTheCanvasAndTheCountersByName) {
  EXPECT_EQ(controller.ParentCanvas.get(), scene.canvasObject.GetComponent<gw::Canvas>());
  EXPECT_EQ(controller.diamondItemTarget.get(), scene.diamondParent);
  // Asserted, not merely expected, because the next line dereferences it.
  ASSERT_TRUE(controller.xpItemTarget);
  EXPECT_EQ(controller.xpItemTarget->gameObject().name(), "CurrentLevel");
}

TEST_F(UIElementControllerTest, AnExperienceRequestShowsProgressAndAddsTenPointsWithoutAnElement) {
  // No frame is run afterwards, so both effects must happen inside the Invoke call itself. The
  // null origin is acceptable here, as no element has to be placed.
  EventManager::CreateXpItem.Invoke(nullptr);
  EXPECT_EQ(scene.progressShown, 1);
  ASSERT_EQ(scene.xp.size(), 1u);
  EXPECT_EQ(scene.xp[0].value, 10);
  EXPECT_TRUE(FloatingScene::Live<ExperienceHandler>().empty());
}

// Each case breaks one thing a request needs; the request then warns and makes nothing.
struct MissingCase {
  // Also becomes the last part of the test's name, so it must be unique and use only letters,
  // digits or underscores.
  const char* name;
  // Plain function pointers, so the lambdas in the table cannot capture anything and work only on
  // the scene they are given.
  void (*breakScene)(FloatingScene&);
  void (*request)(FloatingScene&);
  // A fragment to be found in the log, not the whole line.
  const char* warning;
};

void RequestCoins(FloatingScene& s) {
  EventManager::CreateCoinItem.Invoke(&s.coinOrigin->transform(), 3);
}
void RequestMessage(FloatingScene& s) {
  EventManager::CreateMassageItem.Invoke("hello", &s.worldOrigin.transform());
}
// Takes a type instead of a scene, so the table wraps it in lambdas that ignore theirs.
void RequestEmoji(EmojiTypes type) {
  EventManager::CreateEmojiItem.Invoke(gw::Vector3::zero(), type);
}

const MissingCase kMissingCases[] = {
    {"NoGoldIcon", [](FloatingScene& s) { gw::DestroyImmediate(s.goldIcon->gameObject()); }, RequestCoins,
     "no \"GoldIcon\""},
    {"NoCoinTemplate", [](FloatingScene& s) { s.container->coinItem.prefab = nullptr; }, RequestCoins,
     "the coin has no template"},
    {"NoMessageTemplate", [](FloatingScene& s) { s.container->NotificationItem.prefab = nullptr; },
     RequestMessage, "the message has no template"},
    {"NoHandlerOnTheTemplate",
     [](FloatingScene& s) {
       // Removes just the handler component. The template object stays, so the request gets past
       // the template check and fails at the handler.
       gw::DestroyImmediate(*s.container->NotificationItem.prefab->GetComponent<NotificationHandler>());
     },
     RequestMessage, "has no handler"},
    {"NoCanvas", [](FloatingScene& s) { s.controller.ParentCanvas = nullptr; }, RequestCoins,
     "no \"MainCanvas\""},
    {"EmojiTypeBeyondTheList", [](FloatingScene&) {},
     [](FloatingScene&) { RequestEmoji(static_cast<EmojiTypes>(2)); }, "emoji type 2 is beyond the 2"},
    {"EmojiEntryWithoutSprites", [](FloatingScene& s) { s.container->emojiItem.emojis[0].sprites.clear(); },
     [](FloatingScene&) { RequestEmoji(EmojiTypes::WrongPlaced); }, "emoji type 0 has no sprites"},
    {"NoSettings", [](FloatingScene& s) { s.controller.uiElementsContainer = nullptr; },
     [](FloatingScene&) { RequestEmoji(EmojiTypes::WrongPlaced); }, "no uiElementsContainer"},
};

class MissingPartTest : public ::testing::TestWithParam<MissingCase> {};

TEST_P(MissingPartTest, WarnsAndMakesNoElement) {
  FloatingScene scene;
  GetParam().breakScene(scene);
  GetParam().request(scene);
  // Longer than a whole coin request, whose last payout would come after about 2 s, so a late coin
  // would still show up in the recorded gold.
  scene.RunSeconds(3.f);
  EXPECT_TRUE(scene.log.Contains(GetParam().warning, gw::LogType::Warning)) << GetParam().warning;
  EXPECT_TRUE(FloatingScene::Live<NotificationHandler>().empty());
  EXPECT_TRUE(FloatingScene::Live<CoinHandler>().empty());
  EXPECT_TRUE(FloatingScene::Live<EmojiHandler>().empty());
  EXPECT_TRUE(scene.gold.empty());
}

INSTANTIATE_TEST_SUITE_P(Floating, MissingPartTest, ::testing::ValuesIn(kMissingCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace FloatingTests
