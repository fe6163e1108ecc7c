/*
 * Builds the dialogs from templates, finds their widgets by control id and joins them to models
 * that hold the state. User input mostly goes to the model first, and a fill() or sync() then
 * redraws the widgets from it. The bit list is different: its check marks live in the widgets
 * until OK copies them to the model. The channel, display mode and colour dialogs hold their own
 * model, while the find and save dialogs refer to one that must outlive them. The progress dialog
 * is driven by the running job, whose calls also let Qt handle waiting events.
 */
#include "ramview/qt/dialogs.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QScrollBar>
#include <QTreeWidget>

#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/icons.h"
#include "common/ui/qt/painter_canvas.h"
#include "common/ui/qt/text.h"
#include "ramview/model/ids.h"
#include "ramview/model/resources.h"
#include "ramview/qt/templates.h"

namespace ramview {

namespace {

QString q(std::string_view s) { return ui::qt::text(s); }
QString tr_text(const char* en) { return ui::qt::text(ui::translated(en)); }

// widths sets the leading columns and may be shorter than headers; a column without an entry keeps
// Qt's width.
void setup_list(QTreeWidget* t, const QStringList& headers, const std::vector<int>& widths, bool multi) {
  t->setColumnCount(static_cast<int>(headers.size()));
  t->setHeaderLabels(headers);
  t->setRootIsDecorated(false);
  t->setSelectionBehavior(QAbstractItemView::SelectRows);
  t->setSelectionMode(multi ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
  t->setUniformRowHeights(true);
  for (size_t i = 0; i < widths.size(); ++i) t->setColumnWidth(static_cast<int>(i), widths[i]);
}

// Gives top-level row numbers in the order of selectedItems(), which need not run from top to
// bottom.
std::vector<int> selected_rows(QTreeWidget* t) {
  std::vector<int> rows;
  for (QTreeWidgetItem* item : t->selectedItems()) rows.push_back(t->indexOfTopLevelItem(item));
  return rows;
}

}  // namespace

HexLineEdit::HexLineEdit(HexEdit& model, QWidget* parent) : QLineEdit(parent), model_(model) { sync(); }

void HexLineEdit::sync() {
  // The limit is set before the text because setText() cuts its argument to the limit in force.
  setMaxLength(static_cast<int>(model_.max_length()));
  // An equal text is not set again, since setText() would move the caret to the end and drop the
  // selection.
  if (text() != QString::fromLatin1(model_.text().c_str())) setText(QString::fromLatin1(model_.text().c_str()));
}

// Caret moves, copying and the keys that leave the field go to Qt. Everything else is offered to
// the model, and the field then shows the model's text, so Qt's own editing does not insert
// characters here.
void HexLineEdit::keyPressEvent(QKeyEvent* e) {
  if (e->matches(QKeySequence::Copy) || e->key() == Qt::Key_Left || e->key() == Qt::Key_Right ||
      e->key() == Qt::Key_Home || e->key() == Qt::Key_End || e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab ||
      e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape) {
    QLineEdit::keyPressEvent(e);
    return;
  }
  // Tested after the keys above, so a read-only field can still be copied from, moved through and
  // left.
  if (isReadOnly()) return;
  if (e->matches(QKeySequence::Paste)) {
    model_.paste(QApplication::clipboard()->text().toStdString());
  } else if (e->key() == Qt::Key_Backspace) {
    model_.key('\b');
  } else {
    const QString t = e->text();
    // A key that gives no single character, such as a function key, or one the model refuses,
    // changes nothing and emits nothing.
    if (t.size() != 1 || !model_.key(t[0].toLatin1())) return;
  }
  setText(QString::fromLatin1(model_.text().c_str()));
  // setText() does not raise textEdited, so this signal is how a listener learns of the user's
  // change.
  emit edited();
}

// --- Channel selection -----------------------------------------------------

ChannelDialog::ChannelDialog(std::vector<ChannelSetting>& table, QWidget* parent)
    : ui::qt::Dialog(templates::kChannel, parent), model_(table) {
  shown_ = get<QTreeWidget>(1000);
  hidden_ = get<QTreeWidget>(1032);
  setup_list(shown_, {tr_text("Channel"), tr_text("Address"), tr_text("Option")}, {60, 90, 100}, true);
  setup_list(hidden_, {tr_text("Channel")}, {60}, true);
  connect(shown_, &QTreeWidget::itemSelectionChanged, this, &ChannelDialog::selection_changed);
  connect(hidden_, &QTreeWidget::itemSelectionChanged, this, [this] { model_.select_hidden(selected_rows(hidden_)); });
  connect(shown_, &QTreeWidget::itemDoubleClicked, this, [this] {
    if (auto t = model_.double_click()) set_display(*t);
  });
  // Runs after the connections and also sets the first state of the buttons through
  // selection_changed().
  fill();
}

void ChannelDialog::fill() {
  // Clearing and selecting would raise itemSelectionChanged and send half-built selections to the
  // model. The signals are therefore held back, and selection_changed() is called directly once
  // the rows are in place.
  const QSignalBlocker a(shown_), b(hidden_);
  shown_->clear();
  for (const auto& r : model_.display())
    shown_->addTopLevelItem(new QTreeWidgetItem({q(r.channel), q(r.address), q(r.option)}));
  hidden_->clear();
  for (const auto& r : model_.hidden()) hidden_->addTopLevelItem(new QTreeWidgetItem({q(r.channel)}));
  for (int row : model_.display_selection())
    if (QTreeWidgetItem* item = shown_->topLevelItem(row)) {
      item->setSelected(true);
      shown_->setCurrentItem(item);
    }
  selection_changed();
}

void ChannelDialog::selection_changed() {
  const std::vector<int> rows = selected_rows(shown_);
  // The mark is the current row if it is selected, otherwise the first row listed. With rows 2 and
  // 4 selected and 4 current it is 4; with nothing selected it stays -1.
  int mark = -1;
  if (QTreeWidgetItem* current = shown_->currentItem(); current != nullptr && current->isSelected())
    mark = shown_->indexOfTopLevelItem(current);
  if (mark < 0 && !rows.empty()) mark = rows.front();
  model_.select_display(rows, mark);
  const bool one = model_.single_selection();
  // These buttons act on one row, so they are disabled for an empty or multiple selection; the two
  // arrows lose their picture as well.
  for (int id : {1003, 1030, 1031})
    if (QWidget* w = control(id)) w->setEnabled(one);
  if (auto* up = get<QPushButton>(1030)) up->setIcon(one ? ui::qt::icon(ids::kUpBitmap) : QIcon());
  if (auto* down = get<QPushButton>(1031)) down->setIcon(one ? ui::qt::icon(ids::kDownBitmap) : QIcon());
}

// table_row must be a valid index into model_.table(). The setting edited in the nested dialog is
// written back on OK alone, while the lists are refilled either way.
void ChannelDialog::set_display(int table_row) {
  ViewModeDialog d(model_.table()[static_cast<size_t>(table_row)], this);
  if (d.run() == ui::kOk) model_.set_display(table_row, d.model().channel());
  fill();
}

bool ChannelDialog::press_other(int id) {
  switch (id) {
    case 1001: model_.display_all(); break;
    case 1002: model_.hide_all(); break;
    case 1033: model_.show_selected(); break;
    case 1034: model_.hide_selected(); break;
    case 1030: model_.up(); break;
    case 1031: model_.down(); break;
    case 1003:
      // set_display() has already refilled the lists, hence the early return; without a target
      // there is nothing to redraw.
      if (auto t = model_.set_display_target()) set_display(*t);
      return false;
    default: return false;
  }
  fill();
  return false;
}

// --- Display mode ----------------------------------------------------------

ViewModeDialog::ViewModeDialog(const ChannelSetting& c, QWidget* parent)
    : ui::qt::Dialog(templates::kViewMode, parent), model_(c) {
  bits_ = get<QTreeWidget>(1023);
  setup_list(bits_, {tr_text("Bit"), tr_text("Name")}, {90, 210}, false);
  // Items are added in the order of the model's rows, and end_edit() and take_rows() rely on a
  // list row and a model row having the same index.
  for (const auto& r : model_.rows()) {
    auto* item = new QTreeWidgetItem({q(r.label), q(r.name)});
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, r.checked ? Qt::Checked : Qt::Unchecked);
    bits_->addTopLevelItem(item);
  }
  const int radios[] = {1004, 1005, 1006};
  // A mode above 2 shows as the third choice: mode 5 picks index 2, the button 1006.
  if (auto* r = get<QRadioButton>(radios[model_.mode() <= 2 ? model_.mode() : 2])) r->setChecked(true);
  max_ = new HexLineEdit(model_.max_edit(), this);
  min_ = new HexLineEdit(model_.min_edit(), this);
  place(1013, max_);
  place(1012, min_);
  // As a child of the viewport, the editor shares the coordinates that visualItemRect() returns.
  editor_ = new QLineEdit(bits_->viewport());
  editor_->setObjectName(QStringLiteral("c1045"));
  editor_->setMaxLength(static_cast<int>(kBitNameMax));
  editor_->hide();
  editor_->installEventFilter(this);
  // A double click during an edit closes that edit and does not open another; otherwise it opens
  // one on the current row.
  connect(bits_, &QTreeWidget::itemDoubleClicked, this, [this] {
    if (model_.editing() >= 0)
      end_edit(false);
    else if (QTreeWidgetItem* cur = bits_->currentItem())
      begin_edit(bits_->indexOfTopLevelItem(cur));
  });
  // Moving to another row stores the open edit first, so the editor is not left over a row that is
  // no longer current.
  connect(bits_, &QTreeWidget::currentItemChanged, this, [this] {
    if (model_.editing() >= 0) end_edit(false);
  });
}

void ViewModeDialog::begin_edit(int row) {
  QTreeWidgetItem* item = bits_->topLevelItem(row);
  if (item == nullptr) return;
  model_.begin_edit(row);
  // Scrolling comes before measuring, because it changes the rectangle of the cell.
  bits_->scrollToItem(item);
  const QRect cell = bits_->visualItemRect(item).adjusted(0, 0, 0, 0);
  const int x = bits_->header()->sectionPosition(1);
  // One pixel is left free on each side: a column 210 wide gets an editor 208 wide.
  editor_->setGeometry(x + 1, cell.top() + 1, bits_->header()->sectionSize(1) - 2, cell.height() - 2);
  editor_->setText(item->text(1));
  editor_->show();
  editor_->setFocus();
  // The bars stay disabled until end_edit(), so they cannot be used to scroll the list under the
  // open editor.
  bits_->verticalScrollBar()->setEnabled(false);
  bits_->horizontalScrollBar()->setEnabled(false);
}

void ViewModeDialog::end_edit(bool next) {
  // The row is read before model_.end_edit(), which may move editing() on to another row. A
  // negative value means that no edit is open, which makes a repeated call harmless.
  const int row = model_.editing();
  if (row < 0) return;
  const std::string text = ui::qt::to_bytes(editor_->text());
  const bool go_on = model_.end_edit(text, next);
  // The cell takes the name back from the model so that the two agree after the edit.
  if (QTreeWidgetItem* item = bits_->topLevelItem(row)) item->setText(1, q(model_.rows()[static_cast<size_t>(row)].name));
  editor_->hide();
  bits_->verticalScrollBar()->setEnabled(true);
  bits_->horizontalScrollBar()->setEnabled(true);
  bits_->setFocus();
  if (go_on) {
    const int n = model_.editing();
    {
      // Without the block, currentItemChanged would find editing() already set to the new row and
      // end that edit before its editor had opened.
      const QSignalBlocker block(bits_);
      bits_->setCurrentItem(bits_->topLevelItem(n));
    }
    begin_edit(n);
  }
}

// Takes Enter and Tab before the editor and the dialog see them. Returning true stops Enter from
// reaching the dialog's buttons and Tab from moving the focus; Tab asks to go on to another row
// instead.
bool ViewModeDialog::eventFilter(QObject* o, QEvent* e) {
  if (o == editor_ && e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      end_edit(false);
      return true;
    }
    if (k->key() == Qt::Key_Tab) {
      end_edit(true);
      return true;
    }
  }
  return ui::qt::Dialog::eventFilter(o, e);
}

