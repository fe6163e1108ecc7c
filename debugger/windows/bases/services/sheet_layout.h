// The button layouts of the debugger's property sheets: Help and Apply
// always hidden, Cancel and OK moved into their places.
#pragma once

#include "common/ui/model/canvas.h"

inline constexpr int kSheetOk = 1, kSheetCancel = 2, kSheetHelp = 9, kSheetApply = 12321;
// The caption a closing Cancel button gets, and the reset caption of the
// map sheets.
inline constexpr int kStringClose = 9050, kStringReset = 9209;

// A sheet's controls by id, in the sheet's client coordinates.
class DebSheetControls {
 public:
  virtual ~DebSheetControls() = default;
  virtual bool has(int id) const = 0;
  virtual ui::Rect rect(int id) const = 0;
  virtual void move(int id, const ui::Rect& rect) = 0;
  virtual void show(int id, bool shown) = 0;
  // The caption of a string id.
  virtual void set_caption(int id, int string_id) = 0;
  virtual void add_group_style(int id) = 0;
};

// Each returns 0, or -1 as soon as a button it needs is missing (what was
// done stays done).
int DebSheetLayoutApplyButton(DebSheetControls& sheet);
int DebSheetLayoutCloseButton(DebSheetControls& sheet);
int DebSheetLayoutCloseAndOk(DebSheetControls& sheet, int string_id);
int DebSheetLayoutCloseAndControl(DebSheetControls& sheet, int control);
