/*
 * Feeds broken data files to the scene, asset and scene list loaders and checks that each is
 * refused with a message that leads to the fault. A case lists its files, the loader, the target
 * and the pieces of text the message must hold; the fixture writes the files to a folder of its
 * own, and one shared test body loads the target and looks for leftovers. The cases come in two
 * tables, one for faults of structure and content and one for numbers out of range. Adding a case
 * means adding a row, since nothing in the test body depends on a particular one.
 */
#include <gmock/gmock.h>

#include <sys/stat.h>

#include <fstream>

#include "DataTestSupport.h"
#include "platform/data/SceneList.h"
#include "support/TempFolder.h"

namespace gw::testing {
namespace {

// Picks the loader in LoadTarget, and with it how the target is read.
enum class Load { Scene, Asset, SceneList };

// A file text that stands for a FIFO made under the file's name instead of a file.
constexpr const char* kFifo = "<fifo>";

// One row of the tables below. The members are filled by position, so their order has to match the
// rows.
struct BadFileCase {
  // Ends up in the test's name, so it has to be unique in its table and made of letters and
  // digits.
  std::string name;
  // Pairs of a path below the assets root and the text to write there. An empty list is a case
  // too: it tests a scene whose file does not exist.
  std::vector<std::pair<std::string, std::string>> files;
  Load load;
  std::string target;  // a scene name, or a path
  // Each piece has to appear somewhere in the message; their order is not checked. A row uses
  // several pieces when the text between them varies, such as the full path in "cannot be read
  // from ".
  std::vector<std::string> expected;
};

// GoogleTest prints the parameter of a failing test with this; without it the output would be a
// dump of the object's bytes.
std::ostream& operator<<(std::ostream& out, const BadFileCase& c) {
  return out << c.name;
}

// Every case is refused with a message naming the file, the place and what was expected, and leaves no
// object, prototype or data asset behind.
class BadDataFileTest : public DataFileTest, public ::testing::WithParamInterface<BadFileCase> {
 protected:
  // Runs before the test body, so the files are in place when LoadTarget is called. GetParam can
  // already be used here, because GoogleTest sets the parameter before it builds the fixture.
  BadDataFileTest() : DataFileTest(UniquePath("data-files")) {
    for (const auto& [path, text] : GetParam().files) {
      const std::filesystem::path file = assets.root() / path;
      // The paths have folders such as scenes or templates in front, and neither ofstream nor
      // mkfifo creates a missing folder.
      std::filesystem::create_directories(file.parent_path());
      // text is a std::string, so this compares characters and not pointers. Opening a FIFO for
      // reading normally waits until someone writes to it, so a loader that did not look at the
      // kind of file first would hang here instead of failing.
      if (text == kFifo) {
        ::mkfifo(file.c_str(), 0644);
      } else {
        // The temporary stream is closed at the end of the statement, so the whole text is on disk
        // before anything loads it.
        std::ofstream(file) << text;
      }
    }
  }
  // The base class and its assets member are destroyed after this body, so the root path is still
  // valid here.
  ~BadDataFileTest() override { std::filesystem::remove_all(assets.root()); }

