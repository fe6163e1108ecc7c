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
  ~FindView() override;
  FindDialog& model() { return model_; }
  QComboBox* box() const;
  void ShowDialog();
  // The target switch of an editor window's activation.
  void SetTarget(bool editor);
  // The options as the controls show them now, for the find commands.
  FindDialog::Options CurrentOptions();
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
// The find commands take the find dialog's options, the dialog follows
// the active window, and the close check asks the find in files.
void connect_find_hooks();

}  // namespace cmn::qt
