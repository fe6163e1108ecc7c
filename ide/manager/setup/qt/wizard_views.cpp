/*
 * Binds the wizard's page models to Qt widgets and runs the small choice dialogs. Each page view
 * has a pull that reads its widgets into the model and a push that writes the model back, and user
 * signals go through step, which wraps the model call. Pushes must not look like user input, so
 * list and combo updates block signals or rely on signals Qt sends for user actions alone.
 * make_page picks the view for a page index, MakeSetupWizardView puts the sheet together, and
 * RunSetupWizard runs it and then removes the session dialog callback. The choice dialogs collect
 * their values in locals and write the caller's model after OK.
 */
#include "ide/manager/setup/qt/wizard_views.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadioButton>
#include <QSignalBlocker>

#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/dialog.h"
#include "common/ui/qt/property_sheet_view.h"
#include "common/ui/qt/text.h"
#include "ide/manager/setup/wizard/wizard_strings.h"
#include "ide/manager/setup/wizard/wizard_templates.h"

namespace setup_wizard::qt {

namespace {

using ui::qt::PageView;
using ui::qt::text;

QString qs(const std::string& s) { return text(std::string_view(s)); }
std::string bytes(const QString& s) { return ui::qt::to_bytes(s); }

// Text that already matches is left alone, because setText would move the cursor to the end and
// drop the undo history while the user is typing. A null or different widget is ignored.
void set_edit(QWidget* w, const std::string& s) {
  if (auto* e = qobject_cast<QLineEdit*>(w); e && e->text() != qs(s)) e->setText(qs(s));
}
std::string edit_text(QWidget* w) {
  auto* e = qobject_cast<QLineEdit*>(w);
  return e ? bytes(e->text()) : std::string();
}

// The list is built in code and named "c" plus its control number, then placed at the template's
// position for that number.
QListWidget* make_list(PageView& v, int id) {
  auto* list = new QListWidget;
  list->setObjectName(QStringLiteral("c%1").arg(id));
  v.place(id, list);
  return list;
}

// Signals are blocked so that restoring the selection does not call the page's Select again. With
// an unchanged count the items are renamed in place instead of being deleted and made anew, which
// matters when the update comes from the list's own row signal. A selected of -1 leaves no row
// current.
void fill_list(QListWidget* list, const std::vector<std::string>& items, int selected) {
  const QSignalBlocker block(list);
  if (list->count() != static_cast<int>(items.size())) {
    list->clear();
    for (const std::string& s : items) list->addItem(qs(s));
  } else {
    for (int i = 0; i < list->count(); ++i) list->item(i)->setText(qs(items[static_cast<size_t>(i)]));
  }
  list->setCurrentRow(selected);
}

// The current value is set last because adding the first item to an empty combo makes it current.
// An editable combo shows the value even when it is not among the items; a fixed one looks it up
// and goes blank when findText returns -1.
void fill_combo(QComboBox* c, const std::vector<std::string>& items, const std::string& current) {
  const QSignalBlocker block(c);
  c->clear();
  for (const std::string& s : items) c->addItem(qs(s));
  if (c->isEditable()) c->setEditText(qs(current));
  else c->setCurrentIndex(c->findText(qs(current)));
}

void show_control(PageView& v, int id, bool on) {
  if (QWidget* w = v.control(id)) w->setVisible(on);
}

// A string id of 0 keeps the text the label already has.
void set_label(PageView& v, int id, int string_id) {
  if (auto* l = v.get<QLabel>(id); l && string_id != 0) l->setText(text(string_id));
}

// Shows the kinds the model lists; a row change goes to Select, whose effect on the page comes
// back through push.
class DebTypView : public PageView {
 public:
  DebTypView(CWizDebTypPage& p, QWidget* parent) : PageView(p, parent), p_(p) {
    list_ = make_list(*this, kDebTypList);
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { step([&] { p_.Select(row); }); });
  }
  void push() override {
    std::vector<std::string> names;
    for (const auto& it : p_.items) names.push_back(it.text);
    fill_list(list_, names, p_.selected);
  }

