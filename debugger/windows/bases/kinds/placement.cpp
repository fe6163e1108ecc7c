#include "debugger/windows/bases/kinds/placement.h"

#include <algorithm>
#include <string>

#include "debugger/core/object/core.h"
#include "debugger/core/state/setup_record.h"
#include "debugger/core/state/window_kinds.h"
#include "debugger/core/windows/window_list.h"

namespace {

inline constexpr int32_t kCascadeLeast = 16;

// The host's arrangement and how many windows took a cascade place since
// it was set.
struct Arrangement {
  std::vector<ArrangedPlace> places;
  int32_t cascaded = 0;
  int32_t sources_cascaded = 0;  // the source windows' steps from the corner, a cascade of their own
};
Arrangement& arrangement() {
  static Arrangement a;
  return a;
}

WindowPlace* place_of(int32_t kind) {
  CDebCore* core = DebGetCore();
  return core ? core->setup().place(kind) : nullptr;
}

bool has_area(const SetupRect& r) { return r.right > r.left && r.bottom > r.top; }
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

// One step down and right of the last cascaded window, from a tenth into
// the area and half-way down (a source window keeps its current line in
// its upper third), so that no two default windows share a corner; back
// to the first step when the next one would leave the area.
FrameRect cascaded(const FrameRect& size, int32_t area_width, int32_t area_height, const FrameMetrics& m,
                   int32_t x0, int32_t y0, int32_t& n) {
  // A title bar's height, or two text lines where the host measured none.
  const int32_t step = std::max({m.decoration_height, 2 * m.char_height, kCascadeLeast});
  FrameRect r{x0 + n * step, y0 + n * step, 0, 0};
  if (n > 0 && (r.left + size.width() > area_width || r.top + size.height() > area_height)) {
    n = 0;
    r = {x0, y0, 0, 0};
  }
  ++n;
  r.right = r.left + size.width();
  r.bottom = r.top + size.height();
  return DebClampToArea(r, area_width, area_height);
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
  WindowPlace* saved = place_of(kind);
  if (saved) saved->used = 1;
  if (CDebSetup* s = file_entry_setup(kind, name)) {
    const SetupRect r = s->GetWindowRect(kind, name);
    if (has_area(r)) return {DebClampToArea(frame_rect(r), area_width, area_height), s->GetShowState(kind, name)};
  }
  FramePlacement out;
  if (saved) {
    out.state = saved->state;
    if (saved->has_rect()) {
      out.rect = DebClampToArea(frame_rect(saved->rect), area_width, area_height);
      return out;
    }
  }
  if (const ArrangedPlace* a = arranged(kind)) {
    out.rect = DebClampToArea(a->rect, area_width, area_height);
  } else {
    FrameRect size = default_size(kind, metrics);
    if (size.empty()) return out;
    if (is_source_kind(kind)) {
      // The window a person reads the program in opens as large as the
      // first start's arrangement makes it, from the area's corner.
      const std::vector<ArrangedPlace> tiles = DebTiledArrangement(area_width, area_height);
      if (!tiles.empty()) {
        const FrameRect& t = tiles.front().rect;
        size = {0, 0, std::max(size.width(), t.width()), std::max(size.height(), t.height())};
      }
      out.rect = cascaded(size, area_width, area_height, metrics, 0, 0, arrangement().sources_cascaded);
    } else {
      out.rect = cascaded(size, area_width, area_height, metrics, area_width / 10, area_height / 2,
                          arrangement().cascaded);
    }
  }
  if (saved) saved->rect = {out.rect.left, out.rect.top, out.rect.right, out.rect.bottom};
  return out;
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
  arrangement().cascaded = 0;
  arrangement().sources_cascaded = 0;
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
