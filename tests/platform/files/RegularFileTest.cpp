/*
 * Checks which kinds of file system entry are read as a file and what is reported for the rest.
 * RegularFileProblem and ReadRegularFile must agree on the problem, and text stays empty whenever
 * there is one.
 */
#include "platform/files/RegularFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/TempFolder.h"

namespace gw {
namespace {

// Each kind of thing that can stand under a file's name; only a regular file (or a link to one) is read.
TEST(RegularFileTest, OnlyRegularFilesAreReadAndEveryOtherKindIsNamed) {
  const testing::TempFolder temp{"regular-file"};
  const auto text = temp.Write("level.json", "{\"cars\": 3}");
  std::filesystem::create_symlink(text, temp.path() / "link.json");
  // Opening a FIFO for reading normally blocks until a writer appears, so a reader that did not
  // check the kind could hang here.
  ASSERT_EQ(::mkfifo((temp.path() / "fifo.json").c_str(), 0644), 0);
  std::filesystem::create_directory(temp.path() / "folder.json");
  struct Case {
    const char* name;
    std::optional<std::string> problem;
    bool missing;
  };
  const Case cases[] = {
      {"level.json", std::nullopt, false},
      {"link.json", std::nullopt, false},
      {"fifo.json", "it is a FIFO, not a regular file", false},
      {"folder.json", "it is a folder, not a regular file", false},
      {"missing.json", "it does not exist", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path file = temp.path() / c.name;
    EXPECT_EQ(RegularFileProblem(file), c.problem);
    const FileText read = ReadRegularFile(file);
    EXPECT_EQ(read.problem, c.problem);
    EXPECT_EQ(read.missing, c.missing);
    EXPECT_EQ(read.text, c.problem ? "" : "{\"cars\": 3}");
  }
}

TEST(RegularFileTest, AFileLargerThanOneReadComesBackWhole) {
  const testing::TempFolder temp{"regular-file"};
  std::string big(200 * 1024, 'x');
  // A different last byte shows that the true end of the 204800 bytes arrived.
  big.back() = 'y';
  EXPECT_EQ(ReadRegularFile(temp.Write("big.json", big)).text, big);
}

}  // namespace
}  // namespace gw
