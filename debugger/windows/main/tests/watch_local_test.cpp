// The watch and local windows' documents: lists restored from and stored
// into the set-up, drops of records and text, monitoring, deletion, and
// the local tree following the stop's scope.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "debugger/core/menu/cmd_request.h"
#include "debugger/core/menu/edit_menu.h"
#include "debugger/core/menu/watch_menu.h"
#include "debugger/core/object/core.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/bases/trees/session_host.h"
#include "debugger/windows/bases/trees/tree_doc_commands.h"
#include "debugger/windows/main/local/local_doc.h"
#include "debugger/windows/main/tests/fake_var_source.h"
#include "debugger/windows/main/tests/windows_fixture.h"
#include "debugger/windows/main/watch/watch_doc.h"

namespace {

std::vector<std::string> top_names(const TreeStore& store) {
  std::vector<std::string> out;
  for (const TreeItem* item = store.root(); item != nullptr; item = item->next) out.push_back(ItemRecord(item)->name);
  return out;
}

// A watch tree over a table where every name given resolves as an int.
struct WatchFixture {
  FakeVarSource table;
  TreeStore store;
  WatchTree tree{store, table};
  TreeItem* add(const std::string& name) {
    table.vars[name] = FakeVar{};
    return tree.AddVariable(name, nullptr, 0, 0, nullptr);
  }
};

TEST(WatchTree, TwoRecordsDroppedAfterTheSecondItem) {
  WatchFixture f;
  f.add("one");
  TreeItem* two = f.add("two");
  f.add("three");
  // The first record has kind 1 and radix index 4 in its flags and monitoring off; the second has
  // plain flags, monitoring on and the element range 2 to 5. CR LF parts them.
  const std::string text = "[r1],10400000,-1,-1 -1\r\n[r2],00000000,1,2 5";
  ASSERT_EQ(f.tree.OnDropText(two, text, kWatchClipboardFormat), 1);
  EXPECT_EQ(top_names(f.store), (std::vector<std::string>{"one", "two", "r1", "r2", "three"}));
  TreeItem* r1 = two->next;
  TreeItem* r2 = r1->next;
  EXPECT_EQ(ItemRecord(r1)->monitor, -1);
  EXPECT_EQ(ItemRadixIndex(ItemRecord(r1)->flags), 4u);
  EXPECT_EQ(ItemKind(ItemRecord(r1)->flags), 1u);
  EXPECT_EQ(ItemRecord(r2)->first, 2);
  EXPECT_EQ(ItemRecord(r2)->last, 5);
  EXPECT_EQ(r1->image, 1);
  EXPECT_EQ(r2->image, 0);
  // The dropped items become the selection, in the text's order.
  EXPECT_EQ(f.tree.selection(), (std::vector<TreeItem*>{r1, r2}));
}

TEST(WatchTree, ALoneCrStopsATextDrop) {
  WatchFixture f;
  f.add("one");
  // The lines go in from the last: "c" is in before the lone CR stops.
  EXPECT_EQ(f.tree.OnDropText(kTreeFirst, "a\r\n\r\r\nc", CF_TEXT), 0);
  // Cut at CR LF the text has the lines a, a lone CR, and c. c goes in, the CR ends the drop, a is
  // not reached, and the answer is 0 although one item was added.
  EXPECT_EQ(top_names(f.store), (std::vector<std::string>{"c", "one"}));
  EXPECT_EQ(f.tree.OnDropText(kTreeFirst, "x", 77), 0);
  EXPECT_EQ(f.tree.OnDropText(kTreeFirst, "", CF_TEXT), 0);
  // Lines that are no records are skipped; when nothing came in, the
  // drop is refused so that a moving source keeps its items.
  EXPECT_EQ(f.tree.OnDropText(f.store.root(), "not a record", kWatchClipboardFormat), 0);
  EXPECT_EQ(f.store.count(), 2u);
}

TEST(WatchTree, AChildIsCopiedOnly) {
  WatchFixture f;
  FakeVar s;
  s.cls = kClassStruct, s.members = {"m"};
  f.table.vars["s"] = s;
  TreeItem* st = f.tree.AddVariable("s", nullptr, 0, 0, nullptr);
  f.store.Expand(st);
  EXPECT_EQ(f.tree.GetDragEffects(), DROPEFFECT_NONE);
  f.tree.AddToSelection(st->first_child);
  EXPECT_EQ(f.tree.GetDragEffects(), DROPEFFECT_COPY);
  // Even a move leaves the child where it is.
  f.tree.run_drag = [](const TreeDragData& data, int allowed) {
    EXPECT_EQ(allowed, DROPEFFECT_COPY);
    EXPECT_EQ(data.at(0).first, kWatchClipboardFormat);
    EXPECT_EQ(data.at(0).second.rfind("[(s).m],", 0), 0u);
    // The answer is a move although copy alone was allowed, to check that the tree does not delete
    // the child on the strength of the effect returned.
    return DROPEFFECT_MOVE;
  };
  f.tree.BeginDrag();
  EXPECT_NE(st->first_child, nullptr);
  // One top-level item in the selection is enough for the move to be offered, even with a child
  // selected beside it.
  f.tree.AddToSelection(st);
  EXPECT_EQ(f.tree.GetDragEffects(), DROPEFFECT_COPY | DROPEFFECT_MOVE);
}

TEST(WatchTree, MonitoringOffForTwoItems) {
  WatchFixture f;
  TreeItem* a = f.add("a");
  TreeItem* b = f.add("b");
  TreeItem* c = f.add("c");
  f.tree.AddToSelection(a);
  f.tree.AddToSelection(c);
  f.tree.SetSelectedMonitor(-1);
  EXPECT_EQ(ItemRecord(a)->monitor, -1);
  EXPECT_EQ(ItemRecord(c)->monitor, -1);
  EXPECT_EQ(a->image, 1);
  EXPECT_EQ(b->image, 0);
  EXPECT_FALSE(f.tree.IsMonitorChecked(-1)) << "checked only for a single selection";
  f.tree.ClearSelection();
  f.tree.AddToSelection(c);
  EXPECT_TRUE(f.tree.IsMonitorChecked(-1));
  // A tick reads only b; with monitoring off, none.
  f.table.vars["b"].value = "5";
  f.table.vars["a"].value = "5";
  // Counting the table's adds shows how many items were read: a and c are off, so a tick costs one
  // read, of b, and a keeps its old 0 though the table says 5.
  const int before = f.table.adds;
  f.tree.RefreshMonitoredItems();
  EXPECT_EQ(f.table.adds, before + 1);
  EXPECT_EQ(b->label, "b = 5");
  EXPECT_EQ(a->label, "a = 0");
  // The setting for the whole window overrides the items' own: b is still on but is not read.
  VarTreeSettings off;
  off.watch_window = 0;
  f.tree.host().settings = [off] { return off; };
  f.tree.RefreshMonitoredItems();
  EXPECT_EQ(f.table.adds, before + 1);
  // After a stop every item is read.
  f.tree.RefreshAllItems();
  // A full refresh heeds neither the setting nor the item: a is read with both off.
  EXPECT_EQ(a->label, "a = 5");
}

TEST(WatchTree, DeleteWithNothingSelectedDeletesNothing) {
  WatchFixture f;
  f.add("a");
  f.add("b");
  f.tree.DeleteSelectedItems();
  EXPECT_EQ(f.store.count(), 2u);
  f.tree.AddToSelection(f.store.root());
  f.tree.DeleteSelectedItems();
  EXPECT_EQ(top_names(f.store), std::vector<std::string>{"b"});
}

// The local tree over a table whose scope the test moves.
class ScopedSource : public FakeVarSource {
 public:
  // A scope text ends in a backslash, so a local's expression is the scope followed by its name,
  // main\f\i.
  std::string scope = "main\\f\\";
  std::vector<std::string> locals{"i", "s"};
  std::string remembered;
  int GetScopeText(std::string& out) override { return out = scope, scope.empty() ? 0 : 1; }
  // position is the caller's cursor: it moves on with a name found and stays put at the end, where
  // 0 ends the walk.
  int NextLocal(int& position, std::string& name) override {
    if (position >= static_cast<int>(locals.size())) return 0;
    name = locals[static_cast<size_t>(position++)];
    return 1;
  }
  // Remembering copies the scope text, and the comparison is against that copy. It starts empty,
  // so the first Follow finds another scope and builds the tree.
  void RememberScope() override { remembered = scope; }
  int IsSameScope() override { return remembered == scope ? 1 : 0; }
};

TEST(LocalTree, FollowsTheScope) {
  ScopedSource table;
  table.vars["main\\f\\i"] = FakeVar{};
  FakeVar s;
  s.cls = kClassStruct, s.members = {"x"};
  table.vars["main\\f\\s"] = s;
  TreeStore store;
  LocalTree tree(store, table);
  tree.Follow();
  TreeItem* label = store.root();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->label, "main\\f\\");
  EXPECT_TRUE(label->expanded);
  ASSERT_EQ(tree.GetDragEffects(), DROPEFFECT_COPY);
  TreeItem* st = label->first_child->next;
  EXPECT_EQ(st->label, "s = 0");
  EXPECT_EQ(tree.BuildExpression(st), "main\\f\\s");
  // s is opened so that the next Follow has a shape to keep. The same root pointer afterwards
  // shows that the items were read again and not rebuilt.
  store.Expand(st);
  // The same scope keeps the shape and reads again.
  table.vars["main\\f\\i"].value = "3";
  tree.Follow();
  EXPECT_EQ(store.root(), label);
  EXPECT_TRUE(st->expanded);
  EXPECT_EQ(label->first_child->label, "i = 3");
  // Another scope builds anew; no scope leaves the tree empty.
  table.scope = "main\\g\\";
  table.locals = {"k"};
  table.vars["main\\g\\k"] = FakeVar{};
  // The items of the old scope are gone after this, so label and st must not be used again; the
  // checks start from the store's root.
  tree.Follow();
  ASSERT_NE(store.root(), nullptr);
  EXPECT_EQ(store.root()->label, "main\\g\\");
  EXPECT_EQ(store.root()->first_child->label, "k = 0");
  table.scope.clear();
  tree.Follow();
  EXPECT_TRUE(store.empty());
}

