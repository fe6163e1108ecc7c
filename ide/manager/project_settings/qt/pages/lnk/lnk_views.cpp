/*
 * Builds the linker page's widgets and carries input between them and the page's model. A signal
 * or filtered event calls a model handler inside step(), which goes to LnkPageView::run(); that
 * runs the handler, pushes the model into the sub-views and moves the focus if the model asked for
 * it. Push functions write to the widgets with signals blocked, with a guard flag set, or through
 * calls whose signals nobody here listens to, so showing a value doesn't count as input. A static
 * initialiser at the end registers the page's factory.
 */
#include "ide/manager/project_settings/qt/pages/lnk/lnk_views.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "common/ui/qt/text.h"
#include "ide/manager/project_settings/qt/pages/common/path_list_view.h"
#include "ide/manager/project_settings/qt/pages/placement/lnk_placement_view.h"
#include "ide/manager/project_settings/qt/sheet/check_list_view.h"

namespace manager::qt {

namespace {

namespace ids = man_lnk_ids;

// Control names are one character followed by the number, so "c2" gives 2. An object that isn't a
// widget, or a name without a number there, gives 0.
int id_of(const QObject* o) {
  const auto* w = qobject_cast<const QWidget*>(o);
  return w != nullptr ? w->objectName().mid(1).toInt() : 0;
}

// A value that is neither mixed nor on shows as unchecked.
Qt::CheckState state_of(int v) {
  return v == kLnkBoxMixed ? Qt::PartiallyChecked : v == kLnkBoxOn ? Qt::Checked : Qt::Unchecked;
}

// Without a state the box keeps the enabled and visible settings it has, which is what callers
// want when show_states() has just set them.
void show_box(QCheckBox* b, int v, const ManControlState* s = nullptr) {
  if (b == nullptr) return;
  const QSignalBlocker block(b);
  b->setCheckState(state_of(v));
  if (s != nullptr) {
    b->setEnabled(s->enabled);
    b->setVisible(s->shown);
  }
}

void show_line(QLineEdit* e, const ManLnkEdit& s) {
  if (e == nullptr) return;
  const QString t = ui::qt::text(s.text);
  // The length goes first because QLineEdit cuts the text to the length in force when setText()
  // runs; a shorter length from an earlier push would cut the new text. A limit of 0 is raised to
  // 1.
  e->setMaxLength(static_cast<int>(std::max<size_t>(s.limit, 1)));
  // Skipping an equal text matters while the user types: each keystroke is a step that pushes back
  // into the same field, and setText() would move the caret and drop the undo history.
  if (e->text() != t) {
    const QSignalBlocker block(e);
    // setText() puts the caret at the end, so the old place is restored, held to the new length:
    // caret 5 with a new text of 3 characters becomes 3.
    const int cursor = e->cursorPosition();
    e->setText(t);
    e->setCursorPosition(std::min<int>(cursor, static_cast<int>(t.size())));
  }
  e->setEnabled(s.enabled);
  e->setVisible(s.shown);
}

void show_combo(QComboBox* w, const ManListState& s) {
  if (w == nullptr) return;
  // Clearing, filling and selecting would each emit index signals. A selection of -1 leaves the
  // combo with no current item.
  const QSignalBlocker block(w);
  if (w->count() != static_cast<int>(s.items.size())) {
    w->clear();
    for (const std::string& i : s.items) w->addItem(ui::qt::text(i));
  }
  w->setCurrentIndex(s.sel);
  w->setEnabled(s.enabled);
  w->setVisible(s.shown);
}

// Ids in the map that have no control in this form are passed over.
void show_states(const LnkSubView& v, const std::map<int, ManControlState>& states) {
  for (const auto& [id, s] : states)
    if (QWidget* w = v.control(id)) {
      w->setEnabled(s.enabled);
      w->setVisible(s.shown);
    }
}

// Where the focus went when an edit lost it: the settings dialog itself or
// its Cancel button is no leaving of the field.
bool towards_dialog(const QWidget* from) {
  // Qt has already switched focusWidget() when it delivers FocusOut, so this is the widget gaining
  // the focus, not the one losing it.
  QWidget* to = QApplication::focusWidget();
  return to != nullptr && (to == from->window() || to->objectName() == QLatin1String("c2"));
}
// Switching to another window or opening a popup, such as a context menu, isn't leaving the field,
// and neither is focus landing in a different window. No focus widget at all does count as
// leaving.
bool leaving(const QEvent* e, const QWidget* from) {
  if (e->type() != QEvent::FocusOut) return false;
  const auto reason = static_cast<const QFocusEvent*>(e)->reason();
  if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
  QWidget* to = QApplication::focusWidget();
  return to == nullptr || to->window() == from->window();
}
// Qt reports the main Return key and the keypad's Enter as different keys.
bool is_return(const QEvent* e) {
  if (e->type() != QEvent::KeyPress) return false;
  const int key = static_cast<const QKeyEvent*>(e)->key();
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// A check list whose presses run as a step: the model's check-change
// handler then reaches the record, and every widget shows the outcome.
class LnkCheckList : public ManCheckListView {
 public:
  // The after hook runs inside the same step as the press, once the base class has handled it, so
  // it sees the new selection and its effects are part of the same push.
  LnkCheckList(CManGuiCheckListBox& model, LnkSubView& sub, QWidget* parent,
               std::function<void()> after = {})
      : ManCheckListView(model, parent), sub_(sub), after_(std::move(after)) {}

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    sub_.step([&] {
      ManCheckListView::mousePressEvent(e);
      if (after_) after_();
    });
  }
  // Qt delivers the second press of a double click here rather than to mousePressEvent(), so it
  // needs a step of its own.
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    sub_.step([&] { ManCheckListView::mouseDoubleClickEvent(e); });
  }

