// gw_leveltool on small level files in an assets folder of the test's own (the shipped templates and
// data linked beside them): each operation's edge cases as the written file shows them, the round trip
// of an untouched file, and the clear refusals of bad arguments and files.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "leveltool/LevelTool.h"
#include "platform/json/JsonText.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Runs the tool inside the test process on an assets folder made for the test. A test writes a
// level with Level, calls Tool, and then checks the exit code, the two captured streams and the
// file, which Parse, At and Names help it walk through.
class LevelToolTest : public ::testing::Test {
 protected:
  LevelToolTest() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test's name keeps the folders of different tests apart. For a parameterised test it
    // contains a slash, as in a name ending in /BadCount, so the folder is nested and
    // create_directories makes the levels above it.
    assets = fs::temp_directory_path() / ("gw_leveltool_" + std::string(test->name()));
    // Clears what an interrupted run may have left; creating the links below would throw if they
    // already existed.
    fs::remove_all(assets);
    fs::create_directories(assets / "levels");
    // These are links to the shipped folders, not copies, so a test must not write below them.
    // Only levels is the test's own.
    for (const char* folder : {"data", "templates"})
      fs::create_directory_symlink(fs::path(GW_ASSETS_DIR) / folder, assets / folder);
  }
  // Removes the links themselves and does not follow them, so the shipped folders stay.
  ~LevelToolTest() override { fs::remove_all(assets); }

  // Written in binary so that later comparisons are byte for byte. A second call with the same
  // name replaces the file.
  fs::path Level(const std::string& text, const std::string& name = "Fixture.json") const {
    const fs::path file = assets / "levels" / name;
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }
  // Puts the assets option in front of the arguments and empties both streams, so they hold the
  // output of the latest run alone. Returns the tool's exit code.
  int Tool(std::vector<std::string> args) {
    args.insert(args.begin(), {"--assets", assets.string()});
    out.str("");
    err.str("");
    return leveltool::RunLevelTool(args, out, err);
  }
  // A file that cannot be opened reads as empty text, not as an error.
  static std::string Read(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
  }
  // ParseJson returns something only on failure. A failure is recorded against the test, which
  // still goes on with whatever was parsed.
  static Json Parse(const fs::path& file) {
    Json document;
    EXPECT_FALSE(gw::ParseJson(Read(file), document)) << file;
    return document;
  }
  static const Json& Children(const Json& entry) {
    // Static because the function returns a reference, which must stay valid after the call when
    // an entry lists no children.
    static const Json kNone = Json::array();
    return entry.contains("children") ? entry.at("children") : kNone;
  }
  // The entry at `path` of child names below the root.
  static const Json& At(const Json& document, const std::vector<std::string>& path) {
    // The document is const, so this look-up cannot add a missing root: the caller must pass a
    // document that has one.
    const Json* entry = &document["root"];
    for (const std::string& name : path) {
      const Json* found = nullptr;
      for (const Json& child : Children(*entry)) {
        // The search does not stop at a match, so among children of the same name the last one is
        // taken.
        if (child.value("name", "") == name) found = &child;
      }
      // Ends the test with the name of the step that was not found, instead of following a null
      // pointer.
      if (!found) throw std::runtime_error("no " + name);
      entry = found;
    }
    // Refers into the caller's document, which must outlive the result.
    return *entry;
  }
  static std::vector<std::string> Names(const Json& entry) {
    std::vector<std::string> names;
    for (const Json& child : Children(entry)) names.push_back(child.value("name", ""));
    return names;
  }

  fs::path assets;
  std::stringstream out;
  std::stringstream err;
};