// The documents in a session: the set-up's lists in and out.
class WatchDocTest : public fixture::WindowsFixture {
 protected:
  // The maker must be set before a case opens its window. Expressions absent from the table, such
  // as x + 1 or nowhere, still get an item, but one that does not evaluate.
  void SetUp() override {
    WindowsFixture::SetUp();
    CWchDoc::SetSourceMaker([] {
      auto table = std::make_unique<FakeVarSource>();
      for (const char* n : {"a", "b", "c", "d", "k", "x"}) table->vars[n] = FakeVar{};
      return table;
    });
  }
  void TearDown() override {
    WindowsFixture::TearDown();
    CWchDoc::SetSourceMaker(nullptr);
  }
  // Goes through the view command, with the window's number as value, and then finds the document
  // by its kind among the framed ones; null when none was made.
  CWchDoc* open(int n) {
    DebCmdRequest view;
    view.flags = kRequestValue;
    view.value = n;
    DebCmdViewWatch(&view);
    for (CCmnDoc* doc : frames_.framed)
      if (doc->GetKind() == kWatchKinds[n]) return dynamic_cast<CWchDoc*>(doc);
    return nullptr;
  }
  static std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST_F(WatchDocTest, RestoresTheThirdWindowsListFromTheSetupFile) {
  const std::string path = write_setup(
      "watch.sup", "[Debug Type]\nType=1\nVirtual CPU File=Wv513f3.dll\nMonitor Load=0\n[Window]\n"
                   "Watch2 Variable0=[k],10300000,-1,-1 -1\nWatch2 Variable1=x + 1\n");
  // Loading comes before opening, since the list is taken over when the window opens. Window
  // numbers count from 0, so the Watch2 keys belong to the third window, open(2). A value may be a
  // full record, giving k radix index 3 and monitoring off, or a bare expression such as x + 1.
  ASSERT_EQ(core_->setup().Load(path.c_str()), 0);
  CWchDoc* doc = open(2);
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(top_names(doc->store()), (std::vector<std::string>{"k", "x + 1"}));
  const DebVarItem* k = ItemRecord(doc->store().root());
  EXPECT_EQ(k->monitor, -1);
  EXPECT_EQ(ItemRadixIndex(k->flags), 3u);
  EXPECT_EQ(ItemKind(k->flags), 1u);
}

TEST_F(WatchDocTest, ThreeItemsSavedAndTheFourthKeyRemoved) {
  core_->setup().SetWatchList(0, {"[a],00000000,1,-1 -1", "[b],00000000,1,-1 -1", "[c],00000000,1,-1 -1",
                                  "[d],00000000,1,-1 -1"});
  CWchDoc* doc = open(0);
  ASSERT_NE(doc, nullptr);
  ASSERT_EQ(doc->store().count(), 4u);
  DebWindowRequest remove;
  remove.kind = kRequestWatchRemove;
  remove.text = "b";
  EXPECT_EQ(doc->Control(remove), 1);
  // Closing the window stores its list in the set-up, so the list is read back after it and shows
  // a, c, d.
  core_->window_list().CloseAll(0);
  std::vector<std::string> list;
  core_->setup().GetWatchList(0, list);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[1].rfind("[c],", 0), 0u);
  // The file still has four keys. Saving must overwrite the first three, which moves d from 3 to
  // 2, and take out Watch Variable3, or the next load would list d twice.
  const std::string path = write_setup("saved.sup", "[Debug Type]\nType=1\n[Window]\n"
                                       "Watch Variable0=[a]\nWatch Variable1=[b]\nWatch Variable2=[c]\n"
                                       "Watch Variable3=[d]\n");
  ASSERT_EQ(core_->setup().Save(path.c_str()), 0);
  core_->setup().EndWrite();
  const std::string saved = read_file(path);
  EXPECT_NE(saved.find("Watch Variable2=[d],"), std::string::npos) << saved;
  EXPECT_EQ(saved.find("Watch Variable3="), std::string::npos) << saved;
}

