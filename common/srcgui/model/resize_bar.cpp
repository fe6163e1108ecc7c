/*
 * Keeps a bar's floating and docked sizes, answers layout requests from them and changes them by
 * dragging. Sizes come from the profile through load_sizes and go back through save_sizes. The
 * docked edge chooses the margins, the splitter's side and the axis of a drag. A drag runs from
 * StartTracking through track_to to StopTracking; the docked size changes only in the last step,
 * and only when the drag is accepted.
 */
#include "common/srcgui/model/resize_bar.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace srcgui {

namespace {

struct EdgeMargins {
  DockEdge edge;
  Margins margins;
};
// The 10-pixel side is the splitter's, towards the frame's client area.
inline constexpr std::array<EdgeMargins, 5> kChildMargins = {{
    {DockEdge::kFloating, {2, 2, 2, 2}},
    {DockEdge::kLeft, {6, 4, 10, 4}},
    {DockEdge::kTop, {4, 6, 4, 10}},
    {DockEdge::kRight, {10, 4, 6, 4}},
    {DockEdge::kBottom, {4, 10, 4, 6}},
}};

// The width of the splitter zone from the bar's inner edge.
inline constexpr int kSplitterZone = 6;

}  // namespace

std::optional<BarSizes> parse_bar_sizes(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const std::string s(text);
  BarSizes b{};
  if (std::sscanf(s.c_str(), "%u,%u,%u,%u", &b.floating_width, &b.floating_height, &b.docked_width,
                  &b.docked_height) != 4)
    return std::nullopt;
  // A "-1" read by %u becomes 4294967295 and is refused here too. What passes fits the int fields
  // that load_sizes fills.
  for (unsigned v : {b.floating_width, b.floating_height, b.docked_width, b.docked_height})
    if (v > static_cast<unsigned>(kStretchLength)) return std::nullopt;
  return b;
}

std::string format_bar_sizes(const BarSizes& s) {
  // Four numbers of up to 10 digits, three commas and the terminator need 44 bytes at most.
  char text[64];
  std::snprintf(text, sizeof text, "%u,%u,%u,%u", s.floating_width, s.floating_height, s.docked_width, s.docked_height);
  return text;
}

void CResizeBar::load_sizes(const plat::AppProfile& profile) {
  std::optional<BarSizes> s;
  if (!key_.key.empty()) s = parse_bar_sizes(profile.get_string(key_.section, key_.key, ""));
  // One bad number discards the whole stored text, so stored sizes and defaults are never mixed.
  if (!s) s = BarSizes{kDefaultWidth, kDefaultHeight, kDefaultWidth, kDefaultHeight};
  floating_width = working_width = static_cast<int>(s->floating_width);
  floating_height = working_height = static_cast<int>(s->floating_height);
  docked_width = static_cast<int>(s->docked_width);
  docked_height = static_cast<int>(s->docked_height);
}

void CResizeBar::save_sizes(plat::AppProfile& profile) const {
  if (key_.key.empty()) return;
  // Held to the range that parse_bar_sizes accepts, so one odd size can't make the whole entry
  // unreadable at the next load: -5 is written as 0.
  auto u = [](int v) { return static_cast<unsigned>(std::clamp(v, 0, kStretchLength)); };
  profile.write_string(key_.section, key_.key,
                       format_bar_sizes({u(floating_width), u(floating_height), u(docked_width), u(docked_height)}));
}

Size CResizeBar::CalcFixedLayout(bool stretch, bool horizontal, Size dock_bar) const {
  if (stretch) return horizontal ? Size{kStretchLength, kDefaultHeight} : Size{kDefaultWidth, kStretchLength};
  const Size parent = GetParentWindowSize(dock_bar);
  if (docked_horizontally()) return {parent.cx, docked_height};
  // A bar docked left or right that is asked for a horizontal layout falls through to its floating
  // size.
  if (docked_vertically() && !horizontal) return {docked_width, parent.cy};
  return {floating_width, floating_height};
}

Size CResizeBar::CalcDynamicLayout(int length, unsigned mode, Size dock_bar) {
  // A drag step of a floating frame: one side takes the length, the other stays. From 300 by 100,
  // a length of 400 gives 400 by 100, or 300 by 400 with kLmLengthY. The floating size is updated
  // as well, so the next step starts from this one.
  if (length > 0 && !(mode & kLmCommit)) {
    working_width = floating_width;
    working_height = floating_height;
    if (mode & kLmLengthY)
      working_height = floating_height = length;
    else
      working_width = floating_width = length;
    return {working_width, working_height};
  }
  if (length > 0) {
    floating_width = working_width;
    floating_height = working_height;
  } else if (mode & kLmMruWidth) {
    return {floating_width, floating_height};
  }
  return CalcFixedLayout(mode & kLmStretch, mode & kLmHorz, dock_bar);
}

Margins CResizeBar::child_margins() const {
  for (const EdgeMargins& m : kChildMargins)
    if (m.edge == edge_) return m.margins;
  return kChildMargins[0].margins;
}

Rect CResizeBar::child_frame_rect(int cx, int cy) const {
  const Margins m = child_margins();
  // In a client too small for its margins the rectangle shrinks to nothing instead of turning
  // over: docked left with cx 12, the right edge is max(6, 2) = 6.
  return {m.left, m.top, std::max(m.left, cx - m.right), std::max(m.top, cy - m.bottom)};
}