 private:
  LnkSubView& sub_;
  std::function<void()> after_;
};

// ---- general

class GenView : public LnkSubView {
 public:
  GenView(LnkPageView& page, CManGuiTolOptLnkSeries& model, QWidget* parent)
      : LnkSubView(page, ids::kGenDialog, parent), m_(model.gen) {
    for (int id : {ids::kStartMessage, ids::kDebug, ids::kNoDefaultOptions}) {
      auto* b = get<QCheckBox>(id);
      b->setTristate(true);
      connect(b, &QCheckBox::clicked, this, [this, id] {
        // The current value is read from the model because Qt has already toggled the widget by
        // the time clicked arrives. The next value runs 0, 1, 2, 0, and the push that ends the
        // step replaces whatever state Qt chose.
        const int now = id == ids::kStartMessage ? m_.start_message : id == ids::kDebug ? m_.debug_info : m_.no_default_options;
        step([&] { m_.OnBoxClicked(id, (now + 1) % 3); });
      });
    }
    // activated comes from a choice by the user, not from setCurrentIndex(), so a push can't
    // trigger it.
    connect(get<QComboBox>(ids::kWarning), &QComboBox::activated, this,
            [this](int i) { step([&] { m_.OnWarningChosen(i); }); });
    auto* entry = get<QLineEdit>(ids::kEntry);
    connect(entry, &QLineEdit::textEdited, this,
            [this](const QString& t) { step([&] { m_.OnEditChanged(ids::kEntry, ui::qt::to_bytes(t)); }); });
    entry->installEventFilter(this);
    auto* other = get<QPlainTextEdit>(ids::kOther);
    // QPlainTextEdit has no signal for user edits alone: textChanged also fires for setPlainText()
    // in push(). Without the pushing_ test a push would start another step, which pushes again.
    connect(other, &QPlainTextEdit::textChanged, this, [this, other] {
      if (pushing_) return;
      step([&] { m_.OnEditChanged(ids::kOther, ui::qt::to_bytes(other->toPlainText())); });
    });
    other->installEventFilter(this);
  }

