// The resizable docking bar of the two source tools: its sizes (floating,
// the size negotiated while a floating frame's border is dragged, the
// docked width and height), where it is docked, the layout it answers to
// the frame, the margins of its one child frame, the splitter along its
// inner edge with the drag that resizes it, the sizes kept in the
// profile, and the float-or-redock toggle of its docking context.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/srcgui/model/geometry.h"
#include "platform/registry_store.h"

namespace srcgui {

enum class DockEdge { kFloating, kLeft, kTop, kRight, kBottom };

// The layout modes of the class library's negotiation.
enum LayoutMode : unsigned {
  kLmStretch = 0x01,
  kLmHorz = 0x02,
  kLmMruWidth = 0x04,
  kLmHorzDock = 0x08,
  kLmVertDock = 0x10,
  kLmLengthY = 0x20,
  kLmCommit = 0x40,
};

// The stretched length the layout answers along a docked bar's edge.
inline constexpr int kStretchLength = 32767;

// The four sizes as the profile keeps them, "%u,%u,%u,%u": floating
// width and height, docked width and height. nullopt unless the text
// gives exactly four numbers of at most kStretchLength each (a size past
// that would put the bar outside any screen).
struct BarSizes {
  unsigned floating_width, floating_height, docked_width, docked_height;
};
std::optional<BarSizes> parse_bar_sizes(std::string_view text);
std::string format_bar_sizes(const BarSizes& s);

// Where the bar's sizes are kept: the analyser keeps them in section
// "BarSize", the checker in "Window"; an empty key keeps none.
struct BarSizeKey {
  std::string section;
  std::string key;
};

class CResizeBar {
 public:
  static constexpr int kDefaultWidth = 300;
  static constexpr int kDefaultHeight = 100;

  CResizeBar(int id, BarSizeKey key) : id_(id), key_(std::move(key)) {}
  virtual ~CResizeBar() = default;

  int id() const { return id_; }
  const BarSizeKey& size_key() const { return key_; }

  // The sizes from the profile, or the defaults.
  void load_sizes(const plat::AppProfile& profile);
  void save_sizes(plat::AppProfile& profile) const;

  DockEdge edge() const { return edge_; }
  void set_edge(DockEdge e) { edge_ = e; }
  bool floating() const { return edge_ == DockEdge::kFloating; }
  bool docked_horizontally() const { return edge_ == DockEdge::kTop || edge_ == DockEdge::kBottom; }
  bool docked_vertically() const { return edge_ == DockEdge::kLeft || edge_ == DockEdge::kRight; }

  // dock_bar is the window size of the dock bar the bar sits in.
  Size CalcFixedLayout(bool stretch, bool horizontal, Size dock_bar) const;
  Size CalcDynamicLayout(int length, unsigned mode, Size dock_bar);
  static Size GetParentWindowSize(Size dock_bar) { return {dock_bar.cx + 4, dock_bar.cy}; }

  // The child frame's margins, and its rectangle in a bar client of cx by cy.
  Margins child_margins() const;
  Rect child_frame_rect(int cx, int cy) const;
  // Whether a client point of a bar whose client rectangle is r lies on
  // the splitter (never while floating).
  bool SplitterHitTest(Point p, Rect r) const;
  // The splitter strip inside a client rectangle (empty while floating).
  Rect splitter_rect(Rect r) const;

  // The splitter drag, in screen coordinates: bar is the bar's client
  // rectangle, client that of the frame's client area (the first drag
  // limits).
  void StartTracking(Point start, Rect bar, Rect client);
  bool tracking() const { return tracking_; }
  // Moves the tracker after the mouse, clamped to the limits; true when
  // it moved.
  bool track_to(Point mouse);
  // Ends the drag; with accept the change of the docked size it made
  // (added to the docked width or height), else 0.
  int StopTracking(bool accept);
  Rect tracker() const { return tracker_; }
  Rect limits() const { return limits_; }
  int offset() const { return offset_; }

  // The float-or-redock toggle of the bar's docking context: a docked bar
  // floats, with first set 10 pixels right and down of where it stood
  // (docked_at, its window's top-left), else at its last floating place;
  // a floating bar docks again at its last docking edge.
  struct Toggle {
    bool to_floating = false;
    Point float_at;           // to_floating
    DockEdge dock_edge = DockEdge::kLeft;  // !to_floating
  };
  Toggle toggle_docking(bool first, Point docked_at) const;
  // The view reports where the bar was last floating and docked.
  void note_floating_at(Point p) { float_pos_ = p; }
  void note_docked_at(DockEdge e) {
    if (e != DockEdge::kFloating) last_dock_ = e;
  }
  Point last_floating_pos() const { return float_pos_; }
  DockEdge last_dock_edge() const { return last_dock_; }

  int floating_width = kDefaultWidth, floating_height = kDefaultHeight;
  int working_width = kDefaultWidth, working_height = kDefaultHeight;
  int docked_width = kDefaultWidth, docked_height = kDefaultHeight;

 private:
  int id_;
  BarSizeKey key_;
  DockEdge edge_ = DockEdge::kFloating;
  bool tracking_ = false;
  Point start_;
  int offset_ = 0;
  Rect tracker_;
  Rect limits_;
  Point float_pos_{100, 100};
  DockEdge last_dock_ = DockEdge::kLeft;
};

}  // namespace srcgui
