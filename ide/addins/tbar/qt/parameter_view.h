// The parameter dialog a batch entry asks before it runs: the batch file
// shown, the parameter given back.
#pragma once

#include "common/ui/qt/dialog.h"
#include "ide/addins/tbar/model/custom_bar.h"

namespace tbar::qt {

inline constexpr int kParameterTemplate = 12502, kParameterFile = 12525, kParameterText = 12526;

class ParameterView : public ui::qt::Dialog {
  Q_OBJECT
 public:
  ParameterView(ParameterRequest& request, QWidget* parent);

 protected:
  ui::Exchange exchange_ok() override;

 private:
  ParameterRequest& request_;
};

void install_parameter_dialog();

}  // namespace tbar::qt
