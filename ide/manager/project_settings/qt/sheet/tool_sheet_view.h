// The tool-option sheet on the desktop: the property sheet's tab row, one
// tab per page the model shows, beside the settings dialog's tree. Each
// page's widget is made on its first showing by the maker registered for
// its page code; a page without one (a placeholder slot) shows an empty
// page.
//
// F1 inside the sheet opens the active page's help topic; a key the main
// window has a shortcut for is offered to the window chain first, so menu
// shortcuts keep working while a page control has the focus.
#pragma once

#include <functional>
#include <vector>

#include "common/ui/qt/property_sheet_tabs.h"
#include "ide/manager/project_settings/sheet/category_page.h"
#include "ide/manager/project_settings/sheet/tool_sheet.h"

namespace manager::qt {

// A tool page's widget: the sheet's page view of a tool page.
class ManToolPageView : public ui::qt::PageView {
  Q_OBJECT
 public:
  ManToolPageView(CManGuiToolPage& page, QWidget* parent) : PageView(page, parent), page_(page) {}
  CManGuiToolPage& page() const { return page_; }

 private:
  CManGuiToolPage& page_;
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

class ManToolSheetView : public ui::qt::PropertySheetTabs {
  Q_OBJECT
 public:
  ManToolSheetView(CManGuiTolOpt& sheet, QWidget* parent);
  CManGuiTolOpt& sheet() const { return sheet_; }
  // The view of a page (none while it has no window).
  ManToolPageView* page_view(const CManGuiToolPage* page) const;
  // The help topic the last F1 asked for (the runner's help call gets it too).
  int last_help() const { return last_help_; }

 protected:
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  CManGuiTolOpt& sheet_;
  int last_help_ = 0;
};

// The sheet alone in a dialog of its own, with its OK, Cancel and Apply,
// run through the runner by the sheet's id; ui::kSheetOkId when it closed
// with OK. The series object's modal sheet is shown so.
int RunToolOptionSheet(CManGuiTolOpt& sheet, QWidget* parent);

}  // namespace manager::qt
