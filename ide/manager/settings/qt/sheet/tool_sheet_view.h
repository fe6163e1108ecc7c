// The tool-option sheet on the desktop: a QTabWidget whose tab row scrolls
// instead of wrapping, one tab per page the model shows. Each page's
// widget is made on its first showing by the maker registered for its
// page code; a page without one (a placeholder slot) shows an empty page.
//
// F1 inside the sheet opens the active page's help topic; a key the main
// window has a shortcut for is offered to the window chain first, so menu
// shortcuts keep working while a page control has the focus.
#pragma once

#include <QTabWidget>
#include <functional>
#include <map>
#include <vector>

#include "common/ui/model/property_sheet.h"
#include "common/ui/qt/dialog.h"
#include "ide/manager/settings/sheet/category_page.h"
#include "ide/manager/settings/sheet/tool_sheet.h"

namespace manager::qt {

// A page's widget: its template's controls, with pull (controls to the
// page's model) and push (the model to the controls) around every step.
class ManToolPageView : public QWidget {
  Q_OBJECT
 public:
  ManToolPageView(CManGuiToolPage& page, QWidget* parent);
  CManGuiToolPage& page() const { return page_; }
  ui::qt::TemplateForm& form() { return form_; }
  QWidget* control(int id) const { return form_.control(id); }
  template <class W>
  W* get(int id) const {
    return qobject_cast<W*>(control(id));
  }
  void place(int id, QWidget* widget) { form_.place(id, widget); }
  virtual void pull() {}
  virtual void push() {}
  // A button of the page's template was pressed.
  virtual void on_button(int id) { (void)id; }
  // Runs a step of the page's model with pull before and push after, then
  // focuses the control the step named.
  void step(const std::function<void()>& f);

 private:
  CManGuiToolPage& page_;
  ui::qt::TemplateForm form_;
};

// The view of a page with categories: its drop-down list (combo_id of the
// page's template) and the category's sub-dialog widget below it at
// (0, 40), one shown at a time. make_sub gives the widget of category n
// (made once, when the page's view is).
class ManToolCategoryPageView : public ManToolPageView {
  Q_OBJECT
 public:
  using SubMaker = std::function<QWidget*(int index, QWidget* parent)>;
  ManToolCategoryPageView(CManGuiToolCategoryPage& page, int combo_id, const SubMaker& make_sub, QWidget* parent);
  QWidget* sub_widget(int index) const;
  void push() override;

 private:
  CManGuiToolCategoryPage& cat_;
  int combo_id_;
  std::vector<QWidget*> subs_;
};

using ManToolPageViewMaker = std::function<ManToolPageView*(CManGuiToolPage& page, QWidget* parent)>;
// The page library's views register their maker by page code.
void ManRegisterToolPageView(int page_code, ManToolPageViewMaker maker);

class ManToolSheetView : public QTabWidget {
  Q_OBJECT
 public:
  ManToolSheetView(CManGuiTolOpt& sheet, QWidget* parent);
  ~ManToolSheetView() override;
  CManGuiTolOpt& sheet() const { return sheet_; }
  // Follows the model's page list and active page.
  void sync();
  // The view of a page (none while it has no window).
  ManToolPageView* page_view(const CManGuiToolPage* page) const;
  // The help topic the last F1 asked for (the runner's help call gets it too).
  int last_help() const { return last_help_; }

 protected:
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  QWidget* widget_for(CManGuiToolPage& page);
  CManGuiTolOpt& sheet_;
  std::map<const CManGuiToolPage*, QWidget*> widgets_;
  bool syncing_ = false;
  int last_help_ = 0;
};

}  // namespace manager::qt