TEST_F(WatchDocTest, RequestsOfTheCommands) {
  CWchDoc* doc = open(1);
  ASSERT_NE(doc, nullptr);
  DebWindowRequest add;
  add.kind = kRequestWatchAdd;
  add.text = "a";
  EXPECT_EQ(doc->Control(add), 1);
  add.kind = kRequestWatchAddFull;
  add.text = "b";
  // In this request expand carries the monitoring setting, -1 for off, and first and second the
  // element range, so b ends with monitoring off and elements 1 to 3.
  add.expand = -1, add.radix_index = 4, add.first = 1, add.second = 3;
  EXPECT_EQ(doc->Control(add), 1);
  const DebVarItem* b = ItemRecord(doc->store().root()->next);
  EXPECT_EQ(b->monitor, -1);
  EXPECT_EQ(b->first, 1);
  EXPECT_EQ(b->last, 3);
  EXPECT_EQ(DebWatchNumber(doc->GetKind()), 1);
  DebWindowQuery query;
  query.code = 35;
  // This query answers 1 while the window has items and 0 once they are deleted, together with the
  // delete-all command going disabled.
  EXPECT_EQ(doc->Query(query), 1);
  DebWindowRequest all;
  all.kind = kRequestWatchDeleteAll;
  EXPECT_EQ(doc->Control(all), 1);
  EXPECT_TRUE(doc->store().empty());
  EXPECT_EQ(doc->Query(query), 0);
  EXPECT_FALSE(doc->IsCommandEnabled(kCmdWatchDeleteAll));
}

