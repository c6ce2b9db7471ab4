/*
 * Checks the game's static event slots through a behaviour that subscribes when enabled and
 * unsubscribes when disabled. The tests count the handlers in a slot and look at what the listener
 * recorded, so both a leftover and a doubled subscription show. The cheat slots are raised in the
 * same way, with a handler that has no owner.
 */
#include "core/events/EventManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "CoreTestSupport.h"
#include "core/events/CheatEventManager.h"

namespace CoreTests {

// Subscribes in OnEnable and takes the same handlers back in OnDisable, as the game's managers do.
class WinListener : public gw::Behaviour {
 public:
  int wins = 0;
  std::vector<bool> nextLevels;

  void SetWin() { ++wins; }
  void OpenNextLevel(bool isSuccess) { nextLevels.push_back(isSuccess); }

 protected:
  void OnEnable() override {
    EventManager::SetWin.Add(*this, &WinListener::SetWin);
    EventManager::OpenNextLevel.Add(this, &WinListener::OpenNextLevel);
  }
  void OnDisable() override {
    // Has to name the same owner and method as the Add above, or the handler stays in the slot.
    EventManager::SetWin.Remove(*this, &WinListener::SetWin);
    EventManager::OpenNextLevel.Remove(this, &WinListener::OpenNextLevel);
  }
};

namespace {

class EventManagerTest : public CoreTest {
 protected:
  // Adding the component to an active object runs OnEnable, so each test starts with one handler
  // in both slots.
  WinListener& listener = gw::GameObject::Create("listener").AddComponent<WinListener>();
};

TEST_F(EventManagerTest, EnableDisableEnableLeavesOneHandlerPerSlot) {
  listener.SetEnabled(false);
  EXPECT_EQ(EventManager::SetWin.HandlerCount(), 0u);
  listener.SetEnabled(true);
  // The second round switches the whole object instead of the component. A missed OnDisable on
  // either route would leave 2 handlers and count the win twice.
  listener.gameObject().SetActive(false);
  listener.gameObject().SetActive(true);
  EXPECT_EQ(EventManager::SetWin.HandlerCount(), 1u);
  EXPECT_EQ(EventManager::OpenNextLevel.HandlerCount(), 1u);
  EventManager::SetWin.Invoke();
  EXPECT_EQ(listener.wins, 1);
}

TEST_F(EventManagerTest, WinRaisedWhileDisabledReachesNobody) {
  listener.SetEnabled(false);
  EventManager::SetWin.Invoke();
  EXPECT_EQ(listener.wins, 0);
}

TEST_F(EventManagerTest, DestroyedListenerLeavesNoHandlers) {
  gw::Destroy(listener.gameObject());
  // Destruction takes effect at the end of the frame, so the counts are read after a tick.
  NextFrame();
  EXPECT_EQ(EventManager::SetWin.HandlerCount(), 0u);
  EXPECT_EQ(EventManager::OpenNextLevel.HandlerCount(), 0u);
  EventManager::SetWin.Invoke();
}

TEST_F(EventManagerTest, OpenNextLevelCarriesSuccessAndFailureToTheSameHandler) {
  EventManager::OpenNextLevel.Invoke(true);
  EventManager::OpenNextLevel.Invoke(false);
  EXPECT_EQ(listener.nextLevels, (std::vector<bool>{true, false}));
}

TEST_F(EventManagerTest, SlotsNobodyListensToDoNothing) {
  EventManager::PlayerLevelUp.Invoke();
  EventManager::CreateEmojiItem.Invoke(gw::Vector3::zero(), EmojiTypes::RightPlaced);
  EventManager::CreateNewOreUnlockItem.Invoke("diamond", "ore");
  CheatEventManager::ApplyCheat.Invoke(Cheats::DestroyBossOre);
  CheatEventManager::OpenSelectedLevel.Invoke(4);
  EXPECT_EQ(listener.wins, 0);
  EXPECT_TRUE(listener.nextLevels.empty());
}

TEST_F(EventManagerTest, CheatSlotsDeliverTheirPayload) {
  std::vector<Cheats> cheats;
  // Kept in a variable because a handler without an owner equals only its own copies; a second
  // lambda given to -= would not match.
  const gw::Event<Cheats>::Handler record([&](Cheats cheat) { cheats.push_back(cheat); });
  CheatEventManager::ApplyCheat += record;
  CheatEventManager::ApplyCheat.Invoke(Cheats::GiveGold);
  CheatEventManager::ApplyCheat.Invoke(Cheats::LevelUp);
  // The handler captures the local vector by reference, so it must leave the static slot before
  // the test returns.
  CheatEventManager::ApplyCheat -= record;
  EXPECT_EQ(cheats, (std::vector<Cheats>{Cheats::GiveGold, Cheats::LevelUp}));
  EXPECT_EQ(CheatEventManager::ApplyCheat.HandlerCount(), 0u);
}

}  // namespace
}  // namespace CoreTests
