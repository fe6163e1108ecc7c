// The one child of every resizable bar: it carries the bar's content,
// routes commands to its active view first, and may declare part of its
// client area a gripper, where a press drags the bar and a double click
// floats or docks it. The analyser's frames remember whether the first
// such double click has happened (a profile value "%d" under the
// frame's key); the checker's keep nothing and always toggle the
// standard way.
#pragma once

#include <string>

#include "common/srcgui/model/geometry.h"
#include "common/srcgui/model/resize_bar.h"
#include "common/ui/model/command.h"
#include "platform/registry_store.h"

namespace srcgui {

// Where the first-toggle flag is kept: the analyser's "BarState\BS" with
// the frame's own value name; an empty key keeps no flag.
struct FirstToggleKey {
  std::string section;
  std::string key;
};

class CBarFrame : public ui::CommandTarget {
 public:
  CBarFrame(CResizeBar& bar, FirstToggleKey key) : bar_(bar), key_(std::move(key)) {}
  ~CBarFrame() override = default;

  CResizeBar& bar() { return bar_; }
  bool keeps_flag() const { return !key_.key.empty(); }
  int first_toggle() const { return first_toggle_; }

  // The flag from the profile; a missing value or one that is not one
  // integer leaves the default 1.
  void load_flag(const plat::AppProfile& profile);
  void save_flag(plat::AppProfile& profile) const;

  // A negative code marks the gripper, 0 the content; derived frames may
  // answer positive codes for buttons of their own.
  virtual int HitTest(Point) const { return 0; }
  // The view's target that routes first (the active view's), or null.
  virtual ui::CommandTarget* active_view_target() { return nullptr; }

  // A double click at a client point: on the gripper of a bar that sits
  // in a dock bar, the toggle the bar's docking context makes (with the
  // first-toggle flag, which is then cleared); nullopt elsewhere.
  std::optional<CResizeBar::Toggle> on_double_click(Point p, Point bar_docked_at);
  // A press on the gripper drags the bar.
  bool starts_drag(Point p) const { return HitTest(p) < 0; }

 private:
  CResizeBar& bar_;
  FirstToggleKey key_;
  int first_toggle_ = 1;
};

// The chain of a bar's commands: its frame's active view, then the frame.
ui::CommandChain bar_chain(CBarFrame& frame);

// Which bar of the frame is active (its content last had the focus).
class ActiveBar {
 public:
  CResizeBar* active() const { return active_; }
  // With window_given, the bar is the one the window lies in (null: the
  // window is in no bar, and it is only raised); otherwise bar itself.
  // A bar that becomes active is activated; with none the focus goes to
  // the active child window or the frame.
  void TrackFocusBar(CResizeBar* bar, bool window_given, CResizeBar* window_bar);
  // Message 2035, sent after the docking context docked a bar again.
  void OnDockControlBar(CResizeBar* bar) { TrackFocusBar(bar, false, nullptr); }
  // The bar was hidden: an active one stops being so.
  void bar_hidden(CResizeBar* bar);

  std::function<void(CResizeBar*)> activate;
  std::function<void()> focus_child_or_frame;
  std::function<void()> raise_window;

 private:
  CResizeBar* active_ = nullptr;
};

}  // namespace srcgui