// The IDE's find box searches the active watch window's items from the
// caret; a search that finds nothing is still done, and the status pane
// tells which it was.
TEST_F(WatchDocTest, AFindSelectsTheNextItemNamedAndTheFocusConditionAsksTheTree) {
  core_->setup().SetWatchList(0, {"[a],00000000,1,-1 -1", "[b],00000000,1,-1 -1", "[c],00000000,1,-1 -1"});
  CWchDoc* doc = open(0);
  ASSERT_NE(doc, nullptr);
  ASSERT_EQ(core_->window_list().GetActiveKind(), kWatchKinds[0]);
  struct Case {
    const char* text;
    int focus, forward;
    bool focused;
    int answer;
    const char* selected;  // nullptr: the selection as it was
    const char* status;
  } cases[] = {
      {"c", 0, 1, false, 0, "c", "Found"},
      {"zz", 0, 1, false, -1, nullptr, "Not found"},  // searched, and answered as a miss
      {"a", 0, 0, false, 0, "a", "Found"},
      {"b", 1, 1, false, -1, nullptr, nullptr},
      {"b", 1, 1, true, 0, "b", "Found"},
  };
  // The cases build on one another: the search starts at the caret the last one left. c is found
  // going forward, a going back from c, and b going forward from a, so reordering them changes the
  // answers.
  for (const Case& c : cases) {
    // With focus 1 in the request the find works for a focused tree alone; otherwise it answers -1
    // without searching, and the status pane stays untouched.
    doc->tree().SetFocus(c.focused);
    host_.panes.erase(kPaneStatus);
    const TreeItem* before = doc->tree().GetFirstSelectedItem();
    DebCmdRequest find;
    find.flags = kRequestText | kRequestValue | kRequestValue2 | kRequestValue3;
    find.text = c.text;
    find.value = c.focus, find.value2 = c.forward, find.value3 = 0;
    EXPECT_EQ(DebCmdEditFindText(&find), c.answer) << c.text;
    const TreeItem* now = doc->tree().GetFirstSelectedItem();
    if (c.selected) {
      ASSERT_NE(now, nullptr) << c.text;
      EXPECT_EQ(ItemRecord(now)->name, c.selected);
    } else {
      EXPECT_EQ(now, before) << c.text;
    }
    EXPECT_EQ(host_.panes.count(kPaneStatus) ? host_.panes[kPaneStatus] : "", c.status ? c.status : "") << c.text;
  }
}

