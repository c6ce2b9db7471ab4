/*
 * Tests how I() settles on one instance: it looks for an active one, creates a named object if
 * there is none, and keeps the result until that object is destroyed. Further cases compare plain
 * and persistent singletons across scene loads and give a second world a cache of its own. Many
 * tests count the objects as well, so that an instance created without need shows up.
 */
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "core/singleton/DontDestroyOnLoad.h"
#include "core/singleton/PersistentSingleton.h"
#include "core/singleton/Singleton.h"

namespace CoreTests {

class Radio : public Tessaly::Core::Singleton<Radio> {};
class Settings : public Tessaly::Core::PersistentSingleton<Settings> {};

// Reads its own I() while the creating lookup is still running.
class Echo : public Tessaly::Core::Singleton<Echo> {
 public:
  Echo* seenInAwake = nullptr;

 protected:
  // If the inner I() did not find this instance, it would create another Echo, whose Awake would
  // ask again, and so on.
  void Awake() override { seenInAwake = &I(); }
};

namespace {

using gw::GameObject;
using gw::Ref;

class SingletonTest : public CoreTest {
 protected:
  SingletonTest() {
    // Scene 0 places a Radio and a Settings by hand and scene 1 adds nothing, so whatever a test
    // finds after loading 1 has survived or was newly created.
    engine.world().SetBuildList({
        {"First",
         [](gw::Scene&) {
           GameObject::Create("radio").AddComponent<Radio>();
           GameObject::Create("settings").AddComponent<Settings>();
         }},
        {"Second", nullptr},
    });
  }
  void Load(int buildIndex) {
    engine.world().LoadScene(buildIndex);
    // The tests look at a load only after a frame has passed, when the objects it removes are
    // gone.
    NextFrame();
  }
};

TEST_F(SingletonTest, CreatesOneNamedObjectWhenNoneExists) {
  Radio& first = Radio::I();
  EXPECT_EQ(first.gameObject().name(), "CoreTests::Radio (Singleton)");
  EXPECT_EQ(&Radio::I(), &first);
  EXPECT_EQ(ObjectCount(), 1);
}

TEST_F(SingletonTest, FindsAnActiveInstanceInTheScene) {
  Radio& placed = GameObject::Create("radio").AddComponent<Radio>();
  EXPECT_EQ(&Radio::I(), &placed);
  EXPECT_EQ(ObjectCount(), 1);
  EXPECT_EQ(placed.gameObject().name(), "radio");
}

TEST_F(SingletonTest, InactiveInstanceIsNotFound) {
  GameObject& hidden = GameObject::Create("radio");
  hidden.SetActive(false);
  Radio& placed = hidden.AddComponent<Radio>();
  // I() passes over the inactive Radio and creates a second object, hence the count of 2.
  EXPECT_NE(&Radio::I(), &placed);
  EXPECT_EQ(ObjectCount(), 2);
}

TEST_F(SingletonTest, LooksAgainOnceTheCachedObjectIsDestroyed) {
  Radio& first = Radio::I();
  // Two instances exist now, but the cache holds on to `first` until it is really gone.
  Radio& spare = GameObject::Create("spare").AddComponent<Radio>();
  gw::Destroy(first.gameObject());
  EXPECT_EQ(&Radio::I(), &first) << "destroying takes effect at the end of the frame";
  NextFrame();
  EXPECT_EQ(&Radio::I(), &spare);

  gw::Destroy(spare.gameObject());
  NextFrame();
  // With no instance left, this lookup has to create one, under the generated name.
  Radio& created = Radio::I();
  EXPECT_EQ(created.gameObject().name(), "CoreTests::Radio (Singleton)");
  EXPECT_EQ(ObjectCount(), 1);
}

TEST_F(SingletonTest, SetInstanceReplacesTheCachedOne) {
  Radio& first = Radio::I();
  Radio& other = GameObject::Create("other").AddComponent<Radio>();
  Radio::SetInstance(other);
  EXPECT_EQ(&Radio::I(), &other);
  EXPECT_NE(&Radio::I(), &first);
}

TEST_F(SingletonTest, AwakeThatReadsItsOwnInstanceGetsItself) {
  Echo& echo = Echo::I();
  EXPECT_EQ(echo.seenInAwake, &echo);
  EXPECT_EQ(ObjectCount(), 1);
}

TEST_F(SingletonTest, PlainSingletonGoesWithItsScene) {
  Load(0);
  Radio& placed = Radio::I();
  EXPECT_EQ(placed.gameObject().name(), "radio");
  Load(1);
  // The placed Radio went with the first scene, so this call creates a new one, which lands in the
  // scene now loaded.
  EXPECT_EQ(Radio::I().gameObject().name(), "CoreTests::Radio (Singleton)");
  EXPECT_EQ(Radio::I().gameObject().scene().name(), "Second");
}

TEST_F(SingletonTest, PersistentInstanceFoundInTheFirstSceneSurvivesLoads) {
  Load(0);
  // A Ref turns empty when its object is destroyed, so the test can ask after the load whether the
  // instance still lives; a plain reference would dangle.
  Ref<Settings> placed = Settings::I();
  EXPECT_EQ(placed->gameObject().name(), "settings");
  Load(1);
  ASSERT_TRUE(placed);
  EXPECT_EQ(placed->gameObject().scene().name(), "DontDestroyOnLoad");
  EXPECT_EQ(&Settings::I(), placed.get());
}

TEST_F(SingletonTest, PersistentInstanceCreatedOnDemandSurvivesLoads) {
  Ref<Settings> created = Settings::I();
  Load(1);
  ASSERT_TRUE(created);
  EXPECT_EQ(created->gameObject().name(), "CoreTests::Settings (Singleton)");
  EXPECT_EQ(&Settings::I(), created.get());
}

TEST_F(SingletonTest, NewWorldStartsWithAnEmptyCache) {
  Radio& outer = Radio::I();
  {
    // A new World is the current one until the block ends, so I() and ObjectCount work on it: the
    // count is 1 although the outer world holds a Radio too.
    gw::World inner;
    Radio& innerRadio = Radio::I();
    EXPECT_NE(&innerRadio, &outer);
    EXPECT_EQ(ObjectCount(), 1);
  }
  // The inner instance went with its world; the outer one is found again.
  EXPECT_EQ(&Radio::I(), &outer);
}

TEST_F(SingletonTest, BothDontDestroyOnLoadBehavioursKeepTheirObjects) {
  Ref<GameObject> core = GameObject::Create("core");
  core->AddComponent<Tessaly::Core::DontDestroyOnLoad>();
  Ref<GameObject> legacy = GameObject::Create("legacy");
  Ref<GameObject> legacyChild = GameObject::Create("legacyChild");
  legacyChild->transform().SetParent(&legacy->transform());
  // The leading :: picks the class of that name at global scope, a different one from
  // Tessaly::Core::DontDestroyOnLoad above.
  legacyChild->AddComponent<::DontDestroyOnLoad>();
  // Carries neither behaviour; its loss shows that the load does clear ordinary objects.
  Ref<GameObject> plain = GameObject::Create("plain");

  Load(1);
  EXPECT_TRUE(core);
  EXPECT_TRUE(legacy) << "marking a child keeps its whole root";
  EXPECT_TRUE(legacyChild);
  EXPECT_FALSE(plain);
  EXPECT_EQ(core->scene().name(), "DontDestroyOnLoad");
}

}  // namespace
}  // namespace CoreTests
