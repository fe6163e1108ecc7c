#include "targets/montools/monload/recent_files.h"

#include <gtest/gtest.h>

#include "platform/tests/test_dir.h"

namespace {

using Paths = std::vector<std::string>;

TEST(RecentFiles, KeepsTheFourNewestOnceEachAndSavesNoStaleEntry) {
  plat_test::TestDir dir;
  plat::RegistryStore store("Software\\Kelvora\\Meridax\\monload", dir.file("m.reg"));
  monload::RecentFileList list(store);
  for (const char* p : {"/a", "/b", "/c", "/A", "/d", "/b"}) list.add(p);
  EXPECT_EQ(list.paths(), (Paths{"/b", "/d", "/A", "/c"}));  // "/a" dropped; case counts
  list.save();
  list.remove(1);
  list.remove(9);
  list.save();
  plat::RegistryStore again("Software\\Kelvora\\Meridax\\monload", dir.file("m.reg"));
  monload::RecentFileList read(again);
  read.load();
  EXPECT_EQ(read.paths(), (Paths{"/b", "/A", "/c"}));
  EXPECT_FALSE(again.get_string("Recent File List", "File4"));
}

TEST(RecentFiles, AGapEndsTheSavedList) {
  plat_test::TestDir dir;
  plat::RegistryStore store("Software\\Kelvora\\Meridax\\monload", dir.file("m.reg"));
  store.set_string("Recent File List", "File1", "/x");
  store.set_string("Recent File List", "File3", "/z");
  monload::RecentFileList list(store);
  list.load();
  EXPECT_EQ(list.paths(), Paths{"/x"});
}

}  // namespace
