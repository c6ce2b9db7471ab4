/*
 * Checks how the folder for saved games is chosen and created. Resolve tries the override, then
 * GREENWAVE_DATA_DIR, XDG_DATA_HOME and HOME, and throws when none of them gives a folder. It
 * reads variables through a function passed in, so the tests supply a map in place of the process
 * environment. Prepare resolves and creates in one call, while CreateFolder does the second step
 * alone.
 */
#include "platform/save/SaveLocation.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "support/TempFolder.h"

namespace gw {
namespace {

using Variables = std::map<std::string, std::string>;

SaveLocation::Environment FakeEnvironment(Variables variables) {
  // The lambda owns the map, so it stays valid after this function returns. A name not in the map
  // gives nullopt, which keeps an unset variable distinct from one set to an empty string.
  return [variables = std::move(variables)](const char* name) -> std::optional<std::string> {
    auto found = variables.find(name);
    if (found == variables.end()) return std::nullopt;
    return found->second;
  };
}

struct ResolveCase {
  const char* name;
  std::optional<std::filesystem::path> overrideFolder;
  Variables variables;
  std::filesystem::path expected;
};

TEST(SaveLocationTest, ResolvesFirstSourceThatNamesAFolder) {
  const Variables all = {{"GREENWAVE_DATA_DIR", "/env/gw"}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}};
  // The override and GREENWAVE_DATA_DIR are used as given, while XDG_DATA_HOME gets greenwave
  // appended and HOME gets .local/share/greenwave.
  const ResolveCase cases[] = {
      {"override beats everything", "/cli/data", all, "/cli/data"},
      {"empty override is unset", "", all, "/env/gw"},
      {"GREENWAVE_DATA_DIR beats XDG", std::nullopt, all, "/env/gw"},
      {"XDG_DATA_HOME", std::nullopt, {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}}, "/xdg/greenwave"},
      {"empty variables are unset",
       std::nullopt,
       {{"GREENWAVE_DATA_DIR", ""}, {"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}},
       "/home/p/.local/share/greenwave"},
      {"relative XDG_DATA_HOME is ignored",
       std::nullopt,
       {{"XDG_DATA_HOME", "rel/xdg"}, {"HOME", "/home/p"}},
       "/home/p/.local/share/greenwave"},
      {"HOME fallback", std::nullopt, {{"HOME", "/home/p"}}, "/home/p/.local/share/greenwave"},
  };
  for (const ResolveCase& c : cases) {
    EXPECT_EQ(SaveLocation::Resolve(c.overrideFolder, FakeEnvironment(c.variables)), c.expected) << c.name;
  }
}

TEST(SaveLocationTest, NothingToResolveIsAnError) {
  EXPECT_THROW(SaveLocation::Resolve(std::nullopt, FakeEnvironment({})), std::runtime_error);
}

TEST(SaveLocationTest, PrepareCreatesNestedFolder) {
  const testing::TempFolder temp{"save-test"};
  // Neither a nor b exists yet, so three levels have to be created.
  const auto folder = SaveLocation::Prepare(
      std::nullopt, FakeEnvironment({{"XDG_DATA_HOME", (temp.path() / "a/b").string()}}));
  EXPECT_EQ(folder, temp.path() / "a/b/greenwave");
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_NO_THROW(SaveLocation::CreateFolder(folder)) << "an existing folder is fine";
}

TEST(SaveLocationTest, FolderThatCannotBeCreatedNamesThePath) {
  const testing::TempFolder temp{"save-test"};
  const auto file = temp.path() / "occupied";
  std::ofstream(file) << "x";
  // Two ways to fail: the path itself is a regular file, or its parent is. The error must name the
  // requested folder in both.
  for (const auto& folder : {file, file / "below"}) {
    try {
      SaveLocation::CreateFolder(folder);
      ADD_FAILURE() << "no error for " << folder;
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(folder.string()), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace gw
