// The symbol tree over programs of the test's making: the root's nodes,
// the large-count question, pending modules loaded on opening, sorting
// with duplicates removed, mangled names and the Delete key.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "debugger/windows/main/symbol/symbol_properties.h"
#include "debugger/windows/main/symbol/symbol_tree.h"
#include "debugger/windows/main/tests/fake_var_source.h"

namespace {

// One module as the fake source serves it. The state starts as loaded, so a case that needs a
// module which loads on opening sets kModulePending itself. A load_result other than 0 makes
// LoadModule return that value and leave the state as it was.
struct FakeModule {
  std::string name;
  int state = kModuleLoaded;
  std::vector<SymRecord> symbols;  // as listed once loaded
  int load_result = 0;
};

// Answers the tree from plain public lists, so a case can fill them before Rebuild or change them
// between two steps, as the failed-module and mangled-name cases do. Nothing is checked for
// consistency: the lists must make sense together.
class FakeSymbols : public SymbolSource {
 public:
  std::vector<FakeModule> modules;
  std::vector<SymRecord> globals, classes;
  std::map<std::string, std::vector<SymRecord>> members;
  bool cpp = false, loaded = true;
  // A negative override means the size of the modules list. From 0 up it replaces the reported
  // count without adding modules. The loads counter goes up on failing loads too.
  int module_count_override = -1, loads = 0;

