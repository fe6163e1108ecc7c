// The variable trees' reads on the session's target: bracketed by the
// target's watch-read mode when the set-up's MBuf is 0, and nothing
// changed, no message left, on a target that does not offer the mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "debugger/core/bindings/binding.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/bases/trees/session_host.h"
#include "debugger/windows/main/tests/fake_var_source.h"
#include "targets/iface/catalogue.h"

namespace {

// One log shared by the bound functions and the tree's reads, so a test can compare their order
// relative to each other. It outlives each test, so bind() has to empty it.
std::vector<std::string>& calls() {
  static std::vector<std::string> c;
  return c;
}
int32_t set_watch() {
  calls().push_back("set");
  return 0;
}
int32_t clear_watch() {
  calls().push_back("clear");
  return 0;
}
// A target that has the exports but refuses them with its message.
int32_t refuse() {
  calls().push_back("refused");
  return err_push(0x401);
}

// Logs each value read before handing it to the fake source, which still supplies the value.
class ReadingSource : public FakeVarSource {
 public:
  int FormatValue(int handle, uint32_t cls, std::string& out, int radix, int read, const int* first, const int* last,
                  int raw[2]) override {
    calls().push_back("read");
    return FakeVarSource::FormatValue(handle, cls, out, radix, read, first, last, raw);
  }
};

struct Trees {
  ReadingSource table;
  TreeStore store;
  // Declared after the store and the table because it is built over both, and so it is destroyed
  // before them.
  VarTree tree{store, 0, table, 1, 0};
  Trees() {
    tree.host() = DebSessionVarTreeHost();
    FakeVar s;
    s.cls = kClassStruct, s.members = {"x", "y"}, s.value = "{...}";
    table.vars["s"] = s;
    table.vars["s.x"] = table.vars["s.y"] = table.vars["i"] = FakeVar{};
    // Two top-level items, s and i: with s still closed, a full refresh logs two reads.
    tree.AddVariable("s", nullptr, 0, 0, nullptr);
    tree.AddVariable("i", nullptr, 0, 0, nullptr);
  }
};

class WatchRead : public ::testing::Test {
 protected:
  // Answers the two watch-read exports by their index and null for every other position. Emptying
  // the log last drops the reads made while the trees were built, so tests create Trees before
  // calling this.
  void bind(int32_t (*on)(), int32_t (*off)()) {
    WvdiWrapBind([on, off](size_t position) -> void* {
      if (position == wvdi::export_index("WvdiMemSetWatchInf")) return reinterpret_cast<void*>(on);
      if (position == wvdi::export_index("WvdiMemClearWatchInf")) return reinterpret_cast<void*>(off);
      return nullptr;
    });
    calls().clear();
  }
  // The binding and the message list outlast the fixture, so both are reset for the next test.
  void TearDown() override {
    WvdiWrapUnbind();
    err_clear();
  }
};

using Calls = std::vector<std::string>;

TEST_F(WatchRead, EveryRefreshIsBracketedByTheTargetsWatchReadMode) {
  Trees t;
  bind(set_watch, clear_watch);
  t.tree.RefreshAllItems();
  EXPECT_EQ(calls(), (Calls{"set", "read", "read", "clear"}));
  calls().clear();
  t.tree.RefreshMonitoredItems();
  EXPECT_EQ(calls(), (Calls{"set", "read", "read", "clear"}));
  // Opening the structure reads its members inside one bracket.
  calls().clear();
  // The root is s, the first variable added.
  TreeItem* s = t.store.root();
  ASSERT_TRUE(t.store.Expand(s));
  ASSERT_EQ(calls().front(), "set");
  EXPECT_EQ(calls().back(), "clear");
  // With set first and clear last, a single set shows that the members share one bracket; the
  // number of reads is left open.
  EXPECT_EQ(std::count(calls().begin(), calls().end(), "set"), 1);
  EXPECT_EQ(err_count(), 0);
}

TEST_F(WatchRead, WithMBufSetNoModeIsAsked) {
  Trees t;
  bind(set_watch, clear_watch);
  t.tree.host().settings = [] {
    VarTreeSettings s;
    s.mbuf = 1;
    return s;
  };
  t.tree.RefreshAllItems();
  EXPECT_EQ(calls(), (Calls{"read", "read"}));
}

TEST_F(WatchRead, ATargetWithoutTheModeReadsAsBeforeAndLeavesNoMessage) {
  Trees t;
  bind(nullptr, nullptr);
  t.tree.RefreshAllItems();
  EXPECT_EQ(calls(), (Calls{"read", "read"}));
  // Binding again empties the log. The clear is still called after a refused set, hence two
  // refusals around the reads, and neither message may remain.
  bind(refuse, refuse);
  t.tree.RefreshAllItems();
  EXPECT_EQ(calls(), (Calls{"refused", "read", "read", "refused"}));
  EXPECT_EQ(err_count(), 0);
}

}  // namespace
