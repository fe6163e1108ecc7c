// A dockable bar whose thickness the user drags with a splitter strip on
// its inner edge (CResizeBar), as a model: its docked, floating and
// tracking sizes, the side it is docked on, the strip's hit test, the
// margins of its child, and a drag's tracker band with its limits, which
// ends with the change accepted (added to the docked size) or cancelled.
// The view draws the band and turns the accepted size into the window
// system's layout.
#pragma once

#include "ide/common/docking/prj_frame.h"

namespace cmn {

enum class BarSide { kLeft, kTop, kRight, kBottom, kFloating };

struct BarSize {
  int cx = 200, cy = 200;
};

struct Margins {
  int left = 0, top = 0, right = 0, bottom = 0;
};

class CResizeBar {
 public:
  CResizeBar() = default;
  explicit CResizeBar(const char* size_name) : m_pszSizeName(size_name) {}

  const char* m_pszSizeName = nullptr;
  BarSize m_sizeDefault, m_sizeFloat, m_sizeFloatTrack, m_sizeDocked;

  // The placement the bar was saved with becomes its default size when
  // both its width and height are positive.
  void LoadPlacement(const FrameRect& r);
  // Create: a bar with a size name starts docked at its default size.
  void Create();

  BarSide side = BarSide::kLeft;
  bool floating() const { return side == BarSide::kFloating; }
  bool horizontal() const { return side == BarSide::kTop || side == BarSide::kBottom; }
  bool vertical() const { return side == BarSide::kLeft || side == BarSide::kRight; }

  // The thickness the bar asks for docked: the width beside the work area,
  // the height above or below it.
  int docked_extent() const { return horizontal() ? m_sizeDocked.cy : m_sizeDocked.cx; }
  // The margins of the child frame in the bar's client area: 2 all round
  // floating; docked 4, but 10 on the splitter's side and 6 opposite.
  Margins ChildMargins() const;
  // The client point on the splitter strip (never while floating).
  bool SplitterHitTest(FramePoint point, const FrameRect& client) const;

  // A drag: the start in screen coordinates, the bar's client rectangle in
  // screen coordinates and the work area's window rectangle (the limits).
  void StartTracking(FramePoint start, const FrameRect& client_on_screen, const FrameRect& work_area);
  // The pointer moved (screen coordinates): true when the band moved.
  bool MoveTracking(FramePoint point);
  // The drag ends; the change accepted (0 when cancelled or none). A
  // non-zero accepted change grows the docked size and asks for a layout.
  int StopTracking(bool accept);
  bool tracking() const { return m_bTracking; }
  const FrameRect& tracker() const { return m_rectTracker; }
  const FrameRect& limits() const { return m_rectTrackLimit; }

 private:
  bool m_bTracking = false;
  FramePoint m_ptTrackStart;
  int m_nTrackOffset = 0;
  FrameRect m_rectTracker, m_rectTrackLimit;
};

}  // namespace cmn
