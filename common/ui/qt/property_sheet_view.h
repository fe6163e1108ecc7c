// A property sheet as Qt shows it: a QDialog with a QTabWidget of its
// pages (c12320), the sheet's own buttons in a row below them placed as
// the model lays them out, run through the runner by the sheet's id.
//
// Each page's widget is a PageView the program makes when the model asks
// for the page's window (its first showing): a template form whose pull
// moves what the user left in the controls into the page's model and
// whose push shows the model's values. The sheet pulls before every step
// of the model and pushes after it, then focuses the control a refusing
// step named.
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "common/ui/model/property_sheet.h"
#include "common/ui/qt/dialog.h"

class QPushButton;
class QTabWidget;

namespace ui::qt {

class PropertySheetView;

class PageView : public QWidget {
  Q_OBJECT
 public:
  PageView(ui::PropertyPage& page, QWidget* parent);
  ui::PropertyPage& page() const { return page_; }
  TemplateForm& form() { return form_; }
  QWidget* control(int id) const { return form_.control(id); }
  template <class W>
  W* get(int id) const {
    return qobject_cast<W*>(control(id));
  }
  void place(int id, QWidget* widget) { form_.place(id, widget); }

  // Controls to the model, and the model to the controls.
  virtual void pull() {}
  virtual void push() {}
  // A button of the page (not the sheet's); pull and push around it are
  // the sheet's.
  virtual void on_button(int id) { (void)id; }

  // Runs a step of the page's model with the sheet's pull and push around
  // it (for the page's own signal handlers).
  void step(const std::function<void()>& f);
  void set_sheet(PropertySheetView* sheet) { sheet_ = sheet; }

 private:
  ui::PropertyPage& page_;
  TemplateForm form_;
  PropertySheetView* sheet_ = nullptr;
};

class PropertySheetView : public QDialog {
  Q_OBJECT
 public:
  // make_page gives the widget of page n on its first showing.
  using PageMaker = std::function<PageView*(int index, QWidget* parent)>;
  PropertySheetView(ui::PropertySheet& sheet, PageMaker make_page, QWidget* parent);
  ~PropertySheetView() override;

  ui::PropertySheet& sheet() const { return sheet_; }
  // The page's view, null while it has no window.
  PageView* page_view(int index) const;
  QTabWidget* tabs() const { return tabs_; }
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
  void create_page(int index);
  void show_page(int index);
  void update_buttons();
  void pull_all();
  void push_all();
  bool finish(ui::PropertySheet::Result result);
  void layout();

  ui::PropertySheet& sheet_;
  PageMaker make_page_;
  QTabWidget* tabs_;
  std::vector<QWidget*> holders_;
  std::vector<PageView*> pages_;
  std::vector<std::pair<int, QPushButton*>> buttons_;
  bool showing_ = false;
};

}  // namespace ui::qt
