// The coverage window's state as it closes: its addresses go to the
// core's target-information block, and the set-up file saves and reads
// back as it would without them.
#include <gtest/gtest.h>

#include <string>

#include "debugger/core/object/core.h"
#include "debugger/core/state/setup_record.h"
#include "debugger/core/tests/host_fixture.h"
#include "debugger/engine/errors.h"

namespace {

// Stores a closing coverage window's record in a set-up object and checks where its addresses land
// and that the saved file does not change. The test loads and saves once for a reference text,
// stores one record without a split and one with it, then saves again and compares. A second
// set-up object loads that file and must save the same text.
constexpr const char* kSetup =
    "[Debug Type]\nType=1\nVirtual CPU File=Wv513f3\nMonitor Load=0\n[Window]\nAssembly Address=H'000200\n";
constexpr int32_t kCoverage = 0x100B;

class CoverageWindowState : public fixture::HostFixture {
 protected:
  // The layout snapshot has to be held through Save and EndWrite and is released after them. The
  // file is read last, when the writing has ended.
  std::string save(CDebSetup& s, const std::string& path) {
    s.SnapshotLayout();
    EXPECT_EQ(s.Save(path.c_str()), 0);
    EXPECT_EQ(s.EndWrite(), 0);
    s.ReleaseLayout();
    return read_file(path);
  }
  void load(CDebSetup& s, const std::string& path) {
    ASSERT_EQ(s.Load(path.c_str()), 0);
    s.LoadAfterTarget();
  }
  DebTargetInfo& info() { return DebGetCore()->target_info(); }
};

TEST_F(CoverageWindowState, TheAddressesGoToTheTargetBlockAndTheSetupFileStaysAsItWas) {
  const std::string path = write_setup("coverage.sup", kSetup);
  CDebSetup s;
  load(s, path);
  // The reference is a saved text, not kSetup, so keys or formatting that a save adds do not count
  // as differences.
  const std::string before = save(s, path);
  ASSERT_NE(before.find("Assembly Address="), std::string::npos) << before;
  // The block is the core's and outlives this test's objects; it is reset so that the zero
  // expected for the second address means it was not stored.
  info() = DebTargetInfo{};

  WindowStateRecord single;
  single.address = {0x1234, 0, 0};
  single.address2 = {0x9999, 0, 0};
  s.StoreWindowState(kCoverage, "Coverage", single);
  EXPECT_EQ(info().coverage_address.address, 0x1234u);
  EXPECT_EQ(info().coverage_address2.address, 0u) << "the second address only with a split";
  WindowStateRecord split = single;
  split.flags = kWindowStateSplit;
  split.address = {0x2000, 0, 0};
  split.address2 = {0x5678, 0, 0};
  s.StoreWindowState(kCoverage, "Coverage", split);
  EXPECT_EQ(info().coverage_address.address, 0x2000u);
  EXPECT_EQ(info().coverage_address2.address, 0x5678u);
  EXPECT_EQ(s.display().assembly_address.address, 0x200u) << "no other window's state moves";

  EXPECT_EQ(save(s, path), before);
  CDebSetup t;
  load(t, path);
  EXPECT_EQ(save(t, path), before) << "read back and saved again, equal";
  EXPECT_EQ(err_count(), 0);
}

}  // namespace
