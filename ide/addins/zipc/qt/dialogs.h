// The link's dialogs as Qt shows them (Connect, About, the option sheet)
// and the module's ties to the GUI loop: views with no rule of their own.
#pragma once

#include "common/ui/qt/dialog.h"
#include "common/ui/qt/property_sheet_view.h"
#include "ide/addins/zipc/model/module.h"

namespace zipc::qt {

class ConnectDialog : public ui::qt::Dialog {
  Q_OBJECT
 public:
  ConnectDialog(ConnectRequest& request, QWidget* parent);

 protected:
  ui::Exchange exchange_ok() override;

 private:
  ConnectRequest& request_;
};

class AboutDialog : public ui::qt::Dialog {
  Q_OBJECT
 public:
  AboutDialog(const AboutRequest& request, QWidget* parent);
};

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

// Registers the dialogs with the runner (done as the module loads).
void install();
// The start's later searches on the GUI loop's timer, and the repaint of
// the main window's pending areas.
void attach(CDllManage& module);

}  // namespace zipc::qt