TEST_F(LevelToolTest, AShippedLevelTheOperationsLeaveAloneIsWrittenBackUnchanged) {
  const std::string shipped = Read(fs::path(GW_ASSETS_DIR) / "levels/environments/Level08.json");
  const fs::path file = Level(shipped);
  // All three commands run on the same copy, so a change made by one would show in the checks of
  // the next.
  for (const char* command : {"tidy", "arrows", "group"}) {
    SCOPED_TRACE(command);
    ASSERT_EQ(Tool({command, file.string()}), 0) << err.str();
    EXPECT_NE(out.str().find("levels/Fixture.json: unchanged"), std::string::npos) << out.str();
    EXPECT_EQ(Read(file), shipped);
  }
  // Run again because Tool emptied the output of the loop's earlier runs. A command may report
  // what it found even when it leaves the file alone.
  Tool({"arrows", file.string()});
  EXPECT_NE(out.str().find("Navies/Car_NavyBlue_1: Arrow_ToForward"), std::string::npos) << out.str();
  Tool({"group", file.string()});
  EXPECT_NE(out.str().find("warning: PathFinderPoints could not found!"), std::string::npos) << out.str();
}

TEST_F(LevelToolTest, TidyRemovesTwoOfThreeNodesAtOnePointAndKeepsOneJustApart) {
  // A, B and C share one point, and Near is 0.02 away on x. The first in file order stays, so B
  // and C go, which makes the two in the warning, and the 0.02 is enough to keep Near.
  const fs::path file = Level(R"({"root": {"name": "Fixture", "children": [{"name": "Nodes", "children": [
    {"name": "A", "transform": {"position": [1, 0, 1]}, "components": [{"type": "GizmoController"}]},
    {"name": "B", "transform": {"position": [1, 0, 1]}, "components": [{"type": "GizmoController"}]},
    {"name": "Near", "transform": {"position": [1.02, 0, 1]}, "components": [{"type": "GizmoController"}]},
    {"name": "C", "transform": {"position": [1, 0, 1]}, "components": [{"type": "GizmoController"}]}]}]}})");
  ASSERT_EQ(Tool({"tidy", file.string()}), 0) << err.str();
  EXPECT_NE(out.str().find("warning: 2 duplicated nodes has been deleted!"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("written"), std::string::npos);
  const Json level = Parse(file);
  EXPECT_EQ(Names(At(level, {"Nodes"})), (std::vector<std::string>{"A", "Near"}));
}

TEST_F(LevelToolTest, GroupWithoutPathFinderPointsWarnsAndStillMovesAreasAndLights) {
  // Reds is a car area outside CarAreas and Light is a traffic light directly under the root, so
  // both have a group to move to. The nodes would belong under PathFinderPoints, which this level
  // does not have.
  const fs::path file = Level(R"({"root": {"name": "Fixture", "children": [
    {"name": "CarAreas"}, {"name": "Lights"},
    {"name": "Loose", "children": [{"name": "Reds", "transform": {"position": [2, 0, 3]},
                                    "components": [{"type": "CarAreaController"}]}]},
    {"template": "templates/traffic/TrafficLight.json", "name": "Light", "transform": {"position": [0, 0, 4]}},
    {"name": "Reds Nodes parent", "children": [{"name": "Node", "components": [{"type": "GizmoController"}]}]}]}})");
  ASSERT_EQ(Tool({"group", file.string()}), 0) << err.str();
  EXPECT_NE(out.str().find("warning: PathFinderPoints could not found!"), std::string::npos) << out.str();
  const Json level = Parse(file);
  EXPECT_EQ(Names(level["root"]),
            (std::vector<std::string>{"CarAreas", "Lights", "Loose", "Reds Nodes parent"}));
  EXPECT_EQ(Names(At(level, {"CarAreas"})), std::vector<std::string>{"Reds"});
  // Loose and CarAreas have no transform of their own, so the area's local position reads the same
  // after the move.
  EXPECT_EQ(At(level, {"CarAreas", "Reds"})["transform"]["position"], Json::array({2, 0, 3}));
  EXPECT_EQ(Names(At(level, {"Lights"})), std::vector<std::string>{"Light"});
  // The moved light is still written as a placement of its template, not as the template's
  // content.
  EXPECT_EQ(At(level, {"Lights", "Light"})["template"], "templates/traffic/TrafficLight.json");
  EXPECT_FALSE(At(level, {"Loose"}).contains("children")) << "an emptied group lists no children";
  EXPECT_EQ(Names(At(level, {"Reds Nodes parent"})), std::vector<std::string>{"Node"}) << "the nodes stay";
}

