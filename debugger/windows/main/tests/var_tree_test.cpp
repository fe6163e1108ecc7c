// The variable tree over a table of the test's making: evaluation, the
// children made on opening, refreshes, labels, records and commands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "debugger/windows/bases/trees/var_tree.h"
#include "debugger/windows/main/tests/fake_var_source.h"

namespace {

// A variable tree without widget or window. The tree works on the table and store declared before
// it, so both exist when it is built and outlive it. Its host callbacks answer yes to prompts and
// note them in asked and range_dialogs.
struct Fixture {
  FakeVarSource table;
  TreeStore store;
  VarTree tree{store, MSTVS_MULTISELECT | MSTVS_DRAGSOURCE | MSTVS_DROPTARGET, table, 1, 1};
  VarTreeSettings settings;
  std::vector<int> asked;
  int range_dialogs = 0;
  Fixture() {
    // The callbacks capture this, so a Fixture must stay where it was made. The settings are
    // copied at the time of the call, which lets a test change them after the tree exists.
    tree.host().settings = [this] { return settings; };
    tree.host().ask = [this](int message, const std::string&) {
      asked.push_back(message);
      return true;
    };
    tree.host().array_range = [this](const std::string&, int, int&, int&) { return ++range_dialogs, true; };
  }
  std::vector<std::string> children(const TreeItem* item) const {
    std::vector<std::string> out;
    for (const TreeItem* c = item->first_child; c != nullptr; c = c->next) out.push_back(c->label);
    return out;
  }
  TreeItem* add(const std::string& name) { return tree.AddVariable(name, nullptr, 0, 0, nullptr); }
};

TEST(VarTree, LargeArrayAsksOnceAndKeepsTheRange) {
  Fixture f;
  FakeVar big;
  big.cls = kClassArray, big.count = 1000, big.value = "{...}";
  f.table.vars["big"] = big;
  TreeItem* item = f.add("big");
  EXPECT_EQ(item->label, "big = {...}");
  // The flag promises children so that the button shows, but none exist until the item is opened;
  // adding the array asks nothing either.
  EXPECT_TRUE(item->children_flag);
  EXPECT_FALSE(item->has_children());
  EXPECT_TRUE(f.asked.empty());
  ASSERT_TRUE(f.store.Expand(item));
  EXPECT_EQ(f.asked, std::vector<int>{kMsgLargeArray});
  EXPECT_EQ(f.range_dialogs, 1);
  const std::vector<std::string> names = f.children(item);
  ASSERT_EQ(names.size(), 256u);
  EXPECT_EQ(names.front(), "[D'0] = 7");
  EXPECT_EQ(names.back(), "[D'255] = 7");
  EXPECT_EQ(f.tree.BuildExpression(item->first_child), "(big)[D'0]");
  f.store.Collapse(item);
  // Closing, refreshing and opening again goes through the kept range: the prompt count stays 1
  // and the same 256 elements come back.
  f.tree.RefreshAllItems();
  f.store.Expand(item);
  EXPECT_EQ(f.asked.size(), 1u);
  EXPECT_EQ(f.children(item).size(), 256u);
  EXPECT_EQ(f.table.live, 0);
}

TEST(VarTree, CancellingTheLargeArrayPromptLeavesItClosed) {
  Fixture f;
  FakeVar big;
  big.cls = kClassArray, big.count = 100000, big.value = "{...}";
  f.table.vars["big"] = big;
  // A refused prompt makes Expand fail, and the item keeps its label and stays without children.
  f.tree.host().ask = [&](int m, const std::string&) { return f.asked.push_back(m), false; };
  TreeItem* item = f.add("big");
  EXPECT_FALSE(f.store.Expand(item));
  EXPECT_FALSE(item->has_children());
  EXPECT_EQ(item->label, "big = {...}");
  // Without the check the whole array opens.
  f.settings.check = 0;
  FakeVar small_array;
  small_array.cls = kClassArray, small_array.count = 40;
  f.table.vars["small"] = small_array;
  TreeItem* small = f.add("small");
  f.store.Expand(small);
  EXPECT_EQ(f.children(small).size(), 40u);
  EXPECT_EQ(f.asked.size(), 1u);
}

// A pointer to a structure opens straight into the members, ps giving (ps)->w and (ps)->h with no
// level between. A pointer to a scalar has a single child labelled *, whose expression is *(pi).
// The table therefore needs the pointer, its target and, for ps, both members.
TEST(VarTree, PointersOpenIntoTheirTarget) {
  Fixture f;
  FakeVar ps;
  ps.cls = kClassPointer, ps.target = kClassStruct, ps.value = "H'1000";
  f.table.vars["ps"] = ps;
  FakeVar shape;
  shape.cls = kClassStruct, shape.members = {"w", "h"};
  f.table.vars["*(ps)"] = shape;
  f.table.vars["(ps)->w"] = FakeVar{};
  f.table.vars["(ps)->h"] = FakeVar{};
  FakeVar pi;
  pi.cls = kClassPointer, pi.target = kClassScalar, pi.value = "H'2000";
  f.table.vars["pi"] = pi;
  FakeVar target;
  target.value = "42";
  f.table.vars["*(pi)"] = target;

  TreeItem* s = f.add("ps");
  f.store.Expand(s);
  EXPECT_EQ(f.children(s), (std::vector<std::string>{"w = 0", "h = 0"}));
  EXPECT_EQ(f.tree.BuildExpression(s->first_child), "(ps)->w");
  TreeItem* p = f.add("pi");
  f.store.Expand(p);
  EXPECT_EQ(f.children(p), std::vector<std::string>{"* = 42"});
  EXPECT_EQ(f.tree.BuildExpression(p->first_child), "*(pi)");
}

TEST(VarTree, ScopeChangeRebuildsClosed) {
  Fixture f;
  FakeVar s;
  s.cls = kClassStruct, s.members = {"x"};
  f.table.vars["s"] = s;
  f.table.vars["(s).x"] = FakeVar{};
  TreeItem* item = f.add("s");
  f.store.Expand(item);
  ASSERT_TRUE(item->expanded);
  // Same name, other scope: the refresh must not reuse the open shape, since the variable meant is
  // another one. It closes the item and replaces x by y and z.
  f.table.vars["s"].scope = "main\\g\\";
  f.table.vars["s"].members = {"y", "z"};
  f.tree.RefreshAllItems();
  EXPECT_FALSE(item->expanded);
  EXPECT_EQ(f.children(item), (std::vector<std::string>{"y", "z"}));
}

TEST(VarTree, RefreshOfAClosedItemMarksItsSubtree) {
  Fixture f;
  FakeVar s;
  s.cls = kClassStruct, s.members = {"in"};
  f.table.vars["s"] = s;
  FakeVar in;
  in.cls = kClassStruct, in.members = {"v"};
  f.table.vars["(s).in"] = in;
  f.table.vars["((s).in).v"] = FakeVar{};
  TreeItem* item = f.add("s");
  f.store.Expand(item);
  TreeItem* inner = item->first_child;
  f.store.Expand(inner);
  EXPECT_EQ(ItemClassOf(VarTree::GetItemFlags(inner->first_child)), kClassScalar);
  f.store.Collapse(item);
  // While the item is closed the refresh reads nothing below it and marks both levels as not
  // evaluated, so old values cannot pass for current ones when it is opened again.
  f.tree.RefreshAllItems();
  EXPECT_EQ(ItemClassOf(VarTree::GetItemFlags(inner)), kClassNotEvaluated);
  EXPECT_EQ(ItemClassOf(VarTree::GetItemFlags(inner->first_child)), kClassNotEvaluated);
  // Opening evaluates the direct children only.
  f.store.Expand(item);
  EXPECT_EQ(ItemClassOf(VarTree::GetItemFlags(inner)), kClassStruct);
  EXPECT_EQ(ItemClassOf(VarTree::GetItemFlags(inner->first_child)), kClassNotEvaluated);
}

TEST(VarTree, UnresolvedExpressionShowsTheMessage) {
  Fixture f;
  TreeItem* item = f.add("nosuch");
  EXPECT_EQ(item->label, "nosuch = unknown symbol");
  // A failed evaluation leaves the message in the label and the class at not evaluated. The item
  // can then be neither edited nor written: 0 from the first call, -1 from the second.
  EXPECT_EQ(ItemClassOf(VarTree::GetItemFlags(item)), kClassNotEvaluated);
  EXPECT_EQ(VarTree::IsItemEditable(item), 0);
  EXPECT_EQ(f.tree.WriteItemValue(item, "1"), -1);
}

class NamedSource : public FakeVarSource {
 public:
  // Answers to the bare function name alone. The label area\r therefore shows that the tree cuts
  // the path at the backslash before asking.
  std::string FormatFunctionName(const std::string& name, bool) override {
    return name == "_Z4areav" ? "area" : name;
  }
};

TEST(VarTree, LabelModesAndLongNames) {
  NamedSource table;
  TreeStore store;
  VarTree tree(store, MSTVS_MULTISELECT, table, 1, 0);
  table.vars["_Z4areav\\r"] = FakeVar{};
  TreeItem* item = tree.AddVariable("_Z4areav\\r", nullptr, 0, 0, nullptr);
  EXPECT_EQ(item->label, "area\\r = 0");
  tree.set_label_mode(1);
  tree.RefreshAllItems();
  EXPECT_EQ(item->label, "_Z4areav\\r = 0");

  const std::string long_name(2048, 'n');
  tree.AddVariable(long_name, nullptr, 0, 0, nullptr);
  tree.SelectAll();
  std::string names;
  EXPECT_EQ(tree.GetSelectionNames(names), 1);
  EXPECT_EQ(names.size(), VarTree::kSelectionNamesSize);
  // The first 12 characters are the ten of _Z4areav\r and a CR LF; the long name then fills the
  // list up to exactly its limit.
  EXPECT_EQ(names.substr(0, 12), "_Z4areav\\r\r\n");
  tree.ClearSelection();
  EXPECT_EQ(tree.GetSelectionNames(names), 0);
  EXPECT_TRUE(names.empty());
}

TEST(VarTree, WatchRecordsAndTheirParse) {
  Fixture f;
  FakeVar a;
  a.cls = kClassArray, a.count = 5;
  f.table.vars["a"] = a;
  TreeItem* item = f.tree.AddVariableWith("a", nullptr, 1, 0, 0, -1, -1, -1);
  f.store.Expand(item);
  TreeItem* third = item->first_child->next->next;
  std::string record;
  f.tree.FormatWatchRecord(third, record, 1);
  // rfind from position 0 tests whether the record starts with the text. The element is written
  // under its whole expression, (a)[D'2], so that it can be added elsewhere without its parent.
  EXPECT_EQ(record.rfind("[(a)[D'2]],", 0), 0u) << record;
  f.tree.FormatWatchRecord(item, record, 0);
  char expected[64];
  // A record is the name in brackets, the flags as eight hex digits, the monitoring setting and
  // the element range, here -1 -1 for no range of its own.
  std::snprintf(expected, sizeof expected, "[a],%08X,-1,-1 -1", VarTree::GetItemFlags(item));
  EXPECT_EQ(record, expected);

  std::string name = "?";
  int kind = 0, type = 0;
  VarOptions options;
  // The top three hex digits of the flags are read one by one: 23000000 gives kind 2, type 3 and
  // radix index 0. In the next record 10400000 gives kind 1 and radix index 4.
  ASSERT_EQ(VarTree::ParseWatchRecord("[x],23000000,1,-1 -1", name, kind, type, options), 1);
  EXPECT_EQ(name, "x");
  EXPECT_EQ(kind, 2);
  EXPECT_EQ(type, 3);
  EXPECT_EQ(options.radix, 0);
  EXPECT_EQ(options.monitor, 1);
  EXPECT_EQ(options.first, -1);
  EXPECT_EQ(options.last, -1);
  // The name may hold brackets itself, so it does not end at the first closing one: [a[1]] gives
  // a[1].
  ASSERT_EQ(VarTree::ParseWatchRecord("[a[1]],10400000,-1,3 9", name, kind, type, options), 1);
  EXPECT_EQ(name, "a[1]");
  EXPECT_EQ(kind, 1);
  EXPECT_EQ(options.radix, 4);
  EXPECT_EQ(options.monitor, -1);
  EXPECT_EQ(options.first, 3);
  EXPECT_EQ(options.last, 9);
  for (const char* bad : {"x", "[x", "[x]", "", "x],1,1,1 1"})
    EXPECT_EQ(VarTree::ParseWatchRecord(bad, name, kind, type, options), 0) << bad;

  // A drag offers both formats from a live view.
  f.tree.ClearSelection();
  f.tree.AddToSelection(third);
  std::string text;
  EXPECT_EQ(f.tree.GetDragData(0, text), kWatchClipboardFormat);
  EXPECT_EQ(text.rfind("[(a)[D'2]],", 0), 0u);
  EXPECT_EQ(f.tree.GetDragData(1, text), CF_TEXT);
  EXPECT_EQ(text, "(a)[D'2]");
  // Formats are numbered from 0 and -1 marks the end, so a caller can count up until it gets -1.
  EXPECT_EQ(f.tree.GetDragData(2, text), -1);
}

TEST(VarTree, RadixOnAStructureAndAnInt) {
  Fixture f;
  FakeVar s;
  s.cls = kClassStruct, s.members = {}, s.value = "{...}";
  f.table.vars["s"] = s;
  f.table.vars["i"] = FakeVar{};
  TreeItem* st = f.add("s");
  TreeItem* in = f.add("i");
  f.tree.AddToSelection(st);
  EXPECT_FALSE(f.tree.CanSetRadix());
  f.tree.AddToSelection(in);
  // One selected item that can take a radix is enough to offer the command. The radix is then
  // stored in the structure's flags too, though {...} reads the same in hex as before.
  EXPECT_TRUE(f.tree.CanSetRadix());
  f.tree.SetRadix(4);
  EXPECT_EQ(ItemRadixIndex(VarTree::GetItemFlags(st)), 4u);
  EXPECT_EQ(ItemRadixIndex(VarTree::GetItemFlags(in)), 4u);
  EXPECT_EQ(st->label, "s = {...}");
  EXPECT_EQ(in->label, "i = H'0");
}

TEST(VarTree, EditingAnIntInHex) {
  Fixture f;
  FakeVar i;
  i.value = "1F";
  f.table.vars["i"] = i;
  TreeItem* item = f.tree.AddVariableWith("i", nullptr, 0, 0, 4, 1, -1, -1);
  f.tree.AddToSelection(item);
  ASSERT_TRUE(f.tree.CanEditValue());
  VarEditValue shown;
  f.tree.host().edit_value = [&](VarEditValue& edit) {
    shown = edit;
    edit.text = "20";
    return true;
  };
  int outputs = 0, refreshes = 0;
  f.tree.host().output_messages = [&] { ++outputs; };
  f.tree.host().refresh_all_windows = [&] { ++refreshes; };
  // The table turns down the first write: EditValue answers 0, the messages are output once and
  // the label keeps the old value.
  f.table.reject_writes = true;
  EXPECT_EQ(f.tree.EditValue(), 0);
  EXPECT_EQ(shown.name, "i");
  EXPECT_EQ(shown.radix, 16);
  EXPECT_EQ(shown.size, 2) << "an int of the type table's index 1";
  EXPECT_FALSE(shown.has_number);
  EXPECT_EQ(shown.text, " H'1F");
  EXPECT_EQ(outputs, 1);
  EXPECT_EQ(item->label, "i = H'1F");
  f.table.reject_writes = false;
  EXPECT_EQ(f.tree.EditValue(), 1);
  // The typed text reaches the table as it is, with 16 as the radix last used; the tree does not
  // convert 20 to a number itself.
  EXPECT_EQ(f.table.written["i"], "20");
  EXPECT_EQ(f.table.last_radix, 16);
  EXPECT_GE(refreshes, 1);
}

TEST(VarTree, TheEditStartsInTheItemsWidthFromItsCurrentValue) {
  struct Case {
    int type;
    int radix_index;
    int size;
    bool floating;
    int radix;
  };
  // A floating value in the table's radix is edited in decimal.
  for (const Case c : {Case{0, 0, 1, false, 0}, Case{1, 4, 2, false, 16}, Case{2, 3, 4, false, 10},
                       Case{3, 1, 8, false, 2}, Case{4, 2, 16, false, 8}, Case{5, 0, 4, true, 10},
                       Case{6, 4, 8, true, 16}}) {
    // A new fixture per case keeps selection and written values apart. Index 0 stands for the
    // table's radix, and 1 to 4 for 2, 8, 10 and 16: type 1 with index 4 is offered with size 2
    // and radix 16, type 5 with index 0 as floating in radix 10.
    Fixture f;
    FakeVar v;
    v.type = c.type;
    v.value = "5";
    f.table.vars["v"] = v;
    TreeItem* item = f.tree.AddVariableWith("v", nullptr, 0, 0, c.radix_index, 1, -1, -1);
    f.tree.AddToSelection(item);
    VarEditValue shown;
    // The comma keeps what was offered and then answers false, a cancelled edit, after which
    // written must be empty.
    f.tree.host().edit_value = [&](VarEditValue& edit) { return shown = edit, false; };
    EXPECT_EQ(f.tree.EditValue(), 0) << "cancelled";
    EXPECT_EQ(shown.size, c.size) << c.type;
    EXPECT_EQ(shown.floating, c.floating) << c.type;
    EXPECT_EQ(shown.radix, c.radix) << c.type;
    EXPECT_TRUE(f.table.written.empty());
  }
  // An enumerator's value comes as the number the table reported, not as
  // its name.
  Fixture f;
  FakeVar e;
  e.value = "RED", e.has_number = true, e.number = 2;
  f.table.vars["colour"] = e;
  TreeItem* item = f.add("colour");
  f.tree.AddToSelection(item);
  VarEditValue shown;
  f.tree.host().edit_value = [&](VarEditValue& edit) { return shown = edit, false; };
  f.tree.EditValue();
  EXPECT_TRUE(shown.has_number);
  EXPECT_EQ(shown.number, 2u);
}

TEST(VarTree, ADoubleClickEditsTheFirstSelectedWritableItemOnly) {
  Fixture f;
  f.table.vars["i"] = FakeVar{};
  FakeVar s;
  s.cls = kClassStruct, s.members = {"a"};
  f.table.vars["s"] = s;
  TreeItem* in = f.add("i");
  TreeItem* st = f.add("s");
  int dialogs = 0;
  f.tree.host().edit_value = [&](VarEditValue&) { return ++dialogs, false; };
  EXPECT_FALSE(f.tree.OnDoubleClick(in)) << "not selected";
  f.tree.AddToSelection(st);
  EXPECT_FALSE(f.tree.OnDoubleClick(st)) << "a structure cannot be written: the control opens it";
  f.tree.ClearSelection();
  f.tree.AddToSelection(in);
  f.tree.host().command_enabled = [](int) { return false; };
  EXPECT_FALSE(f.tree.OnDoubleClick(in)) << "the debugger refuses the command";
  f.tree.host().command_enabled = nullptr;
  // With no command_enabled callback the command counts as allowed. True means the double click
  // was used up, even though the dialog was cancelled, and the count of 1 shows that the three
  // refusals before it opened none.
  EXPECT_TRUE(f.tree.OnDoubleClick(in));
  EXPECT_EQ(dialogs, 1);
}

TEST(VarTree, ThePropertySheetShowsTheItemAndTakesAnExpressionsNewType) {
  Fixture f;
  FakeVar i;
  i.value = "12", i.address = "H'00E010";
  f.table.vars["i"] = i;
  FakeVar e;
  e.cls = kClassExpression, e.value = "3", e.address = "H'00E020";
  f.table.vars["e"] = e;
  TreeItem* in = f.add("i");
  TreeItem* ex = f.tree.AddVariable("e", nullptr, 2, 1, nullptr);
  EXPECT_EQ(f.tree.ShowVariableProperties(), 0);
  EXPECT_FALSE(f.tree.CanShowProperties());
  std::vector<VarPropertyPage> pages;
  // Below zero the sheet's callback answers false as Cancel does; from zero on it puts the number
  // in as the chosen type and answers true.
  int answer_type = -1;
  f.tree.host().variable_properties = [&](VarPropertyPage& page) {
    pages.push_back(page);
    if (answer_type < 0) return false;
    page.display_type = answer_type;
    return true;
  };
  f.tree.host().input_radix = [] { return 8; };
  f.tree.AddToSelection(in);
  ASSERT_TRUE(f.tree.CanShowProperties());
  EXPECT_EQ(f.tree.ShowVariableProperties(), 1);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].expression, "i");
  EXPECT_EQ(pages[0].value, "12");
  EXPECT_EQ(pages[0].address, "H'00E010");
  EXPECT_EQ(pages[0].radix, 8);  // the item keeps the table's radix: the input radix
  EXPECT_TRUE(pages[0].type_fixed);
  // An expression's type is free; Cancel keeps it, OK with a floating type
  // makes it an expression of that type shown in decimal.
  f.tree.ClearSelection();
  f.tree.AddToSelection(ex);
  const uint32_t before = VarTree::GetItemFlags(ex);
  EXPECT_EQ(f.tree.ShowVariableProperties(), 1);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_FALSE(pages[1].type_fixed);
  EXPECT_EQ(pages[1].display_type, 1);
  EXPECT_EQ(pages[1].address, "H'00E020");
  EXPECT_EQ(VarTree::GetItemFlags(ex), before);
  answer_type = 5;
  EXPECT_EQ(f.tree.ShowVariableProperties(), 1);
  const uint32_t flags = VarTree::GetItemFlags(ex);
  EXPECT_EQ(f.table.last_read_type, 5);  // the refresh read it as the new type
  EXPECT_EQ(ItemKind(flags), 2u);
  EXPECT_EQ(ItemRadixIndex(flags), 3u);
  EXPECT_EQ(f.table.last_radix, 10);  // refreshed in decimal
}

