// The option sheet as Qt shows it, and the module's watch on its endpoint
// in the GUI loop: views with no rule of their own.
#pragma once

#include "common/ui/qt/property_sheet_view.h"
#include "ide/addins/easycode/model/link.h"

namespace easycode::qt {

class OptSetupView : public ui::qt::PageView {
  Q_OBJECT
 public:
  OptSetupView(COptSetup& page, QWidget* parent);
  void pull() override;
  void push() override;
  void on_button(int id) override;

 private:
  COptSetup& page_;
};

// Registers the sheet with the runner (done as the module loads).
void install();
// Serves the module's endpoint whenever a record comes.
void watch(CDllManage& module);

}  // namespace easycode::qt