TEST_F(LevelToolTest, FlattenWritesTheTwoHeightRules) {
  // The height 0.2 lands at one of two levels. Path1 Parent takes 0.2 itself and its node goes to
  // 0, while Path2 goes to 0 and its node takes 0.2, so the nodes of both end up 0.2 high. The
  // road's 0.3 becomes 0, and x and z stay as they were.
  const fs::path file = Level(R"({"root": {"name": "Fixture", "children": [
    {"name": "CarAreas"}, {"name": "Lights"},
    {"name": "PathFinderPoints", "children": [
      {"name": "Path1 Parent", "transform": {"position": [2, 0.7, 3]}, "children": [
        {"name": "N1", "transform": {"position": [1, 0.4, 5], "rotation": [0, 30, 0]},
         "components": [{"type": "GizmoController"}]}]},
      {"name": "Path2", "transform": {"position": [-1, 0.6, 0]}, "children": [
        {"name": "N2", "transform": {"position": [4, 0.9, 6]}, "components": [{"type": "GizmoController"}]}]}]},
    {"template": "templates/road/Asphalt.json", "name": "Road", "transform": {"position": [0, 0.3, 7]}}]}})");
  ASSERT_EQ(Tool({"flatten", file.string(), "0.2"}), 0) << err.str();
  const Json level = Parse(file);
  const Json& heightParent = At(level, {"PathFinderPoints", "Path1 Parent"});
  EXPECT_EQ(heightParent["transform"]["position"], Json::array({2, 0.2, 3}));
  const Json& n1 = At(level, {"PathFinderPoints", "Path1 Parent", "N1"});
  EXPECT_EQ(n1["transform"]["position"], Json::array({1, 0, 5}));
  // The node's turn of 30 degrees is reset along with its height.
  EXPECT_EQ(n1["transform"]["rotation"], Json::array({0, 0, 0}));
  EXPECT_EQ(At(level, {"PathFinderPoints", "Path2"})["transform"]["position"], Json::array({-1, 0, 0}));
  EXPECT_EQ(At(level, {"PathFinderPoints", "Path2", "N2"})["transform"]["position"],
            Json::array({4, 0.2, 6}));
  EXPECT_EQ(At(level, {"Road"})["transform"]["position"], Json::array({0, 0, 7}));
}

TEST_F(LevelToolTest, SpawnAddsARowOfPlacementsUnderTheGivenGroup) {
  const fs::path file = Level(R"({"root": {"name": "Fixture", "children": [{"name": "CarAreas", "children": [
    {"name": "Reds", "transform": {"position": [0, 0, 2]}}]}]}})");
  ASSERT_EQ(Tool({"spawn", file.string(), "RedCar", "--count", "3", "--under", "CarAreas/Reds", "--direction",
                  "Back", "--distance", "1.25", "--at", "0,0.25,2"}),
            0)
      << err.str();
  const Json level = Parse(file);
  const Json& reds = At(level, {"CarAreas", "Reds"});
  ASSERT_EQ(Names(reds), (std::vector<std::string>{"Car_Red_1", "Car_Red_2", "Car_Red_3"}));
  const Json& third = reds["children"][2];
  EXPECT_EQ(third["template"], "templates/vehicles/Car_Red.json");
  // The start is given in level coordinates and written relative to Reds, which is at z 2, so the
  // first car is at local z 0. The third is two steps of 1.25 further back, at -2.5.
  EXPECT_EQ(third["transform"]["position"], Json::array({0, 0.25, -2.5}));
  EXPECT_FALSE(third["transform"].contains("rotation"));
}

TEST_F(LevelToolTest, HelpPrintsTheUsage) {
  out.str("");
  // Calls the tool directly because Tool would add the assets option; help must work without an
  // assets folder or a level.
  EXPECT_EQ(leveltool::RunLevelTool({"--help"}, out, err), 0);
  EXPECT_NE(out.str().find("usage: gw_leveltool"), std::string::npos);
}

