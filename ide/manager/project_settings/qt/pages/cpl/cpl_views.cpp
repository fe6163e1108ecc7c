// The compiler page on the desktop: the page's form with its category
// list, Reset button and Options box, each sub-dialog a template form of
// its own below them, and the detailed optimisation dialog. The views keep
// no rule: every action goes to the model as a step, and the model's form
// is shown again after it. A three-state box follows the original's cycle
// (off, on, third state) so that the model turns a click's third state
// into off.
#include <QApplication>
#include <algorithm>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "common/ui/qt/dialog.h"
#include "common/ui/qt/text.h"
#include "ide/manager/util/qt/desktop_guard.h"
#include "ide/manager/project_settings/pages/cpl/cpl_page.h"
#include "ide/manager/project_settings/qt/pages/common/path_list_view.h"
#include "ide/manager/project_settings/qt/sheet/check_list_view.h"
#include "ide/manager/project_settings/qt/sheet/tool_sheet_view.h"

namespace manager::qt {

namespace {

namespace ids = man_cpl_ids;

int id_of(const QObject* o) {
  const QString name = o != nullptr ? o->objectName() : QString();
  return name.startsWith(QLatin1Char('c')) ? name.mid(1).toInt() : 0;
}

// A check list that tells its owner after each press (the model has
// changed then).
class CplCheckList : public ManCheckListView {
 public:
  CplCheckList(CManGuiCheckListBox& model, QWidget* parent, std::function<void()> after)
      : ManCheckListView(model, parent), after_(std::move(after)) {}

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    ManCheckListView::mousePressEvent(e);
    after_();
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    ManCheckListView::mouseDoubleClickEvent(e);
    after_();
  }

