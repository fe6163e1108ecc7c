/*
 * Ties the transport's dialog models to Qt controls. Each view's constructor fills its controls
 * from the model, and its take() writes them back. On OK, ModelDialog takes the controls, lets the
 * model judge them through exchange(), and turns a refused field number into a control through the
 * view's table. Edits thus reach the model at OK, except the trace switch, which is passed on at
 * once because it decides whether the number beside it can be used.
 */
#include "targets/transport/views/dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "common/ui/qt/text.h"
#include "targets/transport/views/templates.h"

namespace trans::views {

namespace {

// The control of each field, in the order of the model's Field numbers.
constexpr int kStatusFieldControls[] = {kStopKindList, kStatusAddress, kChoice1List,
                                        kChoice2List,  kNumber1,       kNumber2};
// Six entries match a last field number of 5. The check catches a field added at the end without a
// control, but not two entries in the wrong order.
static_assert(std::size(kStatusFieldControls) == StatusDialog::kNumber2 + 1);
constexpr int kTraceStatusFieldControls[] = {kTraceNumber};
static_assert(std::size(kTraceStatusFieldControls) == TraceStatusDialog::kNumber + 1);
constexpr int kTraceFrameFieldControls[] = {kFrameChoice, kFrameAddress1, kFrameAddress2, kFrameList1, kFrameList2};
static_assert(std::size(kTraceFrameFieldControls) == TraceFrameDialog::kList2 + 1);
constexpr int kListCountFieldControls[] = {kListCount};
static_assert(std::size(kListCountFieldControls) == ListCountDialog::kCount + 1);
constexpr int kListEntryFieldControls[] = {kListValue};
static_assert(std::size(kListEntryFieldControls) == ListEntryDialog::kValue + 1);

// Latin-1 maps each byte to one character, so no byte of the model's text is refused or merged,
// and the explicit length keeps embedded zero bytes.
QString latin1(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }

// A number as the model keeps it: what the box shows, once what was
// typed into it is taken.
int number_of(QSpinBox* box) {
  box->interpretText();
  return box->value();
}

// Items are added in order from 0, so an item's index is its number and the callers can store
// currentIndex() directly.
void fill_numbers(QComboBox* list, int count) {
  for (int i = 0; i < count; ++i) list->addItem(QString::number(i));
}

void set_text(ui::qt::Dialog* d, int control, const QString& text) {
  if (auto* e = d->get<QLineEdit>(control)) e->setText(text);
}

QString edit_text(const ui::qt::Dialog* d, int control) {
  auto* e = d->get<QLineEdit>(control);
  return e ? e->text() : QString();
}

// A missing check box reads as off.
bool checked(const ui::qt::Dialog* d, int control) {
  auto* c = d->get<QCheckBox>(control);
  return c && c->isChecked();
}

void set_checked(ui::qt::Dialog* d, int control, bool on) {
  if (auto* c = d->get<QCheckBox>(control)) c->setChecked(on);
}

void set_progress(ui::qt::Dialog* d, const std::string& progress) {
  // The model's text, in the language LUMLANG chose.
  if (auto* l = d->get<QLabel>(kProgressLine)) l->setText(ui::qt::from_sjis(progress));
}

}  // namespace

// The table is held as a span and not copied, so it must outlive the dialog; the ones passed here
// are constants at namespace scope.
ModelDialog::ModelDialog(const ui::DialogSpec& spec, std::span<const int> field_controls, QWidget* parent)
    : ui::qt::Dialog(spec, parent), field_controls_(field_controls) {}

void ModelDialog::focus_field(int field) {
  // The negative test has to come before the cast, which would turn -1 into a huge index.
  if (field < 0 || static_cast<size_t>(field) >= field_controls_.size()) return;
  QWidget* w = control(field_controls_[static_cast<size_t>(field)]);
  if (w == nullptr) return;
  w->setFocus();
  if (!select_refused_) return;
  // A control is a line edit or a spin box, not both; the cast that does not fit gives null and is
  // skipped.
  if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
  if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) s->selectAll();
}

