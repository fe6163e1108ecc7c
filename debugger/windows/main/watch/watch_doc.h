// A watch window's document (windows 1 to 4): its tree of chosen
// expressions, restored from the set-up's list when the window opens and
// stored back when it closes or the set-up is saved.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "debugger/core/menu/edit_menu.h"
#include "debugger/windows/bases/kinds/document.h"
#include "debugger/windows/main/watch/watch_tree.h"

inline constexpr int32_t kWatchKinds[4] = {0x1006, 0x1011, 0x1012, 0x1013};
// The window's number 0-3 by its kind; -1 for another kind.
int DebWatchNumber(int32_t kind);

// Requests and queries the tree windows answer besides the common ones
// (select all and find are the edit commands').
inline constexpr int32_t kRequestRedraw = 7, kQuerySingleSelection = 11,
                         kQueryMultiSelectMode = 35;

class CWchDoc : public CCmnDoc {
 public:
  explicit CWchDoc(int32_t kind);
  ~CWchDoc() override;

  void OnNewDocument(const DebWindowRequest* argument) override;
  int Update(const DebWindowUpdate& update) override;
  int Control(DebWindowRequest& request) override;
  int Query(DebWindowQuery& query) override;
  int SaveState() override;
  int OnCommand(int id) override;
  bool IsCommandEnabled(int id) const override;
  bool IsCommandChecked(int id) const override;

  WatchTree& tree() { return *tree_; }
  TreeStore& store() { return store_; }

  // Where the trees read variables; tests put a table of their own.
  using SourceMaker = std::function<std::unique_ptr<VarSource>()>;
  static void SetSourceMaker(SourceMaker maker);

 private:
  TreeStore store_;
  std::unique_ptr<VarSource> source_;
  std::unique_ptr<WatchTree> tree_;
};
