// The find dialog's window: modeless, hidden between uses, centred on the
// main window when it is made.
#pragma once

#include "common/ui/qt/dialog.h"
#include "ide/common/editor/find_dialog.h"

class QComboBox;

namespace cmn::qt {

class FindView : public ui::qt::Dialog {
  Q_OBJECT
 public:
  FindView(FindServices services, QWidget* parent);
  FindDialog& model() { return model_; }
  QComboBox* box() const;
  void ShowDialog();
  // The target switch of an editor window's activation.
  void SetTarget(bool editor);
  bool press(int button) override;

 protected:
  void reject() override;

 private:
  void show_model();
  void read();
  void refresh();
  FindDialog model_;
};

void show_find_dialog();
FindView* find_view();

}  // namespace cmn::qt
