// A property sheet's pages as Qt shows them: a QTabWidget (c12320) with a
// tab for each page of the sheet's row, in its order, following pages that
// come and go. The sheet's dialog (PropertySheetView) puts it above its
// buttons; a window that runs the sheet's pages by its own buttons embeds
// it alone.
//
// Each page's widget is a PageView the program makes when the model asks
// for the page's window (its first showing): a template form whose pull
// moves what the user left in the controls into the page's model and
// whose push shows the model's values. Around every step of a page, the
// page pulls before and pushes after (or the sheet's dialog does it for
// all of its pages), then the control a refusing step named gets the
// focus.
#pragma once

#include <QTabWidget>
#include <functional>
#include <map>
#include <vector>

#include "common/ui/model/property_sheet.h"
#include "common/ui/qt/dialog.h"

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
  // the step's.
  virtual void on_button(int id) { (void)id; }

  // Runs a step of the page's model with pull before and push after (for
  // the page's own signal handlers); in a sheet's dialog the dialog's step.
  void step(const std::function<void()>& f);
  void set_sheet(PropertySheetView* sheet) { sheet_ = sheet; }
  // The focus to the control the page's last step named, its text selected.
  void take_focus();

 private:
  ui::PropertyPage& page_;
  TemplateForm form_;
  PropertySheetView* sheet_ = nullptr;
};

class PropertySheetTabs : public QTabWidget {
  Q_OBJECT
 public:
  // make_page gives the widget of page n on its first showing (null: a
  // page of the bare template).
  using PageMaker = std::function<PageView*(int index, QWidget* parent)>;
  PropertySheetTabs(ui::PropertySheet& sheet, PageMaker make_page, QWidget* parent);
  ~PropertySheetTabs() override;

  ui::PropertySheet& sheet() const { return sheet_; }
  // The page's view, null while it has no window.
  PageView* page_view(const ui::PropertyPage* page) const;
  PageView* page_view(int index) const;
  // Follows the model: its row of pages, the pages that asked to be shown
  // again, and its active page.
  void sync();

  // How a tab the user picks moves the sheet: the sheet's dialog runs the
  // move as one of its steps; alone, the move is made as it is.
  std::function<void(const std::function<void()>& move)> run_step;
  // Told of each page view made (the sheet's dialog takes its steps).
  std::function<void(PageView& page)> page_made;

 private:
  QWidget* holder_for(ui::PropertyPage& page);
  void create_page(ui::PropertyPage& page);

  ui::PropertySheet& sheet_;
  PageMaker make_page_;
  std::map<const ui::PropertyPage*, QWidget*> holders_;
  std::map<const ui::PropertyPage*, PageView*> views_;
  QSize largest_{0, 0};
  bool syncing_ = false;
};

}  // namespace ui::qt
