// The view of the debugger's property sheets: the UI layer's sheet view
// whose pages are the generic page view over each DebPropertyPage (its
// controls bound to the page's model as a dialog's are).
#pragma once

// Before Qt's headers: the core's records have members Qt's keywords
// would take for its own.
#include "debugger/windows/dialogs/base/debug_sheet.h"

#include "common/ui/qt/property_sheet_view.h"
#include "debugger/windows/dialogs/qt/binding.h"

class DebPageView : public ui::qt::PageView {
  Q_OBJECT
 public:
  DebPageView(DebPropertyPage& page, QWidget* parent);
  void pull() override { binding_->pull(); }
  void push() override {
    binding_->push();
    binding_->apply_focus();
  }
  void on_button(int id) override { model_.OnCommand(id); }

 private:
  DebPropertyPage& model_;
  DebControlBinding* binding_;
};

class DebSheetView : public ui::qt::PropertySheetView {
  Q_OBJECT
 public:
  // A sheet whose pages are all DebPropertyPages.
  DebSheetView(ui::PropertySheet& sheet, QWidget* parent);
};
