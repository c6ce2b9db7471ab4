// Saved records with numbers out of range, through the real load path: the records are written into the
// save store as text, the play scene starts, and the test reads what the player sees on the game panel,
// what the data manager plays, what is saved and what is logged.
#include <climits>

#include "FlowTestSupport.h"
#include "flow/data/RecordRanges.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/Debug.h"

namespace FlowTests {
namespace {

std::string LevelText(long long real, long long fake, long long playerLevel = 0, long long xp = 0) {
  return R"({"RealLevelIndex": )" + std::to_string(real) + R"(, "FakeLevelIndex": )" + std::to_string(fake) +
         R"(, "PlayerLevelIndex": )" + std::to_string(playerLevel) + R"(, "CurrentXp": )" +
         std::to_string(xp) + "}";
}

std::string PlayerText(long long gold, long long diamonds) {
  return R"({"GoldAmount": )" + std::to_string(gold) + R"(, "DiamondAmount": )" + std::to_string(diamonds) +
         R"(, "IsSoundOff": false, "IsVibrationOff": false})";
}

std::string JoinLines(const gw::LogCapture& log) {
  std::string text;
  for (const gw::LogLine& line : log.lines()) text += "  " + line.message + "\n";
  return text;
}

}  // namespace

class SavedRecordTest : public FlowTest {
 protected:
  std::string LevelShown() { return panel().currentLevelNumberText->text(); }
  std::string GoldShown() { return panel().goldAmountText->text(); }
  std::string DiamondsShown() { return panel().diamondAmountText->text(); }
};

// ---------------------------------------------------------------- numbers no field can hold

// A saved record with a number no double holds (or that its int field cannot hold) used to make the data
// manager's Awake throw on every start: the level record after it was never read and the player was sent
// back to level 1. Now the bad record goes aside under its backup key with a warning naming the key, the
// place and the reason, its authored default takes its place, and the records after it still load.
TEST_F(SavedRecordTest, AnUnreadableRecordIsKeptAsideAndTheRecordsAfterItStillLoad) {
  struct Case {
    const char* name;
    std::string key;     // the record holding the bad number
    std::string stored;  // its text
    const char* reason;
  };
  const Case cases[] = {
      {"gold no double holds", "PlayerData",
       R"({"GoldAmount": 1e999, "DiamondAmount": 40, "IsSoundOff": false, "IsVibrationOff": false})",
       "at /GoldAmount: expected a number within the range of a double, got 1e999 (line 1, column 16)"},
      {"diamonds no double holds", "PlayerData", R"({"GoldAmount": 900, "DiamondAmount": -1e999})",
       "at /DiamondAmount: expected a number within the range of a double, got -1e999"},
      {"a flag no double holds", "PlayerData", R"({"GoldAmount": 900, "IsSoundOff": 1e400})",
       "at /IsSoundOff: expected a number within the range of a double, got 1e400"},
      {"gold past the int range", "PlayerData", R"({"GoldAmount": 1e20})",
       "at /GoldAmount: expected an integer, got 1e+20"},
      {"gold as a fraction", "PlayerData", R"({"GoldAmount": 3.5})",
       "at /GoldAmount: expected an integer, got 3.5"},
      {"gold past 32 bits", "PlayerData", R"({"GoldAmount": 4294967296})",
       "at /GoldAmount: expected an integer in the 32-bit range, got 4294967296"},
      {"tutorials no double holds", "TutorialData", R"({"tutorialItems": [{"isCompleted": 1e999}]})",
       "at /tutorialItems/0/isCompleted: expected a number within the range of a double, got 1e999"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* key : {"PlayerData", "LevelData", "TutorialData"}) {
      store->Delete(key);
      store->Delete(std::string(key) + ".corrupt-1");
    }
    store->Save("PlayerData", PlayerText(900, 40));
    store->Save("LevelData", LevelText(5, 5));
    store->Save(c.key, c.stored);

    gw::LogCapture log;
    ASSERT_NO_THROW(StartScene());
    EXPECT_EQ(LevelShown(), "Level 6") << "the level record after the bad one is read";
    EXPECT_EQ(data().GetCurrentLevelSO(), levels[5].get());
    EXPECT_EQ(SavedLevel(), (Ombrin::Holders::LevelData{5, 5, 0, 0}));
    EXPECT_EQ(store->Load(c.key + ".corrupt-1"), c.stored) << "the bad record is kept aside";
    EXPECT_TRUE(log.Contains("the record under key '" + c.key + "' could not be read", gw::LogType::Warning))
        << JoinLines(log);
    EXPECT_TRUE(log.Contains(c.reason, gw::LogType::Warning)) << JoinLines(log);
    EXPECT_TRUE(log.Contains("kept it under '" + c.key + ".corrupt-1'", gw::LogType::Warning));
    if (c.key == "PlayerData") {
      EXPECT_EQ(SavedPlayer(), authoredPlayer) << "the authored default takes the bad record's place";
      EXPECT_EQ(GoldShown(), "$25");
      EXPECT_EQ(DiamondsShown(), "3");
    } else {
      EXPECT_EQ(GoldShown(), "$900");
      EXPECT_EQ(DiamondsShown(), "40");
    }
  }
}

TEST_F(SavedRecordTest, AnUnreadableLevelRecordStartsFromTheAuthoredLevelAndKeepsTheGold) {
  store->Save("PlayerData", PlayerText(900, 40));
  store->Save("LevelData", R"({"RealLevelIndex": 5, "FakeLevelIndex": 1e999})");
  gw::LogCapture log;
  ASSERT_NO_THROW(StartScene());
  EXPECT_EQ(LevelShown(), "Level 1");
  EXPECT_EQ(GoldShown(), "$900");
  EXPECT_EQ(store->Load("LevelData.corrupt-1"), R"({"RealLevelIndex": 5, "FakeLevelIndex": 1e999})");
  EXPECT_TRUE(log.Contains("at /FakeLevelIndex: expected a number within the range of a double, got 1e999",
                           gw::LogType::Warning));
}

// ---------------------------------------------------------------- readable numbers out of range

// Every saved field with a range is brought into it with a warning naming the record, the field, the saved
// value and the value used; what the player sees is the clamped value, never an overflow or a read outside
// a list (AddressSanitizer and UndefinedBehaviorSanitizer watch the dev build of this test).
TEST_F(SavedRecordTest, OutOfRangeFieldsAreClampedWithAWarning) {
  struct Case {
    const char* name;
    std::string level;   // the saved LevelData text
    std::string player;  // the saved PlayerData text
    const char* levelShown;
    const char* goldShown;
    const char* diamondsShown;
    size_t levelPlayed;  // index in the level list
    std::vector<std::string> warnings;
  };
  const std::string kRange = " is outside its range ";
  const Case cases[] = {
      {"fake level index below zero",
       LevelText(4, -4),
       PlayerText(900, 40),
       "Level 1",
       "$900",
       "40",
       4,
       {"Saved record 'LevelData': FakeLevelIndex -4 is outside its range 0..99999999; using 0"}},
      {"fake level index at the int minimum",
       LevelText(0, INT_MIN),
       PlayerText(900, 40),
       "Level 1",
       "$900",
       "40",
       0,
       {"FakeLevelIndex -2147483648" + kRange + "0..99999999; using 0"}},
      {"fake level index at the int maximum",
       LevelText(4, INT_MAX),
       PlayerText(900, 40),
       "Level 100000000",
       "$900",
       "40",
       4,
       {"FakeLevelIndex 2147483647" + kRange + "0..99999999; using 99999999"}},
      {"fake level index just past the cap",
       LevelText(4, RecordRanges::kMaxLevelIndex + 1),
       PlayerText(900, 40),
       "Level 100000000",
       "$900",
       "40",
       4,
       {"FakeLevelIndex 100000000" + kRange}},
      {"fake level index at the cap",
       LevelText(4, RecordRanges::kMaxLevelIndex),
       PlayerText(900, 40),
       "Level 100000000",
       "$900",
       "40",
       4,
       {}},
      {"real level index below zero",
       LevelText(-3, 7),
       PlayerText(900, 40),
       "Level 8",
       "$900",
       "40",
       kLoopStart,
       {"RealLevelIndex -3 is outside the level list of 10 levels; playing level index 3 instead"}},
      {"real level index at the int maximum",
       LevelText(INT_MAX, 7),
       PlayerText(900, 40),
       "Level 8",
       "$900",
       "40",
       kLoopStart,
       {"RealLevelIndex 2147483647" + kRange + "0..99999999; using 99999999",
        "RealLevelIndex 99999999 is outside the level list"}},
      {"experience below zero and a player level below zero",
       LevelText(1, 1, -1, -50),
       PlayerText(900, 40),
       "Level 2",
       "$900",
       "40",
       1,
       {"PlayerLevelIndex -1" + kRange + "0..99999999; using 0", "CurrentXp -50" + kRange + "0..2147483647"}},
      {"experience at the int maximum",
       LevelText(1, 1, 0, INT_MAX),
       PlayerText(900, 40),
       "Level 2",
       "$900",
       "40",
       1,
       {}},
      {"gold below zero",
       LevelText(2, 2),
       PlayerText(-500, 40),
       "Level 3",
       "$0",
       "40",
       2,
       {"Saved record 'PlayerData': GoldAmount -500 is outside its range 0..2147483647; using 0"}},
      {"gold and diamonds at the int minimum",
       LevelText(2, 2),
       PlayerText(INT_MIN, INT_MIN),
       "Level 3",
       "$0",
       "0",
       2,
       {"GoldAmount -2147483648" + kRange, "DiamondAmount -2147483648" + kRange}},
      {"gold and diamonds at the int maximum",
       LevelText(2, 2),
       PlayerText(INT_MAX, INT_MAX),
       "Level 3",
       "$2.1b",
       "2147483647",
       2,
       {}},
      {"diamonds below zero",
       LevelText(2, 2),
       PlayerText(900, -1),
       "Level 3",
       "$900",
       "0",
       2,
       {"DiamondAmount -1" + kRange + "0..2147483647; using 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store->Save("LevelData", c.level);
    store->Save("PlayerData", c.player);
    gw::LogCapture log;
    StartScene();
    EXPECT_EQ(LevelShown(), c.levelShown);
    EXPECT_EQ(GoldShown(), c.goldShown);
    EXPECT_EQ(DiamondsShown(), c.diamondsShown);
    EXPECT_EQ(data().GetCurrentLevelSO(), levels[c.levelPlayed].get());
    for (const std::string& warning : c.warnings)
      EXPECT_TRUE(log.Contains(warning, gw::LogType::Warning)) << warning << "\nlogged:\n" << JoinLines(log);
    if (c.warnings.empty()) {
      EXPECT_FALSE(log.Contains("outside", gw::LogType::Warning)) << JoinLines(log);
    }
    EXPECT_FALSE(store->HasKey("LevelData.corrupt-1")) << "readable records are clamped, not kept aside";
    EXPECT_FALSE(store->HasKey("PlayerData.corrupt-1"));
    const XpManager& xpManager = experience();
    EXPECT_GE(xpManager.nextLevelTotalXp, xpManager.leveledUpXp) << "thresholds never wrap around";
    EXPECT_GT(xpManager.nextLevelXp, 0);
  }
}

// A win at the limits: the reward saturates the gold at INT_MAX, and a level number at the cap still
// advances without overflow and comes back to the cap, with a warning, on the next load.
TEST_F(SavedRecordTest, AWinAtTheLimitsNeitherWrapsNorOverflows) {
  struct Case {
    int gold, fake;
    int goldSaved, fakeSaved;
    const char* goldShown;
  };
  for (const Case c :
       {Case{INT_MAX, 4, INT_MAX, 5, "$2.1b"}, Case{INT_MAX - 5, 4, INT_MAX, 5, "$2.1b"},
        Case{INT_MAX - 150, 4, INT_MAX - 50, 5, "$2.1b"},
        Case{900, RecordRanges::kMaxLevelIndex, 1000, RecordRanges::kMaxLevelIndex + 1, "$1k"}}) {
    SCOPED_TRACE(std::to_string(c.gold) + " gold, level index " + std::to_string(c.fake));
    store->Save("PlayerData", PlayerText(c.gold, 0));
    store->Save("LevelData", LevelText(c.fake % kLevelCount, c.fake));
    StartScene();
    game().SetWin();
    EXPECT_EQ(SavedPlayer().GoldAmount, c.goldSaved);
    EXPECT_EQ(SavedLevel().FakeLevelIndex, c.fakeSaved);
    EXPECT_EQ(GoldShown(), c.goldShown);
    gw::LogCapture log;
    StartScene();
    EXPECT_EQ(data().levelData.FakeLevelIndex, std::min(c.fakeSaved, RecordRanges::kMaxLevelIndex));
    EXPECT_EQ(log.Contains("FakeLevelIndex", gw::LogType::Warning),
              c.fakeSaved > RecordRanges::kMaxLevelIndex);
  }
}

// ---------------------------------------------------------------- saturating arithmetic

TEST_F(SavedRecordTest, CurrencyArithmeticSaturates) {
  enum class Op { IncreaseGold, DecreaseGold, IncreaseDiamond, DecreaseDiamond };
  struct Case {
    int balance;
    Op op;
    int amount;
    int expected;
  };
  for (const Case c : {
           Case{INT_MAX, Op::IncreaseGold, 1, INT_MAX},
           Case{INT_MAX - 10, Op::IncreaseGold, INT_MAX, INT_MAX},
           Case{25, Op::IncreaseGold, -100, 0},  // a negative gain never makes a debt
           Case{25, Op::IncreaseGold, INT_MIN, 0},
           Case{25, Op::DecreaseGold, 2000, -1975},  // spending may go below zero, as before
           Case{INT_MIN + 5, Op::DecreaseGold, INT_MAX, INT_MIN},
           Case{0, Op::DecreaseGold, INT_MIN, INT_MAX},  // a negative cost is a gain, saturated too
           Case{INT_MAX, Op::IncreaseDiamond, INT_MAX, INT_MAX},
           Case{3, Op::IncreaseDiamond, -4, 0},
           Case{INT_MIN + 1, Op::DecreaseDiamond, 2, INT_MIN},
           Case{10, Op::DecreaseDiamond, 4, 6},
       }) {
    authoredPlayer = {0, 0, false, false};
    StartScene();
    PlayerData& player = data().playerData;
    const bool gold = c.op == Op::IncreaseGold || c.op == Op::DecreaseGold;
    (gold ? player.GoldAmount : player.DiamondAmount) = c.balance;
    switch (c.op) {
      case Op::IncreaseGold:
        EventManager::IncreaseGold.Invoke(c.amount);
        break;
      case Op::DecreaseGold:
        economy().DecreaseGold(c.amount);
        break;
      case Op::IncreaseDiamond:
        EventManager::IncreaseDiamond.Invoke(c.amount);
        break;
      case Op::DecreaseDiamond:
        economy().DecreaseDiaomond(c.amount);
        break;
    }
    const PlayerData saved = SavedPlayer();
    EXPECT_EQ(gold ? saved.GoldAmount : saved.DiamondAmount, c.expected)
        << c.balance << " with " << static_cast<int>(c.op) << " of " << c.amount;
    store->Delete("PlayerData");
  }
}

TEST_F(SavedRecordTest, ExperienceAtTheLimitsSaturates) {
  struct Case {
    int fake, xp, gain;
    int savedXp;
  };
  for (const Case c :
       {Case{1, INT_MAX - 1, 500, INT_MAX}, Case{RecordRanges::kMaxLevelIndex, INT_MAX, 1, INT_MAX},
        Case{RecordRanges::kMaxLevelIndex, 0, INT_MAX, INT_MAX}, Case{2, 40, -100, 0}}) {
    SCOPED_TRACE(std::to_string(c.fake) + " " + std::to_string(c.xp) + " + " + std::to_string(c.gain));
    store->Save("LevelData", LevelText(1, c.fake, 0, c.xp));
    StartScene();
    EventManager::IncreaseXp.Invoke(c.gain);
    EXPECT_EQ(SavedLevel().CurrentXp, c.savedXp);
    const XpManager& xpManager = experience();
    EXPECT_GE(xpManager.nextLevelTotalXp, xpManager.leveledUpXp);
    EXPECT_LE(xpManager.GetCurrentLevel(), RecordRanges::kMaxLevelIndex + 1);
  }
}

TEST(RecordRangesTest, GainsAndCostsSaturate) {
  struct Case {
    int value, amount, gained, spent;
  };
  for (const Case c :
       {Case{0, 5, 5, -5}, Case{INT_MAX, 1, INT_MAX, INT_MAX - 1}, Case{INT_MIN, 1, INT_MIN + 1, INT_MIN},
        Case{10, -20, 0, 30}, Case{-10, -20, -10, 10}, Case{-10, 5, -5, -15}, Case{0, INT_MIN, 0, INT_MAX},
        Case{INT_MAX, INT_MAX, INT_MAX, 0}}) {
    EXPECT_EQ(RecordRanges::AddGain(c.value, c.amount, INT_MAX), c.gained) << c.value << " + " << c.amount;
    EXPECT_EQ(RecordRanges::SubtractCost(c.value, c.amount), c.spent) << c.value << " - " << c.amount;
  }
  EXPECT_EQ(RecordRanges::AddGain(90, 20, 100), 100);
  EXPECT_EQ(RecordRanges::AddGain(150, 20, 100), 150) << "a value already past the maximum is not cut";
  EXPECT_EQ(RecordRanges::Saturate(1LL << 40), INT_MAX);
  EXPECT_EQ(RecordRanges::Saturate(-(1LL << 40)), INT_MIN);
}

}  // namespace FlowTests