  int IsModuleLoaded() override { return loaded ? 1 : 0; }
  std::string LoadModuleName() override { return "C:\\work\\prog.abs"; }
  bool IsCpp() override { return cpp; }
  int ModuleCount() override {
    return module_count_override >= 0 ? module_count_override : static_cast<int>(modules.size());
  }
  int ModuleName(int n, std::string& name) override {
    // An overridden count lets the caller ask past the end of the list; returning 0 here keeps the
    // index in range and leaves the name untouched. ModuleState and ModuleSymbolCount have no such
    // check, so they need the index of a listed module.
    if (n >= static_cast<int>(modules.size())) return 0;
    name = modules[static_cast<size_t>(n)].name;
    return 1;
  }
  int ModuleState(int n) override { return modules[static_cast<size_t>(n)].state; }
  int ModuleSymbolCount(int n) override { return static_cast<int>(modules[static_cast<size_t>(n)].symbols.size()); }
  int LoadModule(int n) override {
    ++loads;
    FakeModule& m = modules[static_cast<size_t>(n)];
    // Tested before the state changes, so a failing load leaves a pending module pending.
    if (m.load_result != 0) return m.load_result;
    // Only a pending module becomes loaded; one set to kModuleFailed stays failed even though 0 is
    // returned.
    if (m.state == kModulePending) m.state = kModuleLoaded;
    return 0;
  }
  int GlobalCount() override { return static_cast<int>(globals.size()); }
  int ClassCount() override { return static_cast<int>(classes.size()); }
  // The caller owns the position: it starts at 0 and goes up by one with a record handed out. With
  // two records the calls leave it at 1, then 2, and the third returns 0 without touching the
  // position or the output.
  int NextModuleSymbol(const std::string& module, int& position, SymRecord& out) override {
    // An empty module name, or one that matches no module, reads the globals. The loop does not
    // stop at a match, so with two modules of the same name the later one is used.
    const std::vector<SymRecord>* list = &globals;
    for (const FakeModule& m : modules)
      if (!module.empty() && m.name == module) list = &m.symbols;
    if (position >= static_cast<int>(list->size())) return 0;
    out = (*list)[static_cast<size_t>(position++)];
    return 1;
  }
  int NextClass(int& position, SymRecord& out) override {
    if (position >= static_cast<int>(classes.size())) return 0;
    out = classes[static_cast<size_t>(position++)];
    return 1;
  }
  int NextClassMember(const std::string& class_name, int& position, SymRecord& out) override {
    // The map makes an empty list for a class it does not hold, so a class without members ends at
    // once instead of failing.
    const auto& list = members[class_name];
    if (position >= static_cast<int>(list.size())) return 0;
    out = list[static_cast<size_t>(position++)];
    return 1;
  }
  int NextFunctionLocal(const std::string&, int, const std::string&, int&, SymRecord&) override { return 0; }
  int NextTypeMember(const std::string&, const std::string&, const std::string&, int&, SymRecord&) override {
    return 0;
  }
  int FindSymbol(int module, const std::string& name, SymRecord& out) override {
    // The module number must be a listed one; the -1 that sym() gives by default would turn into a
    // huge index here.
    for (const SymRecord& s : modules[static_cast<size_t>(module)].symbols)
      if (s.name == name) return out = s, 1;
    return 0;
  }
  int FindClass(int, const std::string&, SymRecord&) override { return 0; }
  void UnloadDebugInfo() override { loaded = false; }
  std::string FormatFunctionName(const std::string& name, bool) override {
    return name == "_ZN5Shape4areaEv" ? "Shape::area(void)" : name;
  }
};

// Sets only the name, type class and module; storage, value and resolved keep their defaults, and
// a case that depends on them sets them afterwards. The cases pass 0 for variables, 2 for classes
// and 4 for member functions.
SymRecord sym(const std::string& name, int type_class, int module = -1) {
  SymRecord s;
  s.name = name;
  s.type_class = type_class;
  s.module = module;
  return s;
}

struct Fixture {
  FakeVarSource values;
  FakeSymbols symbols;
  TreeStore store;
  // Declared after the store and both sources because members are built in order of declaration:
  // the tree's constructor is handed objects that already exist, and the tree is destroyed before
  // them.
  SymbolTree tree{store, values, symbols};
  std::vector<int> asked;
  bool answer = true;
  Fixture() {
    // Notes the message number first, then gives the prepared answer, so a refused question is
    // recorded too. The hook holds this fixture's address, so the fixture must stay where it was
    // built.
    tree.host().ask = [this](int m, const std::string&) { return asked.push_back(m), answer; };
    // The view formats through the values' table; the symbols' names
    // come from the symbol source in these cases.
  }
  // Takes the direct children in sibling order, so one comparison checks names, count and order
  // together. Grandchildren do not appear, and a node without children gives an empty list.
  std::vector<std::string> labels(const TreeItem* node) const {
    std::vector<std::string> out;
    for (const TreeItem* c = node->first_child; c != nullptr; c = c->next) out.push_back(c->label);
    return out;
  }
};

// Knows the same mangled name as FakeSymbols, but on the values' side, where the tree gets its
// display names. Other names come back unchanged and the flag is ignored.
class NamedValues : public FakeVarSource {
 public:
  std::string FormatFunctionName(const std::string& name, bool) override {
    return name == "_ZN5Shape4areaEv" ? "Shape::area(void)" : name;
  }
};

TEST(SymbolTree, CProgramOpensIntoGlobalsAndModules) {
  Fixture f;
  // One module is loaded and one pending, so that the two module images, 1 and 18, can be told
  // apart below.
  f.symbols.modules = {{"main", kModuleLoaded, {sym("f", -1)}}, {"util", kModulePending, {sym("g", -1)}}};
  f.symbols.globals = {sym("counter", 0)};
  f.tree.Rebuild();
  TreeItem* root = f.store.root();
  ASSERT_NE(root, nullptr);
  // Only the last part of the load module's path is shown: C:\work\prog.abs becomes prog.abs.
  EXPECT_EQ(root->label, "prog.abs");
  EXPECT_EQ(root->image, 0);
  ASSERT_TRUE(f.store.Expand(root));
  // The globals' node comes first and the modules follow in the source's order. Comparing the
  // whole list also shows that a C program gets no class node.
  EXPECT_EQ(f.labels(root), (std::vector<std::string>{f.tree.root_title(), "main", "util"}));
  EXPECT_EQ(root->first_child->image, 3);
  EXPECT_EQ(root->first_child->next->image, 1);
  EXPECT_EQ(root->last_child->image, 18);
  EXPECT_TRUE(f.asked.empty());
}

TEST(SymbolTree, TenThousandModulesAsk) {
  // The two sides of the limit: 9999 modules are listed without a question, 10000 bring it up.
  for (int count : {9999, 10000}) {
    Fixture f;
    f.symbols.modules = {{"m", kModuleLoaded, {}}};
    // Only the count is raised. The list still holds one module, and ModuleName returns 0 from
    // index 1 on, so the case needs no thousands of records.
    f.symbols.module_count_override = count;
    f.answer = false;
    f.tree.Rebuild();
    TreeItem* root = f.store.root();
    f.store.Expand(root);
    if (count == 9999) {
      EXPECT_TRUE(f.asked.empty());
      EXPECT_TRUE(root->has_children());
    } else {
      EXPECT_EQ(f.asked, std::vector<int>{kMsgTooMany});
      EXPECT_FALSE(root->has_children()) << "No leaves the node empty";
    }
  }
}

TEST(SymbolTree, PendingModuleLoadsOnOpeningWithSortedSymbols) {
  Fixture f;
  // Listed out of order on purpose, with two type classes mixed, so that the order checked below
  // can only come from sorting.
  f.symbols.modules = {{"util", kModulePending, {sym("zeta", 0), sym("Beta", -1), sym("alpha", 0), sym("add", -1)}}};
  f.tree.Rebuild();
  f.store.Expand(f.store.root());
  TreeItem* util = f.store.root()->last_child;
  ASSERT_EQ(util->image, 18);
  ASSERT_TRUE(f.store.Expand(util));
  EXPECT_EQ(f.symbols.loads, 1);
  // After loading, the node carries the image of a module that was loaded from the start, no
  // longer the pending one, 18.
  EXPECT_EQ(util->image, 1);
  EXPECT_EQ(SymbolTree::NodeKind(util), static_cast<uint32_t>(kNodeModule));
  // Type class -1 comes before 0, and names are compared without regard to case inside a group: by
  // character code "Beta" would stand ahead of "add".
  EXPECT_EQ(f.labels(util), (std::vector<std::string>{"add", "Beta", "alpha", "zeta"}));
  EXPECT_FALSE(f.tree.has_pending());
}

TEST(SymbolTree, FailedModuleRefusesToOpen) {
  Fixture f;
  f.symbols.modules = {{"bad", kModulePending, {sym("x", 0)}}};
  f.tree.Rebuild();
  f.store.Expand(f.store.root());
  TreeItem* bad = f.store.root()->last_child;
  // Changed only after the root was opened, so the node was made as a pending one and the failure
  // comes to light when it is opened itself.
  f.symbols.modules[0].state = kModuleFailed;
  EXPECT_FALSE(f.store.Expand(bad));
  EXPECT_EQ(bad->image, 20);
  EXPECT_EQ(SymbolTree::NodeKind(bad), static_cast<uint32_t>(kNodeFailedModule));
  // The node has its failed kind by now; a second try must be refused as well.
  EXPECT_FALSE(f.store.Expand(bad));
}

TEST(SymbolTree, PendingGlobalsResolveOrVanish) {
  Fixture f;
  SymRecord kept = sym("kept", 0, 0), gone = sym("gone", 0, 0);
  // Unresolved globals that name module 0, which is still pending: whether they exist cannot be
  // settled before that module is loaded.
  kept.resolved = gone.resolved = false;
  f.symbols.globals = {kept, gone};
  // The module knows "kept" but not "gone", which decides what happens to the two globals once it
  // is loaded.
  f.symbols.modules = {{"util", kModulePending, {sym("kept", 0, 0)}}};
  f.tree.Rebuild();
  f.store.Expand(f.store.root());
  TreeItem* globals = f.tree.globals();
  f.store.Expand(globals);
  // Until then both are listed, sorted by name, with image 16 for an unresolved entry.
  ASSERT_EQ(f.labels(globals), (std::vector<std::string>{"gone", "kept"}));
  EXPECT_EQ(globals->first_child->image, 16);
  // Opening the module's node loads it, and that alone changes the globals' node, which is already
  // open: "kept" becomes an ordinary variable with image 7, while "gone" is taken out.
  f.store.Expand(f.store.root()->last_child);
  EXPECT_EQ(f.labels(globals), std::vector<std::string>{"kept"});
  EXPECT_EQ(SymbolTree::NodeKind(globals->first_child), static_cast<uint32_t>(kNodeVariable));
  EXPECT_EQ(globals->first_child->image, 7);
}

TEST(SymbolTree, DuplicatesShowOnce) {
  Fixture f;
  SymRecord a = sym("_count", 0), b = sym("count", 0);
  // Storage and value are made equal so that the two records differ in nothing but the raw name;
  // with the formatter below their display names are equal too.
  a.storage = b.storage = 2;
  a.value = b.value = 0x1000;
  f.symbols.globals = {a, b, sym("other", 0)};
  // Equal only by display name: both show "count".
  class Same : public FakeVarSource {
   public:
    std::string FormatFunctionName(const std::string& name, bool) override {
      return name == "_count" ? "count" : name;
    }
  } values;
  // The fixture's own tree is bound to its plain values, so a second store and tree are needed to
  // use this formatter. The labels helper still serves, as it only walks the nodes it is given.
  TreeStore store;
  SymbolTree tree(store, values, f.symbols);
  tree.Rebuild();
  store.Expand(store.root());
  store.Expand(tree.globals());
  EXPECT_EQ(f.labels(tree.globals()), (std::vector<std::string>{"count", "other"}));
}

TEST(SymbolTree, MangledNamesToggle) {
  FakeSymbols symbols;
  symbols.cpp = true;
  symbols.modules = {{"shape", kModuleLoaded, {sym("_ZN5Shape4areaEv", -1)}}};
  NamedValues values;
  TreeStore store;
  SymbolTree tree(store, values, symbols);
  tree.Rebuild();
  store.Expand(store.root());
  // The class node comes first in a C++ program.
  EXPECT_EQ(SymbolTree::NodeKind(store.root()->first_child), static_cast<uint32_t>(kNodeClasses));
  // A member function is left out of its module's file-scope symbols.
  TreeItem* module = store.root()->last_child;
  store.Expand(module);
  EXPECT_FALSE(module->has_children());
  // Shown under a class, it is cut after its qualification.
  symbols.classes = {sym("Shape", 2)};
  symbols.members["Shape"] = {sym("_ZN5Shape4areaEv", 4)};
  TreeItem* classes = store.root()->first_child;
  // The classes were filled in after Rebuild, so the node is marked by hand as having children
  // before it is opened. The class node below is treated the same way.
  classes->children_flag = true;
  store.Expand(classes);
  TreeItem* shape = classes->first_child;
  ASSERT_NE(shape, nullptr);
  shape->children_flag = true;
  store.Expand(shape);
  ASSERT_NE(shape->first_child, nullptr);
  EXPECT_EQ(shape->first_child->label, "area(void)");
  // The label changes on the node that is already there: the pointer taken before the toggle is
  // read again after it, without a Rebuild or another Expand.
  tree.ToggleMangledNames();
  EXPECT_EQ(shape->first_child->label, "_ZN5Shape4areaEv");
  tree.ToggleMangledNames();
  EXPECT_EQ(shape->first_child->label, "area(void)");
}

TEST(SymbolTree, DeleteOnTheRootAsks) {
  Fixture f;
  f.symbols.modules = {{"main", kModuleLoaded, {}}};
  f.tree.Rebuild();
  // The key acts on the selected item, so the root has to be selected first.
  f.store.SelectItem(f.store.root());
  f.answer = false;
  f.tree.DeleteKey();
  // The question is put once, and a refusal leaves the tree as it was; only the second press,
  // answered with yes, empties it.
  EXPECT_EQ(f.asked, std::vector<int>{kMsgDeleteDebugInfo});
  EXPECT_FALSE(f.store.empty());
  f.answer = true;
  f.tree.DeleteKey();
  EXPECT_TRUE(f.store.empty());
}

TEST(SymbolTree, SortIsAnOrderForDataMembersAndClasses) {
  Fixture f;
  f.symbols.cpp = true;
  SymRecord m4 = sym("m4", 0), m5 = sym("m5", 0), plain = sym("a_plain", 0), fn = sym("f", 4);
  // The storage numbers work against the names: "a_plain" is first by alphabet but has storage 1,
  // which belongs last among these data members.
  m4.storage = 4, m5.storage = 5, plain.storage = 1, fn.storage = 3;
  SymRecord nested = sym("Inner", 2);
  f.symbols.classes = {sym("C", 2)};
  // f is a member function (0x600), the others data members (0x500).
  f.symbols.members["C"] = {plain, m5, fn, m4};
  f.tree.Rebuild();
  f.store.Expand(f.store.root());
  TreeItem* classes = f.store.root()->first_child;
  classes->children_flag = true;
  f.store.Expand(classes);
  TreeItem* c = classes->first_child;
  c->children_flag = true;
  f.store.Expand(c);
  // The member function leads although it was listed third. Among the data members storage 4 and 5
  // come before storage 1, and the name does not override that.
  EXPECT_EQ(f.labels(c), (std::vector<std::string>{"f", "m4", "m5", "a_plain"}));
  (void)nested;
}

TEST(SymbolTree, PathsOfSymbols) {
  // An empty part is dropped together with its separator, so no doubled or trailing backslash
  // appears; without function and symbol the path is empty even though a module is given.
  EXPECT_EQ(SymbolTree::ComposeSymbolPath("m", "f", "x"), "m\\f\\x");
  EXPECT_EQ(SymbolTree::ComposeSymbolPath("m", "", "x"), "m\\x");
  EXPECT_EQ(SymbolTree::ComposeSymbolPath("m", "f", ""), "m\\f");
  EXPECT_EQ(SymbolTree::ComposeSymbolPath("m", "", ""), "");
  Fixture f;
  f.symbols.modules = {{"main", kModuleLoaded, {sym("f", -1), sym("total", 0)}}};
  f.tree.Rebuild();
  f.store.Expand(f.store.root());
  TreeItem* main = f.store.root()->last_child;
  f.store.Expand(main);
  // The last child is "total", since type class 0 sorts after the -1 of "f".
  f.store.SelectItem(main->last_child);
  std::string text;
  f.tree.GetSelectionText(text);
  EXPECT_EQ(text, "main\\total");
  f.store.SelectItem(main->first_child);
  f.tree.GetSelectionText(text);
  EXPECT_EQ(text, "main\\f");
  EXPECT_EQ(f.tree.GetDragEffects(), DROPEFFECT_COPY);
  // Formats are asked for by index: 0 gives the text format, and -1 at index 1 ends the list.
  EXPECT_EQ(f.tree.GetDragData(0, text), CF_TEXT);
  EXPECT_EQ(f.tree.GetDragData(1, text), -1);
}

TEST(SymbolTree, AModulesSymbolShowsItsScopeAndTheTablesStorageAndAddressOrNoSheet) {
  Fixture f;
  f.symbols.modules = {{"main", kModuleLoaded, {sym("v", 0, 0), sym("f", -1, 0)}}};
  f.tree.Rebuild();
  ASSERT_TRUE(f.store.Expand(f.store.root()));
  TreeItem* main = f.store.root()->last_child;
  ASSERT_TRUE(f.store.Expand(main));
  std::vector<std::vector<std::string>> sheets;
  // Takes the place of the dialog and keeps the texts it would show. The captures are by
  // reference, so the lists must outlive the calls below.
  f.tree.host().property_sheet = [&](int kind, int caption, const std::vector<std::string>& texts) {
    EXPECT_EQ(kind, kSheetSymbol);
    EXPECT_EQ(caption, kCaptionSymbolSheet);
    sheets.push_back(texts);
  };
  int outputs = 0;
  f.tree.host().output_messages = [&] { ++outputs; };
  std::vector<std::string> asked;
  // The scope arrives with its trailing backslash, so joining it to the name gives "main\v". An
  // empty optional means the symbol has no place in the table.
  auto address_of = [&](const std::string& scope, const std::string& name) -> std::optional<SymbolSheetTexts> {
    asked.push_back(scope + name);
    if (scope + name == "main\\v") return SymbolSheetTexts{"static", "H'000E10"};
    return std::nullopt;
  };
  // Keyed by the name in the record, so the case does not depend on how the module's symbols are
  // sorted.
  std::map<std::string, TreeItem*> items;
  for (TreeItem* c = main->first_child; c != nullptr; c = c->next) items[ItemRecord(c)->name] = c;
  ASSERT_EQ(items.size(), 2u);
  // The window selects one item: the caret.
  f.store.SelectItem(items["v"], TreeAction::kByMouse);
  EXPECT_EQ(DebShowSymbolProperties(f.tree, address_of), 1);
  ASSERT_EQ(sheets.size(), 1u);
  // The order of the texts is name, scope, storage, address; the last two are passed on from the
  // lookup as they came.
  EXPECT_EQ(sheets[0], (std::vector<std::string>{"v", "main\\", "static", "H'000E10"}));
  // A symbol the table cannot place: its messages, no sheet.
  f.store.SelectItem(items["f"], TreeAction::kByMouse);
  EXPECT_EQ(DebShowSymbolProperties(f.tree, address_of), 0);
  EXPECT_EQ(sheets.size(), 1u);
  EXPECT_EQ(outputs, 1);
  EXPECT_EQ(asked, (std::vector<std::string>{"main\\v", "main\\f"}));
  // The global symbols' node: nothing asked.
  f.store.SelectItem(f.store.root()->first_child, TreeAction::kByMouse);
  EXPECT_EQ(DebShowSymbolProperties(f.tree, address_of), 0);
  EXPECT_EQ(asked.size(), 2u);
}

}  // namespace
