// The converter page on the desktop, and its range dialog: template forms
// whose push shows the model and whose signals run the model's steps. The
// boxes follow the original's three-state cycle (off, on, mixed) so that
// the model can turn a click's mixed state into off.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "common/ui/qt/dialog.h"
#include "common/ui/qt/text.h"
#include "ide/manager/util/qt/desktop_guard.h"
#include "ide/manager/project_settings/pages/cnv/cnv_page.h"
#include "ide/manager/project_settings/qt/sheet/tool_sheet_view.h"

namespace manager::qt {

namespace {

namespace ids = man_cnv_page_ids;

// The signal handlers change only the model, and push() is the one place that writes the model's
// values into the widgets. The page is held by reference and has to outlive the view.
class CnvPageView : public ManToolPageView {
 public:
  CnvPageView(CManGuiTolOptCnv& page, QWidget* parent) : ManToolPageView(page, parent), m_(page) {
    for (const auto& [id, state] : m_.boxes) {
      auto* box = get<QCheckBox>(id);
      box->setTristate(true);
      // clicked comes from a user's click and not from setCheckState(), so push() cannot set off a
      // step here. The id is copied into the lambda because the loop variable is gone by the time
      // the signal arrives.
      connect(box, &QCheckBox::clicked, this, [this, id = id] {
        // The next state is counted from the model, not from the box, which Qt has already moved
        // in its own order of off, partially checked, checked. Here 0 gives 1, 1 gives 2 and 2
        // gives 0.
        const int next = (m_.boxes[id] + 1) % 3;
        step([&] { m_.OnBoxClicked(id, next); });
      });
    }
    // activated reports only a choice made by the user, so filling the list from push() does not
    // come back as a choice.
    connect(get<QComboBox>(ids::kFormat), &QComboBox::activated, this,
            [this](int i) { step([&] { m_.OnFormatChosen(i); }); });
    connect(get<QComboBox>(ids::kRecordType), &QComboBox::activated, this,
            [this](int i) { step([&] { m_.OnRecordTypeChosen(i); }); });
    auto* other = get<QPlainTextEdit>(ids::kOther);
    connect(other, &QPlainTextEdit::textChanged, this, [this, other] {
      // textChanged also fires when push() sets the text, and without this check the model's own
      // text would return to it as an edit.
      if (pushing_) return;
      step([&] { m_.OnOtherOptionsChanged(ui::qt::to_bytes(other->toPlainText())); });
    });
    other->installEventFilter(this);
    get<QPushButton>(ids::kChange)->installEventFilter(this);
    push();
  }

  void push() override {
    pushing_ = true;
    for (const auto& [id, state] : m_.boxes) {
      auto* box = get<QCheckBox>(id);
      const QSignalBlocker block(box);
      box->setCheckState(state == kManMixedFlag ? Qt::PartiallyChecked : state == 1 ? Qt::Checked : Qt::Unchecked);
    }
    show_combo(get<QComboBox>(ids::kFormat), m_.formats);
    show_combo(get<QComboBox>(ids::kRecordType), m_.record_types);
    get<QLineEdit>(ids::kRange)->setText(ui::qt::text(m_.range_text));
    get<QLineEdit>(ids::kPadding)->setText(ui::qt::text(m_.padding_text));
    auto* other = get<QPlainTextEdit>(ids::kOther);
    // The text is set only when it differs, because setPlainText() moves the cursor to the start
    // and drops the undo history, which would disturb someone typing in the field.
    if (const QString t = ui::qt::text(m_.other_options); other->toPlainText() != t) other->setPlainText(t);
    if (auto* box = get<QPlainTextEdit>(ids::kOptions); box->toPlainText() != ui::qt::text(m_.option_text))
      box->setPlainText(ui::qt::text(m_.option_text));
    // The format and record type lists are passed over, so this loop leaves their enabled state
    // alone. An id without a widget is skipped.
    for (const auto& [id, s] : m_.controls)
      if (QWidget* w = control(id); w != nullptr && id != ids::kFormat && id != ids::kRecordType) w->setEnabled(s.enabled);
    pushing_ = false;
  }