 private:
  CWizDebTypPage& p_;
  QListWidget* list_;
};

class IceTypView : public PageView {
 public:
  IceTypView(CWizIceTypPage& p, QWidget* parent) : PageView(p, parent), p_(p) {
    list_ = make_list(*this, kIceTypList);
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { step([&] { p_.Select(row); }); });
  }
  // While the core choice is hidden the model keeps its own core number. A combo without a current
  // entry counts as core 0.
  void pull() override {
    if (auto* c = get<QComboBox>(kCoreCombo); c && p_.cores_shown) p_.core_selected = std::max(0, c->currentIndex());
  }
  void push() override {
    std::vector<std::string> names;
    for (const auto& it : p_.items) names.push_back(it.text);
    fill_list(list_, names, p_.selected);
    set_label(*this, kIceTypPrompt, p_.prompt_id);
    // The title is set by property name, so the group need not be cast to a particular widget
    // class.
    if (auto* g = get<QWidget>(kIceTypGroup); g && p_.group_id) g->setProperty("title", text(p_.group_id));
    show_control(*this, kCoreLabel, p_.cores_shown);
    show_control(*this, kCoreCombo, p_.cores_shown);
    // For a type without a core choice the hidden combo keeps its old entries; they are checked
    // against the count when it is shown again.
    if (!p_.cores_shown) return;
    if (auto* l = get<QLabel>(kCoreLabel)) l->setText(qs(p_.core_label));
    if (auto* c = get<QComboBox>(kCoreCombo)) {
      const QSignalBlocker block(c);
      // Entries are rebuilt only when the number of cores changes. They are numbered from 0, so a
      // count of 4 gives "0" to "3", and an entry's index equals its core number.
      if (c->count() != p_.core_count) {
        c->clear();
        for (int i = 0; i < p_.core_count; ++i) c->addItem(QString::number(i));
      }
      c->setCurrentIndex(p_.core_selected);
    }
  }

 private:
  CWizIceTypPage& p_;
  QListWidget* list_;
};

class PasswordView : public PageView {
 public:
  PasswordView(CWizPasswordPage& p, QWidget* parent) : PageView(p, parent), p_(p) {
    if (auto* e = get<QLineEdit>(kPasswordEdit)) e->setEchoMode(QLineEdit::Password);
  }
  void pull() override { p_.text = edit_text(control(kPasswordEdit)); }
  void push() override { set_edit(control(kPasswordEdit), p_.text); }

 private:
  CWizPasswordPage& p_;
};

class MonLoadView : public PageView {
 public:
  MonLoadView(CWizMonLoadPage& p, QWidget* parent) : PageView(p, parent), p_(p) {}
  void pull() override {
    if (auto* c = get<QCheckBox>(kMonLoadCheck)) p_.checked = c->isChecked();
  }
  void push() override {
    if (auto* c = get<QCheckBox>(kMonLoadCheck)) c->setChecked(p_.checked);
  }

 private:
  CWizMonLoadPage& p_;
};

// Shows the fields that belong to the chosen device. Port and baud are editable combos made here,
// so values outside the offered lists can be typed; which fields appear is decided by the model's
// flags and applied in push.
class DevModeView : public PageView {
 public:
  DevModeView(CWizDevModePage& p, QWidget* parent) : PageView(p, parent), p_(p) {
    port_ = new QComboBox;
    port_->setEditable(true);
    port_->setObjectName(QStringLiteral("c%1").arg(kPortCombo));
    place(kPortCombo, port_);
    baud_ = new QComboBox;
    baud_->setEditable(true);
    baud_->setObjectName(QStringLiteral("c%1").arg(kBaudCombo));
    place(kBaudCombo, baud_);
    // lineEdit is null for a combo that is not editable, so the device combo gets the length limit
    // only if its template makes it editable.
    for (QComboBox* c : {port_, baud_, get<QComboBox>(kDeviceCombo)})
      if (c && c->lineEdit()) c->lineEdit()->setMaxLength(255);
    auto changed = [this] { step([&] { p_.FieldsChanged(); }); };
    connect(port_, &QComboBox::editTextChanged, this, changed);
    connect(baud_, &QComboBox::editTextChanged, this, changed);
    // textEdited is not sent for setText, so writing the host in push does not start another
    // FieldsChanged. The combos' editTextChanged has no such distinction, which is why push blocks
    // their signals.
    if (auto* h = get<QLineEdit>(kHostEdit)) connect(h, &QLineEdit::textEdited, this, changed);
    if (auto* d = get<QComboBox>(kDeviceCombo))
      connect(d, &QComboBox::activated, this, [this](int i) { step([&] { p_.ChooseDevice(i); }); });
  }
  void pull() override {
    p_.port = bytes(port_->currentText());
    p_.baud = bytes(baud_->currentText());
    p_.host = edit_text(control(kHostEdit));
    p_.usb = edit_text(control(kUsbEdit));
  }
  void push() override {
    if (auto* d = get<QComboBox>(kDeviceCombo)) {
      std::vector<std::string> names;
      for (const auto& it : p_.devices) names.push_back(it.text);
      fill_combo(d, names, p_.device);
    }
    {
      // fill_combo blocks signals as well; a nested blocker restores the state it found, so both
      // combos stay silent until this block ends.
      const QSignalBlocker a(port_), b(baud_);
      fill_combo(port_, p_.ports, p_.port);
      fill_combo(baud_, p_.bauds, p_.baud);
    }
    set_edit(control(kHostEdit), p_.host);
    set_edit(control(kUsbEdit), p_.usb);
    show_control(*this, kDetailsGroup, p_.details_shown);
    show_control(*this, kPortLabel, p_.details_shown);
    set_label(*this, kPortLabel, p_.port_label_id);
    show_control(*this, kPortCombo, p_.port_shown);
    show_control(*this, kBaudLabel, p_.baud_shown);
    show_control(*this, kBaudCombo, p_.baud_shown);
    show_control(*this, kHostEdit, p_.host_shown);
    // The USB field stays hidden for every device, yet pull and push still carry its text, so the
    // model's value survives.
    show_control(*this, kUsbEdit, false);
  }

