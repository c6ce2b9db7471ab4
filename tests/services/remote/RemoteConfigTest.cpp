/*
 * Checks how the holder component fills its records as it wakes: a record takes the remote value
 * when the service has a readable one under its key, and otherwise stays as authored in the asset.
 * Tests therefore set the service's values and start capturing the log before they call
 * MakeHolder. The service's values are static and outlive a fixture, which is why its destructor
 * clears them.
 */
#include <gtest/gtest.h>

#include "platform/app/Engine.h"
#include "platform/data/AssetDatabase.h"
#include "platform/log/Debug.h"
#include "services/ServiceTypes.h"
#include "services/remote/RemoteConfigData.h"
#include "support/TempFolder.h"

namespace RemoteTests {

class RemoteConfigTest : public ::testing::Test {
 protected:
  // A constructor body runs after the members are built, so the engine exists by now, and the
  // types are registered before MakeHolder loads the defaults.
  RemoteConfigTest() { services::RegisterServiceTypes(); }
  ~RemoteConfigTest() override { gw::RemoteConfigService::Clear(); }

  // A holder made like the boot scene makes it: defaults set before it wakes.
  RemoteConfigData& MakeHolder() {
    auto& parent = gw::GameObject::Create("services");
    auto& go = gw::GameObject::Create("remote config");
    go.transform().SetParent(&parent.transform());
    // Holds back waking until Release, because AddComponent comes before the defaults pointer can
    // be assigned.
    gw::World::AwakeBarrier barrier(engine.world());
    auto& data = go.AddComponent<RemoteConfigData>();
    data.defaults = &assets.Load<RemoteConfigDefaults>("data/RemoteConfig.json");
    barrier.Release();
    return data;
  }

