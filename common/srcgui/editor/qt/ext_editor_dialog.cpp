/*
 * Runs the external-editor dialog as a thin layer over model_, which holds the rows, the
 * selection, the field texts and the rules for what may be pressed. Typing goes from the line
 * edits through read_fields into the model; a change in the model comes back through fill for the
 * list and show_fields for the edits. Handlers that alter the model finish with update_controls,
 * which greys the controls by the model's answer. The edits must be read before the model acts on
 * them, so read_fields precedes Add, Change, Delete, browsing and OK.
 */
#include "common/srcgui/editor/qt/ext_editor_dialog.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/text.h"

namespace srcgui::qt {

namespace {

QString qs(const std::string& s) { return ui::qt::text(s); }
std::string bytes(const QString& s) { return ui::qt::to_bytes(s); }

}  // namespace

CEditorListCtrl::CEditorListCtrl(QWidget* parent) : QTreeWidget(parent) {
  setRootIsDecorated(false);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setAllColumnsShowFocus(true);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  header()->setStretchLastSection(true);
}

void CEditorListCtrl::mousePressEvent(QMouseEvent* e) {
  if (itemAt(e->position().toPoint()) == nullptr) {
    e->accept();
    return;
  }
  QTreeWidget::mousePressEvent(e);
}

ExtEditorDialog::ExtEditorDialog(const ExtEditorRules& rules, const CExtEditorSettings& settings,
                                 std::string help_file, QWidget* parent)
    : Dialog(*rules.dialog, parent),
      ids_(rules.ids),
      help_file_(std::move(help_file)),
      base_(settings),
      model_(rules, settings) {
  const ExtEditorIds& id = ids_;
  list_ = new CEditorListCtrl(this);
  list_->setObjectName(QStringLiteral("c%1").arg(id.list));
  place(id.list, list_);
  list_->setHeaderLabels({ui::qt::text(id.name_column), ui::qt::text(id.command_column)});
  list_->setColumnWidth(0, form().units().x(60));
  if (auto* note = get<QLabel>(id.note)) {
    QFont f = note->font();
    f.setItalic(true);
    note->setFont(f);
  }
  get<QCheckBox>(id.use)->setChecked(model_.use);
  connect(get<QCheckBox>(id.use), &QCheckBox::clicked, this, [this](bool on) {
    model_.use = on;
    update_controls();
  });
  // textEdited reports the user's typing and stays silent on setText, so show_fields can fill the
  // edits without coming back here. A text set by code reaches the model when read_fields next
  // runs, as after the browse buttons.
  for (int e : {id.name, id.path, id.dir, id.command_line})
    connect(get<QLineEdit>(e), &QLineEdit::textEdited, this, [this] {
      read_fields();
      update_controls();
    });
  // Moving to another row loads that row into the edits, replacing what was typed there. With no
  // current item the index passed on is -1.
  connect(list_, &QTreeWidget::currentItemChanged, this, [this] {
    if (filling_) return;
    model_.select(list_->indexOfTopLevelItem(list_->currentItem()));
    show_fields();
    update_controls();
  });
  fill();
  if (model_.rows.empty()) get<QLineEdit>(id.name)->setText(ui::qt::text(id.empty_name));
  else show_fields();
  update_controls();
}

// Clearing the list and setting the current item both raise currentItemChanged. Without filling_
// that handler would change the model's selection and overwrite the edits halfway through the
// rebuild.
void ExtEditorDialog::fill() {
  filling_ = true;
  list_->clear();
  for (const ExtEditorEntry& e : model_.rows)
    list_->addTopLevelItem(new QTreeWidgetItem(QStringList{qs(e.name), qs(display_template(e.command_line))}));
  if (model_.selected >= 0) list_->setCurrentItem(list_->topLevelItem(model_.selected));
  filling_ = false;
}

void ExtEditorDialog::show_fields() {
  get<QLineEdit>(ids_.name)->setText(qs(model_.fields.name));
  get<QLineEdit>(ids_.path)->setText(qs(model_.fields.path));
  get<QLineEdit>(ids_.dir)->setText(qs(model_.fields.dir));
  get<QLineEdit>(ids_.command_line)->setText(qs(model_.fields.command_line));
}

void ExtEditorDialog::read_fields() {
  model_.fields.name = bytes(get<QLineEdit>(ids_.name)->text());
  model_.fields.path = bytes(get<QLineEdit>(ids_.path)->text());
  model_.fields.dir = bytes(get<QLineEdit>(ids_.dir)->text());
  model_.fields.command_line = bytes(get<QLineEdit>(ids_.command_line)->text());
}

void ExtEditorDialog::update_controls() {
  const ExtEditorIds& id = ids_;
  const CExtEditorDlg::Enabled e = model_.enabled();
  list_->setEnabled(e.list);
  for (int c : {id.name, id.path, id.dir, id.command_line, id.browse_program, id.browse_folder})
    control(c)->setEnabled(e.edits);
  control(id.add)->setEnabled(e.add);
  control(id.change)->setEnabled(e.change);
  control(id.remove)->setEnabled(e.remove);
  // The program's icon beside its name while the switch is on.
  auto* icon = get<QLabel>(id.icon);
  if (model_.use && !model_.fields.path.empty()) {
    icon->setPixmap(QFileIconProvider().icon(QFileInfo(qs(model_.fields.path))).pixmap(16, 16));
  } else {
    icon->clear();
  }
}

void ExtEditorDialog::tell(const FieldRefusal& refusal) {
  ui::message_box(ui::format_text(refusal.message, refusal.value), ui::Icon::kInformation, ui::Buttons::kOk);
}

bool ExtEditorDialog::press_other(int button) {
  const ExtEditorIds& id = ids_;
  if (button == id.help) {
    // Help leaves before read_fields, so it changes nothing in the model.
    model_.help(help_file_);
    return false;
  }
  read_fields();
  if (button == id.add || button == id.change) {
    // A nonzero message is the text id of a refusal: the list stays as it was and the edits keep
    // the typed text for correction. Otherwise the list is rebuilt from the changed rows.
    if (const FieldRefusal r = button == id.add ? model_.add() : model_.change(); r.message != 0) tell(r);
    else fill();
  } else if (button == id.remove) {
    model_.remove();
    fill();
    // The removed row's text still stands in the edits, so they are reloaded from the model.
    show_fields();
  } else if (button == id.browse_program) {
    ui::FileRequest r;
    r.title = std::string(ui::text(id.program_title));
    r.filter = std::string(ui::text(id.program_filter));
    r.default_ext.assign(1, '*');
    r.initial = model_.fields.path;
    if (auto f = ui::runner().file_dialog(r)) get<QLineEdit>(id.path)->setText(qs(*f));
    read_fields();
  } else if (button == id.browse_folder) {
    const QString title = id.folder_title != 0 ? ui::qt::text(id.folder_title) : QString();
    const QString dir = QFileDialog::getExistingDirectory(this, title, qs(model_.fields.dir));
    if (!dir.isEmpty()) get<QLineEdit>(id.dir)->setText(dir);
    read_fields();
  } else {
    return false;
  }
  update_controls();
  return false;
}

// A nonzero result from confirm_ok is the control that should get the focus, and it is passed on
// as a refusal; zero lets the exchange succeed.
ui::Exchange ExtEditorDialog::exchange_ok() {
  read_fields();
  if (const int focus = model_.confirm_ok(); focus != 0) return ui::ExchangeRefusal{"", focus};
  return std::nullopt;
}

}  // namespace srcgui::qt
