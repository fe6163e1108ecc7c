// The IDE's window-font dialog as Qt shows it.
#pragma once

#include <QListWidget>

#include "common/ui/qt/dialog.h"
#include "ide/common/shell/window_fonts.h"

namespace cmn::qt {

// A change goes through press_other into fonts_ and is shown by show_entry.
class WindowFontDialog : public ui::qt::Dialog {
 public:
  WindowFontDialog(CWindowFonts& fonts, QWidget* parent);
  QListWidget* list() const { return list_; }
  void show_entry();

 protected:
  ui::Exchange exchange_ok() override;
  bool press_other(int id) override;

 private:
  // Held by reference, so it must outlive the dialog.
  CWindowFonts& fonts_;
  // Owned by Qt's parent tree, not deleted here.
  QListWidget* list_ = nullptr;
};

void run_window_font_dialog();

}  // namespace cmn::qt
