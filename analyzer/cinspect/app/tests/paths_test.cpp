/*
 * Checks the path helpers: splitting and joining names that may hold double-byte characters,
 * creating folders, reading write times and loading resource strings. The fixture switches the
 * process-wide name code to Shift-JIS, because the double-byte cases depend on it, and returns it
 * to ASCII after each test. Tests that touch the disk work in a folder of their own and remove it
 * at the end.
 */
#include "analyzer/cinspect/app/paths.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "common/ui/model/answers.h"
#include "common/ui/model/resources.h"
#include "platform/kanji.h"
#include "tests/scratch.h"

namespace cinspect {
namespace {

class PathsTest : public ::testing::Test {
 protected:
  void SetUp() override { plat::set_name_code(plat::kSjis); }
  void TearDown() override { plat::set_name_code(plat::kAscii); }
};

// A Shift-JIS character whose trail byte is '\'.
const std::string kSo = "\x83\x5C";

TEST_F(PathsTest, DoubleByteAwareParts) {
  struct Case {
    std::string path, ext, no_ext, folder, name;
  };
  // A dot counts only after the last separator, so a.b/c has no extension. The name .c has the
  // extension c, but removing it leaves .c, since nothing would remain. The folder part keeps its
  // separator.
  const Case cases[] = {
      {"a.b/c", "", "a.b/c", "a.b/", "c"},
      {"a.b\\c", "", "a.b\\c", "a.b\\", "c"},
      {"c.src", "src", "c", "", "c.src"},
      {"Makefile", "", "Makefile", "", "Makefile"},
      {kSo + ".c", "c", kSo, "", kSo + ".c"},
      {"/d/" + kSo, "", "/d/" + kSo, "/d/", kSo},
      {".c", "c", ".c", "", ".c"},
      {"x.c", "c", "x", "", "x.c"},
      {"/a/b.c", "c", "/a/b", "/a/", "b.c"},
      {"", "", "", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetExtensionMbcs(c.path), c.ext) << c.path;
    EXPECT_EQ(RemoveExtensionMbcs(c.path), c.no_ext) << c.path;
    EXPECT_EQ(GetFolderPartMbcs(c.path), c.folder) << c.path;
    EXPECT_EQ(GetFileNameMbcs(c.path), c.name) << c.path;
  }
  EXPECT_EQ(GetFolderOfPathMbcs("/a/dir.old"), "/a/");
  EXPECT_EQ(TrimTrailingBackslashMbcs("/a/"), "/a");
  EXPECT_EQ(TrimTrailingBackslashMbcs("C:\\"), "C:");
  // The root keeps its only separator; trimming it would leave an empty path.
  EXPECT_EQ(TrimTrailingBackslashMbcs("/"), "/");
  EXPECT_EQ(TrimTrailingBackslashMbcs("/d/" + kSo), "/d/" + kSo);
  EXPECT_EQ(GetFileNameMbcs("/a/b/"), "b");
  EXPECT_EQ(JoinPath("/out/", "x"), "/out/x");
  EXPECT_EQ(JoinPath("/out\\", "x"), "/out/x");
  EXPECT_EQ(JoinPath("", "x"), "x");
  EXPECT_EQ(JoinPath("/", "x"), "/x");
  // The whole path's dot and separator.
  EXPECT_EQ(GetFileExtension("/dir.old/file"), "old/file");
  EXPECT_EQ(GetFileExtension("/dir/file"), "");
  EXPECT_EQ(ExtractFileName("/a\\b.c"), "b.c");
  EXPECT_EQ(ExtractFileName(kSo + "x"), kSo + "x");
}

// True means that something was created: a folder that exists already gives false, with or without
// a trailing slash. So do an empty path, a single relative name and a path that leads through a
// plain file.
TEST_F(PathsTest, CreateFolderTreeMakesEveryMissingLevelOnce) {
  const auto dir = m513_test::unique_dir("cinspect_paths");
  const std::string deep = (dir / "a" / "b" / "c").string();
  EXPECT_TRUE(CreateFolderTree(deep));
  EXPECT_TRUE(FolderExists(deep));
  EXPECT_TRUE(FolderExists((dir / "a" / "b").string()));
  EXPECT_FALSE(CreateFolderTree(deep));
  EXPECT_FALSE(CreateFolderTree(deep + "/"));
  EXPECT_FALSE(CreateFolderTree(""));
  EXPECT_FALSE(CreateFolderTree("relative_single"));
  EXPECT_FALSE(FolderExists(""));
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // next check.
  std::ofstream((dir / "f").string()) << "x";
  EXPECT_FALSE(FolderExists((dir / "f").string()));
  EXPECT_FALSE(CreateFolderTree((dir / "f" / "g").string()));
  std::filesystem::remove_all(dir);
}

TEST_F(PathsTest, WriteTimeToTheNanosecond) {
  const auto dir = m513_test::unique_dir("cinspect_time");
  const std::string file = (dir / "x.c").string();
  std::ofstream(file) << "int x;";
  // Both times lie in second 1000 and differ only in nanoseconds, 100 against 900, so a comparison
  // by whole seconds would find them equal. The two elements are the access and the write time.
  const struct timespec times[2] = {{1000, 100}, {1000, 100}};
  ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
  FileTime before;
  ASSERT_TRUE(GetFileWriteTime(file, before));
  const struct timespec later[2] = {{1000, 900}, {1000, 900}};
  ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), later, 0), 0);
  FileTime after;
  ASSERT_TRUE(GetFileWriteTime(file, after));
  EXPECT_EQ(after.seconds, 1000);
  EXPECT_LT(before, after);
  EXPECT_FALSE(GetFileWriteTime((dir / "none.c").string(), after));
  std::filesystem::remove_all(dir);
}

TEST_F(PathsTest, LoadResourceStringOfAMissingIdSaysSo) {
  static const ui::StringEntry texts[] = {{991001, "here", nullptr}};
  ui::register_strings(texts);
  std::string s = "old";
  EXPECT_EQ(LoadResourceString(s, 991001), "here");
  ui::TestAnswers answers;
  answers.message(ui::kOk);
  // The failed load empties s, so a caller does not go on with the earlier text.
  EXPECT_FALSE(LoadResourceString(s, 991002));
  EXPECT_EQ(s, "");
  EXPECT_EQ(answers.messages(), (std::vector<std::string>{"Error Loading String"}));
}

}  // namespace
}  // namespace cinspect
