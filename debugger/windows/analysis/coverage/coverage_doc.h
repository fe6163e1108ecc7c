// The coverage window: its holder (which opens the window for a request
// when none is open), its document of one or two panes over the engine's
// coverage cells, the updates after a stop and the pop-up menu.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "debugger/core/menu/analysis_menu.h"
#include "debugger/windows/analysis/coverage/coverage_pane.h"
#include "debugger/windows/bases/kinds/holder.h"

inline constexpr int32_t kCoverageKind = 0x100B;
// The pop-up menu's own commands.
inline constexpr int kCmdCovRefresh = 35780, kCmdCovJump = 35318, kCmdCovSource = 35521, kCmdCovUnit16 = 35469,
                     kCmdCovUnit1 = 35468, kCmdCovSettings = 35471, kCmdCovAreas = 35708, kCmdCovTotal = 35470,
                     kCmdCovClear = 35467, kCmdCovClose = 34003;
// The kind's update that tells of new coverage.
inline constexpr int32_t kCovUpdateChanged = 29;

class CCovDoc : public CCmnDoc {
 public:
  CCovDoc();
  void OnNewDocument(const DebWindowRequest* argument) override;
  bool OnCreateViews() override;
  int Update(const DebWindowUpdate& update) override;
  int Control(DebWindowRequest& request) override;
  int Query(DebWindowQuery& query) override;
  int Command(int32_t code, int32_t value, const char* text) override;
  int SaveState() override;
  int OnCommand(int id) override;
  bool IsCommandEnabled(int id) const override;
  bool IsCommandChecked(int id) const override;

  // -1: the active pane (the first when it is gone); n: the n-th or null.
  CCovView* GetView(int index);
  int pane_count() const { return static_cast<int>(panes_.size()); }
  std::shared_ptr<CCovView> shared_pane(int index) const { return panes_.at(static_cast<size_t>(index)); }
  // The second pane: the restored one's state when the window opened
  // split, else the first pane's.
  std::shared_ptr<CCovView> AddPane();
  void RemovePane(const CCovView* pane);
  void SetActive(const CCovView* pane);
  // The split the window opened with (0: none) and the one it has now,
  // kept by the frame as the user moves it.
  int restore_split() const { return restore_split_; }
  void set_split_position(int height) { split_position_ = height; }

  using ScreenCells = std::function<std::pair<int, int>()>;
  static void SetScreenCells(ScreenCells cells);

 private:
  std::shared_ptr<CCovView> make_pane();
  void apply_colours(CCovView& pane) const;
  int go_to(uint32_t address);
  bool close_without_memory();

  std::vector<std::shared_ptr<CCovView>> panes_;
  const CCovView* active_ = nullptr;
  bool first_open_ = false, second_pending_ = false;
  int unit_ = 0, second_unit_ = 0;
  uint32_t address_ = 0, second_address_ = 0;
  int restore_split_ = 0, split_position_ = 0;
};

// The holder: with no document a request opens the window (0 as it is, 3
// at an address, 4 at a line of the current source file).
class CCovWindowKind : public CDebKindHolder {
 public:
  explicit CCovWindowKind(int32_t id);
  int Request(DebWindowRequest& request) override;
  int32_t GetKind() const { return id(); }
};
