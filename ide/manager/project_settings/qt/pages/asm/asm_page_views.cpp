// The assembler page on the desktop: the category list with the shown
// sub-dialog below it, the Reset button and the Options box; each
// sub-dialog a template form whose signals run the model's steps through
// the page, which then shows every part again and gives the focus the
// model asked for. The views keep no rule of their own; a three-state
// box follows its own cycle (off, on, third) so that the model can turn
// the third state a click gives into off.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

#include "common/ui/qt/text.h"
#include "ide/manager/project_settings/pages/asm/asm_page.h"
#include "ide/manager/project_settings/qt/pages/common/path_list_view.h"
#include "ide/manager/project_settings/qt/sheet/check_list_view.h"
#include "ide/manager/project_settings/qt/sheet/tool_sheet_view.h"

namespace manager::qt {

namespace {

namespace ids = man_asm_page_ids;

int id_of(const QObject* o) {
  const auto* w = qobject_cast<const QWidget*>(o);
  return w != nullptr && w->objectName().startsWith(QLatin1Char('c')) ? w->objectName().mid(1).toInt() : 0;
}

bool is_return(const QEvent* e) {
  if (e->type() != QEvent::KeyPress) return false;
  const int key = static_cast<const QKeyEvent*>(e)->key();
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// A field's focus went elsewhere in the dialog; towards_dialog when it went
// to the dialog itself or its Cancel button. False for a box or another
// window taking it, which is no leaving of the field.
bool left_field(const QWidget* field, const QEvent* e, bool& towards_dialog) {
  if (e->type() != QEvent::FocusOut) return false;
  const auto reason = static_cast<const QFocusEvent*>(e)->reason();
  if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
  QWidget* to = QApplication::focusWidget();
  if (to != nullptr && to->window() != field->window()) return false;
  towards_dialog = to != nullptr && (to == field->window() || to->objectName() == QLatin1String("c2"));
  return true;
}

// A drop-down list's entries never change: they are put in once, then
// only the choice and the state follow the model.
void show_choice(QComboBox* w, const ManListState& s) {
  if (w == nullptr) return;
  const QSignalBlocker block(w);
  if (w->count() == 0)
    for (const std::string& entry : s.items) w->addItem(ui::qt::from_sjis(entry));
  w->setCurrentIndex(s.sel);
  w->setEnabled(s.enabled);
}

void show_line(QLineEdit* e, const ManAsmEdit& s) {
  if (e == nullptr) return;
  const QString t = ui::qt::from_sjis(s.text);
  // The limit is at least the stored text's length: nothing is cut.
  e->setMaxLength(static_cast<int>(s.limit));
  if (e->text() != t) {
    const QSignalBlocker block(e);
    e->setText(t);
    e->setCursorPosition(static_cast<int>(t.size()));
  }
  e->setEnabled(s.enabled);
  e->setVisible(s.shown);
}

void show_box(QCheckBox* b, int state) {
  if (b == nullptr) return;
  const QSignalBlocker block(b);
  b->setCheckState(state == kAsmBoxMixed ? Qt::PartiallyChecked : state == kAsmBoxOn ? Qt::Checked : Qt::Unchecked);
}

class AsmPageView;

// A sub-dialog's widget.
class AsmSubView : public QWidget {
 public:
  AsmSubView(const ui::DialogSpec& spec, QWidget* parent)
      : QWidget(parent), form_(*this, spec, [this](int id) { run([this, id] { press(id); }); }) {
    resize(form_.size());
    setMinimumSize(form_.size());
  }
  ui::qt::TemplateForm& form() { return form_; }
  QWidget* control(int id) const { return form_.control(id); }
  template <class W>
  W* get(int id) const {
    return qobject_cast<W*>(control(id));
  }
  virtual void push() = 0;
  void run(const std::function<void()>& f);

 protected:
  virtual void press(int id) { (void)id; }

 private:
  ui::qt::TemplateForm form_;
};

// The general and list-output sub-dialogs: boxes, lists and fields by id.
class AsmFieldsView : public AsmSubView {
 public:
  AsmFieldsView(const ui::DialogSpec& spec, CManGuiTolOptAsmSub& model, QWidget* parent)
      : AsmSubView(spec, parent), m_(model) {
    for (const ui::ControlSpec& c : spec.controls) {
      const int id = c.id;
      if (auto* b = get<QCheckBox>(id)) {
        b->setTristate(true);
        connect(b, &QCheckBox::clicked, this, [this, id] {
          const int next = (m_.box(id) + 1) % 3;
          run([this, id, next] { m_.OnBoxClicked(id, next); });
        });
      } else if (auto* combo = get<QComboBox>(id)) {
        connect(combo, &QComboBox::activated, this, [this, id](int i) { run([this, id, i] { m_.OnListChosen(id, i); }); });
      } else if (auto* e = get<QLineEdit>(id)) {
        connect(e, &QLineEdit::textEdited, this,
                [this, id](const QString& t) { run([this, id, t] { m_.OnEditChanged(id, ui::qt::to_bytes(t)); }); });
        e->installEventFilter(this);
      } else if (auto* p = get<QPlainTextEdit>(id)) {
        connect(p, &QPlainTextEdit::textChanged, this, [this, id, p] {
          if (pushing_) return;
          const std::string t = ui::qt::to_bytes(p->toPlainText());
          run([this, id, t] { m_.OnEditChanged(id, t); });
        });
        p->installEventFilter(this);
      }
    }
  }

  void push() override {
    pushing_ = true;
    for (const auto& [id, state] : m_.boxes) show_box(get<QCheckBox>(id), state);
    for (const auto& [id, list] : m_.lists) show_choice(get<QComboBox>(id), list);
    for (const auto& [id, edit] : m_.edits) {
      if (auto* p = get<QPlainTextEdit>(id)) {
        const QString t = ui::qt::from_sjis(edit.text);
        if (p->toPlainText() != t) p->setPlainText(t);
        p->setEnabled(edit.enabled);
        p->setVisible(edit.shown);
      } else {
        show_line(get<QLineEdit>(id), edit);
      }
    }
    for (const auto& [id, s] : m_.controls)
      if (QWidget* w = control(id)) {
        w->setVisible(s.shown);
        w->setEnabled(s.enabled);
      }
    pushing_ = false;
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    auto* w = qobject_cast<QWidget*>(o);
    bool towards_dialog = false;
    if (w != nullptr && left_field(w, e, towards_dialog)) {
      const int id = id_of(o);
      run([this, id, towards_dialog] { m_.OnEditKillFocus(id, towards_dialog); });
    }
    return AsmSubView::eventFilter(o, e);
  }

 private:
  CManGuiTolOptAsmSub& m_;
  bool pushing_ = false;
};

// The macro list: presses go to the sub-dialog, which reads the check
// change out of them.
class MacroListView : public ManCheckListView {
 public:
  MacroListView(CManGuiTolOptAsmMacro& model, AsmSubView& owner)
      : ManCheckListView(model.list, nullptr), m_(model), owner_(owner) {}

 protected:
  void mousePressEvent(QMouseEvent* event) override { press(event); }
  void mouseDoubleClickEvent(QMouseEvent* event) override { press(event); }
  // Up and Down move the selection, Space clicks the selected line's box.
  void keyPressEvent(QKeyEvent* event) override {
    const int sel = m_.selection(), n = m_.list.GetCount();
    const int key = event->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      const int next = sel < 0 ? 0 : key == Qt::Key_Up ? sel - 1 : sel + 1;
      if (next >= 0 && next < n) owner_.run([this, next] { m_.OnSelect(next); });
      return;
    }
    if (key == Qt::Key_Space && sel >= 0) {
      owner_.run([this, sel] { m_.OnListPress(sel, true); });
      return;
    }
    ManCheckListView::keyPressEvent(event);
  }

  void press(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    const QModelIndex at = indexAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || !at.isValid()) return;
    // Whether the press hit the box at the line's front or its text.
    const bool in_box = event->position().x() - visualRect(at).left() < box_width();
    owner_.run([this, line = at.row(), in_box] { m_.OnListPress(line, in_box); });
  }
 private:
  CManGuiTolOptAsmMacro& m_;
  AsmSubView& owner_;
};

class AsmMacroView : public AsmSubView {
 public:
  AsmMacroView(CManGuiTolOptAsmMacro& model, QWidget* parent)
      : AsmSubView(ManAsmMacroTemplate(), parent), m_(model) {
    list_ = new MacroListView(m_, *this);
    form().place(ids::kMacroListBox, list_);
    for (int id : {ids::kName, ids::kValue}) {
      auto* e = get<QLineEdit>(id);
      connect(e, &QLineEdit::textEdited, this,
              [this, id](const QString& t) { run([this, id, t] { m_.OnEditChanged(id, ui::qt::to_bytes(t)); }); });
      e->installEventFilter(this);
    }
    for (int id : {ids::kSet, ids::kDelete}) get<QPushButton>(id)->installEventFilter(this);
  }

