// The placement category on the desktop: the sub-dialog's widget that the
// linker page's view places below its category list, and the views of
// the area and section dialogs, run through the dialog runner. They keep
// no rule of their own: every report goes to the model, and push shows
// the model again.
#pragma once

#include <QWidget>
#include <memory>

#include "common/ui/qt/dialog.h"
#include "ide/manager/project_settings/pages/placement/lnk_placement.h"

class QTreeWidget;

namespace manager::qt {

class ManLnkPlacementView : public QWidget {
  Q_OBJECT
 public:
  ManLnkPlacementView(CManGuiLnkPlacement& model, QWidget* parent);
  ~ManLnkPlacementView() override;
  CManGuiLnkPlacement& model() const { return m_; }
  QWidget* control(int id) const;
  // Shows the model: the page's view calls it after each of its steps
  // (the widget shows it again itself whenever it is shown).
  void push();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  // Runs a step of the model and shows the model after it, focusing the
  // control a refusal named.
  template <class F>
  void step(F&& f);
  void pull_selection();
  CManGuiLnkPlacement& m_;
  std::unique_ptr<ui::qt::TemplateForm> form_;
  QTreeWidget* list_ = nullptr;
  bool pushing_ = false;
};

// The widget of the placement category for the linker page's view.
QWidget* ManMakeLnkPlacementView(CManGuiLnkPlacement& model, QWidget* parent);
// Registers the area and section dialogs' views with the dialog runner
// (more calls do nothing); the widget's maker calls it too.
void ManRegisterLnkPlacementViews();

}  // namespace manager::qt
