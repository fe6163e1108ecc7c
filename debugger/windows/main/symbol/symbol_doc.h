// The symbol window's document: the tree of the loaded program's
// symbols, rebuilt when the debug information changes and caught up with
// modules loaded meanwhile at every general refresh.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "debugger/windows/bases/kinds/document.h"
#include "debugger/windows/main/symbol/symbol_tree.h"

inline constexpr int32_t kSymbolKind = 0x1001;

class CSymDoc : public CCmnDoc {
 public:
  CSymDoc();
  ~CSymDoc() override;
  void OnNewDocument(const DebWindowRequest* argument) override;
  int Update(const DebWindowUpdate& update) override;
  int Control(DebWindowRequest& request) override;
  int Query(DebWindowQuery& query) override;
  int OnCommand(int id) override;
  bool IsCommandEnabled(int id) const override;

  // The selected symbol's definition in a source window; 1 when sent.
  int JumpToSymbol();
  // A double click on an item: the jump where it can go, else false and
  // the tree's own handling.
  bool OnDoubleClick();

  SymbolTree& tree() { return *tree_; }
  TreeStore& store() { return store_; }

  using SourceMaker = std::function<std::unique_ptr<SymbolSource>()>;
  static void SetSourceMaker(SourceMaker maker);

 private:
  TreeStore store_;
  std::unique_ptr<VarSource> values_;
  std::unique_ptr<SymbolSource> symbols_;
  std::unique_ptr<SymbolTree> tree_;
};