struct BadCase {
  const char* name;
  std::vector<std::string> args;  // "LEVEL" stands for the fixture file
  const char* text;               // the fixture file's text
  // A part of the expected error text, enough to tell which refusal was made.
  const char* message;
};

// GoogleTest finds this by its name and argument type when it prints a parameter; without it the
// struct would show up as raw bytes.
void PrintTo(const BadCase& bad, std::ostream* out) {
  *out << bad.name;
}

class LevelToolRefusalTest : public LevelToolTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(LevelToolRefusalTest, RefusesWithAClearMessageAndLeavesTheFileAsItWas) {
  const BadCase& bad = GetParam();
  const fs::path file = Level(bad.text);
  std::vector<std::string> args;
  // The fixture file's path depends on the running test, so the table holds a placeholder that is
  // replaced here.
  for (const std::string& arg : bad.args) args.push_back(arg == "LEVEL" ? file.string() : arg);
  EXPECT_EQ(Tool(args), 1);
  EXPECT_NE(err.str().find(bad.message), std::string::npos) << err.str();
  // Holds for late refusals too, where the tool has already read the level and begun to work on
  // it.
  EXPECT_EQ(Read(file), bad.text);
}

// A valid level with a car area but no CarAreas group. The last case depends on that gap; for the
// bad-argument cases it is enough that the file itself gives no cause for refusal.
constexpr const char* kPlain = R"({"root": {"name": "Fixture", "children": [{"name": "Loose", "children": [
  {"name": "Reds", "components": [{"type": "CarAreaController"}]}]}]}})";

// GoogleTest accepts only letters, digits and underscores here and needs the names to differ. They
// also become part of the test's folder name.
std::string CaseName(const ::testing::TestParamInfo<BadCase>& param) {
  return param.param.name;
}

// In the malformed case column 19 is the closing brace that stands where the value of "name"
// should begin: the text before it, up to the space after the second colon, fills 18 columns.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelToolRefusalTest,
    ::testing::Values(
        BadCase{"NoLevelFile", {"tidy"}, kPlain, "a command and a level file are needed"},
        BadCase{"UnknownCommand", {"sweep", "LEVEL"}, kPlain, "unknown command \"sweep\""},
        BadCase{"MissingFile", {"tidy", "/nowhere/Level.json"}, kPlain, "no such level file"},
        BadCase{"OutsideTheAssets", {"tidy", "/etc/hostname"}, kPlain, "is not inside the assets folder"},
        BadCase{"MalformedJson",
                {"tidy", "LEVEL"},
                "{\"root\": {\"name\": }",
                "malformed JSON at line 1, column 19"},
        BadCase{"NotAContentFile", {"tidy", "LEVEL"}, "{\"objects\": []}", "not a level content file"},
        BadCase{"UnknownComponent",
                {"tidy", "LEVEL"},
                R"({"root": {"name": "F", "components": [{"type": "Nope"}]}})",
                "Nope"},
        BadCase{"ExtraArgument", {"tidy", "LEVEL", "more"}, kPlain, "tidy takes no argument"},
        BadCase{
            "BadHeight", {"flatten", "LEVEL", "high"}, kPlain, "the height must be a number, got \"high\""},
        BadCase{"BadElement", {"spawn", "LEVEL", "Tractor"}, kPlain, "element \"Tractor\" is none of RedCar"},
        BadCase{"BadCount",
                {"spawn", "LEVEL", "RedCar", "--count", "0"},
                kPlain,
                "--count must be a whole number"},
        BadCase{"BadDirection",
                {"spawn", "LEVEL", "RedCar", "--direction", "Up"},
                kPlain,
                "direction \"Up\" is none of Left, Right, Forward, Back"},
        BadCase{"NoSuchParent",
                {"spawn", "LEVEL", "RedCar", "--under", "Nope"},
                kPlain,
                "the level has no object \"Nope\""},
        // Without a "CarAreas" group the area goes to the scene root, which the file cannot hold.
        BadCase{"AreaLeavesTheLevel", {"group", "LEVEL"}, kPlain, "'Reds' was moved out of the level"}),
    CaseName);

}  // namespace