  void push() override {
    pushing_ = true;
    show_states(*this, m_.controls);
    show_box(get<QCheckBox>(ids::kStartMessage), m_.start_message, &m_.control(ids::kStartMessage));
    show_box(get<QCheckBox>(ids::kDebug), m_.debug_info, &m_.control(ids::kDebug));
    show_box(get<QCheckBox>(ids::kNoDefaultOptions), m_.no_default_options, &m_.control(ids::kNoDefaultOptions));
    show_line(get<QLineEdit>(ids::kEntry), m_.entry);
    show_combo(get<QComboBox>(ids::kWarning), m_.warning);
    // show_combo() has just applied the list's own shown flag; the control's flag is applied last
    // and decides.
    get<QComboBox>(ids::kWarning)->setVisible(m_.control(ids::kWarning).shown);
    auto* other = get<QPlainTextEdit>(ids::kOther);
    // setPlainText() resets the caret and the undo history, so it is skipped while the texts
    // agree, as they do after ordinary typing.
    if (other->toPlainText() != ui::qt::text(m_.other.text)) other->setPlainText(ui::qt::text(m_.other.text));
    pushing_ = false;
  }
  std::pair<int, int> selection() const override { return {m_.select_from, m_.select_to}; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    auto* w = qobject_cast<QWidget*>(o);
    const int id = id_of(o);
    if (w != nullptr && leaving(e, w)) {
      // Worked out before the step, since the step may itself move the focus and towards_dialog()
      // would then look at the wrong widget. The event still goes on to the base class, so the
      // field handles its own loss of focus.
      const bool to_dialog = towards_dialog(w);
      step([&] { m_.OnEditKillFocus(id, to_dialog); });
    }
    // The model is asked last, so OnEscape() runs just for an Escape press. If it declines, the
    // key takes its normal way.
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape && m_.OnEscape(id)) {
      // The option string takes Return; Escape still closes the dialog
      // as its Cancel does, and nothing typed reaches the projects.
      if (auto* d = qobject_cast<QDialog*>(window()))
        d->reject();
      else
        window()->close();
      return true;
    }
    return LnkSubView::eventFilter(o, e);
  }

 private:
  CManGuiTolOptLnkGen& m_;
  // Set while push() writes, so that the option string's textChanged handler can tell the
  // program's text from the user's.
  bool pushing_ = false;
};

// ---- register banks

class BankView : public LnkSubView {
 public:
  BankView(LnkPageView& page, CManGuiTolOptLnkSeries& model, QWidget* parent)
      : LnkSubView(page, ids::kBankDialog, parent), m_(model.bank) {
    list_ = new LnkCheckList(m_.banks, *this, this);
    // The list isn't among the template's stock controls; the form gets it under this id, which
    // makes it reachable by id like the others.
    form_.place(ids::kBanks, list_);
  }
  void push() override { list_->sync(); }

 private:
  CManGuiTolOptLnkBank& m_;
  LnkCheckList* list_;
};

// ---- list output

class ListView : public LnkSubView {
 public:
  ListView(LnkPageView& page, CManGuiTolOptLnkSeries& model, QWidget* parent)
      : LnkSubView(page, ids::kListDialog, parent), m_(model.list) {
    for (const auto& [id, v] : m_.boxes) {
      (void)v;
      auto* b = get<QCheckBox>(id);
      b->setTristate(true);
      // The id is copied by an init-capture because it is a structured binding. The value from the
      // loop isn't captured: the handler must read the box's value at the time of the click.
      connect(b, &QCheckBox::clicked, this, [this, id = id] {
        const int next = (m_.boxes[id] + 1) % 3;
        step([&] { m_.OnBoxClicked(id, next); });
      });
    }
    for (int id : {ids::kLines, ids::kColumns}) {
      auto* e = get<QLineEdit>(id);
      connect(e, &QLineEdit::textEdited, this,
              [this, id](const QString& t) { step([&] { m_.OnEditChanged(id, ui::qt::to_bytes(t)); }); });
      e->installEventFilter(this);
    }
  }
  void push() override {
    show_states(*this, m_.controls);
    for (const auto& [id, v] : m_.boxes) show_box(get<QCheckBox>(id), v, &m_.control(id));
    show_line(get<QLineEdit>(ids::kLines), m_.lines);
    show_line(get<QLineEdit>(ids::kColumns), m_.columns);
  }
  std::pair<int, int> selection() const override { return {m_.select_from, m_.select_to}; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (auto* w = qobject_cast<QWidget*>(o); w != nullptr && leaving(e, w)) {
      // Taken before the step for the same reason as in GenView: the model's answer may send the
      // focus back to this field.
      const bool to_dialog = towards_dialog(w);
      const int id = id_of(o);
      step([&] { m_.OnEditKillFocus(id, to_dialog); });
    }
    return LnkSubView::eventFilter(o, e);
  }

