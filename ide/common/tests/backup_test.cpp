/*
 * Tests the backup copies against real files in a test folder and a registry store kept in that
 * same folder. Create copies a file and records the copy under a key, Read and Check look at the
 * record and the copy, Recover moves the copy back over the file, Remove drops both, and Next
 * walks the records. The refusals are checked by errno value.
 */
#include "ide/common/backup/backup_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

#include "platform/registry_store.h"
#include "platform/tests/test_dir.h"
#include "tests/unprivileged.h"

namespace {

constexpr const char* kRoot = "Software\\Kelvora\\Meridax\\Meridax513";

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The temporary stream closes at the end of the statement, so the text is in the file before the
// next call reads it.
void write_file(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Gives the permission bits without the file type, or 0 when the file cannot be examined.
mode_t mode_of(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

class Backups : public ::testing::Test {
 protected:
  plat_test::TestDir dir;
  // Members are built in the order declared: the store needs the folder's path and the backups
  // need the store.
  plat::RegistryStore store{kRoot, dir.file("registry")};
  cmn::BackupFiles backups{store};
};

TEST_F(Backups, AReadOnlyFileGetsAWritableCopyBesideIt) {
  const std::string file = dir.file("main.c");
  // The explicit length of 8 keeps the zero byte in the text, so a copy that stopped at a zero
  // would differ.
  write_file(file, std::string("int x;\0\n", 8));
  ::chmod(file.c_str(), 0444);
  ASSERT_EQ(backups.Create("EDIT1", file), 0);
  cmn::BackupRecord r;
  ASSERT_TRUE(backups.Read("EDIT1", r));
  EXPECT_EQ(r.file, file);
  // A find from the end limited to position 0 tests for a prefix.
  EXPECT_EQ(r.backup.rfind(dir.path() + "_wb", 0), 0u) << r.backup;
  EXPECT_EQ(r.backup.substr(r.backup.size() - 4), ".tmp");
  EXPECT_EQ(read_file(r.backup), read_file(file));
  EXPECT_EQ(mode_of(r.backup), 0644u);
  EXPECT_TRUE(backups.Check("EDIT1"));
}

TEST_F(Backups, ASecondBackupUnderOneKeyRecordsTheNewCopy) {
  const std::string file = dir.file("a.c");
  write_file(file, "first");
  ASSERT_EQ(backups.Create("K", file), 0);
  cmn::BackupRecord old;
  backups.Read("K", old);
  write_file(file, "second");
  ASSERT_EQ(backups.Create("K", file), 0);
  cmn::BackupRecord now;
  backups.Read("K", now);
  EXPECT_NE(now.backup, old.backup);
  EXPECT_EQ(read_file(now.backup), "second");
  EXPECT_EQ(read_file(old.backup), "first") << "the old copy is left";
  EXPECT_EQ(backups.Remove("K"), 0);
  EXPECT_FALSE(backups.Check("K"));
  EXPECT_NE(::access(now.backup.c_str(), F_OK), 0);
}

TEST_F(Backups, RecoveryPutsTheCopyInTheFilesPlaceInOneMove) {
  const std::string file = dir.file("b.c");
  write_file(file, "saved");
  ASSERT_EQ(backups.Create("A", file), 0);
  write_file(file, "half written");
  ASSERT_EQ(backups.Recover("A"), 0);
  EXPECT_EQ(read_file(file), "saved");
  EXPECT_FALSE(backups.Check("A"));

  ASSERT_EQ(backups.Create("B", file), 0);
  ::unlink(file.c_str());
  ASSERT_EQ(backups.Recover("B"), 0) << "a deleted file comes back";
  EXPECT_EQ(read_file(file), "saved");

  // A move that fails leaves the file as it was, and the record.
  ASSERT_EQ(backups.Create("C", file), 0);
  cmn::BackupRecord r;
  backups.Read("C", r);
  ::unlink(r.backup.c_str());
  write_file(file, "current");
  // With the copy gone there is nothing to move, so the error is ENOENT and the file keeps its
  // current text.
  EXPECT_EQ(backups.Recover("C"), ENOENT);
  EXPECT_EQ(read_file(file), "current");
  cmn::BackupRecord listed;
  EXPECT_TRUE(backups.Read("C", listed)) << "a vanished copy is still listed";
  EXPECT_FALSE(backups.Check("C")) << "and reported absent";
}

// A folder the user cannot write to: its errno, no record.
TEST_F(Backups, RefusedBackupsWriteNoRecord) {
  // Mode bits do not stop root, so the EACCES below can be expected of an ordinary user alone.
  if (m513_test::ran_unprivileged()) return;
  const std::string sub = dir.file("ro");
  ::mkdir(sub.c_str(), 0755);
  const std::string file = sub + "/c.c";
  write_file(file, "x");
  ::chmod(sub.c_str(), 0555);
  EXPECT_EQ(backups.Create("RO", file), EACCES);
  ::chmod(sub.c_str(), 0755);
  // A backslash separates registry keys, so it is refused within one. The file named here does not
  // exist either, and EINVAL rather than ENOENT shows that the key is judged first.
  EXPECT_EQ(backups.Create("a\\b", dir.file("x")), EINVAL);
  EXPECT_EQ(backups.Create("M", dir.file("missing.c")), ENOENT);
  EXPECT_TRUE(store.subkeys("Common\\BackupFiles").empty());
}

// The walk ends at the first record that is not whole.
TEST_F(Backups, TheEnumerationStopsAtTheFirstIncompleteRecord) {
  const std::string file = dir.file("d.c");
  write_file(file, "d");
  ASSERT_EQ(backups.Create("1", file), 0);
  // Record 2 gets its original file but no backup, so the walk stops there and the whole record 3
  // is not reached.
  store.set_string("Common\\BackupFiles\\2", "orgfile", file);
  ASSERT_EQ(backups.Create("3", file), 0);
  int index = 0;
  cmn::BackupRecord r;
  std::vector<std::string> keys;
  while (backups.Next(index, r)) keys.push_back(r.key);
  EXPECT_EQ(keys, std::vector<std::string>{"1"});
}

}  // namespace