ui::Exchange ModelDialog::exchange_ok() {
  // The model judges its own members, so the controls must be taken before exchange() is called.
  take();
  const int refused = exchange();
  if (refused == kAccepted) return std::nullopt;
  focus_field(refused);
  // The refusal has no message: the field is put right where it is.
  const bool known = refused >= 0 && static_cast<size_t>(refused) < field_controls_.size();
  // A field number without an entry in the table gives control 0, and focus_field has then left
  // the focus where it was.
  return ui::ExchangeRefusal{std::string(), known ? field_controls_[static_cast<size_t>(refused)] : 0};
}

QSpinBox* ModelDialog::place_number(int control, int maximum, int value) {
  auto* box = new QSpinBox(this);
  // The range must be set before the value: a new QSpinBox stops at 99, so a value of 200 would be
  // cut down first. A model value above the maximum is shown as the maximum.
  box->setRange(0, maximum);
  box->setValue(value);
  place(control, box);
  return box;
}

// --- Status ----------------------------------------------------------------

StatusView::StatusView(StatusDialog& model, QWidget* parent)
    : ModelView(model, kStatusSpec, kStatusFieldControls, parent) {
  if (auto* kinds = get<QComboBox>(kStopKindList)) {
    kinds->addItem(QStringLiteral("0: Running"));
    kinds->addItem(QStringLiteral("1: Stopped"));
    // The two items stand at the indexes that stop_kind holds, so a further kind in the model
    // needs an item here.
    static_assert(StatusDialog::kStopKinds == 2);
    kinds->setCurrentIndex(model_.stop_kind);
  }
  set_text(this, kStatusAddress, latin1(model_.address));
  // The flag boxes have consecutive ids, eight to a byte with the lowest bit first: bit 3 of byte
  // 1 is kFlagBox + 11.
  for (int byte = 0; byte < kFlagBytes; ++byte)
    for (int bit = 0; bit < 8; ++bit) set_checked(this, kFlagBox + 8 * byte + bit, (model_.flags[byte] >> bit) & 1);
  if (auto* c1 = get<QComboBox>(kChoice1List)) {
    fill_numbers(c1, StatusDialog::kChoice1Count);
    c1->setCurrentIndex(model_.choice1);
  }
  if (auto* c2 = get<QComboBox>(kChoice2List)) {
    fill_numbers(c2, StatusDialog::kChoice2Count);
    c2->setCurrentIndex(model_.choice2);
  }
  place_number(kNumber1, 255, model_.number1);
  place_number(kNumber2, 255, model_.number2);
}

void StatusView::take() {
  if (auto* kinds = get<QComboBox>(kStopKindList)) model_.stop_kind = kinds->currentIndex();
  model_.address = ui::qt::to_bytes(edit_text(this, kStatusAddress));
  for (int byte = 0; byte < kFlagBytes; ++byte) {
    // Built up from 0, so a cleared box clears its bit. Boxes 0 and 3 alone give 0x09.
    uint8_t flags = 0;
    for (int bit = 0; bit < 8; ++bit)
      if (checked(this, kFlagBox + 8 * byte + bit)) flags = static_cast<uint8_t>(flags | (1u << bit));
    model_.flags[byte] = flags;
  }
  if (auto* c1 = get<QComboBox>(kChoice1List)) model_.choice1 = c1->currentIndex();
  if (auto* c2 = get<QComboBox>(kChoice2List)) model_.choice2 = c2->currentIndex();
  // Unlike the lists above, the number boxes are used without a null test: the constructor has
  // placed them with place_number.
  model_.number1 = number_of(get<QSpinBox>(kNumber1));
  model_.number2 = number_of(get<QSpinBox>(kNumber2));
}

// --- Two values ------------------------------------------------------------

namespace {

// A 32-bit number: a spin box of whole numbers, as Qt's integer one
// stops at 2^31 - 1.
QDoubleSpinBox* place_u32(ui::qt::Dialog* d, int control, uint32_t value) {
  auto* box = new QDoubleSpinBox(d);
  box->setDecimals(0);
  // Set before the value, since a new QDoubleSpinBox stops at 99.99. A double holds every 32-bit
  // whole number exactly, so nothing is rounded.
  box->setRange(0, 4294967295.0);
  box->setValue(value);
  d->place(control, box);
  return box;
}

// The range and the zero decimals keep the value a whole number from 0 to 4294967295, so the cast
// loses nothing.
uint32_t u32_of(QDoubleSpinBox* box) {
  box->interpretText();
  return static_cast<uint32_t>(box->value());
}

}  // namespace

