// The local window's document: the variables of the function the program
// stopped in, under one label item naming the scope. The same scope only
// re-evaluates the items (open subtrees keep their shape); another scope
// builds the tree again.
#pragma once

#include <cstdint>
#include <memory>

#include "debugger/windows/bases/kinds/document.h"
#include "debugger/windows/bases/trees/var_tree.h"

inline constexpr int32_t kLocalKind = 0x1005;
inline constexpr int kCmdMonitoringSettings = 34000;

class LocalTree : public VarTree {
 public:
  LocalTree(TreeStore& store, VarSource& source);
  int GetDragEffects() override { return DROPEFFECT_COPY; }
  // Empties the tree and fills it with the current scope's locals.
  void Rebuild();
  // A refresh: rebuilt when the scope changed or the tree was never
  // built, else re-evaluated.
  void Follow();

 private:
  bool built_ = false;
};

class CLclDoc : public CCmnDoc {
 public:
  CLclDoc();
  ~CLclDoc() override;
  void OnNewDocument(const DebWindowRequest* argument) override;
  int Update(const DebWindowUpdate& update) override;
  int Control(DebWindowRequest& request) override;
  int Query(DebWindowQuery& query) override;
  int OnCommand(int id) override;
  bool IsCommandEnabled(int id) const override;

  LocalTree& tree() { return *tree_; }
  TreeStore& store() { return store_; }

 private:
  TreeStore store_;
  std::unique_ptr<VarSource> source_;
  std::unique_ptr<LocalTree> tree_;
};