 private:
  CManGuiTolOptLnkList& m_;
};

// ---- absolute assembly list

class AbsView : public LnkSubView {
 public:
  AbsView(LnkPageView& page, CManGuiTolOptLnkSeries& model, QWidget* parent)
      : LnkSubView(page, ids::kAbsDialog, parent), m_(model.abs) {
    abs_ = new LnkCheckList(m_.abs_files, *this, this);
    array_ = new LnkCheckList(m_.array_files, *this, this);
    form_.place(ids::kAbsFiles, abs_);
    form_.place(ids::kArrayFiles, array_);
    auto* b = get<QCheckBox>(ids::kAbsList);
    b->setTristate(true);
    connect(b, &QCheckBox::clicked, this, [this] {
      const int next = (m_.create + 1) % 3;
      step([&] { m_.OnCreateClicked(next); });
    });
    connect(get<QComboBox>(ids::kOrder), &QComboBox::activated, this,
            [this](int i) { step([&] { m_.OnOrderChosen(i); }); });
    // A focused button would handle the keys itself; the filter lets the model see Return first.
    for (int id : {ids::kAbsCheckAll, ids::kAbsClear, ids::kArrayCheckAll, ids::kArrayClear})
      get<QPushButton>(id)->installEventFilter(this);
  }
  void push() override {
    show_states(*this, m_.controls);
    // No state is passed, so enabling and visibility stay as show_states() set them above.
    show_box(get<QCheckBox>(ids::kAbsList), m_.create);
    show_combo(get<QComboBox>(ids::kOrder), m_.order);
    // Both lists are synced on every push because a press in one can change the checks in the
    // other.
    abs_->sync();
    array_->sync();
  }
  // Already inside a step, opened by the callback that LnkSubView gives its form, so the model is
  // called directly.
  void on_button(int id) override { m_.OnButton(id); }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (is_return(e)) {
      bool taken = false;
      // The step runs, and pushes, whether or not the model takes the key. An untaken key goes on
      // to the button.
      step([&] { taken = m_.OnEnter(id_of(o)); });
      if (taken) return true;
    }
    return LnkSubView::eventFilter(o, e);
  }

 private:
  CManGuiTolOptLnkAbsList& m_;
  LnkCheckList* abs_;
  LnkCheckList* array_;
};

// ---- symbol definitions

