#include "debugger/core/state/font_items.h"

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/object/command_map.h"
#include "debugger/core/state/setup_fonts.h"
#include "debugger/core/state/window_kinds.h"

namespace {

inline constexpr uint32_t kAnyFace = kFontDialogAnyPitch, kFixedPitch = kFontDialogFixedPitch;

// The kind table says which choosers take fixed-pitch faces only.
uint32_t dialog_flags(const WindowKindRow& row) { return row.fixed_font ? kFixedPitch : kAnyFace; }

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
    fill(setup, kSourceWindowKind, kSourceWindowRow.name, dialog_flags(kSourceWindowRow), out);
    cursor = kFirstWindowKind;
    return 1;
  }
  for (; const WindowKindRow* row = window_kind(cursor); ++cursor) {
    // A window the target does not offer has no font to choose.
    if (!DebIsCommandEnabled(static_cast<int>(row->show_command))) continue;
    if (row->id == kSequenceKind && !sequencer_offered()) continue;
    fill(setup, row->id, row->name, dialog_flags(*row), out);
    ++cursor;
    return 1;
  }
  return 0;
}
