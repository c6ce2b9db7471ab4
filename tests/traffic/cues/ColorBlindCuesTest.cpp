// Colour-blind play on the shipped levels: the setting is saved with the others and is still on after a
// restart, every car then carries its colour's letter, and each lamp its shape; off, nothing is added.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <set>
#include <string>

#include "core/keys/Keys.h"
#include "flow/data/DataManager.h"
#include "levelcheck/LevelSession.h"
#include "platform/scene/World.h"
#include "platform/ui/TextLabel.h"
#include "services/save/SaveManager.h"
#include "traffic/car/CarController.h"
#include "traffic/cues/ColorBlindCues.h"
#include "traffic/light/TrafficLightController.h"
#include "ui/panels/SettingsPanelView.h"

namespace {

using levelcheck::LevelSession;
using SaveManager = Tessaly::SaveManager::SaveManager;

constexpr int kLightLevel = 7;  // a light, two colours and pedestrians

// Looks at direct children only and returns the first with that name, hidden or not. Null
// therefore means that no such cue was added, and callers test visibility themselves.
gw::GameObject* Cue(const gw::GameObject& owner, const char* name) {
  for (gw::Transform* child : owner.transform().children()) {
    if (child->name() == name) return &child->gameObject();
  }
  return nullptr;
}

// The mark hangs on the car's model, or on the car itself when it has no model.
const gw::GameObject* MarkOf(const CarController& car) {
  return Cue(car.carModelTr ? car.carModelTr->gameObject() : car.gameObject(), ColorBlindCues::kMarkName);
}

// The search takes in inactive objects, as the cue of an unlit lamp is read too. A badge without a
// label gives an empty string, which fails the comparison instead of crashing.
std::string GlyphOf(const gw::GameObject& badge) {
  const auto* label = badge.GetComponentInChildren<gw::TextLabel>(true);
  return label ? label->text() : "";
}

SettingsPanelView& Settings() {
  return *gw::FindObjectOfType<SettingsPanelView>(true);
}

// The button is a toggle, so call this only while the setting is off. The frame run afterwards
// lets the cues catch up before they are checked.
void TurnOn(LevelSession& session) {
  Settings().ColorBlindButton();
  session.RunFrames(1);
}

// Every car of the level carries its own colour's letter, shown.
void ExpectEveryCarMarked(const std::string& level) {
  for (const CarController* car : gw::FindObjectsOfType<CarController>()) {
    const gw::GameObject* mark = MarkOf(*car);
    ASSERT_TRUE(mark) << level << ": " << car->name();
    EXPECT_TRUE(mark->activeInHierarchy()) << level << ": " << car->name();
    EXPECT_EQ(GlyphOf(*mark), ColorBlindCues::LetterOf(car->colorType)) << level << ": " << car->name();
  }
}

TEST(ColorBlindCuesTest, EachOfTheNineColoursHasALetterOfItsOwn) {
  // A letter shared by two colours is stored once and would leave fewer than 9 entries. The loop
  // relies on the colours being numbered without gaps from 0 up to Yellow.
  std::set<std::string_view> letters;
  for (int color = 0; color <= static_cast<int>(ColorType::Yellow); ++color) {
    const std::string_view letter = ColorBlindCues::LetterOf(static_cast<ColorType>(color));
    EXPECT_EQ(letter.size(), 1u);
    letters.insert(letter);
  }
  EXPECT_EQ(letters.size(), 9u);
}

TEST(ColorBlindCuesTest, OffByDefaultNothingIsAdded) {
  LevelSession session(GW_ASSETS_DIR, kLightLevel);
  session.RunSeconds(1.f);
  for (const CarController* car : gw::FindObjectsOfType<CarController>())
    EXPECT_FALSE(MarkOf(*car)) << car->name();
  for (const TrafficLightController* light : gw::FindObjectsOfType<TrafficLightController>()) {
    EXPECT_FALSE(Cue(*light->redLightList.at(0), ColorBlindCues::kCueName));
  }
}

TEST(ColorBlindCuesTest, TheSettingIsSavedAndStillOnAfterARestart) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("gw-color-blind-" + std::to_string(::getpid()));
  // A leftover save with the setting on would make the button press below turn it off.
  std::filesystem::remove_all(folder);
  {
    // The enclosing block ends this session before the next one opens the same folder, which is
    // what makes it a restart.
    LevelSession first(GW_ASSETS_DIR, kLightLevel, 1, folder);
    first.RunSeconds(0.5f);
    TurnOn(first);
    EXPECT_TRUE(SaveManager::LoadValue(Keys::PLAYER_DATA, PlayerData{}).IsColorBlindModeOn);
  }
  {
    LevelSession again(GW_ASSETS_DIR, kLightLevel, 1, folder);
    again.RunSeconds(0.5f);
    EXPECT_TRUE(gw::FindObjectOfType<DataManager>()->playerData.IsColorBlindModeOn);
    EXPECT_TRUE(Settings().colorBlindOnImg->activeSelf()) << "the settings view shows it on";
    EXPECT_FALSE(Settings().colorBlindOffImg->activeSelf());
    ExpectEveryCarMarked("after the restart");

    auto& light = again.Get<TrafficLightController>("Lights/Light");
    const gw::GameObject* redCue = Cue(*light.redLightList.at(0), ColorBlindCues::kCueName);
    ASSERT_TRUE(redCue);
    EXPECT_TRUE(redCue->activeInHierarchy()) << "the red lamp is lit, with its cross";
    EXPECT_EQ(GlyphOf(*redCue), ColorBlindCues::kRedLampCue);
    // The green cue is already there while its lamp is unlit, merely not visible, so the same two
    // objects can be checked again after the tap.
    const gw::GameObject* greenCue = Cue(*light.greenLightList.at(0), ColorBlindCues::kCueName);
    ASSERT_TRUE(greenCue);
    EXPECT_FALSE(greenCue->activeInHierarchy());
    EXPECT_EQ(GlyphOf(*greenCue), ColorBlindCues::kGreenLampCue);
    EXPECT_NE(GlyphOf(*greenCue), GlyphOf(*redCue));

    again.Tap("Lights/Light");
    again.RunFrames(1);
    EXPECT_TRUE(greenCue->activeInHierarchy()) << "green shows its tick";
    EXPECT_FALSE(redCue->activeInHierarchy());

    Settings().ColorBlindButton();
    again.RunFrames(1);
    for (const CarController* car : gw::FindObjectsOfType<CarController>())
      EXPECT_FALSE(MarkOf(*car)->activeSelf()) << "switched off at once: " << car->name();
    // Here activeSelf is the telling check: the lamp was turned green above, so the cue itself
    // must have been switched off and not just hidden with its lamp.
    EXPECT_FALSE(greenCue->activeSelf());
    EXPECT_TRUE(again.LogLines("warning").empty()) << again.Report();
  }
  std::filesystem::remove_all(folder);
}

TEST(ColorBlindCuesTest, EveryCarOfEveryShippedLevelCarriesItsLetter) {
  // This temporary session lives just long enough to read the count and is gone before the loop
  // opens its own.
  const int count = LevelSession(GW_ASSETS_DIR, 0).levelCount();
  for (int index = 0; index < count; ++index) {
    // Each session has to start with the setting off; were it carried over from the level before,
    // TurnOn would switch it off again.
    LevelSession session(GW_ASSETS_DIR, index);
    TurnOn(session);
    ExpectEveryCarMarked("level " + std::to_string(index + 1));
    EXPECT_TRUE(session.LogLines("warning").empty()) << session.Report();
    EXPECT_TRUE(session.LogLines("error").empty()) << session.Report();
  }
}

}  // namespace
