// The debugger's property sheets and pages on the UI layer's sheet model:
// a page is a dialog model (its controls, lists and input steps) and a
// page of the sheet; the sheet lays its buttons out with the debugger's
// layouts (Help and Apply never shown; a sheet that acts at once shows
// only Close).
//
// The pending-flag rule of the pages that collect list entries: editing
// the entry field sets the flag and makes the page's add (or set) button
// the sheet's default push button; leaving the page or closing the sheet
// with the flag set asks string 8360 (Yes applies the entry, No discards
// it, Cancel stays).
#pragma once

#include <functional>

#include "common/ui/model/property_sheet.h"
#include "debugger/windows/bases/services/sheet_layout.h"
#include "debugger/windows/dialogs/base/dialog_model.h"

class DebPropertyPage : public ui::PropertyPage, public DebDialogModel {
 public:
  explicit DebPropertyPage(int template_id);
  // The page's default button reaches the sheet.
  void SetDefaultButton(int id);
};

class DebPropertySheet : public ui::PropertySheet {
 public:
  // kCloseAndControl: Close, and the sheet's own button (layout_control)
  // where Apply stood; kCloseAndOk: Close, and OK as Reset.
  enum class Layout { kApplyButton, kCloseButton, kCloseAndControl, kCloseAndOk };
  DebPropertySheet(int caption_id, Layout layout);
  // The layout of the sheet's buttons; false (a button missing) keeps the
  // sheet from opening.
  bool OnInitDialog() override;

 protected:
  int layout_control = 0;

 private:
  Layout layout_;
};

// The pending entry of a page: set while its field holds text the user
// has not added yet.
class DebPendingEntry {
 public:
  DebPendingEntry(DebPropertyPage& page, int add_button) : page_(page), add_(add_button) {}
  bool pending() const { return pending_; }
  void set(bool on) { pending_ = on; }
  // The field was edited: pending while it holds text, and the add button
  // is the default then.
  void Edited(bool has_text);
  // The entry field got or lost the focus: the add button is the default
  // while it has it.
  void OnFieldFocus(bool in);
  // Leaving with the flag set: 8360; Yes runs apply (false: stay), No
  // drops the entry, Cancel stays. True when the page may be left.
  bool Leave(const std::function<bool()>& apply);

 private:
  DebPropertyPage& page_;
  int add_;
  bool pending_ = false;
};