  // Only the scene loader takes the bare scene name; the other two take a path from the assets
  // root. The result is ignored, because a load that returns at all is already a failure.
  void LoadTarget() {
    const BadFileCase& c = GetParam();
    switch (c.load) {
      case Load::Scene:
        assets.LoadScene(c.target, scene());
        break;
      case Load::Asset:
        assets.LoadAsset(c.target);
        break;
      case Load::SceneList:
        LoadSceneList(assets, c.target);
        break;
    }
  }
};

// The exception is caught by hand because its message has to be read. FAIL leaves the function, so
// the leftover checks run only after a refusal, and an exception of another type is not caught
// here and fails the test.
TEST_P(BadDataFileTest, IsRefusedWithALocatedMessageAndNothingHalfLoaded) {
  try {
    LoadTarget();
    FAIL() << "loaded without complaint";
  } catch (const DataFileError& e) {
    for (const std::string& part : GetParam().expected) EXPECT_THAT(e.what(), ::testing::HasSubstr(part));
  }
  // A scene is refused as a whole: objects listed before the faulty one must be gone as well. In
  // UnknownObjectField the first object is fine and the second has the bad field, yet the scene
  // must end with no root object.
  EXPECT_EQ(scene().rootCount(), 0);
  EXPECT_TRUE(journal.empty());
  // Goes through every file of the case, including those with nothing wrong in them. In
  // ProblemInsideAReferencedAsset the fault is in data/b.json, but data/a.json, which refers to
  // it, must not stay loaded either.
  for (const auto& [path, text] : GetParam().files) EXPECT_FALSE(assets.IsLoaded(path)) << path;
}

// The path is fixed, which is why the scene cases load the target S: the loader turns that name
// into scenes/S.json.
std::pair<std::string, std::string> SceneFile(std::string text) {
  return {"scenes/S.json", std::move(text)};
}

// One object with one component of `type` whose fields are `fields`.
std::pair<std::string, std::string> OneComponent(const std::string& type, const std::string& fields) {
  // The fields text is pasted in as it stands, so a case can hold wrong types or a number such as
  // 1e999 that could not be built as a value first. With one object and one component, a fault in
  // a field is found below /objects/0/components/0/fields.
  return SceneFile(R"({"objects": [{"name": "a", "components": [{"type": ")" + type + R"(", "fields": )" +
                   fields + "}]}]}");
}

// A valid template whose component has the id wheel, for the cases where only the scene's override
// is wrong. It has to be defined above kCases, because the rows copy it and objects at namespace
// scope in one file are initialised in the order they are defined.
const std::pair<std::string, std::string> kCarTemplate = {
    "templates/t.json",
    R"({"root": {"name": "Car", "children": [{"name": "Body", "components": [{"type": "gw::testing::Wheel", "id": "wheel"}]}]}})"};

// Places are written as paths from the top of the file with indexes from 0, so /objects/1/colour
// is a field of the second object. When one file brings in another, the message goes through each
// in turn: the scene and the place that names the template, then the template and the place inside
// it. A cycle is reported as the chain of files that closes it. Ids of objects and components
// share one namespace within a file, so an object and a component may not both be x, and a
// reference must fit the field's type as well as exist.
const BadFileCase kCases[] = {
    {"MalformedJson",
     {SceneFile("{\n  \"objects\": [\n    {\"name\": }\n  ]\n}")},
     Load::Scene,
     "S",
     {"scenes/S.json: malformed JSON at line 3, column"}},
    {"ObjectsNotAnArray",
     {SceneFile(R"({"objects": {"name": "a"}})")},
     Load::Scene,
     "S",
     {"scenes/S.json: at /objects: expected an array, got object"}},
    {"UnknownObjectField",
     {SceneFile(R"({"objects": [{"name": "a"}, {"name": "b", "colour": "red"}]})")},
     Load::Scene,
     "S",
     {"scenes/S.json: at /objects/1/colour: unknown field 'colour'"}},
    {"UnknownComponentType",
     {SceneFile(R"({"objects": [{"name": "a", "components": [{"type": "Wheeel"}]}]})")},
     Load::Scene,
     "S",
     {"scenes/S.json: at /objects/0/components/0/type: expected a registered component type, got "
      "\"Wheeel\""}},
    {"TransformAsComponent",
     {SceneFile(R"({"objects": [{"name": "a", "components": [{"type": "gw::Transform"}]}]})")},
     Load::Scene,
     "S",
     {"at /objects/0/components/0/type: expected a component other than the transform"}},
    {"EnabledOnAPlainComponent",
     {SceneFile(R"({"objects": [{"components": [{"type": "gw::testing::Wheel", "enabled": false}]}]})")},
     Load::Scene,
     "S",
     {"at /objects/0/components/0/enabled: expected no \"enabled\" flag, gw::testing::Wheel is not a "
      "behaviour"}},
    {"UnknownComponentField",
     {OneComponent("gw::testing::Wheel", R"({"radius": 1, "spokes": 5})")},
     Load::Scene,
     "S",
     {"scenes/S.json: at /objects/0/components/0/fields/spokes: unknown field 'spokes'"}},
    {"WrongFieldType",
     {OneComponent("Signal", R"({"delay": "soon"})")},
     Load::Scene,
     "S",
     {"scenes/S.json: at /objects/0/components/0/fields/delay: expected a number, got string"}},
    {"UnknownEnumName",
     {OneComponent("Signal", R"({"phase": "Blue"})")},
     Load::Scene,
     "S",
     {"at /objects/0/components/0/fields/phase: expected one of \"Red\" \"Amber\" \"Green\", got \"Blue\""}},
    {"UnknownLayer",
     {SceneFile(R"({"objects": [{"name": "a", "layer": "Sky"}]})")},
     Load::Scene,
     "S",
     {"at /objects/0/layer: expected a layer index from 0 to 31 or a layer name, got unknown layer \"Sky\""}},
    {"DanglingReference",
     {OneComponent("Signal", R"({"next": {"ref": "ghost"}})")},
     Load::Scene,
     "S",
     {"scenes/S.json: at /objects/0/components/0/fields/next: dangling reference", "\"ghost\""}},
    {"ReferenceToSomethingOfAnotherType",
     {SceneFile(
         R"({"objects": [{"id": "plain"}, {"components": [{"type": "Signal", "fields": {"next": {"ref": "plain"}}}]}]})")},
     Load::Scene,
     "S",
     {"at /objects/1/components/0/fields/next: expected something that fits gw::Ref<gw::testing::Signal>",
      "\"plain\""}},
    {"UnknownReferenceForm",
     {OneComponent("Signal", R"({"next": {"link": "x"}})")},
     Load::Scene,
     "S",
     {"at /objects/0/components/0/fields/next: expected a reference {\"ref\": id}"}},
    {"DuplicateLocalId",
     {SceneFile(R"({"objects": [{"id": "x"}, {"components": [{"type": "Signal", "id": "x"}]}]})")},
     Load::Scene,
     "S",
     {"scenes/S.json: at /objects/1/components/0/id: duplicate local id \"x\", first given at "
      "/objects/0/id"}},
    {"MissingTemplateFile",
     {SceneFile(R"({"objects": [{"name": "a"}, {"template": "templates/nope.json"}]})")},
     Load::Scene,
     "S",
     {"scenes/S.json: at /objects/1/template: templates/nope.json: file not found"}},
    {"TemplatePathOutsideTheAssets",
     {SceneFile(R"({"objects": [{"template": "../t.json"}]})")},
     Load::Scene,
     "S",
     {"at /objects/0/template: expected a file path inside the assets folder, got \"../t.json\""}},
    {"MissingAssetFile",
     {OneComponent("Signal", R"({"level": {"asset": "data/nope.json"}})")},
     Load::Scene,
     "S",
     {"scenes/S.json: at /objects/0/components/0/fields/level: data/nope.json: file not found"}},
    {"TemplatePlacingItself",
     {SceneFile(R"({"objects": [{"template": "templates/a.json"}]})"),
      {"templates/a.json", R"({"root": {"template": "templates/a.json"}})"}},
     Load::Scene,
     "S",
     {"scenes/S.json: at /objects/0/template: templates/a.json: at /root/template: cyclic template "
      "placement: "
      "templates/a.json -> templates/a.json"}},
    {"TemplateCycleThroughAnother",
     {SceneFile(R"({"objects": [{"template": "templates/a.json"}]})"),
      {"templates/a.json", R"({"root": {"name": "A", "children": [{"template": "templates/b.json"}]}})"},
      {"templates/b.json", R"({"root": {"name": "B", "children": [{"template": "templates/a.json"}]}})"}},
     Load::Scene,
     "S",
     {"templates/b.json: at /root/children/0/template: cyclic template placement: "
      "templates/a.json -> templates/b.json -> templates/a.json"}},
    {"ProblemInsideAPlacedTemplate",
     {SceneFile(R"({"objects": [{"template": "templates/t.json"}]})"),
      {"templates/t.json",
       R"({"root": {"components": [{"type": "gw::testing::Wheel", "fields": {"radius": true}}]}})"}},
     Load::Scene,
     "S",
     {"scenes/S.json: at /objects/0/template: templates/t.json: at /root/components/0/fields/radius: "
      "expected a number, got boolean"}},
    {"OverrideOfNoSuchPart",
     {SceneFile(R"({"objects": [{"template": "templates/t.json", "fields": {"tyre": {"radius": 1}}}]})"),
      kCarTemplate},
     Load::Scene,
     "S",
     {"scenes/S.json: at /objects/0/fields/tyre: expected the id of a component in templates/t.json"}},
    {"OverrideOfAnUnknownField",
     {SceneFile(R"({"objects": [{"template": "templates/t.json", "fields": {"wheel": {"spokes": 1}}}]})"),
      kCarTemplate},
     Load::Scene,
     "S",
     {"scenes/S.json: at /objects/0/fields/wheel/spokes: unknown field 'spokes'"}},
    {"ProblemInsideAReferencedAsset",
     {OneComponent("Signal", R"({"level": {"asset": "data/a.json"}})"),
      {"data/a.json", R"({"type": "LevelTable", "fields": {"next": {"asset": "data/b.json"}}})"},
      {"data/b.json", R"({"type": "LevelTable", "fields": {"title": 7}})"}},
     Load::Scene,
     "S",
     {"scenes/S.json: at /objects/0/components/0/fields/level: data/a.json: at /fields/next: data/b.json: at "
      "/fields/title: expected a string, got number"}},
    {"MissingSceneFile", {}, Load::Scene, "Nowhere", {"scenes/Nowhere.json: file not found"}},
    {"SceneFileThatIsAFifo",
     {{"scenes/S.json", kFifo}},
     Load::Scene,
     "S",
     {"scenes/S.json: cannot be read from ", ": it is a FIFO, not a regular file"}},
    {"TemplateThatIsAFifo",
     {SceneFile(R"({"objects": [{"template": "templates/t.json"}]})"), {"templates/t.json", kFifo}},
     Load::Scene,
     "S",
     {"scenes/S.json: at /objects/0/template: templates/t.json: cannot be read from ", "it is a FIFO"}},
    {"UnknownDataAssetType",
     {{"data/a.json", R"({"type": "LevelTabel", "fields": {}})"}},
     Load::Asset,
     "data/a.json",
     {"data/a.json: at /type: expected a registered data asset type, got \"LevelTabel\""}},
    {"WrongDataAssetFieldType",
     {{"data/a.json", R"({"type": "LevelTable", "fields": {"moves": [1, "two"]}})"}},
     Load::Asset,
     "data/a.json",
     {"data/a.json: at /fields/moves/1: expected an integer, got string"}},
    {"SceneListEntryNotAName",
     {{"scenes/scenes.json", R"({"scenes": ["Boot", 3]})"}},
     Load::SceneList,
     "scenes/scenes.json",
     {"scenes/scenes.json: at /scenes/1: expected a string, got number"}},
    {"SceneListNamesASceneTwice",
     {{"scenes/scenes.json", R"({"scenes": ["Boot", "Play", "Boot"]})"}},
     Load::SceneList,
     "scenes/scenes.json",
     {"scenes/scenes.json: at /scenes/2: expected each scene once, got \"Boot\" again"}},
};

// The first param is GoogleTest's wrapper and the second the BadFileCase in it, whose name becomes
// the suffix of the test name.
INSTANTIATE_TEST_SUITE_P(Cases, BadDataFileTest, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return param.param.name; });

// Numbers out of range, in the file's text (no double holds them) or for the field that reads them.
const BadFileCase kNumberCases[] = {
    {"NumberNoDoubleHoldsInAField",
     {OneComponent("Signal", R"({"delay": 1e999})")},
     Load::Scene,
     "S",
     {"scenes/S.json: at /objects/0/components/0/fields/delay: expected a number within the range of a "
      "double, got 1e999 (line 1, column"}},
    {"NumberNoDoubleHoldsOnALaterLine",
     {SceneFile(
         "{\"objects\": [\n  {\"name\": \"a\"},\n  {\"transform\": {\"position\": [0, -1e999, 0]}}\n]}")},
     Load::Scene,
     "S",
     {"scenes/S.json: at /objects/1/transform/position/1: expected a number within the range of a double, "
      "got -1e999 (line 3, column 34)"}},
    {"NumberNoDoubleHoldsAsALayer",
     {SceneFile(R"({"objects": [{"name": "a", "layer": 1e999}]})")},
     Load::Scene,
     "S",
     {"scenes/S.json: at /objects/0/layer: expected a number within the range of a double, got 1e999"}},
    {"NumberNoDoubleHoldsInADataAsset",
     {{"data/a.json", R"({"type": "LevelTable", "fields": {"moves": [1, 2, 1e999]}})"}},
     Load::Asset,
     "data/a.json",
     {"data/a.json: at /fields/moves/2: expected a number within the range of a double, got 1e999"}},
    {"NumberNoDoubleHoldsInAPlacedTemplate",
     {SceneFile(R"({"objects": [{"template": "templates/t.json"}]})"),
      {"templates/t.json",
       R"({"root": {"components": [{"type": "gw::testing::Wheel", "fields": {"radius": 1e999}}]}})"}},
     Load::Scene,
     "S",
     {"scenes/S.json: at /objects/0/template: templates/t.json: at /root/components/0/fields/radius: "
      "expected "
      "a number within the range of a double, got 1e999"}},
    {"IntFieldGivenAHugeNumber",
     {{"data/a.json", R"({"type": "LevelTable", "fields": {"moves": [1e20]}})"}},
     Load::Asset,
     "data/a.json",
     {"data/a.json: at /fields/moves/0: expected an integer, got 1e+20"}},
    {"IntFieldGivenAFraction",
     {OneComponent("Spawner", R"({"count": 3.5})")},
     Load::Scene,
     "S",
     {"scenes/S.json: at /objects/0/components/0/fields/count: expected an integer, got 3.5"}},
    {"IntFieldPastThe32BitRange",
     {OneComponent("Spawner", R"({"count": 18446744073709551615})")},
     Load::Scene,
     "S",
     {"scenes/S.json: at /objects/0/components/0/fields/count: expected an integer in the 32-bit range, got "
      "18446744073709551615"}},
    {"FloatFieldPastTheFloatRange",
     {OneComponent("Signal", R"({"delay": 1e300})")},
     Load::Scene,
     "S",
     {"scenes/S.json: at /objects/0/components/0/fields/delay: expected a number in the range of a float, "
      "got "
      "1e+300"}},
    {"LayerGivenAFraction",
     {SceneFile(R"({"objects": [{"name": "a", "layer": 3.5}]})")},
     Load::Scene,
     "S",
     {"scenes/S.json: at /objects/0/layer: expected a layer index from 0 to 31 or a layer name, got 3.5"}},
    {"LayerPastTheUnsignedRange",
     {SceneFile(R"({"objects": [{"name": "a", "layer": 18446744073709551615}]})")},
     Load::Scene,
     "S",
     {"scenes/S.json: at /objects/0/layer: expected a layer index from 0 to 31 or a layer name, got "
      "18446744073709551615"}},
};

INSTANTIATE_TEST_SUITE_P(Numbers, BadDataFileTest, ::testing::ValuesIn(kNumberCases),
                         [](const auto& param) { return param.param.name; });

}  // namespace
}  // namespace gw::testing