void ViewModeDialog::take_rows() {
  for (int i = 0; i < bits_->topLevelItemCount(); ++i) {
    auto& r = model_.rows()[static_cast<size_t>(i)];
    r.checked = bits_->topLevelItem(i)->checkState(0) == Qt::Checked;
    // The editor's limit counts characters and this one counts bytes of the converted name, so the
    // name is cut again here.
    r.name = ui::qt::to_bytes(bits_->topLevelItem(i)->text(1)).substr(0, kBitNameMax);
  }
  const int radios[] = {1004, 1005, 1006};
  // If no button is checked, the model keeps its mode.
  for (int m = 0; m < 3; ++m)
    if (auto* r = get<QRadioButton>(radios[m]); r != nullptr && r->isChecked()) model_.set_mode(m);
}

bool ViewModeDialog::press(int button) {
  if (button != ui::kOk) return ui::qt::Dialog::press(button);
  // The open editor is closed first so that its text reaches the list before take_rows() reads it;
  // model_.ok() then works on complete rows.
  if (model_.editing() >= 0) end_edit(false);
  take_rows();
  // A message is a warning and does not keep the dialog open: it is accepted afterwards in either
  // case.
  if (auto message = model_.ok()) ui::message_box(*message, ui::Icon::kWarning);
  done(QDialog::Accepted);
  return true;
}

