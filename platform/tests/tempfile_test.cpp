/*
 * Checks where temporary files go, how unique ones are made and how a finished file takes its
 * final name. The folder tests set TMP and TMPDIR for the whole process, so they share a fixture
 * that puts both back. The file tests work inside a TestDir and look at the disk after each call,
 * for a refused call must leave both source and target as they were.
 */
#include "platform/tempfile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>
#include <optional>
#include <set>

#include "platform/textfile.h"
#include "test_dir.h"
#include "tests/unprivileged.h"

namespace {

class TempEnv : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* n : {"TMP", "TMPDIR"})
      if (const char* v = getenv(n)) saved_[n] = v;
  }
  void TearDown() override {
    for (const char* n : {"TMP", "TMPDIR"}) {
      // A variable missing from the map was unset before the test and is unset again, which
      // differs from one saved as an empty string.
      if (saved_.count(n)) {
        setenv(n, saved_[n].c_str(), 1);
      } else {
        unsetenv(n);
      }
    }
  }
  std::map<std::string, std::string> saved_;
};

TEST_F(TempEnv, TempDirPrefersTmpThenTmpdir) {
  struct Case {
    const char* tmp;
    const char* tmpdir;
    const char* want;
  };
  // An empty variable counts as unset. A '/' is added only where the value does not already end in
  // a separator, and a final backslash counts as one.
  const Case cases[] = {
      {"/t1", "/t2", "/t1/"},
      {"/t1/", nullptr, "/t1/"},
      {"C:\\t\\", nullptr, "C:\\t\\"},
      {nullptr, "/t2", "/t2/"},
      {"", "/t2", "/t2/"},
      {nullptr, nullptr, "/tmp/"},
      {"", "", "/tmp/"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.want);
    // Each case sets or unsets both variables, so nothing carries over from the case before.
    if (c.tmp) setenv("TMP", c.tmp, 1); else unsetenv("TMP");
    if (c.tmpdir) setenv("TMPDIR", c.tmpdir, 1); else unsetenv("TMPDIR");
    EXPECT_EQ(plat::temp_dir(), c.want);
  }
}

