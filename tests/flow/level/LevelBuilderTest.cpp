/*
 * Checks how level data is stored and how a level is chosen. The JSON tests send arrays through
 * text and back and feed in text of the wrong shape. The loader tests build an inactive object,
 * give it its components and data, then activate it, because a loader picks its level as it wakes.
 * The dynamic loader matches a stored number against the ids of the index beside it, while the
 * static one takes a position in a list from the data manager.
 */
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "flow/data/DataManager.h"
#include "flow/data/LevelSOContainer.h"
#include "flow/level/DynamicLevelLoader.h"
#include "flow/level/JsonHelper.h"
#include "flow/level/LevelData.h"
#include "flow/level/LevelIndex.h"
#include "flow/level/Palette.h"
#include "flow/level/StaticLevelLoader.h"
#include "platform/app/Engine.h"
#include "platform/log/Debug.h"
#include "platform/prefs/PlayerPrefs.h"

namespace LevelBuilderTests {

using Vellmark::LevelBuilder::DynamicLevelLoader;
using Vellmark::LevelBuilder::JsonHelper;
using Vellmark::LevelBuilder::Level;
using Vellmark::LevelBuilder::LevelData;
using Vellmark::LevelBuilder::LevelIndex;

TEST(JsonHelperTest, ArraysTravelWrappedInItemsAndComeBackUnchanged) {
  // The cells mix a negative number, non-ASCII letters, quotes and a line break, so the round trip
  // also covers escaping.
  const std::vector<LevelData> cells = {{3, 4, "road"}, {-1, 0, "ünïcode \"quoted\"\n"}, {0, 7, ""}};
  const std::string text = JsonHelper::ToJson(cells);
  // Searching backwards from position 0 can only match at the very start, so this tests the prefix
  // of the text.
  EXPECT_EQ(text.rfind(R"({"Items":[{"paletteId":"road","x":3,"y":4},)", 0), 0u) << text;
  EXPECT_EQ(JsonHelper::FromJson<LevelData>(text), cells);

  EXPECT_EQ(JsonHelper::ToJson(std::vector<int>{7, -2}), R"({"Items":[7,-2]})");
  EXPECT_EQ(JsonHelper::FromJson<int>(R"({"Items":[7,-2]})"), (std::vector<int>{7, -2}));
  EXPECT_EQ(JsonHelper::ToJson(std::vector<std::string>{}), R"({"Items":[]})");
  EXPECT_TRUE(JsonHelper::FromJson<std::string>(R"({"Items":[]})").empty());
  EXPECT_TRUE(JsonHelper::FromJson<LevelData>("{}").empty()) << "an object without Items holds none";
}

TEST(JsonHelperTest, TextOfAnotherShapeIsAnArgumentErrorNamingTheProblem) {
  struct Case {
    const char* json;
    const char* problem;  // part of the message
  };
  // In order: text that is no JSON, a bare array without the wrapper, Items that is not an array,
  // a value of the wrong type, an unknown field in an element, and an unknown key beside Items.
  const Case cases[] = {
      {"not json", "malformed JSON"},
      {R"([{"x": 1}])", "expected"},
      {R"({"Items": {"x": 1}})", "Items"},
      {R"({"Items": [{"x": "three"}]})", "x"},
      {R"({"Items": [{"x": 1, "colour": "red"}]})", "colour"},
      {R"({"Items": [], "Count": 0})", "Count"},
  };
  // The exception is caught by hand so that its message can be searched; one of another type
  // escapes the loop and fails the test.
  for (const Case& c : cases) {
    try {
      JsonHelper::FromJson<LevelData>(c.json);
      ADD_FAILURE() << "accepted " << c.json;
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << c.json << " -> " << e.what();
    }
  }
}

class LevelLoaderTest : public ::testing::Test {
 protected:
  // The stored level number is removed before and after each test, so that no test picks its level
  // by a number another one left behind.
  LevelLoaderTest() {
    gw::PlayerPrefs::DeleteKey(DynamicLevelLoader::kLevelPreference);
    for (int i = 0; i < 3; ++i) {
      levels.push_back(std::make_unique<Level>());
      levels.back()->levelName = "Level " + std::to_string(i + 1);
    }
  }
  ~LevelLoaderTest() override { gw::PlayerPrefs::DeleteKey(DynamicLevelLoader::kLevelPreference); }