class SymView : public LnkSubView {
 public:
  SymView(LnkPageView& page, CManGuiTolOptLnkSeries& model, QWidget* parent)
      : LnkSubView(page, ids::kSymDialog, parent), m_(model.sym) {
    // After a press the model is told the list's selection, so that the push ending the step shows
    // what it made of it.
    list_ = new LnkCheckList(m_.list, *this, this, [this] { m_.OnSelect(m_.selected()); });
    form_.place(ids::kSymList, list_);
    for (int id : {ids::kSymName, ids::kSymValue}) {
      auto* e = get<QLineEdit>(id);
      connect(e, &QLineEdit::textEdited, this,
              [this, id](const QString& t) { step([&] { m_.OnEditChanged(id, ui::qt::to_bytes(t)); }); });
      e->installEventFilter(this);
    }
    for (int id : {ids::kSymSet, ids::kSymDelete}) get<QPushButton>(id)->installEventFilter(this);
  }
  void push() override {
    show_states(*this, m_.controls);
    show_line(get<QLineEdit>(ids::kSymName), m_.name);
    show_line(get<QLineEdit>(ids::kSymValue), m_.value);
    // These two flags are applied after show_states() and so override the enabled state it gave
    // the buttons.
    get<QPushButton>(ids::kSymSet)->setEnabled(m_.set_enabled);
    get<QPushButton>(ids::kSymDelete)->setEnabled(m_.delete_enabled);
    list_->sync();
  }
  void on_button(int id) override {
    if (id == ids::kSymSet) m_.OnSet();
    if (id == ids::kSymDelete) m_.OnDelete();
  }
  std::pair<int, int> selection() const override { return {m_.select_from, m_.select_to}; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    const int id = id_of(o);
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
      if (id == ids::kSymName || id == ids::kSymValue) {
        const bool in = e->type() == QEvent::FocusIn;
        // Called outside a step on purpose: a step would push and might move the focus while Qt is
        // still moving it. Nothing but the default button has to follow here.
        m_.OnEditFocus(id, in);
        // The null case withdraws Set as the default button once neither entry field has the
        // focus.
        ManSetDialogDefault(this, m_.default_button == ids::kSymSet ? control(ids::kSymSet) : nullptr);
      }
    }
    if (is_return(e)) {
      bool taken = false;
      step([&] { taken = m_.OnEnter(id); });
      if (taken) return true;
    }
    return LnkSubView::eventFilter(o, e);
  }

 private:
  CManGuiTolOptLnkSym& m_;
  LnkCheckList* list_;
};

// ---- library control

class LibView : public LnkSubView {
 public:
  LibView(LnkPageView& page, CManGuiTolOptLnkSeries& model, QWidget* parent)
      : LnkSubView(page, ids::kLibDialog, parent),
        m_(model.lib),
        binder_(m_.paths, form_, [this](const std::function<void()>& f) { step(f); }, this) {
    for (int id : {ids::kNoDefaultLibrary, ids::kNoLibDebugCheck}) {
      auto* b = get<QCheckBox>(id);
      b->setTristate(true);
      connect(b, &QCheckBox::clicked, this, [this, id] {
        const int now = id == ids::kNoDefaultLibrary ? m_.no_default_library : m_.no_lib_debug_check;
        step([&] { m_.OnBoxClicked(id, (now + 1) % 3); });
      });
    }
  }
  void push() override {
    show_states(*this, m_.controls);
    show_box(get<QCheckBox>(ids::kNoDefaultLibrary), m_.no_default_library, &m_.control(ids::kNoDefaultLibrary));
    show_box(get<QCheckBox>(ids::kNoLibDebugCheck), m_.no_lib_debug_check, &m_.control(ids::kNoLibDebugCheck));
    binder_.push();
  }

 private:
  // Must stay declared above binder_: members are initialised in declaration order, and the
  // binder's initialiser reads m_.paths. The form it also needs belongs to the base class and
  // already exists.
  CManGuiTolOptLnkLib& m_;
  // The folder list's controls are the binder's (their presses too).
  ManPathListBinder binder_;
};

}  // namespace

// The form reports a pressed button's id, and the press runs as one step around the virtual
// on_button(), so overrides needn't open their own.
LnkSubView::LnkSubView(LnkPageView& page, int dialog_id, QWidget* parent)
    : QWidget(parent), page_(page), form_(*this, ManLnkTemplate(dialog_id), [this](int id) {
        step([this, id] { on_button(id); });
      }) {
  resize(form_.size());
  setMinimumSize(form_.size());
}

void LnkSubView::step(const std::function<void()>& f) { page_.run(f); }

