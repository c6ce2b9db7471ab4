/*
 * Checks which changes to a world alter its state hash. The fixture builds a world with one car
 * and one counter and stores its hash; each test then changes something and hashes again. Changes
 * that matter must give a different value, and tiny float differences the same one.
 */
#include "platform/app/desktop/StateHash.h"

#include <gtest/gtest.h>

#include "platform/app/Engine.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"

namespace gw::testing {
namespace {

class Counter : public Behaviour {
 public:
  int arrived = 0;
  float timer = 0.f;
  static void Fields(FieldList<Counter>& f) {
    f.field("arrived", &Counter::arrived).field("timer", &Counter::timer);
  }
};

class StateHashTest : public ::testing::Test {
 protected:
  uint64_t Hash() { return StateHash::Of(engine.world()); }

  Engine engine;
  GameObject& car = engine.world().CreateObject("Car");
  Counter& counter = car.AddComponent<Counter>();
  // Members are initialised in the order they are declared, so this has to stay last: it hashes a
  // world that already holds the car and its counter.
  const uint64_t before = Hash();
};

TEST_F(StateHashTest, SeesMovesAndFieldChangesBeyondTheRoundingStep) {
  car.transform().SetPosition({0.f, 0.f, 0.001f});
  EXPECT_NE(Hash(), before) << "a move of 1e-3";
  car.transform().SetPosition({0.f, 0.f, 0.f});
  // The same state gives the same hash again, whatever happened in between.
  EXPECT_EQ(Hash(), before) << "back in place";

  counter.arrived = 1;
  EXPECT_NE(Hash(), before) << "a counter";
  counter.arrived = 0;
  counter.timer = 0.5f;
  EXPECT_NE(Hash(), before) << "a timer";
  // Put back first, so that only the disabled behaviour can explain the next difference.
  counter.timer = 0.f;
  counter.SetEnabled(false);
  EXPECT_NE(Hash(), before) << "a disabled behaviour";
  counter.SetEnabled(true);
  car.SetActive(false);
  EXPECT_NE(Hash(), before) << "an inactive object";
}

TEST_F(StateHashTest, IgnoresDifferencesBelowTheRoundingStep) {
  // What -O0 and -O2 builds may differ by in the last bits of a float.
  car.transform().SetPosition({1e-7f, 0.f, -1e-7f});
  counter.timer = 2e-6f;
  EXPECT_EQ(Hash(), before);
}

TEST_F(StateHashTest, SeesNewObjectsAndTheirOrder) {
  engine.world().CreateObject("Light");
  const uint64_t carThenLight = Hash();
  EXPECT_NE(carThenLight, before);
  engine.world().CreateObject("Light").transform().SetParent(&car.transform());
  EXPECT_NE(Hash(), carThenLight);
}

}  // namespace
}  // namespace gw::testing
