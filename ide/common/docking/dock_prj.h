// The docking manager (CDockPrj): the one owner of the IDE's dockable
// windows, the project bar with its page frame, the output bar with its
// output window, the common and find tool bars, and the output log. As a
// model it keeps each bar's state (docked or floating, docking allowed,
// shown), the log's three states and the command table of their buttons
// and menus with its update rules; DockViews, which the window system's
// side registers, shows them. Without views (a console host) the models
// work alone.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/model/command.h"
#include "ide/common/docking/bookmark_list.h"
#include "ide/common/docking/output_window.h"
#include "ide/common/docking/prj_frame.h"
#include "ide/common/docking/resize_bar.h"
#include "platform/output_file.h"

namespace plat {
class AppProfile;
}

namespace cmn {

inline constexpr uint32_t kProjectBarId = 59431, kOutputBarId = 59432, kCommonToolBarId = 59433,
                          kFindToolBarId = 59446;
// The window's visible style bit, as the view-state checks answer it.
inline constexpr int kVisibleStyle = 0x10000000;
// Where a docking toggle floats a bar.
inline constexpr int kFloatX = 200, kFloatY = 200;

class CPrjBar {
 public:
  CResizeBar bar{"PrjBarSize"};
  CPrjFrame frame;
  void LoadPrjPlacement(plat::AppProfile& profile);
  void SavePrjPlacement(plat::AppProfile& profile, const FrameRect& normal) const;
};

class COutputBar {
 public:
  COutputBar() { bar.side = BarSide::kBottom; }
  CResizeBar bar{"OutputBarSize"};
  COutputView view;
  void LoadOutputPlacement(plat::AppProfile& profile);
  void SaveOutputPlacement(plat::AppProfile& profile, const FrameRect& normal) const;
};

// A bar's state as the docking manager keeps it.
struct DockBarState {
  bool docking = true;  // the docking command is checked
  bool floating = false;
  bool docking_allowed = true;
  bool visible = true;
};

// What the docking manager asks of the window system.
class DockViews {
 public:
  virtual ~DockViews() = default;
  virtual bool bar_floating(uint32_t id) const = 0;
  virtual bool bar_visible(uint32_t id) const = 0;
  virtual void show_bar(uint32_t id, bool show) = 0;
  // Floats the bar at the screen point with every dock area refused.
  virtual void float_bar(uint32_t id, int x, int y) = 0;
  // Docks it on that side with every area allowed.
  virtual void dock_bar(uint32_t id, BarSide side) = 0;
  // Docking on every side allowed, or none.
  virtual void allow_docking(uint32_t id, bool allowed) = 0;
  // The bars' thickness changed: the window system lays them out again.
  virtual void recalc_layout() = 0;
  // The page frame's widget (the parent of the pages), the tool bars.
  virtual void* page_parent() = 0;
  // The page window with that control id, null when none has it.
  virtual void* page_with_id(unsigned id) = 0;
  virtual void* tool_bar(uint32_t id) = 0;
  virtual std::string find_text() const = 0;
  // The find box's list, its text kept.
  virtual void set_find_list(const std::vector<std::string>& entries) = 0;
  virtual void set_find_text(const std::string& text) = 0;
  virtual void focus_find_box() = 0;
  virtual bool output_has_focus() const = 0;
  virtual void copy_output() = 0;
  // The normal rectangles of the two bars, for their placements.
  virtual FrameRect bar_rect(uint32_t id) const = 0;
  // The bookmark list shown and raised (its list rebuilt before).
  virtual void show_bookmark_list() {}
  // One of the module's modal dialogs by its template id: the replace
  // dialog, the editor option sheet.
  virtual void run_dialog(int template_id) { (void)template_id; }
};

// The commands whose dialogs belong to the common module: it answers them
// before the editor view does.
inline constexpr int kCmdEditorOptions = 36120, kCmdReplaceDialog = 36128;
inline constexpr int kEditorOptionSheet = 4306;

class CDockPrj {
 public:
  using ViewFactory = std::function<std::unique_ptr<DockViews>(CDockPrj& dock, intptr_t main_window)>;
  // The window system's side offers its views once; null: none.
  static void set_view_factory(ViewFactory factory);
  static bool has_view_factory();

  CDockPrj();
  ~CDockPrj();
  CDockPrj(const CDockPrj&) = delete;
  CDockPrj& operator=(const CDockPrj&) = delete;

  // The four bars on the main window; false when that is not the main
  // window the host registered (or there is no window system).
  bool CreateDockingBar(intptr_t main_window);
  // Each bar's docking command and docking follow whether it floats.
  void LoadStateDocking();
  void RecalcLayout();
  DockViews* views() { return views_.get(); }
  // Views of a test's own in place of the factory's.
  void set_views(std::unique_ptr<DockViews> views) { views_ = std::move(views); }

  CPrjBar& prj_bar() { return prj_; }
  COutputBar& output_bar() { return output_; }
  COutputView& output() { return output_.view; }
  CPrjFrame& frame() { return prj_.frame; }
  const DockBarState& state(uint32_t id) const { return id == kProjectBarId ? prj_state_ : output_state_; }
  // The window system tells what the user did to a bar.
  void on_floating_changed(uint32_t id, bool floating);

  // The bar shown when hidden and hidden when shown.
  void ToggleView(uint32_t id);
  // kVisibleStyle when the bar exists and shows, else 0.
  int CheckView(uint32_t id) const;
  void ToggleDocking(uint32_t id);

  // The output log.
  void AddString(const std::string& text);
  bool IsEnableLogging() const { return logging_; }
  bool log_open() const { return log_.is_open(); }
  // 36149 with the chosen path: false (after the message) when it cannot
  // be made.
  bool StartLog(const std::string& path);
  void ToggleLog();
  void EndLog();

  // The find box.
  void AddFindHistoryString(const char* text);
  std::string GetFindString() const;
  void SetFocusFindTool();
  void RefillFindHistory();
  // "DropDownButton" of "Common": the undo and redo buttons get arrows.
  bool drop_down_buttons = false;
  // "__FlatToolbar" of "Settings": the tool bars' buttons are flat until
  // the mouse is over them; else raised.
  bool flat_toolbars = false;

  // The bookmark list, for the life of the module; the routing's set and
  // clear refill it while it shows.
  CBookmarkListDlg& bookmark_list() { return bookmarks_; }
  void ShowBookmarkList();

  ui::CommandTarget& commands() { return commands_; }
  // Settings at start (the bars' placements, the output's settings) and
  // at close.
  void LoadSettings(plat::AppProfile& profile);
  void SaveSettings(plat::AppProfile& profile);

 private:
  void add_commands();
  DockBarState& state_of(uint32_t id) { return id == kProjectBarId ? prj_state_ : output_state_; }

  CPrjBar prj_;
  COutputBar output_;
  DockBarState prj_state_, output_state_;
  bool created_ = false;
  plat::OutputFile log_;
  std::string log_pending_;
  bool logging_ = false;
  std::unique_ptr<DockViews> views_;
  CBookmarkListDlg bookmarks_;
  ui::CommandTarget commands_;
};

}  // namespace cmn