  void push() override {
    show_line(get<QLineEdit>(ids::kName), m_.name);
    show_line(get<QLineEdit>(ids::kValue), m_.value);
    get<QPushButton>(ids::kSet)->setEnabled(m_.set_enabled);
    get<QPushButton>(ids::kDelete)->setEnabled(m_.delete_enabled);
    list_->sync();
    if (isVisible()) ManSetDialogDefault(this, m_.default_button == ids::kSet ? control(ids::kSet) : nullptr);
  }

 protected:
  void press(int id) override {
    if (id == ids::kSet) m_.OnSet();
    if (id == ids::kDelete) m_.OnDelete();
  }
  bool eventFilter(QObject* o, QEvent* e) override {
    const int id = id_of(o);
    if ((id == ids::kName || id == ids::kValue) && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)) {
      const auto reason = static_cast<QFocusEvent*>(e)->reason();
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
        const bool in = e->type() == QEvent::FocusIn;
        run([this, in] { m_.OnEditFocus(in); });
      }
    }
    if (is_return(e)) {
      // Return runs Set from the fields, a focused button itself; where
      // that button is disabled it does nothing.
      run([this, id] { m_.OnReturn(id); });
      return true;
    }
    return AsmSubView::eventFilter(o, e);
  }

 private:
  CManGuiTolOptAsmMacro& m_;
  MacroListView* list_ = nullptr;
};