  void on_button(int id) override {
    if (id == ids::kChange) m_.OnChangeRange();
  }

 protected:
  // This runs on each show event, so again when the page comes back after being hidden.
  void showEvent(QShowEvent* e) override {
    ManToolPageView::showEvent(e);
    step([&] { m_.OnShown(); });
  }

  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::FocusOut && o == control(ids::kOther)) {
      const auto reason = static_cast<QFocusEvent*>(e)->reason();
      // Qt has already moved the focus when FocusOut is delivered, so this is the widget that
      // receives it, or null.
      QWidget* to = QApplication::focusWidget();
      // Switching to another window or opening a popup menu does not count as leaving the field.
      // Neither does a move to a widget in a different window.
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
          (to == nullptr || to->window() == window())) {
        // True when the focus goes to the window itself or to the control named c2. A move to the
        // format list gives false.
        const bool towards_dialog = to != nullptr && (to == window() || to->objectName() == QLatin1String("c2"));
        step([&] { m_.OnOtherOptionsKillFocus(towards_dialog); });
      }
    }
    if (e->type() == QEvent::KeyPress && o == control(ids::kChange)) {
      const int key = static_cast<QKeyEvent*>(e)->key();
      bool taken = false;
      // taken is a local captured by reference, so step() has to run its function before it
      // returns. If the model declines the key, the button handles it as usual.
      if (key == Qt::Key_Return || key == Qt::Key_Enter) step([&] { taken = m_.OnEnter(ids::kChange); });
      if (taken) return true;
    }
    return ManToolPageView::eventFilter(o, e);
  }

 private:
  CManGuiTolOptCnv& m_;
  bool pushing_ = false;
};

class CnvRangeView : public ui::qt::Dialog {
 public:
  CnvRangeView(CManGuiTolOptCnvRange& model, QWidget* parent) : ui::qt::Dialog(ManCnvRangeTemplate(), parent), m_(model) {
    for (const auto& [id, text] : fields()) get<QLineEdit>(id)->setText(ui::qt::text(*text));
    get<QLineEdit>(ids::kStart)->setFocus();
  }

 protected:
  // The fields go into the model, OnOK() judges them, and the model's texts are written back
  // whether or not it agreed. The write-back has to come before the refusal is returned, because
  // setText() drops any selection in the field that is to get the focus.
  ui::Exchange exchange_ok() override {
    for (const auto& [id, text] : fields()) *text = ui::qt::to_bytes(get<QLineEdit>(id)->text());
    const bool closed = m_.OnOK();
    // What was taken is shown as it was taken.
    for (const auto& [id, text] : fields()) get<QLineEdit>(id)->setText(ui::qt::text(*text));
    if (closed) return std::nullopt;
    return ui::ExchangeRefusal{{}, m_.focus};
  }

 private:
  // The pointers lead into the model, so one table serves both for showing the texts and for
  // storing them.
  std::array<std::pair<int, std::string*>, 3> fields() {
    return {{{ids::kStart, &m_.start}, {ids::kEnd, &m_.end}, {ids::kFill, &m_.padding}}};
  }
  CManGuiTolOptCnvRange& m_;
};

// The initializer runs for its side effects during static initialization, and the true it returns
// only gives the constant a value.
const bool kRegistered = [] {
  ManRegisterCnvPageTexts();
  ManRegisterToolPageView(kManPageConverter, [](CManGuiToolPage& page, QWidget* parent) -> ManToolPageView* {
    // A page of another type yields null here, and so no view.
    auto* m = dynamic_cast<CManGuiTolOptCnv*>(&page);
    return m != nullptr ? new CnvPageView(*m, parent) : nullptr;
  });
  register_view<CManGuiTolOptCnvRange, ManDialogRequest, CnvRangeView>("CManGuiTolOptCnvRange", ids::kRangeDialog);
  return true;
}();

}  // namespace

// The views' library is linked whole into the module; this keeps the
// registration above in any program that links the library.
void ManLinkCnvPageView() { (void)kRegistered; }

}  // namespace manager::qt
