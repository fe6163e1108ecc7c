// How entries keep a path as given and resolve it on demand.
#include "ide/manager/model/item/file_entry.h"

#include <gtest/gtest.h>

#include "ide/manager/model/item/name_set.h"
#include "ide/manager/tests/manager_fixture.h"
#include "platform/child_environment.h"

namespace {

class FileEntryTest : public ManagerTest {};

TEST_F(FileEntryTest, FullAndRelativeFolders) {
  struct Case {
    const char* text;
    const char* base;
    const char* stored;
    const char* full;
    const char* relative;
  };
  const Case cases[] = {
      {"  Debug\\OBJ", "/home/u/proj/", "Debug\\OBJ/", "/home/u/proj/Debug/OBJ/", "Debug\\OBJ/"},
      {"Debug\\OBJ\\", "/home/u/proj/", "Debug\\OBJ\\", "/home/u/proj/Debug/OBJ/", "Debug\\OBJ\\"},
      {"../lib", "/home/u/proj/", "../lib/", "/home/u/lib/", "../lib/"},
      {"/srv/elsewhere/", "/home/u/proj/", "/srv/elsewhere/", "/srv/elsewhere/", "../../../srv/elsewhere/"},
      {"/home/u/proj/src", "/home/u/proj/", "/home/u/proj/src/", "/home/u/proj/src/", "src/"},
      {"Debug/OBJ", "", "Debug/OBJ/", "Debug/OBJ/", "Debug/OBJ/"},
      {"C:\\work\\", "/home/u/proj/", "C:\\work\\", "/home/u/proj/C:/work/", "C:\\work\\"},
      // 0x95 0x5C is one double-byte character, not a folder and a separator.
      {"\x95\x5C", "/home/u/proj/", "\x95\x5C/", "/home/u/proj/\x95\x5C/", "\x95\x5C/"},
      {"", "/home/u/proj/", "", "/home/u/proj/", ""},
  };
  for (const Case& c : cases) {
    ManFileEntry e(c.text, c.base, 0, nullptr);
    EXPECT_EQ(e.GetFolderText(), c.stored) << c.text;
    EXPECT_EQ(e.GetFullFolder(), c.full) << c.text;
    EXPECT_EQ(e.GetRelativeFolder(0), c.relative) << c.text;
  }
}

TEST_F(FileEntryTest, MacroFolderIsExpandedAnewAndPlainFolderIsCached) {
  ASSERT_TRUE(plat::set_child_variable("M513_ENTRY_ROOT", "/one"));
  ManFileEntry macro("%(ENV[M513_ENTRY_ROOT])/inc", "/home/u/proj/", 1, nullptr);
  EXPECT_EQ(macro.GetFullFolder(), "/one/inc/");
  EXPECT_EQ(macro.GetCacheState(), ManFileEntry::kCacheMacros);
  ASSERT_TRUE(plat::set_child_variable("M513_ENTRY_ROOT", "/two"));
  EXPECT_EQ(macro.GetFullFolder(), "/two/inc/");
  EXPECT_EQ(macro.GetFolderText(), "%(ENV[M513_ENTRY_ROOT])/inc/");

  ManFileEntry plain("src", "/home/u/proj/", 1, nullptr);
  EXPECT_EQ(plain.GetCacheState(), ManFileEntry::kCacheUnknown);
  EXPECT_EQ(plain.GetFullFolder(), "/home/u/proj/src/");
  EXPECT_EQ(plain.GetCacheState(), ManFileEntry::kCachePlain);
  plain.SetBaseFolder("/home/v/");
  EXPECT_EQ(plain.GetFullFolder(), "/home/v/src/");
  plain.SetFolder("lib");
  EXPECT_EQ(plain.GetCacheState(), ManFileEntry::kCacheUnknown);
  EXPECT_EQ(plain.GetFullFolder(), "/home/v/lib/");
}

// A folder taken as written is resolved once, and again after anything it
// is resolved from changes.
TEST_F(FileEntryTest, FolderTakenAsWrittenIsResolvedAgainAfterAChange) {
  ASSERT_TRUE(plat::set_child_variable("M513_ENTRY_ROOT", "/one"));
  ManFileEntry e("%(ENV[M513_ENTRY_ROOT])/inc", "/home/u/proj/", 0, nullptr);
  EXPECT_EQ(e.GetFullFolder(), "/home/u/proj/%(ENV[M513_ENTRY_ROOT])/inc/");
  EXPECT_EQ(e.GetFullFolder(), "/home/u/proj/%(ENV[M513_ENTRY_ROOT])/inc/");
  e.SetExpandFlag(1);
  EXPECT_EQ(e.GetFullFolder(), "/one/inc/");
  e.SetExpandFlag(0);
  e.SetFolder("src");
  EXPECT_EQ(e.GetFullFolder(), "/home/u/proj/src/");
  e.SetBaseFolder("/home/v/");
  EXPECT_EQ(e.GetFullFolder(), "/home/v/src/");
  ManFileEntry copy = e;
  copy.SetBaseFolder("/w/");
  EXPECT_EQ(copy.GetFullFolder(), "/w/src/");
  EXPECT_EQ(e.GetFullFolder(), "/home/v/src/");
}

TEST_F(FileEntryTest, PairSplitsAndKeepsTheStoredText) {
  ManFileEntryPair p("/home/u/proj/src/main.c", "/home/u/proj/", 0, nullptr);
  EXPECT_EQ(p.GetFolderText(), "/home/u/proj/src/");
  EXPECT_EQ(p.GetFileName(), "main.c");
  EXPECT_EQ(p.GetStoredPath(), "/home/u/proj/src/main.c");
  EXPECT_EQ(p.GetRelativePath(0), "src/main.c");

  ManFileEntryPair w("src\\sub\\x.c", "/home/u/proj/", 0, nullptr);
  EXPECT_EQ(w.GetStoredPath(), "src\\sub\\x.c");
  EXPECT_EQ(w.GetFullPath(), "/home/u/proj/src/sub/x.c");
  w.SetPath("b.c");
  EXPECT_EQ(w.GetFolderText(), "");
  EXPECT_EQ(w.GetFullPath(), "/home/u/proj/b.c");

  // A path of the system's limit and one byte more are kept, never cut.
  const std::string longname(PATH_MAX + 1, 'n');
  ManFileEntryPair l(longname, "/home/", 0, nullptr);
  EXPECT_EQ(l.GetFileName(), longname);
}

TEST_F(FileEntryTest, CanEnterOnlyAnExistingSearchableFolder) {
  mkdir("in");
  write("file", "x");
  EXPECT_EQ(ManFileEntry("in", dir, 0, nullptr).CanEnterFolder(), 1);
  EXPECT_EQ(ManFileEntry("file", dir, 0, nullptr).CanEnterFolder(), 0);
  EXPECT_EQ(ManFileEntry("none", dir, 0, nullptr).CanEnterFolder(), 0);
}

TEST(NameSets, PathsDifferingInCaseAreTwoNames) {
  ManNameSet set;
  set.Add("/p/Main.C");
  set.Add("");
  EXPECT_EQ(set.Contains("/p/Main.C"), 1);
  EXPECT_EQ(set.Contains("/p/main.c"), 0);
  EXPECT_EQ(set.Contains(""), 0);

  ManPtrMapPair pairs;
  int a = 0, b = 0;
  pairs.AddName(&a, "/p/Main.C");
  pairs.AddName(&a, "/p/main.c");
  pairs.AddName(&a, "/p/main.c");
  pairs.AddName(&b, "/p/x.c");
  EXPECT_EQ(pairs.lists().at(&a), (std::vector<std::string>{"/p/Main.C", "/p/main.c"}));
  pairs.RemoveKey(&a);
  EXPECT_EQ(pairs.Contains(&a, "/p/main.c"), 0);
  EXPECT_EQ(pairs.Contains(&b, "/p/x.c"), 1);
  pairs.AddName(&a, "/p/main.c");
  EXPECT_EQ(pairs.Contains(&a, "/p/main.c"), 1);
}

TEST(NameSets, BucketsStayInsideTheIndexForLongNames) {
  EXPECT_EQ(ManHashName("abc", 1009), 1003u);
  EXPECT_EQ(ManHashName("ABC", 1009), 1003u);
  for (size_t n : {1u, 7u, 64u, 4096u}) {
    const std::string name(n, '\xFF');
    EXPECT_LT(ManHashName(name, 1009), 1009u);
    EXPECT_LT(ManHashName(std::string(n, 'z'), 1009), 1009u);
  }
  EXPECT_EQ(ManHashName("abc", 0), 0u);
}

}  // namespace