class AsmIncludeView : public AsmSubView {
 public:
  AsmIncludeView(CManGuiTolOptAsmInc& model, QWidget* parent)
      : AsmSubView(ManAsmIncludeTemplate(), parent),
        binder_(model.paths, form(), [this](const std::function<void()>& f) { run(f); }, this) {}
  void push() override { binder_.push(); }

 private:
  ManPathListBinder binder_;
};

class AsmPageView : public ManToolCategoryPageView {
 public:
  AsmPageView(CManGuiTolOptAsmSeries& page, QWidget* parent)
      : ManToolCategoryPageView(page, ids::kCategory, &AsmPageView::make_sub, parent), m_(page) {
    for (int i = 0; i < m_.CategoryCount(); ++i) subs_.push_back(dynamic_cast<AsmSubView*>(sub_widget(i)));
    // The category list's steps may name a sub-dialog's control.
    auto* combo = get<QComboBox>(ids::kCategory);
    disconnect(combo, &QComboBox::activated, this, nullptr);
    connect(combo, &QComboBox::activated, this, [this](int i) { run([this, i] { m_.OnCategorySelected(i); }); });
    get<QPushButton>(ids::kReset)->installEventFilter(this);
    push();
  }

  // A step of the model: every part shown again, then the focus the
  // model asked for (a sub-dialog's control too).
  void run(const std::function<void()>& f) {
    f();
    m_.TakePush();
    push();
    const int id = m_.TakeFocus();
    if (id == 0) return;
    QWidget* w = control(id);
    for (AsmSubView* s : subs_)
      if (w == nullptr && s != nullptr) w = s->control(id);
    if (w == nullptr) return;
    w->setFocus(Qt::OtherFocusReason);
    auto* e = qobject_cast<QLineEdit*>(w);
    if (e == nullptr) return;
    const bool part = id == ids::kName && m_.macros.select_length > 0;
    const int from = static_cast<int>(m_.macros.select_from), length = static_cast<int>(m_.macros.select_length);
    const auto select = [e, part, from, length] {
      if (part)
        e->setSelection(from, length);
      else
        e->selectAll();
    };
    select();
    // A step run while the field was losing the focus: the field's own
    // leaving drops the selection after this, so it is made again then.
    QTimer::singleShot(0, e, [e, select] {
      if (e->hasFocus()) select();
    });
  }

  void push() override {
    ManToolCategoryPageView::push();
    if (subs_.empty()) return;
    get<QPushButton>(ids::kReset)->setEnabled(m_.reset_enabled);
    auto* box = get<QPlainTextEdit>(ids::kOptions);
    QString text = ui::qt::from_sjis(m_.options_text);
    text.remove(QLatin1Char('\r'));
    if (box->toPlainText() != text) box->setPlainText(text);
    for (AsmSubView* s : subs_)
      if (s != nullptr) s->push();
  }

  void on_button(int id) override {
    if (id == ids::kReset) m_.OnReset();
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (is_return(e) && id_of(o) == ids::kReset) {
      bool taken = false;
      run([this, &taken] { taken = m_.OnReturn(ids::kReset); });
      if (taken) return true;
    }
    return ManToolCategoryPageView::eventFilter(o, e);
  }

 private:
  static QWidget* make_sub(int index, QWidget* parent) {
    auto& page = static_cast<CManGuiTolOptAsmSeries&>(static_cast<ManToolPageView*>(parent)->page());
    switch (index) {
      case 0: return new AsmFieldsView(ManAsmGeneralTemplate(), page.general, parent);
      case 1: return new AsmMacroView(page.macros, parent);
      case 2: return new AsmIncludeView(page.includes, parent);
      case 3: return new AsmFieldsView(ManAsmListTemplate(), page.list_output, parent);
      default: return nullptr;
    }
  }
  CManGuiTolOptAsmSeries& m_;
  std::vector<AsmSubView*> subs_;
};

void AsmSubView::run(const std::function<void()>& f) {
  if (auto* page = dynamic_cast<AsmPageView*>(parentWidget()))
    page->run(f);
  else
    f();
}

const bool kRegistered = [] {
  ManRegisterAsmPageTexts();
  ManRegisterToolPageView(kManPageAssembler, [](CManGuiToolPage& page, QWidget* parent) -> ManToolPageView* {
    auto* m = dynamic_cast<CManGuiTolOptAsmSeries*>(&page);
    return m != nullptr ? new AsmPageView(*m, parent) : nullptr;
  });
  return true;
}();

}  // namespace

}  // namespace manager::qt