 private:
  CWizDevModePage& p_;
  QComboBox *port_, *baud_;
};

class ClockView : public PageView {
 public:
  ClockView(CWizClockPage& p, QWidget* parent) : PageView(p, parent), p_(p) {}
  void pull() override {
    p_.freq_text = edit_text(control(kFreqEdit));
    // The page's choice is 0 for enabled and 1 for anything else, so having neither button checked
    // reads as disabled.
    if (auto* r = get<QRadioButton>(kClockEnable)) p_.choice = r->isChecked() ? 0 : 1;
  }
  void push() override {
    set_edit(control(kFreqEdit), p_.freq_text);
    if (auto* r = get<QRadioButton>(p_.choice == 0 ? kClockEnable : kClockDisable)) r->setChecked(true);
    // These four controls appear or go together; the frequency field is not among them and keeps
    // its own visibility.
    for (int id : {kClockText, kClockGroup, kClockEnable, kClockDisable}) show_control(*this, id, p_.speed_shown);
  }

 private:
  CWizClockPage& p_;
};

class SBatchView : public PageView {
 public:
  SBatchView(CWizSBatchPage& p, QWidget* parent) : PageView(p, parent), p_(p) {}
  void pull() override { p_.path = edit_text(control(kSBatchEdit)); }
  void push() override { set_edit(control(kSBatchEdit), p_.path); }
  void on_button(int id) override {
    if (id == kSBatchBrowse) p_.Browse();
  }

 private:
  CWizSBatchPage& p_;
};

class TargetView : public PageView {
 public:
  TargetView(CWizTargetPage& p, QWidget* parent) : PageView(p, parent), p_(p) {}
  void pull() override {
    if (auto* c = get<QCheckBox>(kAutoLoadCheck)) p_.auto_load = c->isChecked();
    p_.before = edit_text(control(kBeforeEdit));
    p_.after = edit_text(control(kAfterEdit));
  }
  void push() override {
    if (auto* c = get<QCheckBox>(kAutoLoadCheck)) c->setChecked(p_.auto_load);
    set_edit(control(kBeforeEdit), p_.before);
    set_edit(control(kAfterEdit), p_.after);
  }
  // Both buttons share one Browse, which is told by control number which of the two edits the file
  // is for.
  void on_button(int id) override {
    if (id == kBeforeBrowse) p_.Browse(kBeforeEdit);
    else if (id == kAfterBrowse) p_.Browse(kAfterEdit);
  }

 private:
  CWizTargetPage& p_;
};

class SessionView : public PageView {
 public:
  SessionView(CWizSessionPage& p, QWidget* parent) : PageView(p, parent), p_(p) {
    // The action is empty on purpose: a click needs no model call of its own, but it must pass
    // through step so that the choice is read and the button for choosing sessions is enabled or
    // disabled to match.
    for (int id : {kSessionAll, kSessionChosen})
      if (auto* r = get<QRadioButton>(id)) connect(r, &QRadioButton::clicked, this, [this] { step([] {}); });
  }
  void pull() override {
    if (auto* r = get<QRadioButton>(kSessionChosen)) p_.choice = r->isChecked() ? 1 : 0;
  }
  void push() override {
    if (auto* r = get<QRadioButton>(p_.choice == 1 ? kSessionChosen : kSessionAll)) r->setChecked(true);
    if (QWidget* b = control(kSessionChoose)) b->setEnabled(p_.choose_enabled());
  }
  void on_button(int id) override {
    if (id == kSessionChoose) p_.Choose();
  }

