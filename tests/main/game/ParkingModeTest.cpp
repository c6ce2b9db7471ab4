// The parking mode as a player meets it, through the real input path (screen taps fed to the game at the
// projected positions of the vehicles and cells): every shipped parking level is won by its tap sequence,
// a blocked car answers "No valid path" and stays, and a player who goes menu -> Parking -> win -> menu ->
// traffic game keeps both progresses, which a restart on the same data folder finds again.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/keys/Keys.h"
#include "flow/data/DataManager.h"
#include "flow/data/LevelData.h"
#include "flow/parking/ParkingData.h"
#include "flow/parking/ParkingDataManager.h"
#include "flow/parking/ParkingLevelContainer.h"
#include "flow/parking/ParkingLevelGenerator.h"
#include "main/game/GameContent.h"
#include "parking/vehicle/VehicleController.h"
#include "platform/app/desktop/GameRuntime.h"
#include "platform/log/Debug.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/save/SaveStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/TextLabel.h"
#include "services/save/SaveManager.h"
#include "support/SavedRecord.h"
#include "support/TempFolder.h"
#include "ui/panels/MainMenuPanel.h"
#include "ui/parking/ParkingPanelView.h"
#include "ui/parking/ParkingWinPanelView.h"

namespace {

constexpr float kFrame = 1.f / 60.f;
// Where a finger taps, in screenshot pixels (origin top-left) of the 540 x 960 screen: the menu's PLAY
// and PARKING buttons, the traffic level 1 light, the win card's and the parking panel's MENU buttons.
constexpr gw::Vector2 kPlayButton{270.f, 655.f};
constexpr gw::Vector2 kParkingButton{270.f, 780.f};
constexpr gw::Vector2 kTrafficLight{362.f, 575.f};
constexpr gw::Vector2 kWinMenuButton{270.f, 670.f};
constexpr gw::Vector2 kPanelMenuButton{85.f, 58.f};
constexpr int kSettleFrames = 90;  // obstacles take their first state one second in
constexpr int kDriveFrames = 150;  // the longest drive of a shipped level, with its turns

using Tessaly::SaveManager::SaveManager;

struct Move {
  int vehicle;  // its number
  int row;      // of the cell (or lot) it drives to
  int column;
};

struct LevelCase {
  const char* name;
  int index;  // in the parking level list
  std::vector<Move> moves;
};

class ParkingModeTest : public ::testing::Test {
 protected:
  ParkingModeTest() {
    game::RegisterGameContent();
    Open();
  }
  ~ParkingModeTest() override { Close(); }

  // A run of the game on the test's data folder; Close and Open again is a restart.
  void Open() {
    store = std::make_unique<gw::SaveStore>(folder.path());
    SaveManager::UseStore(store.get());
    runtime = std::make_unique<gw::GameRuntime>(GW_ASSETS_DIR, 1);
  }
  void Close() {
    runtime.reset();
    SaveManager::UseStore(nullptr);
    store.reset();
  }

