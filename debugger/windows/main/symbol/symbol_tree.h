// The symbol window's tree: the load module at the root; below it the
// class information (C++ only), the global symbols and one node per
// source module; nodes filled when first opened, modules whose debug
// records are not read yet loaded on demand.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "debugger/windows/bases/trees/var_tree.h"
#include "debugger/windows/main/symbol/symbol_source.h"

// Node kinds, the low twelve bits of an item's flags.
enum SymNodeKind : uint32_t {
  kNodeRoot = 0x1,
  kNodeGlobals = 0x10,
  kNodeModule = 0x20,
  kNodeClasses = 0x30,
  kNodeFunction = 0x100,
  kNodeVariable = 0x200,
  kNodeDataMember = 0x500,
  kNodeClass = 0x600,
  kNodePendingSymbol = 0x700,
  kNodePendingClass = 0x800,
  kNodePendingModule = 0x900,
  kNodeFailedModule = 0xA00,
};

inline constexpr int kMsgTooMany = 8357, kMsgDeleteDebugInfo = 8356;
inline constexpr int kTooManyLimit = 9999;
inline constexpr int kCmdSymbolJump = 34002, kCmdSymbolBreak = 35561, kCmdMangledNames = 34038,
                     kCmdSymbolRefresh = 34041;

class SymbolTree : public VarTree {
 public:
  SymbolTree(TreeStore& store, VarSource& values, SymbolSource& symbols);
  ~SymbolTree() override;

  void Rebuild();
  // Opening: 0 lets the node open (perhaps empty).
  int OnItemExpanding(TreeItem* item) override;
  void OnItemExpanded(TreeItem*) override {}
  void OnDeleteItem(TreeItem* item) override;
  int GetDragEffects() override { return DROPEFFECT_COPY; }
  void GetSelectionText(std::string& text) override;
  void GetSelectionWatchText(std::string& text) override { text.clear(); }

  // 1 when filled; 0 declines (the node opens empty).
  int FillNode(TreeItem* item);
  // 1, or 0 when the module cannot be loaded or the item went.
  int LoadPendingItem(TreeItem* item, int load);
  void ResolvePendingModules(int load);
  void SortChildren(TreeItem* node);
  void ToggleMangledNames();
  // The Delete key: on the root, asks and drops the debug information.
  void DeleteKey();

  static uint32_t NodeKind(const TreeItem* item) { return GetItemFlags(item) & kItemNodeKindMask; }
  static const SymRecord* Symbol(const TreeItem* item);
  // The symbol's path: module\function\name as the jump and watch use it.
  int GetSymbolPath(const TreeItem* item, std::string& module, std::string& function, std::string& name,
                    int& type_class) const;
  static std::string ComposeSymbolPath(const std::string& module, const std::string& function,
                                       const std::string& name);
  bool CanAddWatch() const;
  bool CanJumpToSymbol() const;
  bool has_pending() const { return !pending_.empty() || globals_pending_; }
  TreeItem* globals() const { return globals_; }

  std::function<std::string(const std::string&)> root_label_of;

 private:
  struct PendingModule {
    TreeItem* item = nullptr;
    int module = -1;
    std::vector<TreeItem*> classes, symbols;
  };
  TreeItem* insert(TreeItem* parent, uint32_t kind, std::unique_ptr<SymRecord> symbol, const std::string& name,
                   bool children, int owner = 0);
  int image_of(uint32_t kind, const SymRecord* symbol) const;
  bool ask_large(int count);
  void add_module_nodes(TreeItem* root);
  void fill_module_symbols(TreeItem* node);
  void fill_classes(TreeItem* node);
  void fill_class_members(TreeItem* node, const std::string& class_name);
  void fill_function_locals(TreeItem* node);
  void fill_variable_members(TreeItem* node);
  bool resolve_pending_symbol(TreeItem* item, int module);
  bool resolve_pending_class(TreeItem* item, int module);
  void clear_pending();
  std::string label_of(const DebVarItem& record) const;
  int compare(const TreeItem* a, const TreeItem* b) const;

  SymbolSource& symbols_;
  int module_count_ = 0;
  bool globals_pending_ = false;
  TreeItem* globals_ = nullptr;
  std::vector<std::unique_ptr<PendingModule>> pending_;
  std::vector<PendingModule*> module_index_;
  // Items deleted while a pending module resolves, so its loops skip them.
  std::map<const TreeItem*, bool> deleted_;
};
