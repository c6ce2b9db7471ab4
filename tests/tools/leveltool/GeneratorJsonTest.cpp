// Every file the content generator writes reads back into the same bytes: the level tool's writer lays
// documents out as the generator does.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "leveltool/GeneratorJson.h"
#include "platform/json/JsonText.h"

namespace {

std::string Read(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::stringstream text;
  text << stream.rdbuf();
  return text.str();
}

TEST(GeneratorJsonTest, EveryGeneratedLevelAndTemplateIsWrittenBackByteForByte) {
  int files = 0;
  // The folders tools/content/make_content.py writes (the environment and UI templates are hand-written).
  for (const char* folder : {"levels", "templates/vehicles", "templates/traffic", "templates/road"}) {
    for (const auto& item :
         std::filesystem::recursive_directory_iterator(std::filesystem::path(GW_ASSETS_DIR) / folder)) {
      if (item.path().extension() != ".json") continue;
      const std::string text = Read(item.path());
      nlohmann::ordered_json document;
      ASSERT_FALSE(gw::ParseJson(text, document)) << item.path();
      EXPECT_EQ(leveltool::DumpLikeGenerator(document) + "\n", text) << item.path();
      ++files;
    }
  }
  EXPECT_GT(files, 20) << "the shipped files were found";
}

TEST(GeneratorJsonTest, LongValuesOpenOneMemberPerLineAndShortOnesStayFlat) {
  nlohmann::ordered_json document = {
      {"name", "Road"}, {"size", {1, 0.5, 2}}, {"children", nlohmann::ordered_json::array()}};
  EXPECT_EQ(leveltool::DumpLikeGenerator(document),
            R"({"name": "Road", "size": [1, 0.5, 2], "children": []})");
  document["note"] = std::string(100, 'x');
  EXPECT_EQ(leveltool::DumpLikeGenerator(document),
            "{\n  \"name\": \"Road\",\n  \"size\": [1, 0.5, 2],\n  \"children\": [],\n  \"note\": \"" +
                std::string(100, 'x') + "\"\n}");
}

}  // namespace