bool ViewModeDialog::press_other(int id) {
  if (id != 1001 && id != 1002) return false;
  // Both the widgets and the model are changed. take_rows() copies the check marks from the
  // widgets on OK, so a change to the model alone would be overwritten.
  for (int i = 0; i < bits_->topLevelItemCount(); ++i)
    bits_->topLevelItem(i)->setCheckState(0, id == 1001 ? Qt::Checked : Qt::Unchecked);
  if (id == 1001)
    model_.all_on();
  else
    model_.all_off();
  return false;
}

// --- Search ----------------------------------------------------------------

namespace {
// The position in the table is the search kind, and the ids are not in ascending order: kind 3 is
// button 1014. model_.kind() must therefore lie in 0..6.
constexpr int kKindRadios[] = {1008, 1013, 1016, 1014, 1010, 1009, 1061};
}

FindDialog::FindDialog(FindDialogModel& model, QWidget* parent)
    : ui::qt::Dialog(templates::kFind, parent), model_(model) {
  for (int k = 0; k < 7; ++k)
    if (auto* r = get<QRadioButton>(kKindRadios[k])) {
      // clicked answers the user but not setChecked(), so sync() can check a button without
      // calling back into the model.
      connect(r, &QRadioButton::clicked, this, [this, k] {
        model_.set_kind(k);
        sync();
      });
    }
  if (auto* combo = get<QComboBox>(1007)) {
    for (const auto& item : model_.items()) combo->addItem(q(item.text), item.channel);
    // Set before the connection is made, so the model is not sent its own selection.
    combo->setCurrentIndex(model_.selected());
    connect(combo, &QComboBox::currentIndexChanged, this, [this](int i) {
      model_.select(i);
      sync();
    });
  }
  value_ = new HexLineEdit(model_.value(), this);
  place(1015, value_);
  connect(value_, &HexLineEdit::edited, this, [this] {
    model_.value_changed();
    sync();
  });
  if (auto* time = get<QLineEdit>(1026)) {
    // textEdited is raised by typing and not by setText(), which keeps sync() from feeding the
    // model its own text.
    connect(time, &QLineEdit::textEdited, this, [this](const QString& t) {
      model_.set_time_text(t.toStdString());
      sync();
    });
  }
  sync();
}