 private:
  std::function<void()> after_;
};

// A dialog model's form onto a template form's controls and the controls'
// actions back as its steps; after runs behind every step (the page's
// Options box).
class FormBinder : public QObject {
 public:
  FormBinder(QWidget& host, ui::qt::TemplateForm& form, ManCplSteps& steps, std::function<void()> after)
      : QObject(&host), host_(host), form_(form), m_(steps), after_(std::move(after)) {
    // The include folders are the shared folder-list editor's, with its view.
    if (auto* inc = dynamic_cast<CManGuiTolOptCplInc*>(&m_)) {
      const ManPathListIds& e = inc->editor.ids();
      editor_ids_ = {e.edit, e.browse, e.add, e.remove, e.up, e.down, e.list};
      paths_ = new ManPathListBinder(
          inc->editor, form,
          [this, inc](const std::function<void()>& f) {
            step([&] {
              // The page's question about a typed entry reads the
              // sub-dialog's flag.
              inc->editor.entry_edited = inc->entry_edited;
              f();
              inc->entry_edited = inc->editor.entry_edited;
            });
          },
          this);
    }
    for (const ui::ControlSpec& c : form.spec().controls) {
      const int id = c.id;
      if (editors(id)) continue;
      if (c.kind == ui::ControlKind::kCustom) {
        QWidget* w = nullptr;
        if (CManGuiCheckListBox* list = m_.check_list(id)) {
          w = new CplCheckList(*list, &host, [this, id, list] {
            int row = -1;
            for (int i = 0; i < list->GetCount() && row < 0; ++i)
              if (list->item(i).selected) row = i;
            step([&] {
              if (row != selected_[id]) m_.OnListSelected(id, row);
            });
          });
        } else {
          auto* l = new QListWidget(&host);
          connect(l, &QListWidget::currentRowChanged, this, [this, id](int row) {
            if (!pushing_) step([&] { m_.OnListSelected(id, row); });
          });
          w = l;
        }
        form.place(id, w);
        w->installEventFilter(this);
        continue;
      }
      QWidget* w = form.control(id);
      if (w == nullptr) continue;
      w->installEventFilter(this);
      if (auto* box = qobject_cast<QCheckBox*>(w)) {
        box->setTristate(true);
        connect(box, &QCheckBox::clicked, this, [this, id] {
          const int next = (m_.form.box(id) + 1) % 3;
          step([&] { m_.OnClicked(id, next); });
        });
      } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        connect(combo, &QComboBox::activated, this, [this, id](int i) { step([&] { m_.OnChosen(id, i); }); });
      } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        connect(e, &QLineEdit::textEdited, this,
                [this, id](const QString& t) { step([&] { m_.OnEditChanged(id, ui::qt::to_bytes(t)); }); });
      } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        connect(p, &QPlainTextEdit::textChanged, this, [this, id, p] {
          if (!pushing_) step([&] { m_.OnEditChanged(id, ui::qt::to_bytes(p->toPlainText())); });
        });
      }
    }
  }

  // Runs a step of the model, then shows it again.
  void step(const std::function<void()>& f) {
    f();
    if (after_) after_();
    push();
  }

  void push() {
    pushing_ = true;
    if (paths_ != nullptr) paths_->push();
    for (const ui::ControlSpec& c : form_.spec().controls) {
      QWidget* w = form_.control(c.id);
      if (w == nullptr || editors(c.id)) continue;
      const int id = c.id;
      if (auto it = m_.form.controls.find(id); it != m_.form.controls.end()) {
        w->setEnabled(it->second.enabled);
        w->setVisible(it->second.shown);
      }
      if (auto* box = qobject_cast<QCheckBox*>(w)) {
        const int s = m_.form.box(id);
        box->setCheckState(s == kManBoxMixed ? Qt::PartiallyChecked : s == kManBoxChecked ? Qt::Checked : Qt::Unchecked);
      } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        if (auto it = m_.form.combos.find(id); it != m_.form.combos.end()) {
          show_combo(combo, it->second);
          combo->setEnabled(m_.form.enabled(id));
        }
      } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        if (auto it = m_.form.edits.find(id); it != m_.form.edits.end()) {
          const QString t = ui::qt::text(it->second.text);
          // The limit is what typing may reach, never below the text shown.
          // (Setting it puts the text again, which drops a selection.)
          const int limit = static_cast<int>(std::max<size_t>(it->second.limit, it->second.text.size()));
          if (e->maxLength() != limit) e->setMaxLength(limit);
          if (e->text() != t) {
            const QSignalBlocker block(e);
            e->setText(t);
          }
        }
      } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        if (auto it = m_.form.edits.find(id); it != m_.form.edits.end()) {
          const QString t = ui::qt::text(it->second.text);
          if (p->toPlainText() != t) p->setPlainText(t);
        }
      } else if (auto* list = qobject_cast<ManCheckListView*>(w)) {
        list->sync();
        int row = -1;
        for (int i = 0; i < list->model().GetCount() && row < 0; ++i)
          if (list->model().item(i).selected) row = i;
        selected_[id] = row;
      } else if (auto* plain = qobject_cast<QListWidget*>(w)) {
        if (auto it = m_.form.combos.find(id); it != m_.form.combos.end()) {
          QStringList texts;
          for (const std::string& s : it->second.items) texts << ui::qt::text(s);
          QStringList now;
          for (int i = 0; i < plain->count(); ++i) now << plain->item(i)->text();
          if (now != texts) {
            plain->clear();
            plain->addItems(texts);
          }
          plain->setCurrentRow(it->second.sel);
        }
      }
    }
    pushing_ = false;
    // The button Return presses while an entry field has the focus (none:
    // the dialog's OK) has the default look.
    if (paths_ == nullptr && m_.form.default_button != shown_default_ && host_.isVisible()) {
      if (m_.form.default_button == 0)
        for (QPushButton* b : host_.findChildren<QPushButton*>()) b->setDefault(false);
      ManSetDialogDefault(&host_, form_.control(m_.form.default_button));
      shown_default_ = m_.form.default_button;
    }
    if (m_.focus != 0) {
      if (QWidget* w = form_.control(m_.focus)) {
        w->setFocus();
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
          if (m_.select_length < 0)
            e->selectAll();
          else
            e->setSelection(m_.select_from, m_.select_length);
        }
      }
      m_.focus = 0;
    }
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    const int id = id_of(o);
    if (id == 0) return false;
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
      if (qobject_cast<QLineEdit*>(o) != nullptr || qobject_cast<QPlainTextEdit*>(o) != nullptr) {
        const bool gained = e->type() == QEvent::FocusIn;
        const auto reason = static_cast<QFocusEvent*>(e)->reason();
        // Another window or a pop-up taking the focus is no leaving.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
          QWidget* to = QApplication::focusWidget();
          const bool towards_dialog =
              !gained && to != nullptr && (to == host_.window() || to->objectName() == QLatin1String("c2"));
          step([&] { m_.OnEditFocus(id, gained, towards_dialog); });
        }
      }
      return false;
    }
    if (e->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(e)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        bool taken = false;
        step([&] { taken = m_.OnReturn(id); });
        return taken;
      }
      if (key == Qt::Key_Escape && m_.OnEscape(id)) {
        // As the settings dialog's Cancel.
        if (auto* d = qobject_cast<QDialog*>(host_.window())) d->reject();
        return true;
      }
    }
    return false;
  }

 public:
  void press(int id) {
    // The include list's buttons are its editor view's: a second run
    // would add, move or delete once more.
    if (editors(id)) return;
    step([&] { m_.OnButton(id); });
  }

 private:
  QWidget& host_;
  ui::qt::TemplateForm& form_;
  ManCplSteps& m_;
  std::function<void()> after_;
  // Whether the folder-list editor's view shows the control.
  bool editors(int id) const { return std::find(editor_ids_.begin(), editor_ids_.end(), id) != editor_ids_.end(); }

  std::map<int, int> selected_;
  ManPathListBinder* paths_ = nullptr;
  std::vector<int> editor_ids_;
  int shown_default_ = 0;
  bool pushing_ = false;
};

