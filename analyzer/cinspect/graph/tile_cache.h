// The call graph is far larger than any window, so it is painted into
// large tiles kept off screen: the graph is cut into a grid, a bitmap of
// the pool is bound to each tile the visible rectangle touches, the graph
// is drawn once into the bitmaps newly bound, and afterwards only blitted.
// The pixels live behind BitmapBacking (an image in the program, a
// recording canvas in tests).
#pragma once

#include <array>
#include <deque>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "analyzer/cinspect/graph/graph_surface.h"

namespace cinspect {

struct PaletteColour {
  uint8_t red, green, blue;
};

// 2, 16 or 256 colours for 1, 4 or 8 bits; none otherwise.
int PaletteColorCount(int bits);
std::vector<PaletteColour> PaletteColours(int bits);

inline constexpr ui::Colorref kWhite = 0xFFFFFF;

class BitmapBacking {
 public:
  virtual ~BitmapBacking() = default;
  // Throws DrawError when the pixels cannot be had.
  virtual void Create(int width, int height) = 0;
  virtual void Release() = 0;
  virtual ui::Canvas* canvas() = 0;
  // For the export: the colour of a pixel drawn.
  virtual ui::Colorref pixel(int x, int y) const = 0;
};
using BackingFactory = std::function<std::unique_ptr<BitmapBacking>()>;

class COffscreenBitmap {
 public:
  explicit COffscreenBitmap(BackingFactory factory) : factory_(std::move(factory)) {}
  virtual ~COffscreenBitmap() = default;
  // Makes the pixels for the rectangle; released again on an error.
  void Create();
  virtual void Erase();
  void Release();
  bool valid() const { return valid_; }
  const ui::Rect& rect() const { return rect_; }
  void setRect(const ui::Rect& r) { rect_ = r; }
  ui::Canvas* canvas() const { return backing_ ? backing_->canvas() : nullptr; }
  BitmapBacking* backing() const { return backing_.get(); }

 protected:
  BackingFactory factory_;
  std::unique_ptr<BitmapBacking> backing_;
  ui::Rect rect_;
  bool valid_ = false;
};

class CTileBitmap : public COffscreenBitmap {
 public:
  using COffscreenBitmap::COffscreenBitmap;
  bool inUse() const { return in_use_; }
  void setInUse(bool on) { in_use_ = on; }
  // Its tile surface attached to its pixels, with its rectangle as window.
  CTileSurface* AttachSurface();

 private:
  bool in_use_ = false;
  CTileSurface surface_;
};

inline constexpr int kTileBitmapCount = 4;

class CTileBitmapPool {
 public:
  explicit CTileBitmapPool(BackingFactory factory);
  void Recreate();
  // The first bitmap not in use; error 107 when all are.
  CTileBitmap& GetFree();
  CTileBroadcastSurface& BroadcastSurface();
  // The bitmaps in use, in pool order.
  void BlitAll(const std::function<void(const CTileBitmap&)>& blit) const;
  std::deque<CTileBitmap>& bitmaps() { return bitmaps_; }
  const std::deque<CTileBitmap>& bitmaps() const { return bitmaps_; }
  int inUseCount() const;

 private:
  BackingFactory factory_;
  std::deque<CTileBitmap> bitmaps_;
  CTileBroadcastSurface broadcast_;
};

struct TileSlot {
  CTileBitmap* bitmap = nullptr;
  ui::Rect rect;
  bool assigned = false;
};

inline constexpr int kGraphTileSize = 4000;

class CTileCache {
 public:
  explicit CTileCache(BackingFactory factory) : pool_(std::move(factory)) {}
  void SetTileSize(int width, int height) {
    tile_w_ = width;
    tile_h_ = height;
  }
  // Error 117 for a total width below 1 or no tile width.
  void Layout(int totalWidth, int totalHeight);
  void ReleaseAll();
  // Binds the tiles the rectangle touches and lets go of the others; true
  // when one was bound. A rectangle as large as a tile binds nothing.
  bool EnsureVisible(const ui::Rect& visible);
  CTileBroadcastSurface& Surface();
  void BlitAll(const std::function<void(const CTileBitmap&)>& blit) const;

  bool valid() const { return valid_; }
  int tileWidth() const { return tile_w_; }
  int tileHeight() const { return tile_h_; }
  int columns() const { return columns_; }
  int rows() const { return rows_; }
  const std::vector<TileSlot>& tileSlots() const { return slots_; }
  const CTileBitmapPool& pool() const { return pool_; }

 private:
  void check() const {
    if (!valid_) throw DrawError{draw_error::kNoGrid};
  }
  int total_w_ = 0, total_h_ = 0;
  int tile_w_ = 2000, tile_h_ = 2000;
  int columns_ = 0, rows_ = 0;
  int first_w_ = 0, first_h_ = 0;
  std::vector<TileSlot> slots_;
  bool valid_ = false;
  CTileBitmapPool pool_;
};

}  // namespace cinspect
