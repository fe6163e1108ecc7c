/*
 * Registers the control in a registry store backed by a temporary file, reads the entries back,
 * then removes them. A second case expects an error code when the store's path cannot be written.
 */
#include "ide/editor/control/registration.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace uxo {
namespace {

TEST(Registration, WritesTheClassesAndTakesThemAway) {
  // mkdtemp overwrites the six X characters in place, so this must be a writable array.
  char dir[] = "/tmp/uxoregXXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  const std::string file = std::string(dir) + "/classes.reg";
  {
    plat::RegistryStore store(kClassRoot, file);
    EXPECT_FALSE(FindRegistration(store, kControlProgId));
    EXPECT_EQ(RegisterControl(store, "/opt/m513/bin/UxoEd3.so"), kSOk);
  }
  // The scope above has destroyed the writing store, so these reads use a fresh one on the same
  // file.
  plat::RegistryStore store(kClassRoot, file);
  EXPECT_EQ(store.get_string(std::string(kControlProgId) + "\\CLSID", ""), kControlClassId);
  const std::string c = std::string("CLSID\\") + kControlClassId;
  EXPECT_EQ(store.get_string(c + "\\InprocServer32", ""), "/opt/m513/bin/UxoEd3.so");
  EXPECT_EQ(store.get_string(c + "\\ProgID", ""), kControlProgId);
  EXPECT_EQ(store.get_string(c, ""), "UxoEd3 Control");
  EXPECT_EQ(store.get_string(std::string("CLSID\\") + kPageClassId, ""), "UxoEd3 Property Page");
  const auto r = FindRegistration(store, kControlProgId);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->class_id, kControlClassId);
  EXPECT_FALSE(FindRegistration(store, "UxoEd2.Other.1"));
  EXPECT_EQ(UnregisterControl(store), kSOk);
  EXPECT_FALSE(store.has_key(kControlProgId));
  EXPECT_FALSE(store.has_key(c));
  EXPECT_FALSE(FindRegistration(store, kControlProgId));
  unlink(file.c_str());
  // rmdir removes only an empty directory, so both files go first.
  unlink((file + ".lock").c_str());
  rmdir(dir);
}

TEST(Registration, AStoreThatCannotBeWrittenFailsTheClass) {
  // Even root cannot create folders under /proc.
  plat::RegistryStore store(kClassRoot, "/proc/no/such/folder/classes.reg");
  EXPECT_EQ(RegisterControl(store, "/x/UxoEd3.so"), kSelfRegClass);
}

}  // namespace
}  // namespace uxo
