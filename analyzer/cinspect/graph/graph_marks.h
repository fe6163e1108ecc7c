// Two aids for finding one's way in a large graph: the marks, up to 20
// places pinned and visited in turn, stored at 100 % and scaled with
// factors measured per zoom step (the graph does not grow linearly with
// its font), and the overview in the window's corner that shows the
// whole graph as a frame, the visible part and every mark as a dot.
#pragma once

#include <string>
#include <vector>

#include "analyzer/cinspect/graph/tile_cache.h"

namespace cinspect {

struct ZoomScale {
  int x = 100, y = 100;
};
ZoomScale ZoomScaleFactors(int zoom);
// Towards the display (toDisplay) or back to 100 %.
Point ZoomCorrection(int zoom, int x, int y, bool toDisplay);
int PercentOf(int a, int b);

struct Mark {
  int x = 0, y = 0;  // at 100 %
  bool visible = true;
};

inline constexpr int kMaxMarks = 20;
inline constexpr ui::Colorref kNavy = 0x800000;
inline constexpr ui::Colorref kGrey = 0x808080;
inline constexpr ui::Colorref kSilver = 0xC0C0C0;

class CMarkList {
 public:
  void SetZoom(int zoom);
  void SetArea(int width, int height) {
    width_ = width;
    height_ = height;
  }
  bool ScaleValid() const { return scale_.x >= 1 && scale_.y >= 1; }
  Point ToBase(int x, int y) const;
  Point ToDisplay(int x, int y) const;
  bool IsInside(int x, int y) const;
  bool HasRoom() const { return marks_.size() < kMaxMarks; }
  // The mark within 5 units (at 100 %) of a display point; -1 when none.
  int FindAt(int x, int y) const;
  bool Add(int x, int y);
  bool Remove(int x, int y);
  void Clear() {
    marks_.clear();
    current_ = 0;
  }
  int VisibleCount() const;
  const Mark* Current();
  // The scroll position that centres the next (previous) visible mark.
  Point Next(int clientWidth, int clientHeight);
  Point Prev(int clientWidth, int clientHeight);
  // Draws every mark (its visible flag follows) at the scroll position.
  void DrawAll(CGraphSurface& s, int scrollX, int scrollY);

  const std::vector<Mark>& marks() const { return marks_; }
  int zoom() const { return zoom_; }
  const ZoomScale& scale() const { return scale_; }

 private:
  bool DrawOne(CGraphSurface& s, Mark& m, int scrollX, int scrollY) const;
  Point centre(int clientWidth, int clientHeight);
  std::vector<Mark> marks_;
  int width_ = 0, height_ = 0;
  int current_ = 0;
  ZoomScale scale_;
  int zoom_ = 100;
};

class CNavigationOverview : public COffscreenBitmap {
 public:
  explicit CNavigationOverview(BackingFactory factory) : COffscreenBitmap(std::move(factory)) {}
  // The frame and margins the view sets, and the picture's height with them.
  static constexpr int kFrameW = 100, kFrameH = 70, kRightMargin = 50, kBottomMargin = 30, kFrameTop = 20;
  static constexpr int kPictureHeight = kFrameTop + kFrameH + kBottomMargin;
  // The graph's size, the frame's and the marks shown, as the view sets
  // them at every update.
  void Setup(int graphWidth, int graphHeight, CMarkList* marks);
  void Rebuild();
  void Render(int scrollX, int scrollY, int clientWidth, int clientHeight);
  bool IsInFrame(int x, int y) const;
  Point ToScroll(int x, int y) const;

  std::string caption1 = "Navigation", caption2 = "Message";
  int mode = 0;  // 1: captions only
  int frameW = 60, frameH = 40, frameLeft = 20, frameTop = 20, rightMargin = 50, bottomMargin = 50;
  int graphW = 0, graphH = 0;
  int markerW = 0, markerH = 0;

 private:
  CMarkList* marks_ = nullptr;
};

}  // namespace cinspect
