// A property sheet as Qt shows it: a QDialog with the tab row of its pages
// (PropertySheetTabs, c12320), the sheet's own buttons in a row below them
// placed as the model lays them out, run through the runner by the sheet's
// id. The sheet pulls every page before every step of the model and
// pushes every page after it, then focuses the control a refusing step
// named.
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "common/ui/model/property_sheet.h"
#include "common/ui/qt/dialog.h"
#include "common/ui/qt/property_sheet_tabs.h"

class QPushButton;

namespace ui::qt {

class PropertySheetView : public QDialog {
  Q_OBJECT
 public:
  // make_page gives the widget of page n on its first showing.
  using PageMaker = PropertySheetTabs::PageMaker;
  PropertySheetView(ui::PropertySheet& sheet, PageMaker make_page, QWidget* parent);
  ~PropertySheetView() override;

  ui::PropertySheet& sheet() const { return sheet_; }
  // The page's view, null while it has no window.
  PageView* page_view(int index) const;
  PropertySheetTabs* tabs() const { return tabs_; }
  // Opens the sheet and shows it through the runner; the button that
  // closed it (Cancel when the sheet would not open).
  int run();
  // Opens the sheet beside the windows: it stays until its Close; false
  // when it would not open.
  bool open_modeless();
  // A button of the sheet or of the active page; true when the sheet closed.
  bool press(int id);
  // A model step with pull before and push after; true when it ended the
  // sheet.
  bool step(const std::function<void()>& f);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void update_buttons();
  void pull_all();
  void push_all();
  bool finish(ui::PropertySheet::Result result);
  void layout();

  ui::PropertySheet& sheet_;
  PropertySheetTabs* tabs_;
  std::vector<std::pair<int, QPushButton*>> buttons_;
  bool showing_ = false;
};

}  // namespace ui::qt