// Brings every control into line with the model, as one choice can change what the others allow.
// It runs after each change the user makes.
void FindDialog::sync() {
  if (auto* r = get<QRadioButton>(kKindRadios[model_.kind()])) r->setChecked(true);
  value_->sync();
  value_->setReadOnly(!model_.value_writable());
  if (auto* time = get<QLineEdit>(1026)) {
    time->setReadOnly(!model_.time_writable());
    const QString t = QString::fromLatin1(model_.time_text().c_str());
    // Setting the text while it is being typed would throw the caret to the end, so an equal text
    // is left alone.
    if (time->text() != t) time->setText(t);
  }
  if (QWidget* f = control(1017)) {
    f->setVisible(model_.forward_shown());
    f->setEnabled(model_.forward_enabled());
  }
  if (auto* second = get<QPushButton>(1018)) {
    second->setText(ui::qt::text(model_.second_caption()));
    second->setEnabled(model_.second_enabled());
  }
}

bool FindDialog::press_other(int id) {
  // The model knows the two buttons as 0 and 1, and sync() follows because a press may change
  // captions and states.
  if (id == 1017) model_.press(0);
  if (id == 1018) model_.press(1);
  sync();
  return false;
}

// --- Colours ---------------------------------------------------------------

namespace {

// The second column shows the row's colour across its cell.
class ColourCell : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // The base class paints first, so the colour covers the selection highlight except for a rim
    // of one pixel.
    QStyledItemDelegate::paint(p, option, index);
    if (index.column() == 1) {
      const uint32_t data = index.data(Qt::UserRole).toUInt();
      p->fillRect(option.rect.adjusted(1, 1, -1, -1), ui::qt::colour_of(data & 0xFFFFFF));
    }
  }
};

}  // namespace

