// The folder-list editor on the desktop: the entry field, the browse, add,
// delete, up and down buttons and the list of a sub-dialog's template,
// bound to its model. Every event is a step of the owner (which pushes
// the views and gives the focus the model asked for); push shows the
// model, the settings dialog's default button included.
#pragma once

#include <QListWidget>
#include <QObject>
#include <functional>

#include "common/ui/qt/dialog.h"
#include "ide/manager/project_settings/pages/common/path_list.h"

namespace manager::qt {

// The settings dialog's default button made control (none: its OK, "c1").
void ManSetDialogDefault(QWidget* inside, QWidget* control);

class ManPathListBinder : public QObject {
  Q_OBJECT
 public:
  using Step = std::function<void(const std::function<void()>&)>;
  // The list widget is made here and put in the list control's place.
  ManPathListBinder(ManPathListEditor& model, ui::qt::TemplateForm& form, Step step, QObject* parent);
  QListWidget* list() const { return list_; }
  void push();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  QWidget* control(int id) const { return id != 0 ? form_.control(id) : nullptr; }
  int focused_id() const;
  ManPathListEditor& m_;
  ui::qt::TemplateForm& form_;
  Step step_;
  QListWidget* list_ = nullptr;
};

}  // namespace manager::qt
