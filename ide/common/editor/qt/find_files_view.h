// The find-in-files dialog's window: modeless, hidden between uses, its
// close refused while a search runs. Its hidden control has no window:
// the worker's notices come back through a queued call.
#pragma once

#include <memory>

#include "common/ui/qt/dialog.h"
#include "ide/common/editor/find_files_dialog.h"
#include "ide/common/editor/uxoed.h"

class QComboBox;

namespace cmn::qt {

class FindFilesView : public ui::qt::Dialog {
  Q_OBJECT
 public:
  FindFilesView(FindFilesServices services, QWidget* parent);
  ~FindFilesView() override;
  FindFilesDialog& model() { return model_; }
  QComboBox* box(int id) const;
  // Shows it, the hidden control made on the first show.
  void ShowDialog();
  bool press(int button) override;
  // The worker's notices waiting are run (the queued call's work).
  void RunNotices();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  void show_model();
  void read_boxes();
  void refresh();
  FindFilesDialog model_;
  CUxoEd control_;
  bool made_ = false;
};

// The module's one dialog, made on first use over the module's services.
void show_find_files_dialog();
FindFilesView* find_files_view();

}  // namespace cmn::qt