ColourDialog::ColourDialog(const ColourTable& table, QWidget* parent)
    : ui::qt::Dialog(templates::kColour, parent), model_(table) {
  list_ = get<QTreeWidget>(1020);
  // The second column takes what remains of the list's width: a list 300 wide gives it 200.
  setup_list(list_, {ui::qt::text(ids::kItem), ui::qt::text(ids::kColor)}, {80, list_->width() - 16 - 80 - 4}, false);
  // A view does not own its delegate, so the list is made its parent and deletes it.
  list_->setItemDelegate(new ColourCell(list_));
  fill();
}

void ColourDialog::fill() {
  // The row number is kept, not the item, because clear() deletes the items. With no current row,
  // -1 leaves the new list without one.
  const int current = list_->currentItem() ? list_->indexOfTopLevelItem(list_->currentItem()) : -1;
  list_->clear();
  for (int row = 0; row < model_.rows(); ++row) {
    auto* item = new QTreeWidgetItem({q(model_.row_text(row)), QString()});
    item->setData(1, Qt::UserRole, model_.item_data(row));
    list_->addTopLevelItem(item);
  }
  if (current >= 0) list_->setCurrentItem(list_->topLevelItem(current));
}

bool ColourDialog::press_other(int id) {
  if (id == 1022) {
    model_.initial_settings();
    fill();
  } else if (id == 1025) {
    QTreeWidgetItem* item = list_->currentItem();
    // The current item can be unselected, and in that case no colour is asked for.
    if (item == nullptr || !item->isSelected()) return false;
    const int row = list_->indexOfTopLevelItem(item);
    // An empty result leaves the colour as it was.
    if (auto c = ui::runner().colour_dialog(model_.table()[static_cast<size_t>(row)])) {
      model_.set_colour(row, *c);
      fill();
    }
  }
  return false;
}

// --- Save range ------------------------------------------------------------

RangeEdit::RangeEdit(std::function<void(const QString&)> typed, std::function<void(bool)> step, QWidget* parent)
    : QAbstractSpinBox(parent), typed_(std::move(typed)), step_(std::move(step)) {
  setAlignment(Qt::AlignLeft);
  connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) { typed_(t); });
}

void RangeEdit::set_text(const std::string& text) {
  const QString t = QString::fromStdString(text);
  if (lineEdit()->text() != t) lineEdit()->setText(t);
}

// The sign alone counts: Page Up asks for 10 steps and still makes one call with true.
void RangeEdit::stepBy(int steps) { step_(steps > 0); }

SaveDialog::SaveDialog(SaveRangeModel& model, QWidget* parent) : ui::qt::Dialog(templates::kSave, parent), model_(model) {
  // Typing and stepping both go through the model and end in sync(), so each edit shows the text
  // the model holds.
  start_ = new RangeEdit([this](const QString& t) { model_.type_start(t.toStdString()); sync(); },
                         [this](bool up) { model_.step_start(up); sync(); }, this);
  end_ = new RangeEdit([this](const QString& t) { model_.type_end(t.toStdString()); sync(); },
                       [this](bool up) { model_.step_end(up); sync(); }, this);
  place(1057, start_);
  place(1059, end_);
  auto* specify = get<QRadioButton>(1055);
  auto* entire = get<QRadioButton>(1056);
  if (specify) {
    // setChecked() does not raise clicked, so the model is not told of this first choice.
    specify->setChecked(true);
    connect(specify, &QRadioButton::clicked, this, [this] { model_.set_range_choice(0); sync(); });
  }
  if (entire) connect(entire, &QRadioButton::clicked, this, [this] { model_.set_range_choice(1); sync(); });
  sync();
}