 private:
  CWizSessionPage& p_;
};

// A plain template dialog whose OK exchange is the caller's.
class ChoiceDialog : public ui::qt::Dialog {
 public:
  // The callback runs when OK is pressed, while the dialog's widgets still exist, and it cannot
  // refuse. Whatever it captures by reference must outlive the dialog.
  ChoiceDialog(const ui::DialogSpec& spec, QWidget* parent, std::function<void(ChoiceDialog&)> ok)
      : ui::qt::Dialog(spec, parent), ok_(std::move(ok)) {}

 protected:
  ui::Exchange exchange_ok() override {
    ok_(*this);
    return std::nullopt;
  }

 private:
  std::function<void(ChoiceDialog&)> ok_;
};

}  // namespace

bool RunSessionDialog(CSetupSessionDialog& d, QWidget* parent) {
  RegisterWizardTexts();
  // The boxes are read into this copy, and d is replaced only after OK, so Cancel leaves the
  // caller's values as they were. kSessionChecks ties each value index to its box; a box that is
  // not found keeps its old value.
  CSetupSessionDialog taken = d;
  ChoiceDialog dlg(SessionDialogTemplate(), parent, [&](ChoiceDialog& v) {
    for (size_t i = 0; i < taken.values.size(); ++i)
      if (auto* c = v.get<QCheckBox>(kSessionChecks[i])) taken.values[i] = c->isChecked() ? 1 : 0;
  });
  for (size_t i = 0; i < d.values.size(); ++i)
    if (auto* c = dlg.get<QCheckBox>(kSessionChecks[i])) c->setChecked(d.values[i] != 0);
  if (dlg.run() != ui::kOk) return false;
  d = taken;
  return true;
}

// chosen is declared before the dialog because the OK callback writes to it. A combo with no
// current line gives 0, the same result as its first line.
bool RunIcrDialog(CSetupIcrDialog& d, QWidget* parent) {
  RegisterWizardTexts();
  int chosen = d.chosen;
  ChoiceDialog dlg(IcrDialogTemplate(), parent, [&](ChoiceDialog& v) {
    if (auto* c = v.get<QComboBox>(kIcrCombo)) chosen = std::max(0, c->currentIndex());
  });
  if (auto* l = dlg.get<QLabel>(kIcrLabel)) l->setText(qs(d.Label()));
  if (auto* c = dlg.get<QComboBox>(kIcrCombo)) {
    for (const std::string& s : d.Lines()) c->addItem(qs(s));
    c->setCurrentIndex(d.InitialLine());
  }
  if (dlg.run() != ui::kOk) return false;
  d.chosen = chosen;
  return true;
}

// Types that are not offered stay visible but disabled. A bus_type of -1 checks no button, and OK
// with none checked returns the value that came in.
bool RunBusTypeDialog(CSetupBusTypeDialog& d, QWidget* parent) {
  RegisterWizardTexts();
  int chosen = d.bus_type;
  ChoiceDialog dlg(BusTypeDialogTemplate(), parent, [&](ChoiceDialog& v) {
    for (int t = 0; t < 4; ++t)
      if (auto* r = v.get<QRadioButton>(kBusTypeRadios[t]); r && r->isChecked()) chosen = t;
  });
  for (int t = 0; t < 4; ++t)
    if (auto* r = dlg.get<QRadioButton>(kBusTypeRadios[t])) {
      r->setEnabled(d.Offers(t));
      r->setChecked(t == d.bus_type);
    }
  if (dlg.run() != ui::kOk) return false;
  d.bus_type = chosen;
  return true;
}

