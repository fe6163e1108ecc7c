// The real-time memory window's document: one pane a monitored area (two
// when both are set), the pop-up commands that switch areas and open the
// set-up, and the updates that read the areas again while the program runs.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "debugger/core/menu/view_menu.h"
#include "debugger/windows/analysis/rmem/rmem_view.h"
#include "debugger/windows/bases/kinds/document.h"

inline constexpr int32_t kRealtimeMemoryKind = 0x100F;
inline constexpr int kCmdRMemArea1 = 34044, kCmdRMemArea2 = 34045, kCmdRMemDisplay = 35422,
                     kCmdRMemAreaSetup = 35743, kCmdRMemMonitoring = 34000, kCmdRMemEvents = 35600,
                     kCmdRMemWatch = 35437;

class CRMemDoc : public CCmnDoc {
 public:
  explicit CRMemDoc(RMemSource* source = nullptr);
  void OnNewDocument(const DebWindowRequest* argument) override;
  int Update(const DebWindowUpdate& update) override;
  int Query(DebWindowQuery& query) override;
  int OnCommand(int id) override;
  bool IsCommandEnabled(int id) const override;
  bool IsCommandChecked(int id) const override;
  void OnActivateArgument(const DebWindowRequest& argument) override;
  // The panes' units, ASCII columns, tops and split into the set-up.
  int SaveState() override;
  void set_split_row(int32_t pixels) { split_row_ = pixels; }

  // Pane -1: the active one.
  void GotoAddress(uint32_t address, int pane);
  CRMemView* GetViewAt(int index) const;
  size_t pane_count() const { return panes_.size(); }
  std::shared_ptr<CRMemView> shared_pane(size_t i) const { return i < panes_.size() ? panes_[i] : nullptr; }
  void set_active(const CRMemView* pane) { active_ = pane; }
  // A second pane: on the area the first shows; null when there is one.
  CRMemView* Split();
  void RemovePane(const CRMemView* pane);
  // The frame's rows follow the panes.
  using RowSplitter = std::function<void(bool split)>;
  void SetRowSplitter(RowSplitter s) { splitter_ = std::move(s); }
  void RefreshPanes();
  // The screen in characters of the window's font.
  using ScreenCells = std::function<std::pair<int, int>()>;
  static void SetScreenCells(ScreenCells cells);

 private:
  std::shared_ptr<CRMemView> make_pane(uint32_t top);
  RMemSource* source_;
  std::vector<std::shared_ptr<CRMemView>> panes_;
  const CRMemView* active_ = nullptr;
  int unit_ = kRMemByte;
  bool ascii_ = true;
  int32_t split_row_ = 0;
  RowSplitter splitter_;
};

// The window's holder, registered as the kind's maker.
void DebRegisterRealtimeMemoryWindow();
void DebRegisterRealtimeMemoryTexts();