TEST_F(WatchDocTest, MonitoringEntriesAreCheckedForASingleItemsSettingAndTheWindowsFlag) {
  CWchDoc* doc = open(1);
  ASSERT_NE(doc, nullptr);
  DebWindowRequest add;
  add.kind = kRequestWatchAdd;
  add.text = "a";
  ASSERT_EQ(doc->Control(add), 1);
  add.kind = kRequestWatchAddFull;
  add.text = "b";
  add.expand = -1;
  ASSERT_EQ(doc->Control(add), 1);
  TreeItem* a = doc->store().root();
  TreeItem* b = a->next;
  struct Case {
    std::vector<TreeItem*> selected;
    bool on, off;
  };
  // a was added with monitoring on and b with it off, so each alone checks its own entry. Two
  // items or none leave both entries unchecked.
  const Case cases[] = {{{a}, true, false}, {{b}, false, true}, {{a, b}, false, false}, {{}, false, false}};
  for (const Case& c : cases) {
    doc->tree().ClearSelection();
    for (TreeItem* item : c.selected) doc->tree().AddToSelection(item);
    EXPECT_EQ(doc->IsCommandChecked(kCmdMonitorOn), c.on) << c.selected.size();
    EXPECT_EQ(doc->IsCommandChecked(kCmdMonitorOff), c.off) << c.selected.size();
  }
  const bool flag = doc->IsCommandChecked(kCmdWatchMonitoring);
  EXPECT_EQ(doc->OnCommand(kCmdWatchMonitoring), 1);
  EXPECT_NE(doc->IsCommandChecked(kCmdWatchMonitoring), flag);
}

