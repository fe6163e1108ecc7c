// The variable windows over a compiled program stopped in a function:
// the local and watch windows open a local's array, structure and
// pointer and read each element and member from its own storage, and the
// symbol window opens the function on its locals and a structure on its
// members.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "debugger/core/object/state_guard.h"
#include "debugger/engine/breaks/breaks_by_number.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/eval/expr_entry.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/windows/main/local/local_doc.h"
#include "debugger/windows/main/symbol/symbol_doc.h"
#include "debugger/windows/main/tests/windows_fixture.h"
#include "debugger/windows/main/watch/watch_doc.h"

namespace {

// Runs a compiled program to a breakpoint inside a function and checks what the local, watch and
// symbol windows show of its variables. Set-up loads the program, stops it and clears the errors.
// Each test then opens one kind of window, expands items in its tree and compares the labels under
// them. An item is expanded before its children are looked up, and the error count must still be
// zero at the end.
class StoppedProgram : public fixture::WindowsFixture {
 protected:
  void SetUp() override {
    WindowsFixture::SetUp();
    ASSERT_EQ(core_->var_table().LoadProgram((std::string(M513_MODULE_PROGRAMS) + "/locals.abs").c_str(), 2), 0)
        << box_texts();
    CDebStateGuard guard;
    uint32_t at = 0;
    ASSERT_EQ(expr_to_uint("locals.c$26", &at, 0), 0);
    const deb_addr a{at, 0, 0};
    ASSERT_EQ(brk_set_at(&a), 0);
    ASSERT_EQ(exec_start(kRunGo, 0, 0, 0), 0);
    // The start only sets the program going; the polls carry it on until it stops. The limit keeps
    // a program that misses the breakpoint from hanging the test.
    for (int i = 0; exec_is_running() && i < 100000; ++i) exec_poll();
    // Leaves the count at zero, so the check that ends each test speaks only for what the window
    // did.
    err_clear();
  }
  // Null means either that the window did not open or that the document found is not a Doc, which
  // the dynamic_cast tells.
  template <typename Doc>
  Doc* open(int32_t kind) {
    if (DebKindHolder(kind)->OpenWindow({}, nullptr) != 1) return nullptr;
    return dynamic_cast<Doc*>(DebKindHolder(kind)->FindDocument(nullptr));
  }
  // Matches the start of the label, because the local and watch windows put the value after the
  // name: "local" finds the array whatever follows. The first match wins, so a short name may need
  // more text, as "i = " does. A null item gives null.
  static TreeItem* child(TreeItem* item, const std::string& label_start) {
    for (TreeItem* c = item ? item->first_child : nullptr; c; c = c->next)
      if (c->label.rfind(label_start, 0) == 0) return c;
    return nullptr;
  }
  // Lists one level only, in the tree's order. A null or unopened item without children gives an
  // empty list.
  static std::vector<std::string> labels(TreeItem* item) {
    std::vector<std::string> out;
    for (TreeItem* c = item ? item->first_child : nullptr; c; c = c->next) out.push_back(c->label);
    return out;
  }
};

TEST_F(StoppedProgram, TheLocalWindowOpensALocalsArrayStructureAndPointer) {
  CLclDoc* doc = open<CLclDoc>(kLocalKind);
  ASSERT_NE(doc, nullptr);
  // Follow comes before the root is read; the root is then the scope that has the function's
  // locals as its children.
  doc->tree().Follow();
  TreeItem* scope = doc->store().root();
  ASSERT_NE(scope, nullptr);
  EXPECT_EQ(child(scope, "i = ")->label, "i = H'0004");

  TreeItem* local = child(scope, "local");
  ASSERT_NE(local, nullptr);
  ASSERT_TRUE(doc->store().Expand(local));
  EXPECT_EQ(labels(local), (std::vector<std::string>{"[D'0] = H'0003", "[D'1] = H'0004", "[D'2] = H'0005",
                                                      "[D'3] = H'0006"}));
  TreeItem* p = child(scope, "p");
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(doc->store().Expand(p));
  EXPECT_EQ(labels(p), (std::vector<std::string>{"x = H'0003", "y = H'0006"}));

  TreeItem* to = child(scope, "to");
  ASSERT_NE(to, nullptr);
  // A pointer to a structure opens on the members it points at.
  ASSERT_TRUE(doc->store().Expand(to));
  EXPECT_EQ(labels(to), (std::vector<std::string>{"x = H'0003", "y = H'0006"}));
  // A member reached through a pointer gets an expression of its own, with the pointer's path in
  // parentheses before the arrow. The backslashes are doubled only for C++.
  EXPECT_EQ(doc->tree().BuildExpression(to->first_child), "(\\work\\to)->x");
  EXPECT_EQ(err_count(), 0);
}

TEST_F(StoppedProgram, AWatchWindowOpensAGlobalStructureAndAnInnerDimension) {
  CWchDoc* doc = open<CWchDoc>(kWatchKinds[0]);
  ASSERT_NE(doc, nullptr);
  // The order matters: origin is added first and becomes the root, and grid is read below as its
  // next sibling.
  for (const char* name : {"origin", "grid"}) {
    DebWindowRequest add;
    add.kind = kRequestWatchAdd;
    add.text = name;
    ASSERT_EQ(doc->Control(add), 1) << name;
  }
  TreeItem* origin = doc->store().root();
  ASSERT_TRUE(doc->store().Expand(origin));
  EXPECT_EQ(labels(origin), (std::vector<std::string>{"x = H'0003", "y = H'0006"}));
  TreeItem* grid = origin->next;
  ASSERT_TRUE(doc->store().Expand(grid));
  // Opening the outer array gives rows, and a row opens again on its three elements, so the second
  // index is tested apart from the first.
  TreeItem* row = child(grid, "[D'1]");
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(doc->store().Expand(row));
  EXPECT_EQ(labels(row), (std::vector<std::string>{"[D'0] = H'0000", "[D'1] = H'0000", "[D'2] = H'0006"}));
  EXPECT_EQ(err_count(), 0);
}

TEST_F(StoppedProgram, TheSymbolWindowOpensTheFunctionOnItsLocalsAndAStructureOnItsMembers) {
  CSymDoc* doc = open<CSymDoc>(kSymbolKind);
  ASSERT_NE(doc, nullptr);
  TreeItem* root = doc->store().root();
  ASSERT_TRUE(doc->store().Expand(root));
  TreeItem* module = child(root, "locals");
  ASSERT_NE(module, nullptr);
  ASSERT_TRUE(doc->store().Expand(module));
  TreeItem* work = child(module, "work");
  ASSERT_NE(work, nullptr);
  ASSERT_TRUE(doc->store().Expand(work));
  // These labels are bare names with no values, unlike those in the local window.
  EXPECT_EQ(labels(work), (std::vector<std::string>{"i", "local", "n", "p", "to"}));
  // Every local is a plain variable's image; the structure and the
  // pointer to one open, the array of plain values does not.
  struct Case {
    const char* name;
    int image;
    bool opens;
  };
  for (const Case& c : {Case{"i", 7, false}, Case{"local", 7, false}, Case{"p", 7, true}, Case{"to", 7, true}}) {
    TreeItem* item = child(work, c.name);
    ASSERT_NE(item, nullptr) << c.name;
    EXPECT_EQ(item->image, c.image) << c.name;
    // The button is checked without expanding the item, so it must be known from the type alone: p
    // and to have members to show, i and local do not.
    EXPECT_EQ(item->shows_button(), c.opens) << c.name;
  }
  TreeItem* p = child(work, "p");
  ASSERT_TRUE(doc->store().Expand(p));
  EXPECT_EQ(labels(p), (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(err_count(), 0);
}

}  // namespace
