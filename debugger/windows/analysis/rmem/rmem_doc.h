// The real-time memory window's document: one pane a monitored area (two
// when both are set), the pop-up commands that switch areas and open the
// set-up, and the updates that read the areas again while the program runs.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "debugger/core/menu/view_menu.h"
#include "debugger/windows/analysis/rmem/rmem_follow.h"
#include "debugger/windows/analysis/rmem/rmem_view.h"
#include "debugger/windows/bases/kinds/document.h"
#include "debugger/windows/bases/kinds/holder.h"
#include "debugger/windows/sheets/rmem/rmem_display_dialog.h"

inline constexpr int32_t kRealtimeMemoryKind = 0x100F;
inline constexpr int kCmdRMemArea1 = 34044, kCmdRMemArea2 = 34045, kCmdRMemDisplay = 35422,
                     kCmdRMemAreaSetup = 35743, kCmdRMemMonitoring = 34000, kCmdRMemEvents = 35600,
                     kCmdRMemWatch = 35437;

class CRMemDoc;

// The display dialog's way to the window's active pane, registered while
// the window is open.
class CRMemDisplayLink : public DebRMemDisplay {
 public:
  explicit CRMemDisplayLink(CRMemDoc& doc) : doc_(doc) {}
  int DisplayKind() const override;
  int Ascii() const override;
  void SetDisplay(int kind, int ascii) override;

 private:
  CRMemDoc& doc_;
};

class CRMemDoc : public CCmnDoc {
 public:
  explicit CRMemDoc(RMemSource* source = nullptr);
  ~CRMemDoc() override;
  void OnNewDocument(const DebWindowRequest* argument) override;
  int Update(const DebWindowUpdate& update) override;
  int Query(DebWindowQuery& query) override;
  int OnCommand(int id) override;
  bool IsCommandEnabled(int id) const override;
  bool IsCommandChecked(int id) const override;
  void OnActivateArgument(const DebWindowRequest& argument) override;
  // Requests 3 (an address) and 4 (a line of the current source file).
  int Control(DebWindowRequest& request) override;
  // The font and colours reach every pane.
  int Command(int32_t code, int32_t value, const char* text) override;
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
  // What the panes read through, which follows the session's runs once
  // the window is open.
  CRMemRunFollower& follower() { return *follower_; }

 private:
  std::shared_ptr<CRMemView> make_pane(uint32_t top);
  void apply_looks(CRMemView& pane);
  RMemSource* source_;
  std::shared_ptr<CRMemRunFollower> follower_;
  std::vector<std::shared_ptr<CRMemView>> panes_;
  const CRMemView* active_ = nullptr;
  int unit_ = kRMemByte;
  bool ascii_ = true;
  int32_t split_row_ = 0;
  RowSplitter splitter_;
  CRMemDisplayLink display_link_{*this};
};

inline constexpr int32_t kRMemShowAddress = 3, kRMemShowLine = 4;

// The window's holder: an update for a window not open opens it (plain,
// at an address or at a source line's address).
class CRMemWindowKind : public CDebKindHolder {
 public:
  explicit CRMemWindowKind(int32_t id, RMemSource* source = nullptr);
  int Request(DebWindowRequest& request) override;

 private:
  RMemSource* source_;
};

// The window's holder, registered as the kind's maker.
void DebRegisterRealtimeMemoryWindow();
void DebRegisterRealtimeMemoryTexts();
