/*
 * Keeps a large drawing in a few off-screen bitmaps bound to the tiles of a grid. Layout cuts the
 * total area into slots; until it has succeeded, binding, surface access and blitting through the
 * cache throw. EnsureVisible then moves the pool's bitmaps to the slots under the visible
 * rectangle, the caller draws through the broadcast surface, and BlitAll hands out the bitmaps in
 * use. The slots only borrow their bitmaps: the pool owns them, and the in-use flag is what keeps
 * one bitmap from serving two tiles.
 */
#include "analyzer/cinspect/graph/tile_cache.h"

#include <algorithm>

namespace cinspect {

namespace {

constexpr PaletteColour kSixteen[] = {{0, 0, 0},       {0, 0, 255},     {0, 255, 0},     {255, 0, 0},
                                      {255, 255, 0},   {255, 255, 255}, {255, 128, 0},   {128, 128, 255},
                                      {192, 192, 192}, {0, 0, 128},     {128, 128, 128}, {128, 128, 128},
                                      {128, 128, 128}, {128, 128, 128}, {128, 128, 128}, {128, 128, 128}};

}  // namespace

int PaletteColorCount(int bits) {
  switch (bits) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
  }
}

std::vector<PaletteColour> PaletteColours(int bits) {
  switch (bits) {
    case 1: return {{0, 0, 0}, {255, 255, 255}};
    case 4: return {std::begin(kSixteen), std::end(kSixteen)};
    case 8: {
      // Only the first nine colours are shared with the 16-colour table; the rest up to 256 are
      // grey. Index 9 is thus dark blue with 4 bits but grey with 8.
      std::vector<PaletteColour> out(std::begin(kSixteen), std::begin(kSixteen) + 9);
      out.resize(256, PaletteColour{128, 128, 128});
      return out;
    }
    default: return {};
  }
}

// ---------------------------------------------------------------------------

void COffscreenBitmap::Create() {
  Release();
  try {
    // Release keeps the backing object, so the factory runs only while there is none and a later
    // Create reuses it. A null from the factory becomes a DrawError, which the handler below
    // passes on after releasing.
    if (!backing_) backing_ = factory_();
    if (!backing_) throw DrawError{draw_error::kBitmapCreate};
    backing_->Create(rect_.width(), rect_.height());
    valid_ = true;
  } catch (const DrawError&) {
    Release();
    throw;
  }
}

void COffscreenBitmap::Erase() {
  if (ui::Canvas* c = canvas()) c->fill_rect({0, 0, rect_.width(), rect_.height()}, kWhite);
}

void COffscreenBitmap::Release() {
  if (backing_) backing_->Release();
  valid_ = false;
}

CTileSurface* CTileBitmap::AttachSurface() {
  // Attached anew on each call, since the bitmap may have got another rectangle or canvas. Before
  // the first Create the canvas passed is null.
  surface_.Attach(canvas(), rect_);
  return &surface_;
}

// ---------------------------------------------------------------------------

CTileBitmapPool::CTileBitmapPool(BackingFactory factory) : factory_(std::move(factory)) { Recreate(); }

void CTileBitmapPool::Recreate() {
  // Ends the life of the old bitmaps, so pointers kept to them must not be used afterwards.
  // Appending to a deque does not move its elements, which keeps references to the new ones good.
  bitmaps_.clear();
  for (int i = 0; i < kTileBitmapCount; ++i) bitmaps_.emplace_back(factory_);
}

CTileBitmap& CTileBitmapPool::GetFree() {
  // The bitmap found is not marked here; a second call returns the same one unless the caller has
  // set it in use.
  for (CTileBitmap& b : bitmaps_)
    if (!b.inUse()) return b;
  throw DrawError{draw_error::kNoFreeBitmap};
}

CTileBroadcastSurface& CTileBitmapPool::BroadcastSurface() {
  broadcast_.Build(this);
  return broadcast_;
}

void CTileBitmapPool::BlitAll(const std::function<void(const CTileBitmap&)>& blit) const {
  for (const CTileBitmap& b : bitmaps_)
    if (b.inUse() && b.valid()) blit(b);
}

