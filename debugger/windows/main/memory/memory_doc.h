// The memory window's document: its one or two panes, the settings a new
// pane starts with, the state it keeps in the set-up between openings,
// and the updates that take the snapshot and read memory again.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "debugger/windows/bases/kinds/document.h"
#include "debugger/windows/main/memory/memory_view.h"

inline constexpr int32_t kMemoryKind = 0x1004;
inline constexpr size_t kMemoryPanes = 2;
// The document's own questions: the caret's source line and its address.
inline constexpr int32_t kQueryDocLine = 3, kQueryDocAddress = 4, kQueryDocAddressToo = 33;

class CMemDoc : public CCmnDoc {
 public:
  // Tests give their own target; the window uses the engine's.
  explicit CMemDoc(MemoryTarget* target = nullptr);

  void OnNewDocument(const DebWindowRequest* argument) override;
  bool OnCreateViews() override;
  int Update(const DebWindowUpdate& update) override;
  int Command(int32_t code, int32_t value, const char* text) override;
  int Query(DebWindowQuery& query) override;
  // The core's bookmark, unit and view requests to the active pane.
  int Control(DebWindowRequest& request) override;
  int SaveState() override;
  std::string GetTipText(int x, int y) override;
  void OnActivateArgument(const DebWindowRequest& argument) override;
  // The pop-up menu's unit, line width and bookmark commands on the active pane.
  int OnCommand(int id) override;
  // The debugger's availability of the command now; the monitoring switch
  // also by the target's block.
  bool IsCommandEnabled(int id) const override;
  bool IsCommandChecked(int id) const override;

  // A double click on the active pane where its caret now stands: the
  // jump dialog in the address column, the memory edit dialog elsewhere.
  // The command run.
  int OnDoubleClick();

  // -1: the active pane (the first when none was); n: pane n or null.
  CMemView* GetViewAt(int index) const;
  size_t pane_count() const { return panes_.size(); }
  void set_active(const CMemView* pane);
  // A second pane, from the first one's settings, or from the stored
  // second pane's when the window is restored split; null when there is
  // one already.
  CMemView* Split();
  // The pane goes (its view closed); the last one stays.
  void RemovePane(const CMemView* pane);
  // The frame's split control, as its view sets it: split makes a second
  // row at half the first pane's height, join takes row 1 away (the panes
  // follow through Split and RemovePane).
  using RowSplitter = std::function<void(bool split)>;
  void SetRowSplitter(RowSplitter splitter) { splitter_ = std::move(splitter); }
  // Split or join as the frame would; without a frame, the panes alone.
  void SplitRows(bool split);
  // A stored split height (pixels), 0 when not split.
  int32_t split_row() const { return split_row_; }
  void set_split_row(int32_t pixels) { split_row_ = pixels; }
  void GoToAddress(uint32_t address);
  std::shared_ptr<CMemView> shared_pane(size_t i) const { return i < panes_.size() ? panes_[i] : nullptr; }
  // Every pane refreshed.
  void RefreshPanes();
  MemoryTarget& target() { return *target_; }

  // The screen's size in characters of the window's font.
  using ScreenCells = std::function<std::pair<int, int>()>;
  static void SetScreenCells(ScreenCells cells);

 private:
  int document_query(DebWindowQuery& query);
  std::shared_ptr<CMemView> make_pane();
  void load_colours(CMemView& pane) const;

  MemoryTarget* target_;
  std::vector<std::shared_ptr<CMemView>> panes_;
  const CMemView* active_ = nullptr;
  uint32_t initial_address_ = 0;
  int kind_ = kMemByte, fixed_ = 0;
  bool ascii_ = true;
  int32_t split_row_ = 0;
  bool restore_second_ = false;
  RowSplitter splitter_;
};