void SaveDialog::sync() {
  start_->set_text(model_.start_text());
  end_->set_text(model_.end_text());
  start_->setEnabled(model_.edits_enabled());
  end_->setEnabled(model_.edits_enabled());
}

std::optional<std::pair<int64_t, int64_t>> SaveDialogAsker::ask(int64_t first, int64_t last, bool csv, uint32_t unit) {
  // Declared before the dialog, which keeps a reference to it, so it is destroyed after the
  // dialog.
  SaveRangeModel model(first, last, csv, unit, flags_.time_base);
  SaveDialog d(model, parent_);
  // Any result but OK gives no range, which the caller can tell from a chosen one.
  if (d.run() != ui::kOk) return std::nullopt;
  return std::make_pair(model.start(), model.end());
}

// --- About -----------------------------------------------------------------

AboutDialog::AboutDialog(QWidget* parent) : ui::qt::Dialog(templates::kAbout, parent) {
  if (auto* v = get<QLabel>(1024)) v->setText(QString::fromStdString(version_text(kVersionMost, kVersionLeast)));
  if (auto* r = get<QLabel>(1054)) r->setText(ui::qt::text(ids::kRightsLine) + QLatin1Char('\n') + ui::qt::text(ids::kLegalCopyright));
  auto* icon = new QLabel(this);
  icon->setPixmap(ui::qt::icon(ids::kAppIcon).pixmap(32, 32));
  place(1100, icon);
}

// --- Progress --------------------------------------------------------------

ProgressDialog::~ProgressDialog() { close(); }

void ProgressDialog::open(int title_id) {
  // A dialog still open is closed first, which also gives its owner back before the state is taken
  // anew.
  close();
  dialog_ = std::make_unique<ui::qt::Dialog>(templates::kProgress, owner_);
  dialog_->setWindowTitle(ui::qt::text(title_id));
  dialog_->setModal(false);
  bar_ = dialog_->get<QProgressBar>(1003);
  if (auto* cancel = dialog_->get<QPushButton>(2)) {
    // Drops the button's existing connections, so that Cancel sets a flag and the dialog stays
    // until close().
    QObject::disconnect(cancel, nullptr, nullptr, nullptr);
    QObject::connect(cancel, &QPushButton::clicked, [this] { cancelled_ = true; });
  }
  // An owner that was already disabled is left alone and not recorded, so close() will not enable
  // what was not disabled here.
  if (owner_ != nullptr && owner_->isEnabled()) {
    owner_->setEnabled(false);
    disabled_owner_ = true;
  }
  // Disabling the owner also disables its children, this dialog and its Cancel button included; as
  // a window it can be enabled again by itself.
  dialog_->setEnabled(true);
  dialog_->show();
  cancelled_ = false;
}

void ProgressDialog::set_range(int64_t first, int64_t last) {
  scale_.set_range(first, last);
  if (bar_ != nullptr) {
    // The bar counts in int, so the scale turns the 64-bit positions into values from lower to
    // upper.
    bar_->setRange(scale_.lower, scale_.upper);
    bar_->setValue(scale_.lower);
  }
}

void ProgressDialog::step_to(int64_t done) {
  // Lets a click on Cancel and repainting through while the job runs. The bar is tested
  // afterwards, as a handler run here could have closed the dialog.
  QApplication::processEvents();
  if (bar_ != nullptr) bar_->setValue(scale_.position(done));
}

bool ProgressDialog::poll_cancel() {
  QApplication::processEvents();
  const bool c = cancelled_;
  // Reading clears the flag, so one click is reported once and a later poll starts afresh.
  cancelled_ = false;
  return c;
}

void ProgressDialog::close() {
  // The owner is enabled before the dialog goes so that it can take the focus back. With nothing
  // open the whole call has no effect.
  if (disabled_owner_ && owner_ != nullptr) owner_->setEnabled(true);
  disabled_owner_ = false;
  dialog_.reset();
  // The bar belonged to the dialog just deleted; null makes set_range() and step_to() skip it.
  bar_ = nullptr;
}

QWidget* ProgressDialog::widget() const { return dialog_.get(); }

}  // namespace ramview
