/*
 * Plays the win panel through its payout and checks what is visible, heard and written at set
 * times. The fixture wires an inactive panel to its data, sound, confetti and coin shower; Win
 * then opens it through UIManager and hands over the reward, and RunUntil steps the engine to a
 * time counted from the win. Confetti, sound and coins start 1 s after the panel is enabled, and
 * the total then counts up from the gold held before the reward. The last tests switch the panel
 * off and on to check that the delay starts afresh.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "flow/data/DataManager.h"
#include "fx/sound/SoundManager.h"
#include "platform/app/Engine.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/Debug.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "support/ObjectBuilders.h"
#include "ui/views/UIManager.h"
#include "ui/win/CurrencyAnimationHandler.h"
#include "ui/win/WinPanelView.h"

namespace WinTests {

using gw::testing::Child;
using gw::testing::Inactive;

// A win panel as a scene lays it out: total and reward labels, three success faces, a confetti burst, and
// a coin shower of five coins from a start point below the centre to a gold counter in the top corner.
// The player already holds 350 gold, reward included; the engine runs at a fixed 60 frames a second.
class WinPanelViewTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60.f;
  static constexpr int kCoins = 5;
  // Not the default scale, so a coin that failed to take over the template's scale would show.
  const gw::Vector3 kCoinScale{1.5f, 1.5f, 1.5f};
  const gw::Vector3 kStart{0.f, -100.f, 0.f};
  // Subtracted from the start point, it puts the centre of the burst at (-20, -70). Its z of 7
  // must not reach the coins, which are expected at z 0.
  const gw::Vector3 kOffset{20.f, -30.f, 7.f};
  const gw::Vector3 kCounter{200.f, 400.f, 0.f};

  WinPanelViewTest() {
    // The null device plays nothing aloud but keeps the play records that Plays() reads.
    gw::AudioDevice::UseNull();
    gw::AudioClipLibrary::Instance().Add(
        gw::AudioClip("CoinCollect", 1, std::vector<int16_t>(gw::AudioClip::kSampleRate)));
    // Already includes the reward, so a win of 100 has to count from 250 up to 350.
    data.playerData.GoldAmount = 350;

    gw::GameObject& speaker = Child("CoinSource", sound.transform());
    gw::AudioSource& source = speaker.AddComponent<gw::AudioSource>();
    source.clip = "CoinCollect";
    sound.soundSourceList = {{SoundType::SuccessScreenCoinCollect, &source}};

    // The panel's object is still inactive, so all this wiring is in place before Win enables it.
    panel.dataManager = &data;
    panel.soundManager = &sound;
    panel.totalCoinText = &Child("Total", panel.transform()).AddComponent<gw::TextLabel>();
    panel.rewardText = &Child("Reward", panel.transform()).AddComponent<gw::TextLabel>();
    for (const char* face : {"Happy", "Cool", "Star"})
      panel.successEmojis.emplace_back(&Child(face, panel.transform()));
    gw::GameObject& confetti = Child("Confetti", panel.transform());
    confetti.SetActive(false);
    gw::ParticleSystem& burst = confetti.AddComponent<gw::ParticleSystem>();
    burst.sprite = "confetti_rect";
    // One burst of 40 particles at time 0, with no steady emission and no repeat.
    burst.loop = false;
    burst.emissionRate = 0.f;
    burst.bursts = {{0.f, 40}};
    panel.confettiContainer = &confetti;

    gw::GameObject& icon = Child("Coin", coins);
    // The template under the coins' parent stays inactive; the coins that fly are further children
    // of that parent.
    icon.SetActive(false);
    icon.AddComponent<gw::Image>().sprite = "coin";
    icon.transform().SetLocalScale(kCoinScale);
    handler.refCurrencyIconOnScene = &icon.transform();
    gw::GameObject& start = Child("CoinStart", panel.transform());
    start.transform().SetLocalPosition(kStart);
    handler.animStartPoint = &start.transform();
    // The counter is an object of its own outside the panel, placed by world position, while the
    // start point is local to the panel.
    gw::GameObject& counter = gw::GameObject::Create("GoldCounter");
    counter.transform().SetPosition(kCounter);
    handler.targetCurrencyIconOnScene = &counter.transform();
    handler.levelEndClaimedIconCount = kCoins;
    handler.explodeAnimForceAmount = 50.f;
    handler.goldPosOffset = kOffset;
    handler.explosionEase = gw::Ease::OutCubic;
    handler.moveToTargetEase = gw::Ease::InQuad;
    panel.currencyAnimationHandler = &handler;

    ui.views = {&panel};
    ui.winPanelView = &panel;
  }

  // What the game manager does on a win: open the panel found by its class name, pick a face, pay out.
  void Win(int reward) {
    // A failed assertion here leaves Win but not the calling test, which would go on with the
    // panel unopened.
    Tessaly::UIViewManager::ViewBase* view = ui.FindViewOfClass("WinPanelView");
    ASSERT_EQ(view, &panel);
    ui.ChangeViewStatus(view, true);
    ui.winPanelView->ShowRandomSuccessEmoji();
    // The reward arrives after the panel has been opened, so the total can be worked out no
    // earlier than this call. The cast to a reference throws if the view does not implement
    // IWinPanelView.
    dynamic_cast<Tessaly::UIViewManager::IWinPanelView&>(*view).SetRewardText(reward);
  }
  // Runs until `seconds` after the win.
  void RunUntil(float seconds) {
    // Rounds the whole time to frames and subtracts those already run, so rounding errors do not
    // add up: 0.95 s is 57 frames, and going on to 1.05 s (63) runs 6 more. Times must not go
    // backwards within a test.
    const int frames = static_cast<int>(seconds / kFrame + 0.5f) - framesRun_;
    engine.Run(frames, kFrame);
    framesRun_ += frames;
  }

  std::string Total() const { return panel.totalCoinText->text(); }
  std::vector<gw::Transform*> FlyingCoins() const {
    std::vector<gw::Transform*> flying;
    // Whatever shares the coins' parent with the template counts as a flying coin.
    for (gw::Transform* child : coins.children()) {
      if (child != handler.refCurrencyIconOnScene.get()) flying.push_back(child);
    }
    return flying;
  }
  const std::vector<gw::AudioPlayRecord>& Plays() const { return gw::AudioDevice::Current().plays(); }
  // Needs the panel to be active as well as the container itself.
  bool ConfettiShown() const { return panel.confettiContainer->activeInHierarchy(); }

  gw::LogCapture log;  // the data manager has no save store here
  // Must come before the references below, whose initialisers create objects.
  gw::Engine engine;
  DataManager& data = gw::GameObject::Create("Data").AddComponent<DataManager>();
  SoundManager& sound = gw::GameObject::Create("Sound").AddComponent<SoundManager>();
  UIManager& ui = gw::GameObject::Create("UI").AddComponent<UIManager>();
  gw::GameObject& panelObject = Inactive("WinPanel");
  WinPanelView& panel = panelObject.AddComponent<WinPanelView>();
  CurrencyAnimationHandler& handler = panelObject.AddComponent<CurrencyAnimationHandler>();
  gw::Transform& coins = Child("Coins", panelObject.transform()).transform();

 private:
  int framesRun_ = 0;
};

TEST_F(WinPanelViewTest, ThePayoutShowFollowsItsTimeline) {
  Win(100);
  EXPECT_EQ(panel.rewardText->text(), "$100");
  // 350 held less the reward of 100, shown before a single frame has run.
  EXPECT_EQ(Total(), "$250") << "the gold before this level's reward";
  EXPECT_FALSE(ConfettiShown());

  // These two times lie three frames either side of the 1 s start, which leaves room for a frame
  // of lateness.
  RunUntil(0.95f);
  EXPECT_FALSE(ConfettiShown());
  EXPECT_TRUE(FlyingCoins().empty());
  EXPECT_TRUE(Plays().empty());

  RunUntil(1.05f);
  EXPECT_TRUE(ConfettiShown());
  EXPECT_TRUE(panel.confettiContainer->GetComponent<gw::ParticleSystem>()->isPlaying());
  EXPECT_EQ(FlyingCoins().size(), static_cast<size_t>(kCoins));
  ASSERT_EQ(Plays().size(), 1u);
  EXPECT_EQ(Plays()[0].clip, "CoinCollect");
  EXPECT_NEAR(Plays()[0].time, 1.f, kFrame);

  RunUntil(1.7f);
  EXPECT_EQ(Total(), "$250");
  RunUntil(2.f);
  const int midway = std::stoi(Total().substr(1));  // after the "$"
  // Halfway from 250 to 350 is 300; the window allows 20 either way.
  EXPECT_GT(midway, 280);
  EXPECT_LT(midway, 320);
  RunUntil(2.3f);
  EXPECT_EQ(Total(), "$350");
}

TEST_F(WinPanelViewTest, CoinsBurstAroundTheStartPointThenFlyToTheCounterAndGo) {
  Win(100);
  RunUntil(2.05f);  // the burst of 1 s started at 1 s
  const std::vector<gw::Transform*> flying = FlyingCoins();
  ASSERT_EQ(flying.size(), static_cast<size_t>(kCoins));
  std::set<float> xs;
  for (gw::Transform* coin : flying) {
    EXPECT_TRUE(coin->gameObject().activeSelf());
    EXPECT_EQ(coin->localScale(), kCoinScale);
    const gw::Vector3 local = coin->localPosition();
    EXPECT_EQ(local.z, 0.f);
    // The burst centre is start minus offset: x is 0 - 20 = -20 and y is -100 + 30 = -70.
    const gw::Vector2 fromCentre(local.x - (kStart.x - kOffset.x), local.y - (kStart.y - kOffset.y));
    // The force amount of 50 is the largest distance from that centre; the small extra is for
    // float rounding.
    EXPECT_LE(fromCentre.magnitude(), handler.explodeAnimForceAmount + 1e-3f);
    xs.insert(local.x);
  }
  EXPECT_EQ(xs.size(), flying.size()) << "each coin bursts to a point of its own";

  RunUntil(3.95f);  // the earliest arrival is at 4 s: burst end, no pause, 2 s of flight
  EXPECT_EQ(FlyingCoins().size(), static_cast<size_t>(kCoins));
  RunUntil(4.5f);  // the latest removal is at 4.35 s: 0.2 s pause, then 0.15 s after arriving
  EXPECT_TRUE(FlyingCoins().empty());
  EXPECT_FALSE(handler.refCurrencyIconOnScene->gameObject().activeSelf()) << "the template stays hidden";
}

TEST_F(WinPanelViewTest, ANoRewardWinLeavesTheTotalUnchanged) {
  Win(0);
  EXPECT_EQ(panel.rewardText->text(), "$0");
  // With no reward the count runs from 350 to 350. At 0 s no frame has run, and the later times
  // fall during and after the usual count-up.
  for (float t : {0.f, 1.5f, 2.f, 2.5f}) {
    RunUntil(t);
    EXPECT_EQ(Total(), "$350") << "at " << t << " s";
  }
}

TEST_F(WinPanelViewTest, TheCountUpStartsFromTheGoldBeforeTheRewardNotFromTheShownValue) {
  // A stale label text must not serve as the starting value: 350 - 40 gives 310.
  panel.totalCoinText->SetText("999");
  Win(40);
  EXPECT_EQ(Total(), "$310");
  RunUntil(2.3f);
  EXPECT_EQ(Total(), "$350");
}

TEST_F(WinPanelViewTest, WithoutCoinsTheSoundAndTheCountUpStillRun) {
  handler.levelEndClaimedIconCount = 0;
  Win(100);
  RunUntil(2.5f);
  EXPECT_TRUE(FlyingCoins().empty());
  EXPECT_EQ(Plays().size(), 1u);
  EXPECT_EQ(Total(), "$350");
}

TEST_F(WinPanelViewTest, ExactlyOneSuccessEmojiIsShownAndEachCanComeUp) {
  // Two faces start active, so the first pick must also switch off the ones it did not choose.
  panel.successEmojis[0]->SetActive(true);
  panel.successEmojis[2]->SetActive(true);
  std::set<std::string> shown;
  // If the three faces are equally likely, the chance that 30 picks miss one of them is about 3 ×
  // (2/3)^30, or 1 in 60,000.
  for (int i = 0; i < 30; ++i) {
    panel.ShowRandomSuccessEmoji();
    int active = 0;
    for (const auto& emoji : panel.successEmojis) {
      if (!emoji->activeSelf()) continue;
      ++active;
      shown.insert(emoji->name());
    }
    ASSERT_EQ(active, 1);
  }
  EXPECT_EQ(shown.size(), panel.successEmojis.size());
}

TEST_F(WinPanelViewTest, DeactivatingHidesTheConfettiAtOnceAndReactivatingBringsItBackAfterTheDelay) {
  Win(100);
  RunUntil(1.5f);
  ASSERT_TRUE(ConfettiShown());
  panelObject.SetActive(false);
  // Asks for the container's own state: ConfettiShown() would be false anyway under an inactive
  // panel.
  EXPECT_FALSE(panel.confettiContainer->activeSelf());

  panelObject.SetActive(true);  // at 1.5 s
  // The new delay runs from 1.5 s, so the confetti is due at 2.5 s; the checks stand 0.05 s either
  // side.
  RunUntil(2.45f);
  EXPECT_FALSE(ConfettiShown());
  RunUntil(2.55f);
  EXPECT_TRUE(ConfettiShown());
}

TEST_F(WinPanelViewTest, AQuickHideAndShowDoesNotBringTheConfettiEarly) {
  Win(100);
  RunUntil(0.5f);
  panelObject.SetActive(false);
  RunUntil(0.7f);
  panelObject.SetActive(true);
  // The first enabling would have shown the confetti at 1 s. The second, at 0.7 s, makes it due at
  // 1.7 s, so it must still be hidden now and visible at 1.75 s.
  RunUntil(1.5f);
  EXPECT_FALSE(ConfettiShown()) << "the first enabling's confetti call went with the hide";
  RunUntil(1.75f);
  EXPECT_TRUE(ConfettiShown());
}

}  // namespace WinTests
