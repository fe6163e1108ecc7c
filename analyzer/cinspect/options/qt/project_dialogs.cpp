/*
 * Provides two small dialogs, one asking for a new project's name and folder and one choosing a
 * configuration from a list. Their layouts are constant tables, registered during static
 * initialisation and passed to the dialog base, which the constructors then connect to a model.
 * The new-project dialog passes each edit to its model and reads the folder back, as the name can
 * change it. OK goes through exchange_ok, which either accepts or returns a refusal with a message
 * and a control. ask_new_project wraps the first dialog for callers that only want the two
 * strings.
 */
#include "analyzer/cinspect/options/qt/project_dialogs.h"

#include <unistd.h>

#include <QLineEdit>
#include <QListWidget>

#include "analyzer/cinspect/app/ids.h"
#include "analyzer/cinspect/app/resources.h"
#include "common/ui/model/file_chooser.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/file_chooser.h"
#include "common/ui/qt/text.h"
#include "common/ui/model/template_registry.h"

namespace cinspect {

namespace {

using K = ui::ControlKind;
// The last four numbers are left, top, width and height. The edits and the right-hand buttons all
// end at 250 (60 + 190, 200 + 50), which leaves a margin of 8 in the dialog's width of 258.
constexpr ui::ControlSpec kNewProjectControls[] = {
    {K::kLabel, -1, "&Name:", 8, 10, 50, 10},
    {K::kEdit, kNameEdit, nullptr, 60, 8, 190, 13},
    {K::kLabel, -1, "&Folder:", 8, 30, 50, 10},
    {K::kEdit, kFolderEdit, nullptr, 60, 28, 190, 13},
    {K::kButton, kBrowseButton, "&Browse...", 200, 46, 50, 14},
    {K::kDefaultButton, ui::kOk, "OK", 144, 70, 50, 14},
    {K::kButton, ui::kCancel, "Cancel", 200, 70, 50, 14},
};
constexpr ui::DialogSpec kNewProjectTemplate = {ids::kNewProjectDialog, ids::kNewProjectTitle, "", "Sans Serif", 9,
                                                258, 92, kNewProjectControls};
// The constructor of this object runs during static initialisation; the template is constexpr and
// therefore already complete by then.
const ui::TemplateRegistration kNewProjectTemplateRegistered{kNewProjectTemplate};

constexpr ui::ControlSpec kConfigControls[] = {
    {K::kLabel, 1299, "Configurations:", 8, 6, 160, 10},
    {K::kCustom, kConfigList, nullptr, 8, 18, 160, 90},
    {K::kDefaultButton, ui::kOk, "OK", 176, 18, 50, 14},
    {K::kButton, ui::kCancel, "Cancel", 176, 36, 50, 14},
};
constexpr ui::DialogSpec kConfigTemplate = {kConfigDialog, 0, "Select Configuration", "Sans Serif", 9, 234, 116,
                                            kConfigControls};
const ui::TemplateRegistration kConfigTemplateRegistered{kConfigTemplate};

// The current folder; empty, said, when it cannot be found (removed
// under the program).
std::string current_folder() {
  // The buffer holds a path of up to 4095 bytes and its terminator. getcwd also returns null for a
  // longer path, which then ends in the same message and empty result.
  char buffer[4096];
  if (::getcwd(buffer, sizeof buffer) != nullptr) return buffer;
  ui::message_box(ui::text(ids::kNoCurrentFolder), ui::Icon::kWarning, ui::Buttons::kOk);
  return {};
}

}  // namespace

NewProjectDialog::NewProjectDialog(CNewProjectDlg& model, QWidget* parent)
    : Dialog(kNewProjectTemplate, parent), model_(model) {
  name_edit()->setText(ui::qt::text(model_.name()));
  folder_edit()->setText(ui::qt::text(model_.folder()));
  // textChanged also fires for changes made by code, so the clear() below enters this handler
  // again with an empty name, and model and folder field follow. Clearing an already empty field
  // emits nothing, which ends the recursion.
  connect(name_edit(), &QLineEdit::textChanged, this, [this](const QString& t) {
    const bool fits = model_.set_name(t.toLocal8Bit().toStdString());
    folder_edit()->setText(ui::qt::text(model_.folder()));
    if (fits) return;
    ui::message_box(ui::text(ids::kProjectNameTooLong), ui::Icon::kWarning, ui::Buttons::kOk);
    name_edit()->clear();
  });
  // textEdited fires only for the user's typing, so the setText calls that show the model's folder
  // do not come back here as edits.
  connect(folder_edit(), &QLineEdit::textEdited, this,
          [this](const QString& t) { model_.set_folder(t.toLocal8Bit().toStdString()); });
  name_edit()->setFocus();
}

QLineEdit* NewProjectDialog::name_edit() const { return get<QLineEdit>(kNameEdit); }
QLineEdit* NewProjectDialog::folder_edit() const { return get<QLineEdit>(kFolderEdit); }

void NewProjectDialog::browse() {
  ui::FileChooserModel m;
  m.mode = ui::FileChooserModel::Mode::kFolder;
  m.title = ui::text(ids::kBrowseFolderTitle);
  m.directory = model_.parent();
  ui::qt::FileChooser chooser(m, this);
  if (chooser.run() != ui::kOk || m.path().empty()) return;
  model_.browsed(m.path());
  // The folder is read back from the model rather than taken from the chooser, so the field shows
  // what the model made of the chosen path.
  folder_edit()->setText(ui::qt::text(model_.folder()));
}

bool NewProjectDialog::press_other(int id) {
  if (id != kBrowseButton) return false;
  browse();
  return false;
}

ui::Exchange NewProjectDialog::exchange_ok() {
  // The field is read once more, so the check works on exactly the text on screen, however it got
  // there.
  model_.set_folder(folder_edit()->text().toLocal8Bit().toStdString());
  const int refusal = model_.check_and_make();
  if (refusal == 0) return std::nullopt;
  // The refusal code doubles as the message id. An existing folder points the user to the folder
  // field, any other refusal to the name field.
  return ui::ExchangeRefusal{format_text(refusal, model_.folder()),
                             refusal == ids::kProjectFolderExists ? kFolderEdit : kNameEdit};
}

// folder and name are written only after OK; on cancel the caller's strings keep their values. The
// model is declared before the dialog, which holds a reference to it.
bool ask_new_project(QWidget* parent, std::string& folder, std::string& name) {
  const std::string here = current_folder();
  CNewProjectDlg model(here);
  // No current folder: the root stands in the folder field, the parent
  // stays empty.
  if (here.empty()) model.set_folder("/");
  NewProjectDialog dialog(model, parent);
  if (dialog.run() != ui::kOk) return false;
  folder = model.folder();
  name = model.name();
  return true;
}

ConfigSelectDialog::ConfigSelectDialog(CPrjConfigSelectDlg& model, QWidget* parent)
    : Dialog(kConfigTemplate, parent), model_(model) {
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("c%1").arg(kConfigList));
  // A name wider than the list scrolls into view.
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Items are added in the order of names(), so a row number is also an index into the names, and
  // selected can be used as a row directly.
  for (const std::string& n : model_.names()) list_->addItem(ui::qt::text(n));
  if (model_.selected >= 0) list_->setCurrentRow(model_.selected);
  else list_->setCurrentRow(-1);
  place(kConfigList, list_);
}

ui::Exchange ConfigSelectDialog::exchange_ok() {
  const QList<QListWidgetItem*> chosen = list_->selectedItems();
  // The selection decides, not the current row, since a row can be current without being selected.
  // Choosing the third name stores 2; with nothing selected OK is still accepted and stores -1,
  // which callers must expect.
  model_.selected = chosen.isEmpty() ? -1 : list_->row(chosen.front());
  return std::nullopt;
}

}  // namespace cinspect
