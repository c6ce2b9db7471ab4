/*
 * Tests a registry that delivers message maps to listeners by event name, and ManagerBase, which
 * keeps an enum state and raises OnStateChange. The registry tests look at which listeners got a
 * message; the state tests check that the state is stored before handlers run and that the handler
 * list holds up when several threads change it.
 */
#include <gtest/gtest.h>

#include <any>
#include <latch>
#include <thread>
#include <vector>

#include "CoreTestSupport.h"
#include "core/managers/EventManager.h"
#include "core/managers/ManagerBase.h"

namespace CoreTests {

enum class Phase { Idle, Running, Done };

// Makes the inherited State readable to the tests.
class PhaseManager : public Managers::ManagerBase<PhaseManager, Phase> {
 public:
  Phase state() const { return State; }
};

namespace {

using Message = Managers::EventManager::Message;
using Registry = Managers::EventManager;

struct ScoreListener {
  std::vector<int> scores;
  // Expects an int under the key "score": `at` throws if the key is absent and any_cast if the
  // type differs.
  void OnScore(const Message& message) { scores.push_back(std::any_cast<int>(message.at("score"))); }
};

using ManagersTest = CoreTest;

TEST_F(ManagersTest, RegistryIsCreatedOnFirstUse) {
  ScoreListener listener;
  Registry::StartListening("score", {listener, &ScoreListener::OnScore});
  // StartListening has already made the object; I() finds it again, so the count below stays at 1.
  EXPECT_EQ(Registry::I().gameObject().name(), "Managers::EventManager (Singleton)");
  EXPECT_EQ(ObjectCount(), 1);
}

TEST_F(ManagersTest, TriggerReachesOnlyTheListenersOfThatName) {
  ScoreListener score;
  ScoreListener other;
  Registry::StartListening("score", {score, &ScoreListener::OnScore});
  Registry::StartListening("other", {other, &ScoreListener::OnScore});
  // The first "score" is the event name and the second a key in the message; the two are looked up
  // separately.
  Registry::TriggerEvent("score", {{"score", 3}});
  Registry::TriggerEvent("never registered", {{"score", 4}});
  EXPECT_EQ(score.scores, std::vector<int>{3});
  EXPECT_TRUE(other.scores.empty());
}

TEST_F(ManagersTest, StopListeningForAnUnknownNameChangesNothing) {
  ScoreListener listener;
  Registry::StartListening("score", {listener, &ScoreListener::OnScore});
  Registry::StopListening("unknown", {listener, &ScoreListener::OnScore});
  Registry::TriggerEvent("score", {{"score", 1}});
  EXPECT_EQ(listener.scores, std::vector<int>{1});
}

TEST_F(ManagersTest, TriggerAfterTheLastListenerLeftDoesNothing) {
  ScoreListener first;
  ScoreListener second;
  Registry::StartListening("score", {first, &ScoreListener::OnScore});
  Registry::StartListening("score", {second, &ScoreListener::OnScore});
  Registry::StopListening("score", {first, &ScoreListener::OnScore});
  // Only `second` is left to receive 5; by the time 6 is raised nobody is.
  Registry::TriggerEvent("score", {{"score", 5}});
  Registry::StopListening("score", {second, &ScoreListener::OnScore});
  Registry::TriggerEvent("score", {{"score", 6}});
  EXPECT_TRUE(first.scores.empty());
  EXPECT_EQ(second.scores, std::vector<int>{5});
}

TEST_F(ManagersTest, SetStateStoresThenNotifies) {
  PhaseManager& manager = PhaseManager::I();
  manager.SetState(Phase::Running);  // nobody listening yet
  EXPECT_EQ(manager.state(), Phase::Running);

  std::vector<Phase> seen;
  // The handler gets no argument and reads the state back from the manager, so recording Done
  // proves that the state was stored before the raise.
  const PhaseManager::OnStateChangeHandler record([&] { seen.push_back(manager.state()); });
  manager.OnStateChange.Add(record);
  manager.SetState(Phase::Done);
  manager.OnStateChange.Remove(record);
  manager.SetState(Phase::Idle);
  EXPECT_EQ(seen, std::vector<Phase>{Phase::Done});
}

TEST_F(ManagersTest, ConcurrentSubscriptionsAreNeverLost) {
  constexpr int kThreads = 8;
  constexpr int kPerThread = 100;
  PhaseManager& manager = PhaseManager::I();
  int calls = 0;  // raised on this thread only, after the workers are done
  // Holds the workers until all 8 have built their handlers, so that their Add and Remove calls
  // overlap; otherwise the first thread could finish before the last one starts.
  std::latch start(kThreads);
  std::vector<std::thread> workers;
  for (int t = 0; t < kThreads; ++t) {
    workers.emplace_back([&] {
      std::vector<PhaseManager::OnStateChangeHandler> mine;
      for (int i = 0; i < kPerThread; ++i) mine.emplace_back([&calls] { ++calls; });
      start.arrive_and_wait();
      for (const auto& handler : mine) manager.OnStateChange.Add(handler);
      // Each thread takes out its own even-indexed handlers, 50 of 100, so 8 * 50 = 400 remain. A
      // lost Add or Remove would change that count.
      for (size_t i = 0; i < mine.size(); i += 2) manager.OnStateChange.Remove(mine[i]);
    });
  }
  // Joining puts all the workers' changes before the count and the raise below.
  for (auto& worker : workers) worker.join();
  EXPECT_EQ(manager.OnStateChange.HandlerCount(), static_cast<size_t>(kThreads * kPerThread / 2));
  manager.SetState(Phase::Running);
  EXPECT_EQ(calls, kThreads * kPerThread / 2);
}

}  // namespace
}  // namespace CoreTests