TEST_F(WatchDocTest, AnItemWithoutStorageOpensNoMemoryWindowAndLeavesNoMessage) {
  CWchDoc* doc = open(1);
  ASSERT_NE(doc, nullptr);
  DebWindowRequest add;
  add.kind = kRequestWatchAdd;
  add.text = "nowhere";
  ASSERT_EQ(doc->Control(add), 1);
  doc->tree().AddToSelection(doc->store().root());
  // Both commands count as handled, 1, but with no address to go to they open no memory window,
  // set no bookmark and raise no error.
  for (int id : {kCmdMemoryJump, kCmdMemoryBookmark}) EXPECT_EQ(doc->OnCommand(id), 1) << id;
  EXPECT_EQ(DebKindHolder(kKindMemory)->FindDocument(nullptr), nullptr);
  EXPECT_EQ(core_->setup().bookmarks().MemoryCount(), 0);
  EXPECT_EQ(err_count(), 0);
}

TEST_F(WatchDocTest, TheIdesMonitoringIsOffWhileALargeArrayIsAskedAboutAndItsRangeChosen) {
  // Replaces the maker from SetUp, and must do so before open, because the document gets its table
  // when it is made.
  CWchDoc::SetSourceMaker([] {
    auto table = std::make_unique<FakeVarSource>();
    FakeVar big;
    big.cls = kClassArray, big.count = 1000, big.value = "{...}";
    table->vars["big"] = big;
    return table;
  });
  core_->setup().environment().watch_check = 1;
  // 1000 elements against a limit of 256 bring up the prompt, and the range then covers 256
  // children: with big itself the count below is 257.
  core_->setup().environment().watch_check_size = 256;
  CWchDoc* doc = open(0);
  ASSERT_NE(doc, nullptr);
  DebWindowRequest add;
  add.kind = kRequestWatchAdd;
  add.text = "big";
  ASSERT_EQ(doc->Control(add), 1);
  TreeItem* big = doc->store().root();
  ide_->monitoring.clear();
  ASSERT_TRUE(doc->store().Expand(big));
  // The tree's switch holds the message box's own.
  EXPECT_EQ(ide_->monitoring, (std::vector<int32_t>{0, 0, 1, 1}));
  EXPECT_EQ(doc->store().count(), 257u);
  ide_->monitoring.clear();
  doc->tree().AddToSelection(big);
  EXPECT_EQ(doc->OnCommand(kCmdElementRange), 1);
  // Choosing the range without the prompt makes just the outer pair: off, then on.
  EXPECT_EQ(ide_->monitoring, (std::vector<int32_t>{0, 1}));
}

TEST_F(WatchDocTest, ThePropertyCommandReachesTheSheetThroughTheCoresBodyWithTheItem) {
  CWchDoc* doc = open(0);
  ASSERT_NE(doc, nullptr);
  DebWindowRequest add;
  add.kind = kRequestWatchAdd;
  add.text = "c";
  ASSERT_EQ(doc->Control(add), 1);
  core_->window_list().Activate(doc->GetKind());
  // Without a selected item there is nothing to show, so the command is refused; the test selects
  // c before sending it.
  EXPECT_FALSE(doc->IsCommandEnabled(kCmdProperties));
  doc->tree().AddToSelection(doc->store().root());
  ASSERT_TRUE(doc->IsCommandEnabled(kCmdProperties));
  host_.dialog_requests.clear();
  // Cancel ends the sheet after one request, and its record is what the checks read: the
  // expression c first in texts, the value 0 second.
  host_.on_dialog = [](ide::DialogRequest&) { return ide::kAnswerCancel; };
  EXPECT_EQ(doc->OnCommand(kCmdProperties), 1);
  ASSERT_EQ(host_.dialog_requests.size(), 1u);
  const ide::DialogRequest& sheet = host_.dialog_requests[0];
  EXPECT_EQ(sheet.name, kPropertySheetName);
  EXPECT_EQ(sheet.page, kSheetVariable);
  ASSERT_EQ(sheet.texts.size(), 3u);
  EXPECT_EQ(sheet.texts[0], "c");
  EXPECT_EQ(sheet.texts[1], "0");
  ASSERT_EQ(sheet.values.size(), 4u);
  EXPECT_EQ(sheet.values[0], kCaptionVariableSheet);
  EXPECT_EQ(sheet.values[2], 1);  // a variable's type is fixed
  EXPECT_EQ(err_count(), 0);
}

}  // namespace