// The factory uses the page parameter instead of m_, because m_ isn't initialised until the base
// class has been constructed. The case numbers are the category indexes and must match the order
// of the model's categories.
LnkPageView::LnkPageView(CManGuiTolOptLnkSeries& page, QWidget* parent)
    : ManToolCategoryPageView(
          page, ids::kCategory,
          [this, &page](int index, QWidget* host) -> QWidget* {
            switch (index) {
              case 0: return new GenView(*this, page, host);
              case 1: return ManMakeLnkPlacementView(page.place, host);
              case 2: return new BankView(*this, page, host);
              case 3: return new SymView(*this, page, host);
              case 4: return new ListView(*this, page, host);
              case 5: return new AbsView(*this, page, host);
              case 6: return new LibView(*this, page, host);
              default: return nullptr;
            }
          },
          parent),
      m_(page) {
  // The placement view isn't a LnkSubView, so its cast gives null. The null stays in the vector to
  // keep positions equal to category indexes, and loops over subs_ must test for it.
  for (int i = 0; i < m_.CategoryCount(); ++i) subs_.push_back(qobject_cast<LnkSubView*>(sub_widget(i)));
  placement_ = qobject_cast<ManLnkPlacementView*>(sub_widget(1));
  push();
}

// Null for an index out of range and for category 1, the placement view.
LnkSubView* LnkPageView::sub_view(int index) const {
  return index >= 0 && index < static_cast<int>(subs_.size()) ? subs_[static_cast<size_t>(index)] : nullptr;
}

void LnkPageView::push() {
  ManToolCategoryPageView::push();
  if (auto* box = get<QPlainTextEdit>(ids::kOptions)) {
    const QString t = ui::qt::text(m_.options_text);
    if (box->toPlainText() != t) box->setPlainText(t);
  }
  for (LnkSubView* s : subs_)
    if (s != nullptr) s->push();
  if (placement_ != nullptr) placement_->push();
}

// The order matters. The model runs first, then the widgets are refreshed, and the focus moves
// last, because a control that the step has just enabled or shown couldn't take the focus before
// the push.
void LnkPageView::run(const std::function<void()>& f) {
  f();
  // The result is ignored, since the push below happens in any case.
  m_.TakePush();
  push();
  const int id = m_.TakeFocus();
  // 0 means the step asked for no focus change.
  if (id == 0) return;
  // The first sub-view that has the control wins; the page's own controls are tried after the
  // loop.
  for (LnkSubView* s : subs_) {
    QWidget* w = s != nullptr ? s->control(id) : nullptr;
    if (w == nullptr) continue;
    w->setFocus(Qt::OtherFocusReason);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
      // After the event that ran the step: an edit losing the focus drops
      // its selection once its own handler runs.
      const auto [from, to] = s->selection();
      // The edit is the timer's context object, so the call is dropped if the edit is destroyed
      // first. With "ab-c" refused at its third character, from 2 and to 3 select the one
      // character "-"; equal bounds select the whole text.
      QTimer::singleShot(0, e, [e, from = from, to = to] {
        if (from < to)
          e->setSelection(from, to - from);
        else
          e->selectAll();
      });
    }
    return;
  }
  if (QWidget* w = control(id)) w->setFocus(Qt::OtherFocusReason);
}

namespace {
// Runs during static initialisation, before main() in a plainly linked program.
const bool kRegistered = [] {
  ManRegisterLnkTexts();
  ManRegisterToolPageView(kManPageLinker, [](CManGuiToolPage& page, QWidget* parent) -> ManToolPageView* {
    // A page of another type gives null instead of a view.
    auto* m = dynamic_cast<CManGuiTolOptLnkSeries*>(&page);
    return m != nullptr ? new LnkPageView(*m, parent) : nullptr;
  });
  return true;
}();
}  // namespace

// The views' library is linked whole into the module; this keeps the
// registration above in any program that links the library.
void ManLinkLnkPageViews() { (void)kRegistered; }

}  // namespace manager::qt
