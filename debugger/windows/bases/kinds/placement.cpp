#include "debugger/windows/bases/kinds/placement.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "debugger/core/object/core.h"
#include "debugger/core/state/setup_record.h"
#include "debugger/core/state/window_kinds.h"
#include "debugger/core/windows/window_list.h"

namespace {

inline constexpr int32_t kCascadeLeast = 16;

using Corner = std::pair<int32_t, int32_t>;

// The host's arrangement and the corners of the frames placed since it
// was set (kept, arranged or cascaded): the cascade gives none of them
// again.
struct Arrangement {
  std::vector<ArrangedPlace> places;
  std::set<Corner> cascaded;
};
Arrangement& arrangement() {
  static Arrangement a;
  return a;
}

WindowPlace* place_of(int32_t kind) {
  CDebCore* core = DebGetCore();
  return core ? core->setup().place(kind) : nullptr;
}

// Without a core a source window takes the size the set-up starts with.
bool source_size_auto() {
  CDebCore* core = DebGetCore();
  return !core || core->setup().IsSourceSizeAuto();
}

bool has_area(const SetupRect& r) { return r.right > r.left && r.bottom > r.top; }

// A kept corner this close to the area's right or bottom edge, or past
// it, leaves too little of the title bar to take hold of: the place is
// dropped and the window opens as one without a kept place.
inline constexpr int32_t kEdgeReach = 20;
bool within_reach(const SetupRect& r, int32_t area_width, int32_t area_height) {
  return r.left + kEdgeReach < area_width && r.top + kEdgeReach < area_height;
}
FrameRect frame_rect(const SetupRect& r) { return {r.left, r.top, r.right, r.bottom}; }

// The set-up's entry of a source window's file; null for other kinds and
// files without one.
CDebSetup* file_entry_setup(int32_t kind, const std::string& name) {
  CDebCore* core = DebGetCore();
  if (!core || name.empty() || !is_source_kind(kind)) return nullptr;
  return core->setup().FindSource(name) >= 0 ? &core->setup() : nullptr;
}

const ArrangedPlace* arranged(int32_t kind) {
  const int32_t wanted = is_source_kind(kind) ? kKindSource : kind;
  for (const ArrangedPlace& p : arrangement().places)
    if (p.kind == wanted) return &p;
  return nullptr;
}

// The kind's default size in characters of its view, with what the frame
// adds, and never below the frame's smallest; empty for an unknown kind.
FrameRect default_size(int32_t kind, const FrameMetrics& m) {
  const WindowKindRow* row = window_settings(kind);
  if (!row || row->width <= 0 || row->height <= 0) return {};
  const int32_t width = std::max(row->width * m.char_width + m.decoration_width, m.min_width);
  const int32_t height = std::max(row->height * m.char_height + m.decoration_height, m.min_height);
  return {0, 0, width, height};
}

// The first corner on the cascade's grid that no arranged or cascaded
// window has and from which a frame of the size lies wholly in the area;
// false when every one is taken. The grid has the step's pitch through
// the cascade's origin. The corners are tried as cascades, each down and
// right from its start until it leaves the area: first from the origin,
// then from a step right of it and so on to the right edge, then from left
// of it, then those above the origin's row from that row's top. So the
// windows cascade as usual while the area holds them, and every further
// one still finds a corner of its own.
bool free_corner(int32_t width, int32_t height, int32_t origin_x, int32_t origin_y, int32_t step,
                 int32_t area_width, int32_t area_height, const std::set<Corner>& taken, Corner& out) {
  const int32_t max_x = area_width - width, max_y = area_height - height;
  if (max_x < 0 || max_y < 0) return false;
  const int32_t x0 = std::min(origin_x, max_x), y0 = std::min(origin_y, max_y);
  // Grid steps from the origin to the area's edges.
  const int32_t left = x0 / step, right = (max_x - x0) / step;
  const int32_t up = y0 / step, down = (max_y - y0) / step;
  // The cascade from grid step (kx, ky), its rows down to last_ky.
  auto cascade = [&](int32_t kx, int32_t ky, int32_t last_ky) {
    for (; ky <= last_ky && kx <= right; ++kx, ++ky) {
      if (kx < -left) continue;
      const Corner c{x0 + kx * step, y0 + ky * step};
      if (!taken.count(c)) {
        out = c;
        return true;
      }
    }
    return false;
  };
  for (int32_t d = 0; d <= right; ++d)
    if (cascade(d, 0, down)) return true;
  for (int32_t d = -1; d >= -(left + down); --d)
    if (cascade(d, 0, down)) return true;
  for (int32_t e = -left; up > 0 && e <= right; ++e)
    if (cascade(e, -up, -1)) return true;
  for (int32_t row = -up + 1; row < 0; ++row)
    if (cascade(-left, row, -1)) return true;
  return false;
}

// A place of its own for a window of the size: the cascade's next free
// corner from (x0, y0), one step
// (a title bar's height, or two text lines where the host measured none)
// down and right of the last. A frame larger than the area is cut to it.
// Where no corner is left for that size it is made a step smaller, never
// below what its view needs; where none is left for that either, the
// steps become the least one (the title bars overlap, the corners still
// differ). Only an area too small for that puts a frame on another's
// corner.
FrameRect cascaded(const FrameRect& size, int32_t area_width, int32_t area_height, const FrameMetrics& m,
                   int32_t x0, int32_t y0) {
  std::set<Corner>& handed_out = arrangement().cascaded;
  std::set<Corner> taken = handed_out;
  for (const ArrangedPlace& p : arrangement().places) taken.insert({p.rect.left, p.rect.top});
  const int32_t least_width = std::min(std::max(m.min_width, kCascadeLeast), area_width);
  const int32_t least_height = std::min(std::max(m.min_height, kCascadeLeast), area_height);
  const int32_t cut_width = std::min(size.width(), area_width), cut_height = std::min(size.height(), area_height);
  const int32_t title_step = std::max({m.decoration_height, 2 * m.char_height, kCascadeLeast});
  for (const int32_t step : {title_step, kCascadeLeast}) {
    int32_t width = cut_width, height = cut_height;
    Corner c;
    for (;;) {
      if (free_corner(width, height, x0, y0, step, area_width, area_height, taken, c)) {
        handed_out.insert(c);
        return {c.first, c.second, c.first + width, c.second + height};
      }
      if (width <= least_width && height <= least_height) break;
      width = std::max(width - step, std::min(least_width, width));
      height = std::max(height - step, std::min(least_height, height));
    }
  }
  return DebClampToArea({x0, y0, x0 + cut_width, y0 + cut_height}, area_width, area_height);
}

}  // namespace