  void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) runtime->Tick(kFrame);
  }
  void TapScreen(gw::Vector2 pixel, int framesAfter) {
    runtime->input().Tap({pixel.x, static_cast<float>(gw::Screen::height()) - pixel.y});
    RunFrames(framesAfter);
  }
  void TapWorld(gw::Vector3 point, int framesAfter) {
    const gw::Vector3 p = gw::Camera::main()->WorldToScreenPoint(point);
    TapScreen({p.x, static_cast<float>(gw::Screen::height()) - p.y}, framesAfter);
  }

  // A player who has reached this parking level, straight in the parking scene.
  void StartAtParkingLevel(int index) {
    SaveManager::SaveValue(Keys::PARKING_DATA, ParkingData{index, index});
    runtime->Start("ParkingScene");
    RunFrames(kSettleFrames);
  }

  static gw::GameObject* Level(const std::string& path) {
    auto* generator = gw::FindObjectOfType<ParkingLevelGenerator>();
    gw::GameObject* level = generator ? generator->environment() : nullptr;
    gw::Transform* found = level ? level->transform().Find(path) : nullptr;
    return found ? &found->gameObject() : nullptr;
  }
  static VehicleController& Vehicle(int number) {
    gw::GameObject* vehicle = Level("Vehicles/Vehicle " + std::to_string(number));
    if (!vehicle) throw std::logic_error("no vehicle " + std::to_string(number));
    return *vehicle->GetComponent<VehicleController>();
  }
  static gw::Vector3 CellPosition(int row, int column) {
    gw::GameObject* cell = Level("CellParent/Cell " + std::to_string(row) + std::to_string(column));
    if (!cell) throw std::logic_error("no cell " + std::to_string(row) + std::to_string(column));
    return cell->transform().position();
  }
  // Taps the vehicle's roof, then the cell: the vehicle drives there.
  void Play(const Move& move) {
    TapWorld(Vehicle(move.vehicle).transform().position() + gw::Vector3(0.f, 0.35f, 0.f), 5);
    TapWorld(CellPosition(move.row, move.column), kDriveFrames);
  }

  static bool WinPanelShows() {
    auto* win = gw::FindObjectOfType<ParkingWinPanelView>(true);
    return win && win->gameObject().activeInHierarchy();
  }
  template <typename T>
  std::optional<T> Saved(const std::string& key) const {
    return gw::testing::SavedRecord<T>(*store, key);
  }
  void ExpectNoWarnings() const {
    for (const auto& line : log.lines()) {
      EXPECT_NE(line.type, gw::LogType::Warning) << line.message;
      EXPECT_NE(line.type, gw::LogType::Error) << line.message;
    }
  }

  const gw::testing::TempFolder folder{"parking-mode"};
  gw::LogCapture log;
  std::unique_ptr<gw::SaveStore> store;
  std::unique_ptr<gw::GameRuntime> runtime;
};

const std::vector<LevelCase>& ShippedLevels() {
  static const std::vector<LevelCase> levels = {
      LevelCase{"FirstSpot", 0, {{1, 2, 1}}},
      LevelCase{"SwapSides", 1, {{1, 2, 2}, {2, 2, 0}}},
      LevelCase{"TheGapGoesFirst", 2, {{2, 2, 0}, {1, 2, 1}}},
      LevelCase{"WaitAside", 3, {{2, 0, 2}, {1, 0, 0}, {2, 2, 0}}},
      LevelCase{"TheButtonLowersTheBarriers", 4, {{1, 0, 0}, {2, 2, 2}}},
      LevelCase{"TheButtonLowersThePlatform", 5, {{1, 0, 0}, {2, 2, 1}}},
      LevelCase{"TheConeGoesForGood", 6, {{1, 1, 0}, {2, 2, 3}}},
      LevelCase{"TheGateOpensAndShuts", 7, {{1, 1, 0}, {2, 2, 3}, {3, 2, 1}}}};
  return levels;
}

class ShippedParkingLevelTest : public ParkingModeTest, public ::testing::WithParamInterface<LevelCase> {};
TEST_P(ShippedParkingLevelTest, IsWonByItsTaps) {
  const LevelCase& level = GetParam();
  StartAtParkingLevel(level.index);
  ASSERT_FALSE(WinPanelShows());
  for (size_t i = 0; i < level.moves.size(); ++i) {
    const Move& move = level.moves[i];
    Play(move);
    EXPECT_NE(Vehicle(move.vehicle).state, States::Moving) << "move " << i + 1 << " has arrived";
    if (i + 1 < level.moves.size()) {
      EXPECT_FALSE(WinPanelShows()) << "won early, at move " << i + 1;
    }
  }
  RunFrames(30);
  EXPECT_TRUE(WinPanelShows());
  for (const Move& move : level.moves) EXPECT_TRUE(Vehicle(move.vehicle).isPlaced) << move.vehicle;
  auto* data = gw::FindObjectOfType<ParkingDataManager>();
  ASSERT_NE(data, nullptr);
  const int levelCount = data->levelContainer->LevelCount();
  EXPECT_EQ(Saved<ParkingData>(Keys::PARKING_DATA),
            (ParkingData{(level.index + 1) % levelCount, level.index + 1}));
  ExpectNoWarnings();
}