TEST(VarTree, NarrowingTheRangeReopensWithThoseElements) {
  Fixture f;
  FakeVar a;
  a.cls = kClassArray, a.count = 30;
  f.table.vars["a"] = a;
  TreeItem* item = f.add("a");
  f.store.Expand(item);
  ASSERT_EQ(f.children(item).size(), 30u);
  f.tree.AddToSelection(item);
  ASSERT_TRUE(f.tree.CanChooseElementRange());
  f.tree.host().array_range = [](const std::string& caption, int count, int& first, int& last) {
    EXPECT_EQ(caption, "a = [30]");
    EXPECT_EQ(count, 30);
    // Both ends count: 10 to 19 makes 19 - 10 + 1 = 10 elements, from [D'10] to [D'19].
    first = 10, last = 19;
    return true;
  };
  f.tree.ChooseElementRange();
  // Children of the old range are thrown away at once and the item is closed; the new ones are
  // made on the next opening.
  EXPECT_FALSE(item->expanded);
  EXPECT_FALSE(item->has_children());
  f.store.Expand(item);
  const std::vector<std::string> names = f.children(item);
  ASSERT_EQ(names.size(), 10u);
  EXPECT_EQ(names.front(), "[D'10] = 7");
  EXPECT_EQ(names.back(), "[D'19] = 7");
}