// The system's temporary folder is one the user can make a file in: a
// TMPDIR that names no folder, or one the user may not write (root's own
// of mode 0755, as a test run as root hands a program that drops to
// another user), gives way to /tmp.
TEST_F(TempEnv, SystemTempDirIsAFolderTheUserMayWrite) {
  // Permission bits do not hold root back, and the closed and unsearchable cases below rest on
  // them.
  if (m513_test::ran_unprivileged()) return;
  plat_test::TestDir t;
  ASSERT_EQ(::mkdir(t.file("open").c_str(), 0700), 0);
  ASSERT_EQ(::mkdir(t.file("closed").c_str(), 0555), 0);
  // Mode 0666 grants writing but not search, and making a file in a folder needs both.
  ASSERT_EQ(::mkdir(t.file("unsearchable").c_str(), 0666), 0);
  t.write("file", "x");
  struct Case {
    std::string tmpdir;
    std::string want;
  };
  const Case cases[] = {
      {t.file("open"), t.file("open")},
      {t.file("closed"), "/tmp"},
      {t.file("unsearchable"), "/tmp"},
      {t.file("missing"), "/tmp"},
      {t.file("file"), "/tmp"},
      {"", "/tmp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tmpdir);
    ::setenv("TMPDIR", c.tmpdir.c_str(), 1);
    // Unlike temp_dir, the result carries no final '/'.
    EXPECT_EQ(plat::system_temp_dir(), c.want);
  }
  ::unsetenv("TMPDIR");
  EXPECT_EQ(plat::system_temp_dir(), "/tmp");
}

TEST(TempFile, UniqueNamesArePrefixPlusSixCharacters) {
  plat_test::TestDir t;
  const std::string prefix = t.file("pu");
  std::set<std::string> names;
  for (int i = 0; i < 100; ++i) {
    auto name = plat::make_unique_file(prefix);
    ASSERT_TRUE(name);
    EXPECT_EQ(name->size(), prefix.size() + 6);
    EXPECT_EQ(name->compare(0, prefix.size(), prefix), 0);
    // The file is already made when the name is returned, which keeps a later call from getting
    // the same name.
    EXPECT_TRUE(plat_test::exists(*name));
    names.insert(*name);
  }
  EXPECT_EQ(names.size(), 100u);
  // With no folder to make the file in, the call gives no name.
  EXPECT_EQ(plat::make_unique_file(t.file("missing/pu")), std::nullopt);
}

TEST(TempFile, AUniqueNameCanEndInASuffix) {
  plat_test::TestDir t;
  const std::string prefix = t.file("ANA");
  auto a = plat::make_unique_file(prefix, ".tmp"), b = plat::make_unique_file(prefix, ".tmp");
  ASSERT_TRUE(a && b);
  EXPECT_NE(*a, *b);
  // Six unique characters and the four of ".tmp" follow the prefix.
  EXPECT_EQ(a->size(), prefix.size() + 6 + 4);
  EXPECT_EQ(a->substr(a->size() - 4), ".tmp");
  EXPECT_TRUE(plat_test::exists(*a));
}

// The steps build on each other: "target" holds "new" after the first replacement and is the
// source of the later renames, and "tmp2" must outlive each refused replacement to serve the next.
TEST(TempFile, ReplaceAndRenameWithoutReplacing) {
  plat_test::TestDir t;
  std::string text;
  t.write("target", "old");
  t.write("tmp", "new");
  ASSERT_TRUE(plat::replace_file(t.file("tmp"), t.file("target")));
  ASSERT_TRUE(plat::read_text_file(t.file("target"), text));
  EXPECT_EQ(text, "new");
  EXPECT_FALSE(plat_test::exists(t.file("tmp")));

  struct stat st {};
  ASSERT_EQ(::stat(t.file("target").c_str(), &st), 0);
  // umask can be read only by setting it, so the second call puts the old mask back. With a mask
  // of 022 the mode expected below is 0644.
  mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask) << "an output is not left readable by its owner only";

  t.write("tmp2", "x");
  EXPECT_FALSE(plat::replace_file(t.file("tmp2"), t.file("nodir/target")));
  EXPECT_TRUE(plat_test::exists(t.file("tmp2")));

  // A target that is no regular file keeps its place.
  ASSERT_EQ(::mkfifo(t.file("fifo").c_str(), 0600), 0);
  ASSERT_EQ(::mkdir(t.file("folder").c_str(), 0700), 0);
  for (const char* name : {"fifo", "folder"}) {
    EXPECT_FALSE(plat::replace_file(t.file("tmp2"), t.file(name))) << name;
    EXPECT_TRUE(plat_test::exists(t.file("tmp2"))) << name;
    // lstat looks at the name itself and would not follow a link put in its place.
    ASSERT_EQ(::lstat(t.file(name).c_str(), &st), 0) << name;
    EXPECT_FALSE(S_ISREG(st.st_mode)) << name << " was replaced";
  }

  t.write("backup", "b");
  // An existing "backup" makes the rename fail with both files kept; the free name "backup2" then
  // lets the same source through.
  EXPECT_FALSE(plat::rename_no_replace(t.file("target"), t.file("backup")));
  ASSERT_TRUE(plat::read_text_file(t.file("backup"), text));
  EXPECT_EQ(text, "b");
  EXPECT_TRUE(plat_test::exists(t.file("target")));
  ASSERT_TRUE(plat::rename_no_replace(t.file("target"), t.file("backup2")));
  EXPECT_FALSE(plat_test::exists(t.file("target")));
  ASSERT_TRUE(plat::read_text_file(t.file("backup2"), text));
  EXPECT_EQ(text, "new");
  EXPECT_FALSE(plat::rename_no_replace(t.file("missing"), t.file("other")));
}

}  // namespace
