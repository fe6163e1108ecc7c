// The chip set-up sheets on the desktop. Every chip page is shown by a
// view made from its template: the page model's edit texts, control
// states, lists and radio choices are pushed onto the widgets and pulled
// back around each step, and buttons, typing and selections become the
// model's steps. A page that needs more registers its own view by
// template id.
#pragma once

#include <functional>

#include "common/ui/qt/property_sheet_view.h"
#include "ide/manager/setup/chip/chip_sheet.h"

class QWidget;

namespace chip_qt {

class ChipPageView : public ui::qt::PageView {
  Q_OBJECT
 public:
  ChipPageView(CSetupChipPage& page, QWidget* parent);
  CSetupChipPage& chip_page() const { return page_; }
  void pull() override;
  void push() override;
  void on_button(int id) override;

 private:
  CSetupChipPage& page_;
};

using ChipPageViewMaker = std::function<ui::qt::PageView*(CSetupChipPage& page, QWidget* parent)>;
// The view of a page's template; a page without one gets ChipPageView.
void RegisterChipPageView(int template_id, ChipPageViewMaker maker);
ui::qt::PageView* MakeChipPageView(CSetupChipPage& page, QWidget* parent);

// The sheet shown modally through the runner: the button that closed it.
int RunChipSheet(CSetupChipSheet& sheet, QWidget* parent);

}  // namespace chip_qt
