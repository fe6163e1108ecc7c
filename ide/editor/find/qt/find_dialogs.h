// The windows of the control's find and replace dialog and of its tag
// list, over their models.
#pragma once

#include <QListWidget>
#include <memory>

#include "ide/editor/control/qt/focus_dialog.h"
#include "ide/editor/find/find_dialog.h"
#include "ide/editor/find/tag_list.h"

namespace uxo::qt {

class FindDialog : public FocusDialog {
  Q_OBJECT
 public:
  FindDialog(EditorControl& control, int mode, QWidget* parent);
  FindModel& model() { return model_; }
  // The control's notice of a changed find setting.
  void FindSettingsChanged() override;

 protected:
  void on_close() override;
  void on_ok() override;
  bool press_other(int button) override;

 private:
  void show_values();
  void read_values();
  void refresh_buttons();
  FindModel model_;
};

class TagListDialog : public FocusDialog, private TagListModel::Observer {
  Q_OBJECT
 public:
  TagListDialog(EditorControl& control, QWidget* parent);
  TagListModel& model() { return model_; }
  QListWidget* list() const { return list_; }

 protected:
  void on_close() override;
  void on_ok() override { on_close(); }
  void detach() override;
  bool press_other(int button) override;

 private:
  void Inserted(int index) override;
  void Removed(int index) override;
  void Cleared() override;
  void refresh_buttons();
  TagListModel model_;
  QListWidget* list_;
};

}  // namespace uxo::qt