// The field table is empty, so a refusal by this model could neither move the focus nor name a
// control.
TwoValueView::TwoValueView(TwoValueDialog& model, QWidget* parent)
    : ModelView(model, kTwoValueSpec, {}, parent) {
  place_u32(this, kValue1, model_.value1);
  place_u32(this, kValue2, model_.value2);
}

void TwoValueView::take() {
  model_.value1 = u32_of(get<QDoubleSpinBox>(kValue1));
  model_.value2 = u32_of(get<QDoubleSpinBox>(kValue2));
}

// --- Trace status ----------------------------------------------------------

TraceStatusView::TraceStatusView(TraceStatusDialog& model, QWidget* parent)
    : ModelView(model, kTraceStatusSpec, kTraceStatusFieldControls, parent) {
  set_checked(this, kTraceSwitch, model_.on);
  place_number(kTraceNumber, 65535, model_.number);
  // Connected after the switch has its first value, so filling the dialog does not run the
  // handler; the sync() below sets the first state instead.
  if (auto* on = get<QCheckBox>(kTraceSwitch))
    connect(on, &QCheckBox::toggled, this, [this](bool v) {
      // number_usable() is asked of the model, so the model must know the new switch state before
      // sync() runs.
      model_.on = v;
      sync();
    });
  sync();
}

void TraceStatusView::sync() {
  if (QWidget* number = control(kTraceNumber)) number->setEnabled(model_.number_usable());
}

// The number is taken even while its box is disabled, so switching the trace off does not lose it.
void TraceStatusView::take() {
  model_.on = checked(this, kTraceSwitch);
  model_.number = number_of(get<QSpinBox>(kTraceNumber));
}

// --- Trace frames ----------------------------------------------------------

TraceFrameView::TraceFrameView(TraceFrameDialog& model, QWidget* parent)
    : ModelView(model, kTraceFrameSpec, kTraceFrameFieldControls, parent) {
  // Has focus_field select the refused field's content, so that typing replaces it.
  select_refused_ = true;
  set_progress(this, model_.progress);
  place_number(kFrameChoice, 255, model_.choice);
  set_checked(this, kFrameSwitch1, model_.switch1);
  set_checked(this, kFrameSwitch2, model_.switch2);
  set_text(this, kFrameAddress1, latin1(model_.address1));
  set_text(this, kFrameAddress2, latin1(model_.address2));
  place_number(kFrameList1, 255, model_.list1);
  place_number(kFrameList2, 255, model_.list2);
}

void TraceFrameView::take() {
  model_.choice = number_of(get<QSpinBox>(kFrameChoice));
  model_.switch1 = checked(this, kFrameSwitch1);
  model_.switch2 = checked(this, kFrameSwitch2);
  // The addresses are passed on as typed; whether they are acceptable is left to the model's
  // exchange.
  model_.address1 = ui::qt::to_bytes(edit_text(this, kFrameAddress1));
  model_.address2 = ui::qt::to_bytes(edit_text(this, kFrameAddress2));
  model_.list1 = number_of(get<QSpinBox>(kFrameList1));
  model_.list2 = number_of(get<QSpinBox>(kFrameList2));
}

// --- Lists -----------------------------------------------------------------

ListCountView::ListCountView(ListCountDialog& model, QWidget* parent)
    : ModelView(model, kListCountSpec, kListCountFieldControls, parent) {
  // The count is limited to 255 by the box itself, so a larger one cannot be entered.
  place_number(kListCount, 255, model_.count);
  set_checked(this, kListSwitch, model_.on);
}

void ListCountView::take() {
  model_.count = number_of(get<QSpinBox>(kListCount));
  model_.on = checked(this, kListSwitch);
}

ListEntryView::ListEntryView(ListEntryDialog& model, QWidget* parent)
    : ModelView(model, kListEntrySpec, kListEntryFieldControls, parent) {
  set_progress(this, model_.progress);
  // An entry may go up to 65535, unlike the count of the list, which stops at 255.
  place_number(kListValue, 65535, model_.value);
}

void ListEntryView::take() { model_.value = number_of(get<QSpinBox>(kListValue)); }

}  // namespace trans::views