FrameRect DebClampToArea(const FrameRect& r, int32_t area_width, int32_t area_height) {
  if (r.empty() || area_width <= 0 || area_height <= 0) return r;
  const int32_t width = std::min(r.width(), area_width), height = std::min(r.height(), area_height);
  const int32_t left = std::clamp(r.left, 0, area_width - width);
  const int32_t top = std::clamp(r.top, 0, area_height - height);
  return {left, top, left + width, top + height};
}

FramePlacement DebPlaceFrame(int32_t kind, int32_t area_width, int32_t area_height, const FrameMetrics& metrics,
                             const std::string& name) {
  // A window reopened at its kept corner holds that corner as much as one
  // the cascade placed now.
  auto taken = [](const FramePlacement& p) {
    if (!p.rect.empty()) arrangement().cascaded.insert({p.rect.left, p.rect.top});
    return p;
  };
  WindowPlace* saved = place_of(kind);
  if (saved) saved->used = 1;
  if (CDebSetup* s = file_entry_setup(kind, name)) {
    const SetupRect r = s->GetWindowRect(kind, name);
    if (has_area(r) && within_reach(r, area_width, area_height))
      return taken({DebClampToArea(frame_rect(r), area_width, area_height), s->GetShowState(kind, name)});
  }
  FramePlacement out;
  if (saved) {
    out.state = saved->state;
    if (saved->has_rect() && within_reach(saved->rect, area_width, area_height)) {
      out.rect = DebClampToArea(frame_rect(saved->rect), area_width, area_height);
      return taken(out);
    }
  }
  // A fixed source size (CMD SRC_SIZE=FIXED) takes no tile either: the
  // kind's own size stands.
  const bool fixed_source = is_source_kind(kind) && !source_size_auto();
  if (const ArrangedPlace* a = fixed_source ? nullptr : arranged(kind)) {
    out.rect = DebClampToArea(a->rect, area_width, area_height);
  } else {
    FrameRect size = default_size(kind, metrics);
    if (size.empty()) return out;
    if (is_source_kind(kind)) {
      // The window a person reads the program in opens as large as the
      // first start's arrangement makes it, from the area's corner; with
      // a fixed source size at its kind's own.
      const std::vector<ArrangedPlace> tiles =
          fixed_source ? std::vector<ArrangedPlace>{} : DebTiledArrangement(area_width, area_height);
      if (!tiles.empty()) {
        const FrameRect& t = tiles.front().rect;
        size = {0, 0, std::max(size.width(), t.width()), std::max(size.height(), t.height())};
      }
      out.rect = cascaded(size, area_width, area_height, metrics, 0, 0);
    } else {
      // From a tenth into the area and half-way down: a source window
      // keeps its current line in its upper third.
      out.rect = cascaded(size, area_width, area_height, metrics, area_width / 10, area_height / 2);
    }
  }
  if (saved) saved->rect = {out.rect.left, out.rect.top, out.rect.right, out.rect.bottom};
  return taken(out);
}

