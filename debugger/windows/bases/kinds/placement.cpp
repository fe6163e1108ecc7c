#include "debugger/windows/bases/kinds/placement.h"

#include <string>

#include "debugger/core/object/core.h"
#include "debugger/core/state/setup_record.h"
#include "debugger/core/state/window_kinds.h"

namespace {

WindowPlace* place_of(int32_t kind) {
  CDebCore* core = DebGetCore();
  return core ? core->setup().place(kind) : nullptr;
}

// Past the right or bottom edge as the rule has it, and also wholly left
// of or above the area, where no title bar could be reached either.
bool out_of_reach(const SetupRect& r, int32_t area_width, int32_t area_height) {
  return r.top + kFrameReachMargin >= area_height || r.left + kFrameReachMargin >= area_width || r.right <= 0 ||
         r.bottom <= 0;
}

// The set-up's entry of a source window's file; null for other kinds and
// files without one.
CDebSetup* file_entry_setup(int32_t kind, const std::string& name) {
  CDebCore* core = DebGetCore();
  if (!core || name.empty() || kind < kSourceWindowKind || kind > 0x2FFF) return nullptr;
  return core->setup().FindSource(name) >= 0 ? &core->setup() : nullptr;
}

}  // namespace

FramePlacement DebPlaceFrame(int32_t kind, int32_t area_width, int32_t area_height, int32_t char_width,
                             int32_t char_height, const std::string& name) {
  if (CDebSetup* s = file_entry_setup(kind, name)) {
    const SetupRect r = s->GetWindowRect(kind, name);
    if (r.right > r.left && r.bottom > r.top && !out_of_reach(r, area_width, area_height)) {
      if (WindowPlace* shared = place_of(kind)) shared->used = 1;
      return {{r.left, r.top, r.right, r.bottom}, s->GetShowState(kind, name)};
    }
  }
  FramePlacement out;
  WindowPlace* saved = place_of(kind);
  if (saved) {
    saved->used = 1;
    out.state = saved->state;
    if (saved->has_rect() && !out_of_reach(saved->rect, area_width, area_height)) {
      out.rect = {saved->rect.left, saved->rect.top, saved->rect.right, saved->rect.bottom};
      return out;
    }
  }
  const WindowKindRow* row = window_settings(kind);
  const int32_t columns = row ? row->width : -1, lines = row ? row->height : -1;
  out.rect = {0, 0, columns > 0 ? columns * char_width : 0, lines > 0 ? lines * char_height : 0};
  if (saved) saved->rect = {out.rect.left, out.rect.top, out.rect.right, out.rect.bottom};
  return out;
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
