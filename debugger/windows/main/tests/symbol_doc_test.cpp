// The symbol window in a session on a compiled program: a symbol's
// definition shown in a source window, its storage shown in the memory
// window or kept as a memory bookmark.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "debugger/core/menu/edit_menu.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/bases/trees/session_host.h"
#include "debugger/windows/bases/trees/tree_doc_commands.h"
#include "debugger/windows/main/memory/memory_doc.h"
#include "debugger/windows/main/symbol/symbol_doc.h"
#include "debugger/windows/main/tests/windows_fixture.h"

namespace {

// Opens the symbol window on a compiled program and follows a selected symbol to the other windows
// and dialogs. The tests find an item in the tree, select it and run a command on the document,
// which works on the current selection. Results are read from the memory window, the framed
// documents and the dialog requests the host records. Set-up clears the errors after loading, so a
// later count of zero covers the test's own steps.
class SymbolDocTest : public fixture::WindowsFixture {
 protected:
  void SetUp() override {
    WindowsFixture::SetUp();
    ASSERT_EQ(core_->var_table().LoadProgram((std::string(M513_MODULE_PROGRAMS) + "/values.abs").c_str(), 2), 0);
    err_clear();
    ASSERT_EQ(DebKindHolder(kSymbolKind)->OpenWindow({}, nullptr), 1);
    doc_ = static_cast<CSymDoc*>(DebKindHolder(kSymbolKind)->FindDocument(nullptr));
    ASSERT_NE(doc_, nullptr);
  }
  // The item of that label in the modules, each opened on the way.
  TreeItem* find(const std::string& label) {
    // Looks two levels down only, at the items directly under each node of the root. The nodes
    // after the match stay closed, and a label found nowhere gives null.
    TreeItem* root = doc_->store().root();
    doc_->store().Expand(root);
    for (TreeItem* node = root ? root->first_child : nullptr; node; node = node->next) {
      doc_->store().Expand(node);
      // A function's label goes on with a parenthesis, so "fill" matches "fill" or "fill(" and
      // what follows, but not a longer name such as "fill2".
      for (TreeItem* item = node->first_child; item; item = item->next)
        if (item->label == label || item->label.rfind(label + "(", 0) == 0) return item;
    }
    return nullptr;
  }
  // The labels under an item, opened.
  std::vector<std::string> opened(TreeItem* item) {
    // Expanding comes first, because the children are read from the tree as it stands. The item
    // must not be null here, while child accepts null.
    doc_->store().Expand(item);
    std::vector<std::string> labels;
    for (TreeItem* c = item->first_child; c; c = c->next) labels.push_back(c->label);
    return labels;
  }
  static TreeItem* child(TreeItem* item, const std::string& label) {
    for (TreeItem* c = item ? item->first_child : nullptr; c; c = c->next)
      if (c->label == label) return c;
    return nullptr;
  }
  // The window selects one item: the caret.
  void select(TreeItem* item) { doc_->store().SelectItem(item, TreeAction::kByMouse); }
  CSymDoc* doc_ = nullptr;
};

TEST_F(SymbolDocTest, AVariablesStorageGoesToTheMemoryWindowAndItsBookmarks) {
  TreeItem* count = find("count");
  ASSERT_NE(count, nullptr);
  select(count);
  std::string path;
  // The selection's own text is kept as the path, to be compared with the symbol the bookmark
  // dialog is given.
  doc_->tree().GetSelectionText(path);
  EXPECT_TRUE(doc_->IsCommandEnabled(kCmdMemoryJump));
  EXPECT_EQ(doc_->OnCommand(kCmdMemoryJump), 1);
  auto* memory = static_cast<CMemDoc*>(DebKindHolder(kMemoryKind)->FindDocument(nullptr));
  ASSERT_NE(memory, nullptr) << "the memory window opens at the variable";
  // The first address the memory window shows is taken as the variable's, and the bookmark's range
  // is checked against it.
  const uint32_t at = memory->GetViewAt(-1)->top();
  EXPECT_NE(at, 0u);

  // The add-bookmark dialog, preset with the variable's range and the
  // path as the bookmark's symbol.
  host_.dialog_requests.clear();
  EXPECT_EQ(doc_->OnCommand(kCmdMemoryBookmark), 1);
  ASSERT_EQ(host_.dialog_requests.size(), 1u);
  const ide::DialogRequest& add = host_.dialog_requests[0];
  EXPECT_EQ(add.name, kBookmarkAddDialog);
  ASSERT_EQ(add.texts.size(), 2u);
  EXPECT_EQ(add.texts[1], path);
  ASSERT_EQ(add.values.size(), 4u);
  EXPECT_EQ(add.values[0], kBookmarkGivesRange | kBookmarkGivesSymbol);
  EXPECT_EQ(add.values[1], static_cast<int32_t>(at));
  // The end of the range is its last byte, not the one after it: two bytes from at end at at + 1.
  EXPECT_EQ(add.values[2], static_cast<int32_t>(at + 1)) << "an int of two bytes";
  EXPECT_EQ(err_count(), 0);
}

TEST_F(SymbolDocTest, AFunctionJumpsToItsSourceAndAClassNodeDoesNot) {
  TreeItem* fill = find("fill");
  ASSERT_NE(fill, nullptr);
  select(fill);
  EXPECT_TRUE(doc_->IsCommandEnabled(kCmdSymbolJump));
  EXPECT_EQ(doc_->JumpToSymbol(), 1);
  // The window is looked for by its kind among all documents framed so far, so its place in the
  // list does not matter.
  const bool source_shown = std::any_of(frames_.framed.begin(), frames_.framed.end(),
                                        [](const CCmnDoc* d) { return d->GetKind() == kKindSource; });
  EXPECT_TRUE(source_shown) << "the function's file opens in a source window";
  EXPECT_TRUE(doc_->OnDoubleClick());
  // The root is no symbol: the double click is the tree's own.
  select(doc_->store().root());
  EXPECT_FALSE(doc_->OnDoubleClick());
  // With nothing selected the jump has no symbol to go to and answers 0, without raising an error.
  select(nullptr);
  EXPECT_EQ(doc_->JumpToSymbol(), 0);
  EXPECT_EQ(err_count(), 0);
}

TEST_F(SymbolDocTest, AFunctionOpensOnItsLocalsAndAGlobalStructureOnItsMembers) {
  TreeItem* fill = find("fill");
  ASSERT_NE(fill, nullptr);
  ASSERT_TRUE(fill->shows_button());
  EXPECT_EQ(opened(fill), (std::vector<std::string>{"base", "i", "j"}));

  TreeItem* globals = doc_->tree().globals();
  ASSERT_NE(globals, nullptr);
  // Called only to open the node; the list it returns is not needed. child does not open anything
  // itself, so rec could not be relied on to be there without this.
  opened(globals);
  TreeItem* rec = child(globals, "rec");
  ASSERT_NE(rec, nullptr);
  ASSERT_TRUE(rec->shows_button());
  const std::vector<std::string> members = opened(rec);
  // Only the presence of these three is checked, so their order and further members of rec do not
  // matter.
  for (const char* m : {"id", "in", "hue"})
    EXPECT_NE(std::find(members.begin(), members.end(), m), members.end()) << m;
  TreeItem* in = child(rec, "in");
  ASSERT_NE(in, nullptr);
  EXPECT_EQ(opened(in), (std::vector<std::string>{"depth", "tag"})) << "a member's own members by its path";
  EXPECT_FALSE(child(globals, "count")->shows_button());
  EXPECT_EQ(err_count(), 0);
}

// The IDE's find box reaches the symbol window's shown items.
TEST_F(SymbolDocTest, AFindSelectsTheNextShownItemWithTheText) {
  // Finding the function opens the node it stands under, which makes it a shown item that the
  // search can reach.
  ASSERT_NE(find("fill"), nullptr);  // its module opened
  select(doc_->store().root());
  DebCmdRequest request;
  // The flags name the fields of the request that are filled in: the text and the second and third
  // values.
  request.flags = kRequestText | kRequestValue2 | kRequestValue3;
  request.text = "FILL";
  request.value2 = 1;
  // The search that minds case comes first and must miss, as "FILL" is not "fill". The root then
  // stays selected, and the second search starts from the same place and finds the function.
  for (const int match_case : {1, 0}) {
    request.value3 = match_case;
    // Searched either way; a miss is answered as one.
    EXPECT_EQ(DebCmdEditFindText(&request), match_case ? -1 : 0) << match_case;
    const TreeItem* selected = doc_->tree().GetFirstSelectedItem();
    ASSERT_NE(selected, nullptr);
    // Both sides are truth values: the selected label starts with "fill" exactly when case was
    // ignored.
    EXPECT_EQ(selected->label.rfind("fill", 0) == 0, match_case == 0) << selected->label;
  }
  EXPECT_EQ(err_count(), 0);
}

TEST_F(SymbolDocTest, ThePropertyCommandShowsTheLoadModuleAModuleOrASymbolsSheet) {
  TreeItem* count = find("count");  // a global variable
  ASSERT_NE(count, nullptr);
  TreeItem* module = nullptr;
  // Takes the first node that is a module by its kind; the loop ends as soon as one is set.
  for (TreeItem* node = doc_->store().root()->first_child; node && !module; node = node->next)
    if (SymbolTree::NodeKind(node) == kNodeModule) module = node;
  ASSERT_NE(module, nullptr);
  core_->window_list().Activate(kSymbolKind);
  // Each sheet is answered with a cancel, so the command returns at once while the request is
  // still recorded.
  host_.on_dialog = [](ide::DialogRequest&) { return ide::kAnswerCancel; };
  // The global symbols' node has no sheet.
  select(count->parent);
  // The command goes by the selection: the node above count refuses it, though count itself
  // accepts it.
  EXPECT_FALSE(doc_->IsCommandEnabled(kCmdProperties));
  host_.dialog_requests.clear();
  // This order fixes the requests below: 0 is the load module, 1 the module, 2 the variable.
  for (TreeItem* item : {doc_->store().root(), module, count}) {
    select(item);
    ASSERT_TRUE(doc_->IsCommandEnabled(kCmdProperties)) << item->label;
    EXPECT_EQ(doc_->OnCommand(kCmdProperties), 1);
  }
  ASSERT_EQ(host_.dialog_requests.size(), 3u);
  for (const ide::DialogRequest& d : host_.dialog_requests) EXPECT_EQ(d.name, kPropertySheetName);
  EXPECT_EQ(host_.dialog_requests[0].page, kSheetLoadModule);
  EXPECT_EQ(host_.dialog_requests[0].values, std::vector<int32_t>{kCaptionLoadModuleSheet});
  EXPECT_EQ(host_.dialog_requests[1].page, kSheetModule);
  EXPECT_EQ(host_.dialog_requests[1].texts, std::vector<std::string>{ItemRecord(module)->name});
  const ide::DialogRequest& global = host_.dialog_requests[2];
  EXPECT_EQ(global.page, kSheetSymbol);
  EXPECT_EQ(global.values, std::vector<int32_t>{kCaptionSymbolSheet});
  ASSERT_EQ(global.texts.size(), 4u);
  EXPECT_EQ(global.texts[0], "count");
  // The text is a single backslash, written as two in C++.
  EXPECT_EQ(global.texts[1], "\\");
  // The storage class in the variable table's words, not its number.
  EXPECT_EQ(global.texts[2], "global");
  // The variable's address is the one the memory command shows.
  select(count);
  EXPECT_EQ(doc_->OnCommand(kCmdMemoryJump), 1);
  auto* memory = static_cast<CMemDoc*>(DebKindHolder(kMemoryKind)->FindDocument(nullptr));
  ASSERT_NE(memory, nullptr);
  char hex[16];
  // The address is printed without leading zeros and looked for anywhere in the sheet's text, so
  // padding or a prefix there does no harm: "8010" is found in "008010".
  std::snprintf(hex, sizeof hex, "%X", memory->GetViewAt(-1)->top());
  EXPECT_NE(global.texts[3].find(hex), std::string::npos) << global.texts[3] << " " << hex;
  EXPECT_EQ(err_count(), 0);
}

}  // namespace