std::vector<ArrangedPlace> DebTiledArrangement(int32_t w, int32_t h) {
  if (w <= 0 || h <= 0) return {};
  // Left: the source over the command window; right: the disassembly over
  // the registers over the locals beside watch 1.
  const int32_t left = w * 11 / 20, half = left + (w - left) / 2;
  const int32_t source_end = h * 3 / 5, code_end = h * 2 / 5, registers_end = h * 7 / 10;
  return {
      {kKindSource, {0, 0, left, source_end}},
      {kKindCommand, {0, source_end, left, h}},
      {kKindAssembly, {left, 0, w, code_end}},
      {kKindRegister, {left, code_end, w, registers_end}},
      {kKindLocal, {left, registers_end, half, h}},
      {kKindWatch1, {half, registers_end, w, h}},
  };
}

void DebSetArrangement(std::vector<ArrangedPlace> places) {
  arrangement().places = std::move(places);
  arrangement().cascaded.clear();
}

void DebSaveFrameRect(int32_t kind, const FrameRect& rect, const std::string& name) {
  if (WindowPlace* p = place_of(kind)) {
    p->rect = {rect.left, rect.top, rect.right, rect.bottom};
    p->state = 0;
  }
  if (CDebSetup* s = file_entry_setup(kind, name)) {
    s->SetWindowRect(kind, {rect.left, rect.top, rect.right, rect.bottom}, name);
    s->SetShowState(kind, 0, name);
  }
}

void DebSaveFrameState(int32_t kind, int32_t state, const std::string& name) {
  if (WindowPlace* p = place_of(kind)) p->state = state;
  if (CDebSetup* s = file_entry_setup(kind, name)) s->SetShowState(kind, state, name);
}

void DebFrameActivated(int32_t kind, const char* name) {
  if (CDebCore* core = DebGetCore()) {
    core->setup().OnWindowActivated(kind, name ? name : "");
    core->window_list().Activate(kind, name ? name : "");
  }
}

bool DebFrameIsActive(int32_t kind, const std::string& name) {
  CDebCore* core = DebGetCore();
  if (!core) return false;
  const CDebWindowList& list = core->window_list();
  return list.GetActiveKind() == kind && (!is_source_kind(kind) || list.GetActiveSourceName() == name);
}

void DebOtherWindowActivated() {
  if (CDebCore* core = DebGetCore()) core->window_list().Deactivate();
}
