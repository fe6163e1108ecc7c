// The compiler bar's widgets: three labels and lists on the main
// window's second tool bar, each list showing its model's selection and
// rule; a right click beside the lists opens the bar's menu.
#pragma once

#include <QObject>
#include <functional>

#include "analyzer/cinspect/app/combo_toolbar.h"

class QComboBox;
class QMenu;
class QToolBar;

namespace cinspect {

class ComboBar : public QObject {
  Q_OBJECT
 public:
  // make_menu gives the bar's menu (popup 13 of the context menus).
  ComboBar(CComboToolBar& model, QToolBar* bar, std::function<QMenu*(QWidget*)> make_menu);
  CComboToolBar& model() { return model_; }
  QComboBox* list(int id) const;
  // The update pass and the lists shown from the model.
  void update();
  // A right click at a point of the bar: the menu shown (true) or not.
  bool right_click(QPoint at);
  QMenu* last_menu() const { return last_menu_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  CComboToolBar& model_;
  QToolBar* bar_;
  std::function<QMenu*(QWidget*)> make_menu_;
  QMenu* last_menu_ = nullptr;
};

}  // namespace cinspect
