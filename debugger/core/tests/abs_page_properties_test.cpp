// The load-module page's property request for a function (the symbol
// sheet with the texts of the declaration printer) and for a module whose
// source file is found nowhere.
#include <gtest/gtest.h>

#include <string>

#include "debugger/core/object/core.h"
#include "debugger/core/pages/abs_tree_page.h"
#include "debugger/core/tests/exec_fixture.h"
#include "debugger/engine/errors.h"

namespace {

const char kSimulator[] =
    "[Debug Type]\r\nType=1\r\nVirtual CPU File=Wv513f3.dll\r\nMonitor Load=0\r\n[Target]\r\nAutoLoad=Enable\r\n";

// Start loads the program a test names and unfolds its root. Properties then selects a node, sends
// the page's property request and hands back the sheet the host was asked to show. The tests
// compare that sheet's page number and texts, and no real dialog is involved.
class AbsPageProperties : public fixture::ExecFixture {
 protected:
  void Start(const char* program) {
    ide_->target_file = std::string(M513_CORE_PROGRAMS) + "/" + program;
    ASSERT_EQ(DebGetCore()->StartSession(0, write_setup("props.sup", kSimulator).c_str()), 0) << box_texts();
    err_clear();
    const PageEvent built{kPageNewModule};
    page().OnPageEvent(&built);
    page().Expand(0);
  }
  CAbsTreePage& page() { return DebGetCore()->page_list().abs_page(); }
  // Looks at direct children only and compares the item's name, not the displayed text. The result
  // is -1 when none matches.
  int child_named(int n, const std::string& name) {
    for (int c : page().node(n).children)
      if (page().node(c).item.name == name) return c;
    return -1;
  }
  // The sheet the request asked for, or none (an empty name).
  ide::DialogRequest Properties(int node) {
    // The request carries no node: the page answers for its selection, so the node is selected
    // first.
    page().Select(node);
    // Sheets asked for earlier are dropped, so that the list afterwards tells whether this one
    // request led to a sheet.
    host_.dialog_requests.clear();
    PageRequest r{kPageProperties, nullptr};
    const int shown = page().OnPageRequest(&r);
    EXPECT_EQ(shown, host_.dialog_requests.empty() ? 0 : 1);
    // This holds only because Start clears what the session start left in the error list.
    EXPECT_EQ(err_count(), 0) << "nothing is left pending";
    return host_.dialog_requests.empty() ? ide::DialogRequest{} : host_.dialog_requests.back();
  }
};

TEST_F(AbsPageProperties, AFunctionShowsItsScopeStorageAndLocation) {
  Start("page.abs");
  const int a = child_named(0, "page_a.c");
  page().Expand(a);
  const int add_one = child_named(a, "add_one");
  ASSERT_GE(add_one, 0);
  const ide::DialogRequest sheet = Properties(add_one);
  EXPECT_EQ(sheet.name, kPropertySheetName);
  EXPECT_EQ(sheet.page, 2);
  // The page's four fields: name, scope, storage class and, as the
  // address, the location.
  ASSERT_EQ(sheet.texts.size(), 4u);
  EXPECT_EQ(sheet.texts[0], "add_one");
  EXPECT_EQ(sheet.texts[1], "\\") << "a global function's scope is the root";
  EXPECT_EQ(sheet.texts[2], "global");
  char address[16];
  // The address is padded to at least six upper-case hex digits, so 0x1234 is looked for as
  // 001234. It is searched for within the text because the location may hold more than the digits.
  std::snprintf(address, sizeof address, "%06X", page().node(add_one).item.start.address);
  EXPECT_NE(sheet.texts[3].find(address), std::string::npos) << sheet.texts[3];

  // A symbol neither the module nor the program knows shows nothing.
  AbsTreeItem gone = page().node(add_one).item;
  // The copy keeps add_one's addresses and module, so this shows that an address alone brings up
  // no sheet when the symbol is unknown.
  gone.name = gone.symbol = "_no_such_function";
  EXPECT_EQ(Properties(page().AddChild(a, gone, false)).name, "");
}

TEST_F(AbsPageProperties, TheVariableTableDescribesAGlobalVariable) {
  Start("page.abs");
  CDebVarTable::SymbolTexts t;
  // The module is named without its .c here, unlike the tree's node name.
  ASSERT_EQ(DebGetCore()->var_table().DescribeSymbol("page_a", "counter", t), 1);
  EXPECT_EQ(t.scope, "\\");
  // The blank before the name makes sure that some type text stands in front of it.
  EXPECT_TRUE(t.type.ends_with(" counter")) << t.type;
  EXPECT_EQ(t.storage, "global");
  EXPECT_TRUE(t.location.starts_with("H'")) << t.location;
  // An empty symbol name gives 0 and leaves no error behind.
  EXPECT_EQ(DebGetCore()->var_table().DescribeSymbol("page_a", "", t), 0);
  EXPECT_EQ(err_count(), 0);
}

TEST_F(AbsPageProperties, AModuleFoundNowhereShowsThePathItWasBuiltFrom) {
  Start("page_moved.abs");
  const int moved = child_named(0, "page_moved.c");
  ASSERT_GE(moved, 0);
  const ide::DialogRequest sheet = Properties(moved);
  // A module's sheet is page 6 with the path as its one text, where a function gets page 2 with
  // four texts.
  EXPECT_EQ(sheet.page, 6);
  ASSERT_EQ(sheet.texts.size(), 1u);
  // Only the tail is compared, as the directories before it depend on where the program was built.
  EXPECT_TRUE(sheet.texts[0].ends_with("/moved/page_moved.c")) << sheet.texts[0];

  AbsTreeItem unknown;
  unknown.kind = kAbsModuleC;
  unknown.name = "never_built.c";
  EXPECT_EQ(Properties(page().AddChild(0, unknown, false)).name, "") << "no file and no recorded path";
}

}  // namespace