INSTANTIATE_TEST_SUITE_P(ParkingLevels, ShippedParkingLevelTest, ::testing::ValuesIn(ShippedLevels()),
                         [](const ::testing::TestParamInfo<LevelCase>& param) {
                           return std::string(param.param.name);
                         });

// A level added to the list without its taps would go unplayed.
TEST_F(ParkingModeTest, EveryShippedLevelHasItsTapSequence) {
  StartAtParkingLevel(0);
  auto* data = gw::FindObjectOfType<ParkingDataManager>();
  ASSERT_NE(data, nullptr);
  for (int index = 0; index < data->levelContainer->LevelCount(); ++index) {
    const bool covered = std::any_of(ShippedLevels().begin(), ShippedLevels().end(),
                                     [index](const LevelCase& level) { return level.index == index; });
    EXPECT_TRUE(covered) << "parking level " << index + 1 << " has no tap sequence here";
  }
}

// The car in the gap blocks the only way: the move is refused where the car stands.
TEST_F(ParkingModeTest, ABlockedCarShowsNoValidPathAndStaysWhereItWas) {
  StartAtParkingLevel(2);
  VehicleController& blocked = Vehicle(1);
  const gw::Vector3 start = blocked.transform().position();
  Play({1, 2, 1});
  EXPECT_TRUE(log.Contains("No valid path"));
  EXPECT_EQ(blocked.state, States::Idle);
  EXPECT_EQ(blocked.transform().position(), start);
  EXPECT_FALSE(blocked.isPlaced);
  Play({2, 2, 0});
  Play({1, 2, 1});
  EXPECT_TRUE(blocked.isPlaced) << "the way is open once the gap is clear";
}

TEST_F(ParkingModeTest, BothProgressesSurviveAParkingWinATrafficWinAndARestart) {
  runtime->Start("");
  RunFrames(250);
  TapScreen(kParkingButton, kSettleFrames);
  ASSERT_NE(gw::FindObjectOfType<ParkingLevelGenerator>(), nullptr) << "the menu opens the parking scene";
  auto* panel = gw::FindObjectOfType<ParkingPanelView>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->titleText->text(), "Parking 1");
  Play({1, 2, 1});
  RunFrames(30);
  ASSERT_TRUE(WinPanelShows());
  TapScreen(kWinMenuButton, 250);  // the loading scene fills its bar, then shows the menu
  TapScreen(kPlayButton, 170);
  TapScreen(kTrafficLight, 300);
  auto* traffic = gw::FindObjectOfType<DataManager>();
  ASSERT_NE(traffic, nullptr);
  EXPECT_EQ(traffic->levelData.FakeLevelIndex, 1) << "traffic level 1 is won";
  ExpectNoWarnings();

  Close();
  Open();
  EXPECT_EQ(Saved<ParkingData>(Keys::PARKING_DATA), (ParkingData{1, 1}));
  const auto level = Saved<Ombrin::Holders::LevelData>(Keys::LEVEL_DATA);
  ASSERT_TRUE(level);
  EXPECT_EQ(level->RealLevelIndex, 1);
  EXPECT_EQ(level->FakeLevelIndex, 1);
  runtime->Start("");
  RunFrames(250);
  TapScreen(kParkingButton, kSettleFrames);
  panel = gw::FindObjectOfType<ParkingPanelView>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->titleText->text(), "Parking 2") << "the parking mode goes on where it was left";
  TapScreen(kPanelMenuButton, 250);
  auto* menu = gw::FindObjectOfType<MainMenuPanel>();
  ASSERT_NE(menu, nullptr) << "the panel's MENU button leads back to the menu";
  EXPECT_TRUE(menu->mainMenuPanel->activeInHierarchy());
  EXPECT_EQ(menu->levelText->text(), "Level 2");
  ExpectNoWarnings();
}

}  // namespace
