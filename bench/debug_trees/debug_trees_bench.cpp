// The variable and symbol trees' large cases: opening an array of COUNT
// elements (the check off, every element made and evaluated), and filling
// the symbol root of a program of COUNT modules (each pending, with its
// node and pending record). With "view" the offscreen tree widget shows
// the result too.
//
//   debug_trees_bench array|symbols model|view COUNT
//
// Prints the milliseconds the opening took and the time per element.
#include <QApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "debugger/windows/bases/trees/qt/tree_widget.h"
#include "debugger/windows/bases/trees/var_tree.h"
#include "debugger/windows/main/symbol/symbol_tree.h"

namespace {

using Clock = std::chrono::steady_clock;

// One array "big" of count elements; every element a plain value.
class ArraySource : public VarSource {
 public:
  explicit ArraySource(int count) : count_(count) {}
  // Hands out two handles: 0 for "big", 1 for any other text. The other methods tell the array
  // from a plain value by that handle alone, so adding an element needs no record here.
  int Add(const std::string& text, uint32_t& flags, std::string* scope) override {
    flags = WithClass(flags, text == "big" ? kClassArray : kClassScalar);
    if (scope != nullptr) *scope = "main\\f\\";
    return text == "big" ? 0 : 1;
  }
  void Remove(int) override {}
  int ElementCount(int handle) override { return handle == 0 ? count_ : 0; }
  // position counts the elements already given, as an offset from begin; null bounds mean the
  // whole array. With *first = 10 and *last = 12 the calls give [D'10], [D'11] and [D'12], then 10
  // + 3 > 12 returns 0 and ends the walk. A plain value ends at once.
  int NextElement(int handle, int& position, std::string& name, const int* first, const int* last) override {
    const int begin = first != nullptr ? *first : 0, end = last != nullptr ? *last : count_ - 1;
    if (handle != 0 || begin + position > end) return 0;
    name = "[D'" + std::to_string(begin + position++) + "]";
    return 1;
  }
  int NextMember(int, int&, std::string&) override { return 0; }
  uint32_t PointerTargetClass(int) override { return kClassScalar; }
  void ReadExpression(int, int) override {}
  // The same text for each value, so next to no time goes into formatting and the figure stays the
  // tree's own.
  int FormatValue(int, uint32_t, std::string& out, int, int, const int*, const int*, int raw[2]) override {
    raw[0] = raw[1] = 0;
    out = "H'0000";
    return 1 << 24;
  }
  int SetValue(int, uint32_t, const std::string&, int) override { return 0; }

 private:
  int count_;
};

class ModuleSource : public SymbolSource {
 public:
  explicit ModuleSource(int count) : count_(count) {}
  int IsModuleLoaded() override { return 1; }
  std::string LoadModuleName() override { return "bench.abs"; }
  bool IsCpp() override { return false; }
  int ModuleCount() override { return count_; }
  int ModuleName(int n, std::string& name) override {
    if (n >= count_) return 0;
    name = "module" + std::to_string(n);
    return 1;
  }
  // Each module reports itself pending and LoadModule brings nothing in, so filling the root costs
  // a node and a pending record a module, with no symbols read.
  int ModuleState(int) override { return kModulePending; }
  int ModuleSymbolCount(int) override { return 1; }
  int LoadModule(int) override { return 0; }
  int GlobalCount() override { return 0; }
  int ClassCount() override { return 0; }
  int NextModuleSymbol(const std::string&, int&, SymRecord&) override { return 0; }
  int NextClass(int&, SymRecord&) override { return 0; }
  int NextClassMember(const std::string&, int&, SymRecord&) override { return 0; }
  int NextFunctionLocal(const std::string&, int, const std::string&, int&, SymRecord&) override { return 0; }
  int NextTypeMember(const std::string&, const std::string&, const std::string&, int&, SymRecord&) override {
    return 0;
  }
  int FindSymbol(int, const std::string&, SymRecord&) override { return 0; }
  int FindClass(int, const std::string&, SymRecord&) override { return 0; }
  void UnloadDebugInfo() override {}

 private:
  int count_;
};

// One run, not a median: the opening changes the store, so a second run wouldn't do the same work.
// 50 ms for 100,000 elements prints as 0.50 us each. count must not be zero.
template <typename Open>
void timed(const char* what, int count, Open&& open) {
  const auto t0 = Clock::now();
  open();
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
  std::printf("%s of %d: %.1f ms, %.2f us each\n", what, count, ms, ms * 1000.0 / count);
}

int array(bool view, int count) {
  ArraySource source(count);
  TreeStore store;
  VarTree tree(store, MSTVS_MULTISELECT | MSTVS_DRAGSOURCE, source, 1, 1);
  VarTreeSettings settings;
  settings.check = 0;
  // The lambda holds its own copy of settings, so check has to be cleared before this line.
  tree.host().settings = [settings] { return settings; };
  TreeItem* item = tree.AddVariable("big", nullptr, 0, 0, nullptr);
  std::unique_ptr<TreeWidget> widget;
  if (view) {
    // Made and shown before the clock starts, so the widget's construction stays out of the
    // figure. Being declared after the tree it draws, it's also destroyed first.
    widget = std::make_unique<TreeWidget>(tree, TreeImageSet::kWatch);
    widget->resize(400, 600);
    widget->show();
  }
  timed("opening an array", count, [&] {
    store.Expand(item);
    if (widget) {
      // Syncing the widget and handling its events belong to the timed part, so a view run
      // measures the model's work plus the display's.
      widget->Sync();
      QApplication::processEvents();
    }
  });
  // The array's own node and one for each element: 1,000 elements must leave 1,001 nodes. Any
  // other number makes the exit status 1.
  return store.count() == static_cast<size_t>(count) + 1 ? 0 : 1;
}

int symbols(bool view, int count) {
  // An empty source of values, there because SymbolTree's constructor takes one.
  ArraySource values(0);
  ModuleSource source(count);
  TreeStore store;
  SymbolTree tree(store, values, source);
  // Done before the timing, so the figure covers the expansion of the root and not the rebuild.
  tree.Rebuild();
  std::unique_ptr<TreeWidget> widget;
  if (view) {
    widget = std::make_unique<TreeWidget>(tree, TreeImageSet::kSymbol);
    widget->resize(400, 600);
    widget->show();
  }
  timed("filling the symbol root", count, [&] {
    store.Expand(store.root());
    if (widget) {
      widget->Sync();
      QApplication::processEvents();
    }
  });
  // The root, the global symbols and a node per module.
  return store.count() == static_cast<size_t>(count) + 2 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: debug_trees_bench array|symbols model|view COUNT\n");
    return 2;
  }
  const std::string what = argv[1];
  const bool view = std::string(argv[2]) == "view";
  const int count = std::atoi(argv[3]);
  // A count that isn't a number comes out of atoi as 0 and is turned away here too, which keeps
  // the division in timed off zero.
  if (count <= 0 || (what != "array" && what != "symbols")) {
    std::fprintf(stderr, "usage: debug_trees_bench array|symbols model|view COUNT\n");
    return 2;
  }
  // Owned by main so that it outlives the widgets made in array and symbols. A model run creates
  // none.
  std::unique_ptr<QApplication> app;
  if (view) {
    // A platform already chosen in the environment is kept. The variable has to be set before
    // QApplication is constructed, as Qt picks its platform plugin then.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    app = std::make_unique<QApplication>(argc, argv);
  }
  return what == "array" ? array(view, count) : symbols(view, count);
}
