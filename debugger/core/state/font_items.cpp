#include "debugger/core/state/font_items.h"

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/state/setup_fonts.h"
#include "debugger/core/state/window_kinds.h"

namespace {

inline constexpr uint32_t kAnyFace = kFontDialogAnyPitch, kFixedPitch = kFontDialogFixedPitch;

bool fixed_pitch(int32_t kind) {
  switch (kind) {
    case 0x1002: case 0x1003: case 0x1004: case 0x1007: case 0x1009: case 0x100A:
    case 0x100B: case 0x100C: case 0x100D: case 0x100E: case 0x100F: case 0x1015: return true;
    default: return false;
  }
}

inline constexpr int32_t kSequenceKind = 0x100E;

// The sequencer belongs to the emulators whose monitors have one.
bool sequencer_offered() {
  const int32_t model = CallWvdiEnvGetMonitorID();
  return model != 320 && model != 328 && model != 336;
}

void fill(const CDebSetup& setup, int32_t kind, const std::string& title, uint32_t flags, DebFontItem& out) {
  const SetupFont font = setup.kind_font(kind);
  const SetupFont fallback = setup_default_window_font();
  out.title = title;
  out.face = font.face;
  out.points = font.tenths / 10;
  out.dialog_flags = flags;
  out.kind = kind;
  out.default_face = fallback.face;
  out.default_points = fallback.tenths / 10;
}

}  // namespace

int DebNextFontItem(const CDebSetup& setup, int& cursor, DebFontItem& out) {
  if (cursor == 0) {
    fill(setup, kSourceWindowKind, "Source", kFixedPitch, out);
    cursor = kFirstWindowKind;
    return 1;
  }
  for (; const WindowKindRow* row = window_kind(cursor); ++cursor) {
    if (row->id == kSequenceKind && !sequencer_offered()) continue;
    fill(setup, row->id, row->name, fixed_pitch(row->id) ? kFixedPitch : kAnyFace, out);
    ++cursor;
    return 1;
  }
  return 0;
}
