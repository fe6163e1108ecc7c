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

namespace id = ext_editor_ids;
using ui::ControlKind;

constexpr ui::ControlSpec kControls[] = {
    {ControlKind::kCheck, id::kUse, "&Use an external editor", 8, 6, 200, 12, ui::kGroupStart},
    {ControlKind::kCustom, id::kList, nullptr, 8, 22, 284, 80},
    {ControlKind::kLabel, -1, "&Name:", 8, 110, 60, 10},
    {ControlKind::kEdit, id::kName, nullptr, 70, 108, 160, 13},
    {ControlKind::kLabel, id::kIcon, nullptr, 240, 106, 20, 20},
    {ControlKind::kLabel, -1, "&Program:", 8, 128, 60, 10},
    {ControlKind::kEdit, id::kPath, nullptr, 70, 126, 180, 13},
    {ControlKind::kButton, id::kBrowseProgram, "...", 254, 126, 20, 13},
    {ControlKind::kLabel, -1, "&Folder:", 8, 146, 60, 10},
    {ControlKind::kEdit, id::kDir, nullptr, 70, 144, 180, 13},
    {ControlKind::kButton, id::kBrowseFolder, "...", 254, 144, 20, 13},
    {ControlKind::kLabel, -1, "&Command line:", 8, 164, 60, 10},
    {ControlKind::kEdit, id::kCommandLine, nullptr, 70, 162, 180, 13},
    {ControlKind::kLabel, id::kNote, "%f the file, %l the line, %x the project folder, %% a percent sign", 8, 180, 284, 10},
    {ControlKind::kButton, id::kAdd, "&Add", 8, 198, 50, 14},
    {ControlKind::kButton, id::kChange, "C&hange", 62, 198, 50, 14},
    {ControlKind::kButton, id::kDelete, "&Delete", 116, 198, 50, 14},
    {ControlKind::kDefaultButton, ui::kOk, "OK", 186, 198, 50, 14},
    {ControlKind::kButton, ui::kCancel, "Cancel", 242, 198, 50, 14},
};
constexpr ui::DialogSpec kTemplate = {id::kDialog, 0, "External Editors", "Sans Serif", 9, 300, 220, kControls};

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

ExtEditorDialog::ExtEditorDialog(const CExtEditorSettings& settings, QWidget* parent)
    : Dialog(kTemplate, parent), base_(settings), model_(settings) {
  list_ = new CEditorListCtrl(this);
  list_->setObjectName(QStringLiteral("c%1").arg(id::kList));
  place(id::kList, list_);
  list_->setHeaderLabels({ui::qt::text(id::kNameColumn), ui::qt::text(id::kCommandColumn)});
  list_->setColumnWidth(0, form().units().x(60));
  if (auto* note = get<QLabel>(id::kNote)) {
    QFont f = note->font();
    f.setItalic(true);
    note->setFont(f);
  }
  get<QCheckBox>(id::kUse)->setChecked(model_.use);
  connect(get<QCheckBox>(id::kUse), &QCheckBox::clicked, this, [this](bool on) {
    model_.use = on;
    update_controls();
  });
  for (int e : {id::kName, id::kPath, id::kDir, id::kCommandLine})
    connect(get<QLineEdit>(e), &QLineEdit::textEdited, this, [this] {
      read_fields();
      update_controls();
    });
  connect(list_, &QTreeWidget::currentItemChanged, this, [this] {
    if (filling_) return;
    model_.select(list_->indexOfTopLevelItem(list_->currentItem()));
    show_fields();
    update_controls();
  });
  fill();
  if (model_.rows.empty()) get<QLineEdit>(id::kName)->setText(ui::qt::text(id::kEmptyName));
  else show_fields();
  update_controls();
}

void ExtEditorDialog::fill() {
  filling_ = true;
  list_->clear();
  for (const ExtEditorEntry& e : model_.rows)
    list_->addTopLevelItem(new QTreeWidgetItem(QStringList{qs(e.name), qs(display_template(e.command_line))}));
  if (model_.selected >= 0) list_->setCurrentItem(list_->topLevelItem(model_.selected));
  filling_ = false;
}

void ExtEditorDialog::show_fields() {
  get<QLineEdit>(id::kName)->setText(qs(model_.fields.name));
  get<QLineEdit>(id::kPath)->setText(qs(model_.fields.path));
  get<QLineEdit>(id::kDir)->setText(qs(model_.fields.dir));
  get<QLineEdit>(id::kCommandLine)->setText(qs(model_.fields.command_line));
}

void ExtEditorDialog::read_fields() {
  model_.fields.name = bytes(get<QLineEdit>(id::kName)->text());
  model_.fields.path = bytes(get<QLineEdit>(id::kPath)->text());
  model_.fields.dir = bytes(get<QLineEdit>(id::kDir)->text());
  model_.fields.command_line = bytes(get<QLineEdit>(id::kCommandLine)->text());
}

void ExtEditorDialog::update_controls() {
  const CExtEditorDlg::Enabled e = model_.enabled();
  list_->setEnabled(e.list);
  for (int c : {id::kName, id::kPath, id::kDir, id::kCommandLine, id::kBrowseProgram, id::kBrowseFolder})
    control(c)->setEnabled(e.edits);
  control(id::kAdd)->setEnabled(e.add);
  control(id::kChange)->setEnabled(e.change);
  control(id::kDelete)->setEnabled(e.remove);
  // The program's icon beside its name while the switch is on.
  auto* icon = get<QLabel>(id::kIcon);
  if (model_.use && !model_.fields.path.empty()) {
    icon->setPixmap(QFileIconProvider().icon(QFileInfo(qs(model_.fields.path))).pixmap(16, 16));
  } else {
    icon->clear();
  }
}

void ExtEditorDialog::tell(int message, const std::string& value) {
  ui::message_box(ui::format_text(message, value), ui::Icon::kInformation, ui::Buttons::kOk);
}

bool ExtEditorDialog::press_other(int button) {
  read_fields();
  auto refused = [this](int m) {
    const std::string value = m == id::kNameUsed ? model_.fields.name : m == id::kNoProgram ? model_.fields.path
                              : m == id::kNoFolder ? model_.fields.dir : std::string();
    tell(m, value);
  };
  switch (button) {
    case id::kAdd:
      if (const int m = model_.add()) refused(m);
      else fill();
      break;
    case id::kChange:
      if (const int m = model_.change()) refused(m);
      else fill();
      break;
    case id::kDelete:
      model_.remove();
      fill();
      show_fields();
      break;
    case id::kBrowseProgram: {
      ui::FileRequest r;
      r.title = "Choose the editor program";
      r.filter = "Programs (*)|*||";
      r.default_ext.assign(1, '*');
      r.initial = model_.fields.path;
      if (auto f = ui::runner().file_dialog(r)) get<QLineEdit>(id::kPath)->setText(qs(*f));
      read_fields();
      break;
    }
    case id::kBrowseFolder: {
      const QString dir = QFileDialog::getExistingDirectory(this, QString(), qs(model_.fields.dir));
      if (!dir.isEmpty()) get<QLineEdit>(id::kDir)->setText(dir);
      read_fields();
      break;
    }
    default:
      return false;
  }
  update_controls();
  return false;
}

ui::Exchange ExtEditorDialog::exchange_ok() {
  read_fields();
  if (const int focus = model_.confirm_ok(); focus != 0) return ui::ExchangeRefusal{"", focus};
  return std::nullopt;
}

}  // namespace srcgui::qt