// A sub-dialog: its template's controls over its model.
class CplSubView : public QWidget {
 public:
  CplSubView(ManCplSub& sub, QWidget* parent, std::function<void()> after)
      : QWidget(parent), form_(*this, sub.spec(), [this](int id) { binder_->press(id); }) {
    setObjectName(QStringLiteral("dialog%1").arg(sub.spec().id));
    setFixedSize(form_.size());
    binder_ = new FormBinder(*this, form_, sub, std::move(after));
    binder_->push();
  }
  // The binder goes before the controls: a focused field that goes
  // reports no focus loss into a page being taken down.
  ~CplSubView() override { delete binder_; }
  FormBinder& binder() { return *binder_; }

 private:
  ui::qt::TemplateForm form_;
  FormBinder* binder_ = nullptr;
};

class CplPageView : public ManToolCategoryPageView {
 public:
  CplPageView(CManGuiTolOptCpl& page, QWidget* parent)
      : ManToolCategoryPageView(
            page, ids::kCategory,
            [this, &page](int index, QWidget* host) -> QWidget* {
              return new CplSubView(*page.subs[static_cast<size_t>(index)], host, [this] { push(); });
            },
            parent),
        m_(page) {
    for (int i = 0; i < page.CategoryCount(); ++i)
      if (auto* v = dynamic_cast<CplSubView*>(sub_widget(i))) subs_.push_back(v);
    if (auto* reset = get<QPushButton>(ids::kReset)) reset->installEventFilter(this);
    push();
  }

  void push() override {
    ManToolCategoryPageView::push();
    if (auto* box = get<QPlainTextEdit>(ids::kOptions)) {
      const QString t = ui::qt::text(m_.options_text);
      if (box->toPlainText() != t) box->setPlainText(t);
    }
    if (auto* reset = get<QPushButton>(ids::kReset)) reset->setEnabled(m_.reset_enabled);
    if (pushing_) return;
    pushing_ = true;
    for (CplSubView* v : subs_) v->binder().push();
    pushing_ = false;
  }

  void on_button(int id) override {
    if (id == ids::kReset) m_.OnReset();
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::KeyPress && id_of(o) == ids::kReset) {
      const int key = static_cast<QKeyEvent*>(e)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        bool taken = false;
        step([&] { taken = m_.OnEnter(ids::kReset); });
        if (taken) return true;
      }
    }
    return ManToolCategoryPageView::eventFilter(o, e);
  }

 private:
  CManGuiTolOptCpl& m_;
  std::vector<CplSubView*> subs_;
  bool pushing_ = false;
};

// The detailed optimisation dialog: OK writes the boxes (a refusal keeps
// it open), Cancel puts the function list back.
class CplDetailView : public ui::qt::Dialog {
 public:
  CplDetailView(CManGuiTolOptCplOptDetail& model, QWidget* parent)
      : ui::qt::Dialog(model.spec(), parent), m_(model) {
    m_.OnInitDialog();
    binder_ = new FormBinder(*this, form(), m_, nullptr);
    binder_->push();
  }
  ~CplDetailView() override { delete binder_; }
  bool press(int button) override {
    if (button == ui::kCancel) m_.OnCancel();
    return ui::qt::Dialog::press(button);
  }

 protected:
  ui::Exchange exchange_ok() override {
    if (m_.OnOK()) return std::nullopt;
    const int focus = m_.focus;
    binder_->push();
    return ui::ExchangeRefusal{{}, focus};
  }
  bool press_other(int id) override {
    binder_->press(id);
    return false;
  }

 private:
  CManGuiTolOptCplOptDetail& m_;
  FormBinder* binder_ = nullptr;
};

const bool kRegistered = [] {
  ManRegisterCplTexts();
  ManRegisterToolPageView(kManPageCompiler, [](CManGuiToolPage& page, QWidget* parent) -> ManToolPageView* {
    auto* m = dynamic_cast<CManGuiTolOptCpl*>(&page);
    return m != nullptr ? new CplPageView(*m, parent) : nullptr;
  });
  register_view<CManGuiTolOptCplOptDetail, ManCplDetailRequest, CplDetailView>("CManGuiTolOptCplOptDetail",
                                                                                 ids::kDetail);
  return true;
}();

}  // namespace

// Keeps the registration above in any program that links the library.
void ManLinkCplPageViews() { (void)kRegistered; }

}  // namespace manager::qt
