/*
 * Models the bar's sizes and the drag of its splitter. LoadPlacement has to come before Create,
 * which copies the default size to the docked one. A drag runs StartTracking, MoveTracking for
 * each pointer move, then StopTracking; they share the band, its limits and the offset between
 * pointer and band. The docked size changes only when StopTracking accepts.
 */
#include "ide/common/docking/resize_bar.h"

#include <algorithm>

namespace cmn {

void CResizeBar::LoadPlacement(const FrameRect& r) {
  if (r.width() > 0 && r.height() > 0) m_sizeDefault = {r.width(), r.height()};
}

void CResizeBar::Create() {
  if (m_pszSizeName) m_sizeDocked = m_sizeDefault;
}

// The wide margin of 10 faces the work area: a bar docked on the right has it on its left.
Margins CResizeBar::ChildMargins() const {
  switch (side) {
    case BarSide::kFloating: return {2, 2, 2, 2};
    case BarSide::kRight: return {10, 4, 6, 4};
    case BarSide::kLeft: return {6, 4, 10, 4};
    case BarSide::kTop: return {4, 6, 4, 10};
    case BarSide::kBottom: return {4, 10, 4, 6};
  }
  return {};
}

// One coordinate decides, and the boundary counts: on a left bar with a client right edge of 200,
// x = 194 is already on the strip.
bool CResizeBar::SplitterHitTest(FramePoint p, const FrameRect& c) const {
  switch (side) {
    case BarSide::kFloating: return false;
    case BarSide::kRight: return p.x <= c.left + 6;
    case BarSide::kLeft: return p.x >= c.right - 6;
    case BarSide::kTop: return p.y >= c.bottom - 6;
    case BarSide::kBottom: return p.y <= c.top + 6;
  }
  return false;
}

// Limits are kept for the pointer, not the band, so the grab offset is worked into them. Example
// for kLeft: client 0..200 wide, work area 200..1000, start at x = 197. The band is 194..198, the
// offset 1, and the pointer may go from 6 to 995.
void CResizeBar::StartTracking(FramePoint s, const FrameRect& r, const FrameRect& work_area) {
  if (floating()) return;
  m_ptTrackStart = s;
  FrameRect& l = m_rectTrackLimit;
  l = work_area;
  switch (side) {
    case BarSide::kTop:
      m_rectTracker = {r.left + 2, r.bottom - 6, r.right - 2, r.bottom - 2};
      m_nTrackOffset = m_rectTracker.bottom - s.y;
      // The far limit is computed first because it needs the work area's own top, which the next
      // statement overwrites. The other sides keep the same order.
      l.bottom = l.bottom - m_nTrackOffset - l.top + r.bottom - 4;
      l.top = r.top + 6 - m_nTrackOffset;
      break;
    case BarSide::kBottom:
      m_rectTracker = {r.left + 2, r.top + 1, r.right - 2, r.top + 5};
      m_nTrackOffset = s.y - m_rectTracker.top;
      l.top = l.top + m_nTrackOffset + r.top + 3 - l.bottom;
      l.bottom = r.bottom + m_nTrackOffset - 6;
      break;
    case BarSide::kLeft:
      m_rectTracker = {r.right - 6, r.top + 2, r.right - 2, r.bottom - 1};
      m_nTrackOffset = m_rectTracker.right - s.x;
      l.right = l.right - m_nTrackOffset - l.left + r.right - 4;
      l.left = r.left + 7 - m_nTrackOffset;
      break;
    case BarSide::kRight:
      m_rectTracker = {r.left + 1, r.top + 2, r.left + 5, r.bottom - 1};
      m_nTrackOffset = s.x - m_rectTracker.left;
      l.left = l.left + m_nTrackOffset + r.left + 3 - l.right;
      l.right = r.right + m_nTrackOffset - 7;
      break;
    case BarSide::kFloating: return;
  }
  m_bTracking = true;
}

bool CResizeBar::MoveTracking(FramePoint p) {
  if (!m_bTracking) return false;
  FrameRect& t = m_rectTracker;
  const FrameRect& l = m_rectTrackLimit;
  if (horizontal()) {
    // std::clamp needs its low bound not above its high one; min and max keep that true when a
    // small work area makes the limits cross.
    const int y = std::clamp(p.y, std::min(l.top, l.bottom), std::max(l.top, l.bottom));
    const int height = t.bottom - t.top;
    const int top = side == BarSide::kTop ? y + m_nTrackOffset - height : y - m_nTrackOffset;
    if (top == t.top) return false;
    t.top = top;
    t.bottom = top + height;
  } else {
    const int x = std::clamp(p.x, std::min(l.left, l.right), std::max(l.left, l.right));
    const int width = t.right - t.left;
    const int left = side == BarSide::kLeft ? x + m_nTrackOffset - width : x - m_nTrackOffset;
    if (left == t.left) return false;
    t.left = left;
    t.right = left + width;
  }
  return true;
}

// Ends the drag either way, so a second call gives 0. The change is positive when the bar grows,
// whichever side it is on. Continuing the kLeft example, a pointer at x = 250 puts the band at
// 247..251, and 251 - 1 - 197 = 53 is added to cx.
int CResizeBar::StopTracking(bool accept) {
  if (!m_bTracking) return 0;
  m_bTracking = false;
  if (!accept) return 0;
  const FrameRect& t = m_rectTracker;
  const FramePoint& s = m_ptTrackStart;
  int change = 0;
  switch (side) {
    case BarSide::kTop: change = t.bottom - m_nTrackOffset - s.y; break;
    case BarSide::kBottom: change = s.y - t.top - m_nTrackOffset; break;
    case BarSide::kLeft: change = t.right - m_nTrackOffset - s.x; break;
    case BarSide::kRight: change = s.x - t.left - m_nTrackOffset; break;
    case BarSide::kFloating: break;
  }
  if (change == 0) return 0;
  if (horizontal()) m_sizeDocked.cy += change;
  else m_sizeDocked.cx += change;
  return change;
}

}  // namespace cmn