  gw::Engine engine;
  gw::AssetDatabase assets{GW_ASSETS_DIR};
};

TEST_F(RemoteConfigTest, NoKeysKeepsTheAuthoredRecordsAndLogsFiveFalse) {
  gw::LogCapture log;
  RemoteConfigData& data = MakeHolder();
  // One line per record, the key followed directly by False or True; with no remote values all
  // five say False.
  EXPECT_EQ(log.Count("False"), 5);
  EXPECT_TRUE(log.Contains("car_accident_configFalse"));
  EXPECT_EQ(data.popupOptions.value.rateUsPopupLevel, 5);
  EXPECT_TRUE(data.settingsOptions.value.isSoundEnabledOnStart);
  EXPECT_EQ(data.transform().parent(), nullptr) << "leaves its parent to survive loads alone";
  EXPECT_EQ(data.gameObject().scene().name(), "DontDestroyOnLoad");
}

TEST_F(RemoteConfigTest, RemoteRecordsReplaceOnlyTheKeysTheServiceHas) {
  // One readable record, one with a member the type does not know, which is ignored, and one that
  // is not JSON. The level key is left out, so its authored 3 must stay.
  gw::RemoteConfigService::SetValues({{"car_accident_config", R"({"isFailEnabledOnCarAccident": true})"},
                                      {"popup_options", R"({"rateUsPopupLevel": 9, "extra": 1})"},
                                      {"settings_options", "not json"}});
  gw::LogCapture log;
  RemoteConfigData& data = MakeHolder();
  EXPECT_TRUE(data.carAccidentConfig.value.isFailEnabledOnCarAccident);
  EXPECT_EQ(data.popupOptions.value.rateUsPopupLevel, 9);
  EXPECT_TRUE(log.Contains("popup_optionsTrue"));
  EXPECT_TRUE(data.settingsOptions.value.isSoundEnabledOnStart)
      << "unreadable text keeps the authored record";
  EXPECT_TRUE(log.Contains("\"settings_options\" is not a valid record", gw::LogType::Warning));
  EXPECT_EQ(data.levelConfig.value.levelToLoopFrom, 3);
}

// A remote record holding a number its field cannot hold (or no double holds) keeps the authored record,
// with a warning naming the file, the key, the place in the record and the reason.
TEST_F(RemoteConfigTest, RecordsWithOutOfRangeNumbersKeepTheAuthoredRecord) {
  struct Case {
    // Either a JSON string with the record as escaped text, or the record as a plain object. The
    // 1e999 case has to be a string: as a bare number it would make the whole file unreadable
    // before the holder saw it.
    const char* member;  // the popup_options member of the file
    const char* reason;
  };
  const gw::testing::TempFolder folder{"remote-records"};
  for (const Case c :
       {Case{R"("{\"rateUsPopupLevel\": 1e999}")",
             "at /rateUsPopupLevel: expected a number within the range of a double, got 1e999 (line 1, "
             "column 22)"},
        Case{R"("{\"rateUsPopupLevel\": 1e20}")", "at /rateUsPopupLevel: expected an integer, got 1e+20"},
        Case{R"("{\"rateUsPopupLevel\": 3.5}")", "at /rateUsPopupLevel: expected an integer, got 3.5"},
        Case{R"("{\"rateUsPopupLevel\": 2147483648}")",
             "at /rateUsPopupLevel: expected an integer in the 32-bit range, got 2147483648"},
        Case{R"({"rateUsPopupLevel": 3.5})", "at /rateUsPopupLevel: expected an integer, got 3.5"},
        Case{R"({"rateUsPopupLevel": -1e300})", "at /rateUsPopupLevel: expected an integer, got -1e+300"}}) {
    const auto file = folder.Write("remote.json", std::string(R"({"popup_options": )") + c.member + "}");
    ASSERT_EQ(gw::RemoteConfigService::LoadFile(file), std::nullopt) << c.member;
    gw::LogCapture log;
    RemoteConfigData& data = MakeHolder();
    EXPECT_EQ(data.popupOptions.value.rateUsPopupLevel, 5) << c.member;
    // The bracket after "record" is left open, so the reason may be just the start of the logged
    // one. Line and column count within the record's own text: 1e999 starts at column 22 of it.
    EXPECT_TRUE(
        log.Contains(file.string() + ": remote value \"popup_options\" is not a valid record (" + c.reason,
                     gw::LogType::Warning))
        << c.member;
    // The next case makes a holder of its own, so this one goes at once.
    engine.world().DestroyImmediate(data.gameObject());
  }
}

TEST_F(RemoteConfigTest, CheckIsLevelEnabled) {
  LevelConfigRemoteData levels;
  EXPECT_TRUE(levels.CheckIsLevelEnabled(0)) << "no entry: enabled";
  // The argument counts from 0 and the entries from 1: 0 finds {1, false} before {1, true}, 1
  // finds {2, true}, and 5 looks for 6, which has no entry and so is enabled.
  levels.levelConfigs = {{1, false}, {2, true}, {1, true}};
  EXPECT_FALSE(levels.CheckIsLevelEnabled(0)) << "the first matching entry decides";
  EXPECT_TRUE(levels.CheckIsLevelEnabled(1));
  EXPECT_TRUE(levels.CheckIsLevelEnabled(5));
}

TEST_F(RemoteConfigTest, TypedReadsFallBackToTheirDefaults) {
  gw::RemoteConfigService::SetValues({{"wait", "2.5"}});
  EXPECT_FLOAT_EQ(RemoteConfigUtils::GetRemoteFloatValue("wait", 1.f), 2.5f);
  EXPECT_EQ(RemoteConfigUtils::GetRemoteIntValue("missing", 4), 4);
  EXPECT_FALSE(RemoteConfigUtils::GetRemoteBoolValue("missing", false));
  // Starts as true so that the false below must have been written by the call.
  bool exists = true;
  const PopupConfig popup = RemoteConfigUtils::GetRemoteJSONValue<PopupConfig>("missing", exists);
  EXPECT_FALSE(exists);
  EXPECT_EQ(popup.rateUsPopupLevel, 0);
}

}  // namespace RemoteTests