namespace {

// The index must agree with the model member handed to the view. An index without a view of its
// own gives null, and the caller then falls back to a plain PageView.
PageView* make_page(CWizSheet& wiz, int index, QWidget* holder) {
  switch (index) {
    case kDebTypPage: return new DebTypView(wiz.debtyp_, holder);
    case kIceTypPage: return new IceTypView(wiz.ice_, holder);
    case kPasswordPage: return new PasswordView(wiz.password_, holder);
    case kMonLoadPage: return new MonLoadView(wiz.monload_, holder);
    case kDevModePage: return new DevModeView(wiz.devmode_, holder);
    case kClockPage: return new ClockView(wiz.clock_, holder);
    case kSBatchPage: return new SBatchView(wiz.sbatch_, holder);
    case kTargetPage: return new TargetView(wiz.target_, holder);
    case kSessionPage: return new SessionView(wiz.session_, holder);
    default: return nullptr;
  }
}

// The wizard's picture in the left column of every page: a chip on its
// board beside a probe's lead, drawn here at the column's own size so it
// stays sharp at any scale.
void show_picture(PageView& v) {
  auto* label = v.get<QLabel>(kPictureId);
  if (!label) return;
  // Before layout the label may have no usable size, so 120 by 230 stands in for it.
  const QSize size = label->size().isValid() && !label->size().isEmpty() ? label->size() : QSize(120, 230);
  const qreal ratio = label->devicePixelRatioF();
  // The pixmap is allocated in device pixels while drawing goes on in logical ones: at a ratio of
  // 2, a label of 120 by 230 gets 240 by 460 pixels and the coordinates below stay the same.
  QPixmap pixmap(size * ratio);
  pixmap.setDevicePixelRatio(ratio);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r(0, 0, size.width(), size.height());
  QLinearGradient sky(r.topLeft(), r.bottomLeft());
  sky.setColorAt(0, QColor(28, 62, 120));
  sky.setColorAt(1, QColor(70, 130, 190));
  p.fillRect(r, sky);
  const qreal w = r.width(), h = r.height();
  // The board, the chip and its pins.
  const QRectF board(w * 0.12, h * 0.50, w * 0.76, h * 0.34);
  p.setPen(QPen(QColor(20, 70, 40), 1));
  p.setBrush(QColor(40, 120, 70));
  p.drawRoundedRect(board, 4, 4);
  const QRectF chip(w * 0.30, h * 0.56, w * 0.40, h * 0.20);
  p.setPen(QPen(QColor(200, 200, 200), 1.5));
  // Six pins at the centres of six equal slots. With a width of 120 the chip runs from 36 to 84,
  // so the pins stand at 40, 48 and so on up to 80.
  for (int i = 0; i < 6; ++i) {
    const qreal x = chip.left() + chip.width() * (i + 0.5) / 6;
    p.drawLine(QPointF(x, chip.top() - 4), QPointF(x, chip.top()));
    p.drawLine(QPointF(x, chip.bottom()), QPointF(x, chip.bottom() + 4));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(30, 30, 34));
  p.drawRect(chip);
  // The probe's lead coming down to the chip.
  p.setPen(QPen(QColor(235, 190, 60), 3, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  QPainterPath lead(QPointF(w * 0.78, h * 0.08));
  lead.cubicTo(QPointF(w * 0.20, h * 0.18), QPointF(w * 0.85, h * 0.38), QPointF(w * 0.50, chip.top() - 6));
  p.drawPath(lead);
  // Painting must end before the pixmap is handed on, since the painter is still attached to it
  // until then.
  p.end();
  label->setPixmap(pixmap);
}

}  // namespace

// The page factory keeps a reference to wiz, so the model must outlive the returned view. Texts
// are registered first because the pages are built from templates that use them.
std::unique_ptr<ui::qt::PropertySheetView> MakeSetupWizardView(CWizSheet& wiz, QWidget* parent) {
  RegisterWizardTexts();
  auto sheet = std::make_unique<ui::qt::PropertySheetView>(
      wiz,
      [&wiz](int index, QWidget* holder) -> PageView* {
        PageView* v = make_page(wiz, index, holder);
        if (v == nullptr) v = new PageView(wiz.GetPage(index), holder);
        show_picture(*v);
        return v;
      },
      parent);
  QWidget* owner = sheet.get();
  // run_dialog belongs to the class, not to one wizard, so the last view made supplies it. It
  // holds a plain pointer to the sheet and can be called only while that sheet exists. Cancel
  // returns false and leaves flags untouched.
  CWizSessionPage::run_dialog = [owner](std::array<int, kSessionItems>& flags) {
    CSetupSessionDialog d;
    d.values = flags;
    if (!RunSessionDialog(d, owner)) return false;
    flags = d.values;
    return true;
  };
  return sheet;
}

int RunSetupWizard(CWizSheet& wiz, QWidget* parent) {
  auto sheet = MakeSetupWizardView(wiz, parent);
  const int r = sheet->run();
  // Cleared while the sheet still exists, so the callback cannot outlive the window it points to.
  CWizSessionPage::run_dialog = nullptr;
  return r;
}

}  // namespace setup_wizard::qt
