/*
 * Rearranges a property sheet's buttons through DebSheetControls. One routine does the steps in a
 * fixed order, and the four entry points choose whether Cancel is recaptioned, what happens to OK
 * and whether another control joins in.
 */
#include "debugger/windows/bases/services/sheet_layout.h"

namespace {

// What becomes of OK once it stands in Apply's place: kept as it is, hidden, given a new caption,
// or hidden with another control put there.
enum class OkRole { kApply, kHidden, kCaptioned, kHiddenForControl };

// The places of Help and Apply are taken before anything moves.
int layout(DebSheetControls& sheet, bool closing, OkRole ok_role, int ok_caption, int control) {
  if (!sheet.has(kSheetHelp)) return -1;
  ui::Rect help = sheet.rect(kSheetHelp);
  sheet.show(kSheetHelp, false);
  if (!sheet.has(kSheetApply)) return -1;
  ui::Rect apply = sheet.rect(kSheetApply);
  sheet.show(kSheetApply, false);
  if (!sheet.has(kSheetCancel)) return -1;
  sheet.move(kSheetCancel, help);
  if (closing) sheet.set_caption(kSheetCancel, kStringClose);
  if (ok_role == OkRole::kHiddenForControl) sheet.add_group_style(kSheetCancel);
  if (!sheet.has(kSheetOk)) return -1;
  sheet.move(kSheetOk, apply);
  switch (ok_role) {
    case OkRole::kApply: break;
    case OkRole::kHidden: sheet.show(kSheetOk, false); break;
    case OkRole::kCaptioned: sheet.set_caption(kSheetOk, ok_caption); break;
    case OkRole::kHiddenForControl:
      // OK is hidden before the control is looked up, so a missing control returns -1 with OK
      // already gone.
      sheet.show(kSheetOk, false);
      if (!sheet.has(control)) return -1;
      sheet.move(control, apply);
      break;
  }
  return 0;
}

}  // namespace

int DebSheetLayoutApplyButton(DebSheetControls& sheet) { return layout(sheet, false, OkRole::kApply, 0, 0); }
int DebSheetLayoutCloseButton(DebSheetControls& sheet) { return layout(sheet, true, OkRole::kHidden, 0, 0); }
int DebSheetLayoutCloseAndOk(DebSheetControls& sheet, int string_id) {
  return layout(sheet, true, OkRole::kCaptioned, string_id, 0);
}
int DebSheetLayoutCloseAndControl(DebSheetControls& sheet, int control) {
  return layout(sheet, true, OkRole::kHiddenForControl, 0, control);
}