int CTileBitmapPool::inUseCount() const {
  return static_cast<int>(std::count_if(bitmaps_.begin(), bitmaps_.end(), [](const CTileBitmap& b) { return b.inUse(); }));
}

// ---------------------------------------------------------------------------

void CTileCache::Layout(int totalWidth, int totalHeight) {
  total_w_ = totalWidth;
  total_h_ = totalHeight;
  // Cleared before the size check, so that a refused layout leaves the cache unusable rather than
  // on its old grid.
  valid_ = false;
  if (totalWidth < 1 || tile_w_ <= 0 || tile_h_ <= 0) throw DrawError{draw_error::kGridSize};
  // Rounds up: a width of 4500 with tiles of 2000 gives 3 columns, the last from 4000 to 4500. A
  // total height of 0 passes and gives no rows and no slots.
  columns_ = totalWidth / tile_w_ + (totalWidth % tile_w_ ? 1 : 0);
  rows_ = totalHeight / tile_h_ + (totalHeight % tile_h_ ? 1 : 0);
  first_w_ = columns_ == 1 ? totalWidth : tile_w_;
  first_h_ = rows_ == 1 ? totalHeight : tile_h_;
  const size_t count = static_cast<size_t>(columns_) * static_cast<size_t>(rows_);
  // A slot that goes keeps no bitmap bound.
  for (size_t i = count; i < slots_.size(); ++i)
    if (slots_[i].bitmap) slots_[i].bitmap->setInUse(false);
  slots_.resize(count);
  for (size_t i = 0; i < count; ++i) {
    // Slots run row by row: with 3 columns, slot 4 is column 1 of row 1.
    const int c = static_cast<int>(i % static_cast<size_t>(columns_));
    const int r = static_cast<int>(i / static_cast<size_t>(columns_));
    ui::Rect& rect = slots_[i].rect;
    rect.left = c == 0 ? 0 : c * tile_w_;
    rect.right = c == 0 ? first_w_ : std::min(c * tile_w_ + tile_w_, totalWidth);
    rect.top = r == 0 ? 0 : r * tile_h_;
    rect.bottom = r == 0 ? first_h_ : std::min(r * tile_h_ + tile_h_, totalHeight);
  }
  valid_ = true;
}

void CTileCache::ReleaseAll() {
  check();
  for (TileSlot& s : slots_)
    if (s.assigned) {
      s.assigned = false;
      if (s.bitmap) s.bitmap->setInUse(false);
      s.bitmap = nullptr;
    }
}

bool CTileCache::EnsureVisible(const ui::Rect& visible) {
  check();
  // A rectangle smaller than a tile both ways meets at most two columns and two rows, which
  // matches the four bitmaps of the pool. When this test fails, the present bindings stay as they
  // are.
  if (visible.right - visible.left >= tile_w_ || visible.bottom - visible.top >= tile_h_ || slots_.empty()) return false;
  // Letting go comes first, so that GetFree below can hand out the bitmaps given back here.
  for (TileSlot& s : slots_)
    if (s.assigned && !RectsOverlap(s.rect, visible)) {
      s.assigned = false;
      if (s.bitmap) s.bitmap->setInUse(false);
      s.bitmap = nullptr;
    }
  bool bound = false;
  for (TileSlot& s : slots_)
    if (!s.assigned && RectsOverlap(s.rect, visible)) {
      CTileBitmap& b = pool_.GetFree();
      s.assigned = true;
      b.setInUse(true);
      // The rectangle must be set before Create, which takes the pixel size from it, and Erase
      // needs the canvas that Create provides.
      b.setRect(s.rect);
      b.Create();
      s.bitmap = &b;
      b.Erase();
      bound = true;
    }
  return bound;
}

CTileBroadcastSurface& CTileCache::Surface() {
  check();
  return pool_.BroadcastSurface();
}

void CTileCache::BlitAll(const std::function<void(const CTileBitmap&)>& blit) const {
  check();
  pool_.BlitAll(blit);
}

}  // namespace cinspect