// Tests only the axis across the splitter, so the point is expected to lie within the bar's client
// already.
bool CResizeBar::SplitterHitTest(Point p, Rect r) const {
  switch (edge_) {
    case DockEdge::kLeft: return p.x >= r.right - kSplitterZone;
    case DockEdge::kTop: return p.y >= r.bottom - kSplitterZone;
    case DockEdge::kRight: return p.x <= r.left + kSplitterZone;
    case DockEdge::kBottom: return p.y <= r.top + kSplitterZone;
    case DockEdge::kFloating: return false;
  }
  return false;
}

Rect CResizeBar::splitter_rect(Rect r) const {
  switch (edge_) {
    case DockEdge::kLeft: return {r.right - kSplitterZone, r.top, r.right, r.bottom};
    case DockEdge::kTop: return {r.left, r.bottom - kSplitterZone, r.right, r.bottom};
    // The extra pixel matches the <= in SplitterHitTest, since a rectangle's right edge is
    // exclusive: from left 0, both cover x 0 to 6.
    case DockEdge::kRight: return {r.left, r.top, r.left + kSplitterZone + 1, r.bottom};
    case DockEdge::kBottom: return {r.left, r.top, r.right, r.top + kSplitterZone + 1};
    case DockEdge::kFloating: break;
  }
  return {};
}

// Sets the tracker strip, the mouse's distance from its outer edge, and the limits for the mouse.
// Docked left with the bar at x 0 to 200, the client area at 200 to 800 and a start at 196, the
// tracker spans 194 to 198, the offset is 2 and the mouse may go from 5 to 794.
void CResizeBar::StartTracking(Point start, Rect b, Rect m) {
  if (floating()) return;
  start_ = start;
  const Rect old = m;
  switch (edge_) {
    case DockEdge::kLeft:
      tracker_ = {b.right - 6, b.top + 2, b.right - 2, b.bottom - 1};
      offset_ = (b.right - 2) - start.x;
      m.right = old.right + b.right - old.left - offset_ - 4;
      m.left = b.left - offset_ + 7;
      break;
    case DockEdge::kTop:
      tracker_ = {b.left + 2, b.bottom - 6, b.right - 2, b.bottom - 2};
      offset_ = (b.bottom - 2) - start.y;
      m.bottom = old.bottom + b.bottom - old.top - offset_ - 4;
      m.top = b.top - offset_ + 6;
      break;
    case DockEdge::kRight:
      tracker_ = {b.left + 1, b.top + 2, b.left + 5, b.bottom - 1};
      offset_ = start.x - (b.left + 1);
      m.left = old.left + offset_ - old.right + b.left + 3;
      m.right = offset_ + b.right - 7;
      break;
    case DockEdge::kBottom:
      tracker_ = {b.left + 2, b.top + 1, b.right - 2, b.top + 5};
      offset_ = start.y - (b.top + 1);
      m.top = old.top + offset_ - old.bottom + b.top + 3;
      m.bottom = offset_ + b.bottom - 6;
      break;
    case DockEdge::kFloating: return;
  }
  limits_ = m;
  tracking_ = true;
}

bool CResizeBar::track_to(Point mouse) {
  if (!tracking_) return false;
  int delta = 0;
  if (docked_horizontally()) {
    // A small client area can put the limits in reverse order, and std::clamp requires the lower
    // one first.
    const int y = std::clamp(mouse.y, std::min(limits_.top, limits_.bottom), std::max(limits_.top, limits_.bottom));
    delta = edge_ == DockEdge::kTop ? (y + offset_) - tracker_.bottom : (y - offset_) - tracker_.top;
    tracker_.top += delta;
    tracker_.bottom += delta;
  } else {
    const int x = std::clamp(mouse.x, std::min(limits_.left, limits_.right), std::max(limits_.left, limits_.right));
    // The offset keeps the strip at the same distance from the mouse: with offset 2 and the
    // tracker's right at 198, a mouse at 246 moves it by 50.
    delta = edge_ == DockEdge::kLeft ? (x + offset_) - tracker_.right : (x - offset_) - tracker_.left;
    tracker_.left += delta;
    tracker_.right += delta;
  }
  return delta != 0;
}

int CResizeBar::StopTracking(bool accept) {
  if (!tracking_) return 0;
  // Cleared before accept is looked at, so a cancelled drag ends too and leaves the docked size
  // alone.
  tracking_ = false;
  if (!accept) return 0;
  int change = 0;
  switch (edge_) {
    case DockEdge::kLeft: change = (tracker_.right - offset_) - start_.x; break;
    case DockEdge::kTop: change = (tracker_.bottom - offset_) - start_.y; break;
    // On the right and bottom edges the bar grows as the tracker moves towards lower coordinates,
    // so the subtraction is turned round: a start at 603 with offset 2 and the tracker's left now
    // at 571 gives 30.
    case DockEdge::kRight: change = (start_.x - offset_) - tracker_.left; break;
    case DockEdge::kBottom: change = (start_.y - tracker_.top) - offset_; break;
    case DockEdge::kFloating: break;
  }
  if (change == 0) return 0;
  if (docked_horizontally())
    docked_height = std::max(0, docked_height + change);
  else
    docked_width = std::max(0, docked_width + change);
  return change;
}

// Only answers where the bar should go; edge_ and the remembered places stay as they are until the
// caller sets them. A first float from (40, 60) goes to (50, 70).
CResizeBar::Toggle CResizeBar::toggle_docking(bool first, Point docked_at) const {
  Toggle t;
  if (!floating()) {
    t.to_floating = true;
    t.float_at = first ? Point{docked_at.x + 10, docked_at.y + 10} : float_pos_;
  } else {
    t.dock_edge = last_dock_;
  }
  return t;
}

}  // namespace srcgui