TEST(VarTree, FindNeverWraps) {
  Fixture f;
  for (const char* n : {"alpha", "Beta", "gamma"}) f.table.vars[n] = FakeVar{}, f.add(n);
  std::vector<int> status;
  f.tree.host().status_text = [&](int id) { status.push_back(id); };
  EXPECT_EQ(f.tree.FindItem("beta", 1, 0), 1);
  EXPECT_EQ(f.store.caret()->label, "Beta = 0");
  EXPECT_EQ(f.tree.FindItem("beta", 1, 1), 0);
  // With the caret on gamma nothing lies ahead, so alpha is missed going forward and found going
  // backward.
  f.store.SelectItem(f.store.last_root());
  EXPECT_EQ(f.tree.FindItem("alpha", 1, 0), 0);
  EXPECT_EQ(f.tree.FindItem("alpha", 0, 0), 1);
  EXPECT_EQ(status, (std::vector<int>{kStatusFound, kStatusNotFound, kStatusNotFound, kStatusFound}));
  TreeStore empty_store;
  VarTree empty(empty_store, MSTVS_MULTISELECT, f.table, 1, 0);
  empty.host().status_text = [&](int id) { status.push_back(id); };
  EXPECT_EQ(empty.FindItem("x", 1, 0), 0);
  EXPECT_EQ(status.back(), kStatusNotFound);
}

TEST(VarTree, DeleteSelectedTakesTopLevelItems) {
  Fixture f;
  FakeVar s;
  s.cls = kClassStruct, s.members = {"x"};
  f.table.vars["s"] = s;
  f.table.vars["t"] = FakeVar{};
  f.table.vars["u"] = FakeVar{};
  TreeItem* st = f.add("s");
  f.add("t");
  TreeItem* u = f.add("u");
  f.store.Expand(st);
  // The selection holds the member x, not s; deleting takes x's top-level item, so s goes as a
  // whole along with u, and t is left.
  f.tree.AddToSelection(st->first_child);
  f.tree.AddToSelection(u);
  f.store.SelectItem(u);
  f.tree.DeleteSelectedItems();
  ASSERT_EQ(f.store.count(), 1u);
  EXPECT_EQ(f.store.root()->label, "t = 0");
  // The caret item u is gone, and the remaining t is selected in its place.
  EXPECT_EQ(f.tree.GetSelectedCount(), 1);
  f.tree.DeleteItemByName("t");
  EXPECT_TRUE(f.store.empty());
}

}  // namespace
