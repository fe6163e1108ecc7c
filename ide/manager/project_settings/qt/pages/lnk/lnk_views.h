// The linker page on the desktop: the category page's form with one widget
// per category, each a template form of its sub-dialog whose push shows
// the sub-dialog's model and whose signals run the model's steps. The
// views keep no rule of their own.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "common/ui/qt/dialog.h"
#include "ide/manager/project_settings/pages/lnk/lnk_page.h"
#include "ide/manager/project_settings/qt/sheet/tool_sheet_view.h"

namespace manager::qt {

class LnkPageView;
class ManLnkPlacementView;

// A sub-dialog's widget: its template's controls over the sub-dialog's
// model, run through the page view's steps.
class LnkSubView : public QWidget {
  Q_OBJECT
 public:
  LnkSubView(LnkPageView& page, int dialog_id, QWidget* parent);
  QWidget* control(int id) const { return form_.control(id); }
  template <class W>
  W* get(int id) const {
    return qobject_cast<W*>(control(id));
  }
  ui::qt::TemplateForm& form() { return form_; }
  virtual void push() {}
  virtual void on_button(int id) { (void)id; }
  // The part of the focused edit's text to select (from == to: all).
  virtual std::pair<int, int> selection() const { return {0, 0}; }
  // Runs a model step through the page view.
  void step(const std::function<void()>& f);

 protected:
  LnkPageView& page_;
  ui::qt::TemplateForm form_;
};

class LnkPageView : public ManToolCategoryPageView {
  Q_OBJECT
 public:
  LnkPageView(CManGuiTolOptLnkSeries& page, QWidget* parent);
  CManGuiTolOptLnkSeries& model() const { return m_; }
  void push() override;
  // A step of any sub-dialog: the model runs, every widget shows it again
  // and the control the step named gets the focus.
  void run(const std::function<void()>& f);
  LnkSubView* sub_view(int index) const;

 private:
  CManGuiTolOptLnkSeries& m_;
  std::vector<LnkSubView*> subs_;
  ManLnkPlacementView* placement_ = nullptr;
};

}  // namespace manager::qt
