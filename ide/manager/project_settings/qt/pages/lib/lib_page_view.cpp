// The librarian page on the desktop: the page's template with its two
// sub-dialogs below the category list, each a template form whose push
// shows its model and whose signals run the model's steps. The boxes
// follow the original's three-state cycle (off, on, mixed) so that the
// model can turn a click's mixed state into off.
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "common/ui/qt/dialog.h"
#include "common/ui/qt/fields.h"
#include "common/ui/qt/text.h"
#include "ide/manager/project_settings/pages/lib/lib_page.h"
#include "ide/manager/project_settings/qt/sheet/tool_sheet_view.h"

namespace manager::qt {

namespace {

namespace ids = man_lib_page_ids;

Qt::CheckState check_state(int state) {
  return state == kManMixedFlag ? Qt::PartiallyChecked : state == 1 ? Qt::Checked : Qt::Unchecked;
}

class LibPageView;

// A sub-dialog's controls: its boxes and, for the list output, its two
// number fields.
class LibSubView : public QWidget {
 public:
  LibSubView(const ui::DialogSpec& spec, LibPageView& page, QWidget* parent)
      : QWidget(parent), form_(*this, spec, [](int) {}), page_(page) {
    resize(form_.size());
  }
  QWidget* control(int id) const { return form_.control(id); }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  ui::qt::TemplateForm form_;
  LibPageView& page_;
};

class LibPageView : public ManToolCategoryPageView {
 public:
  LibPageView(CManGuiTolOptLib& page, QWidget* parent)
      : ManToolCategoryPageView(
            page, ids::kCategory,
            [this](int index, QWidget* holder) -> QWidget* {
              return new LibSubView(index == 0 ? ManLibGeneralTemplate() : ManLibListTemplate(), *this, holder);
            },
            parent),
        m_(page),
        general_(static_cast<LibSubView*>(sub_widget(0))),
        list_(static_cast<LibSubView*>(sub_widget(1))) {
    for (const auto& [id, state] : m_.general.boxes) connect_box(general_, id, m_.general.boxes);
    for (const auto& [id, state] : m_.list.boxes) connect_box(list_, id, m_.list.boxes);
    for (int id : {ids::kLines, ids::kColumns}) {
      auto* e = qobject_cast<QLineEdit*>(list_->control(id));
      connect(e, &QLineEdit::textEdited, this,
              [this, id](const QString& t) { act([&] { m_.list.OnEditChanged(id, ui::qt::to_bytes(t)); }); });
      e->installEventFilter(list_);
    }
    push();
  }

  // A step of the model; a control it names gets the focus, whichever
  // sub-dialog holds it.
  void act(const std::function<void()>& f) {
    int focus = 0;
    step([&] {
      f();
      focus = m_.TakeFocus();
    });
    if (QWidget* w = focus != 0 ? ui::qt::find_control(this, focus) : nullptr) {
      w->setFocus();
      // Inside a focus change the field's own focus-in would drop the
      // selection: it is made once the change is over.
      if (auto* e = qobject_cast<QLineEdit*>(w)) QMetaObject::invokeMethod(e, &QLineEdit::selectAll, Qt::QueuedConnection);
    }
  }

  void push() override {
    ManToolCategoryPageView::push();
    if (general_ == nullptr || list_ == nullptr) return;
    show_boxes(general_, m_.general.boxes);
    show_boxes(list_, m_.list.boxes);
    show_edit(ids::kLines, m_.list.lines);
    show_edit(ids::kColumns, m_.list.columns);
    for (const auto& [id, s] : m_.list.controls)
      if (QWidget* w = list_->control(id)) w->setEnabled(s.enabled);
    if (auto* box = get<QPlainTextEdit>(ids::kOptions)) {
      const QString t = ui::qt::text(m_.option_text);
      if (box->toPlainText() != t) box->setPlainText(t);
    }
  }

  void left(int id, QFocusEvent* e) {
    const auto reason = e->reason();
    // Another window or a pop-up taking the focus is no leaving of the field.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
    QWidget* to = QApplication::focusWidget();
    if (to != nullptr && to->window() != window()) return;
    const bool towards_dialog = to != nullptr && (to == window() || to->objectName() == QLatin1String("c2"));
    act([&] { m_.list.OnEditKillFocus(id, towards_dialog); });
  }

 private:
  void connect_box(LibSubView* sub, int id, std::map<int, int>& states) {
    auto* box = qobject_cast<QCheckBox*>(sub->control(id));
    box->setTristate(true);
    connect(box, &QCheckBox::clicked, this, [this, sub, id, &states] {
      const int next = (states[id] + 1) % 3;
      act([&] {
        if (sub == general_) m_.general.OnClicked(id, next);
        else m_.list.OnClicked(id, next);
      });
    });
  }
  static void show_boxes(LibSubView* sub, const std::map<int, int>& states) {
    for (const auto& [id, state] : states) {
      auto* box = qobject_cast<QCheckBox*>(sub->control(id));
      const QSignalBlocker block(box);
      box->setCheckState(check_state(state));
    }
  }
  void show_edit(int id, const std::string& text) {
    auto* e = qobject_cast<QLineEdit*>(list_->control(id));
    const QString t = ui::qt::text(text);
    // Typing stops at the limit; a longer stored text is shown whole.
    e->setMaxLength(std::max<int>(static_cast<int>(ids::kNumberLimit), static_cast<int>(t.size())));
    if (e->text() != t) {
      const QSignalBlocker block(e);
      e->setText(t);
    }
  }

  CManGuiTolOptLib& m_;
  LibSubView* general_;
  LibSubView* list_;
};

bool LibSubView::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::FocusOut)
    if (auto* w = qobject_cast<QLineEdit*>(o)) page_.left(w->objectName().mid(1).toInt(), static_cast<QFocusEvent*>(e));
  return QWidget::eventFilter(o, e);
}

const bool kRegistered = [] {
  ManRegisterLibPageTexts();
  ManRegisterToolPageView(kManPageLibrarian, [](CManGuiToolPage& page, QWidget* parent) -> ManToolPageView* {
    auto* m = dynamic_cast<CManGuiTolOptLib*>(&page);
    return m != nullptr ? new LibPageView(*m, parent) : nullptr;
  });
  return true;
}();

}  // namespace

// The views' library is linked whole into the module; this keeps the
// registration above in any program that links the library.
void ManLinkLibPageView() { (void)kRegistered; }

}  // namespace manager::qt