  // An object with a level index of (id, level) pairs and a loader of type T, woken together.
  template <typename T = DynamicLevelLoader>
  T& Loader(const std::vector<std::pair<int, int>>& items, bool withIndex = true) {
    gw::GameObject& object = gw::GameObject::Create("Builder");
    // While the object is inactive the loader does not wake, so the index is complete by the time
    // SetActive(true) lets it look for its level.
    object.SetActive(false);
    if (withIndex) {
      auto& index = object.AddComponent<LevelIndex>();
      // The second number of a pair is a position in levels, counted from 0: {2, 0} gives id 2 to
      // the level named "Level 1".
      for (const auto& [id, level] : items)
        index.levels.push_back({id, levels[static_cast<size_t>(level)].get()});
    }
    T& loader = object.AddComponent<T>();
    object.SetActive(true);
    return loader;
  }

  gw::Engine engine;
  std::vector<std::unique_ptr<Level>> levels;
};

// A loader that reads its level number from somewhere else than the stored preference.
class FixedLevelLoader : public DynamicLevelLoader {
 public:
  int GetLevelId() const override { return 3; }
};

TEST_F(LevelLoaderTest, TheDynamicLoaderTakesTheFirstItemWhoseIdIsTheStoredLevel) {
  // Ids are out of order and id 1 appears twice, so neither the position in the list nor the last
  // match could pass for the right answer.
  const std::vector<std::pair<int, int>> items = {{2, 0}, {1, 1}, {3, 2}, {1, 0}};
  EXPECT_EQ(Loader(items).level.get(), levels[1].get()) << "no stored \"Level\" reads as 1";
  gw::PlayerPrefs::SetInt("Level", 3);
  EXPECT_EQ(Loader(items).level.get(), levels[2].get());
  gw::PlayerPrefs::SetInt("Level", 1);
  EXPECT_EQ(Loader(items).level.get(), levels[1].get()) << "the first of two items with that id";
  // The stored number is still 1 here, so only the override's 3 can lead to levels[2].
  EXPECT_EQ(Loader<FixedLevelLoader>(items).level.get(), levels[2].get()) << "the id is asked for virtually";
}

TEST_F(LevelLoaderTest, TheDynamicLoaderHoldsNoLevelWhenNothingMatches) {
  gw::LogCapture log;
  gw::PlayerPrefs::SetInt("Level", 9);
  EXPECT_FALSE(Loader({{1, 0}, {2, 1}}).level);
  EXPECT_TRUE(log.Contains("has no level with id 9", gw::LogType::Warning));
  EXPECT_FALSE(Loader({}).level);
  // The pair with id 9 is ignored when no index is added, so this fails for want of an index and
  // not of a match.
  EXPECT_FALSE(Loader({{9, 0}}, false).level) << "no level index beside it";
  EXPECT_TRUE(log.Contains("has no LevelIndex beside it", gw::LogType::Warning));
}

TEST_F(LevelLoaderTest, TheStaticLoaderHoldsTheLevelBeingPlayed) {
  LevelSOContainer list;
  for (const auto& level : levels) list.LevelSOList.emplace_back(level.get());
  gw::GameObject& object = gw::GameObject::Create("Builder");
  object.SetActive(false);
  auto& data = object.AddComponent<DataManager>();
  data.levelSoContainer = &list;
  // This is a position in the list counted from 0, not an id, so 2 picks the third level.
  data.levelData.RealLevelIndex = 2;
  auto& loader = object.AddComponent<Vellmark::LevelBuilder::StaticLevelLoader>();
  loader.dataManager = &data;
  object.SetActive(true);
  EXPECT_EQ(loader.level.get(), levels[2].get());
}

TEST(PaletteTest, EveryNewItemGetsItsOwnGuidAndAFileKeepsItsId) {
  // The pattern is that of a random (version 4) UUID in lower case: the third group starts with 4
  // and the fourth with 8, 9, a or b.
  const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  std::set<std::string> ids;
  for (int i = 0; i < 200; ++i) {
    const Vellmark::LevelBuilder::PaletteItem item;
    EXPECT_TRUE(std::regex_match(item.id, guid)) << item.id;
    ids.insert(item.id);
  }
  // A set drops duplicates, so 200 entries mean that no two items shared an id.
  EXPECT_EQ(ids.size(), 200u);

  Vellmark::LevelBuilder::PaletteItem read;
  // A false result means the text was read. The item already got an id of its own when it was
  // constructed, and the one in the text must replace it.
  ASSERT_FALSE(gw::FromJsonText(R"({"name": "Road", "id": "road-1", "offset2D": [1, 2, 0]})", read));
  EXPECT_EQ(read.id, "road-1");
  EXPECT_TRUE(read.offset2D == gw::Vector3(1, 2, 0));
}

}  // namespace LevelBuilderTests
