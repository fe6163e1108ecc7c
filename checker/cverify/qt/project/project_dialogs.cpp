#include "checker/cverify/qt/project/project_dialogs.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "checker/cverify/model/project/ids.h"
#include "checker/cverify/model/project/paths.h"
#include "checker/cverify/model/project/project_session.h"
#include "common/ui/model/help.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/dialog.h"
#include "common/ui/qt/text.h"
#include "common/ui/model/template_registry.h"

namespace cverify::project::qt {

namespace {

using K = ui::ControlKind;
constexpr int kHelp822 = 236, kHelp831 = 404;
constexpr int kValueBase = 900;

QString qs(const std::string& s) { return ui::qt::text(s); }
std::string ss(const QString& s) { return ui::qt::to_bytes(s); }

ui::ExchangeRefusal refusal_of(const Refusal& r) {
  std::string text = r.insert.empty() ? std::string(ui::text(r.message)) : ui::format_text(r.message, r.insert);
  return {text, r.focus};
}

constexpr ui::ControlSpec kNewControls[] = {
    {K::kLabel, -1, "Project &name:", 7, 9, 73, 9},
    {K::kEdit, kNameEdit, nullptr, 82, 7, 168, 13},
    {K::kLabel, -1, "&Folder:", 7, 27, 73, 9},
    {K::kEdit, kFolderEdit, nullptr, 82, 25, 168, 13},
    {K::kButton, kFolderBrowse, "&Browse...", 254, 25, 50, 13},
    {K::kCheck, kImportBox, "&Import an IDE project", 7, 47, 150, 11},
    {K::kEdit, kImportEdit, nullptr, 82, 62, 168, 13, ui::kDisabled},
    {K::kButton, kImportBrowse, "&Browse...", 254, 62, 50, 13, ui::kDisabled},
    {K::kDefaultButton, ui::kOk, "OK", 146, 86, 50, 14},
    {K::kButton, ui::kCancel, "Cancel", 200, 86, 50, 14},
    {K::kButton, kHelp822, "Help", 254, 86, 50, 14},
};
constexpr ui::DialogSpec kNewTemplate = {ids::kNewProjectDialog, 0, "New Project", "Sans Serif", 9, 312, 108,
                                         kNewControls};
const ui::TemplateRegistration kNewTemplateRegistered{kNewTemplate};

constexpr ui::ControlSpec kConvertControls[] = {
    {K::kLabel, -1, "Project &name:", 7, 9, 73, 9},
    {K::kEdit, kConvertNameEdit, nullptr, 82, 7, 168, 13},
    {K::kLabel, -1, "&Folder:", 7, 27, 60, 9},
    {K::kEdit, kFolderEdit, nullptr, 70, 25, 180, 13},
    {K::kButton, kFolderBrowse, "&Browse...", 254, 25, 50, 13},
    {K::kDefaultButton, ui::kOk, "OK", 146, 48, 50, 14},
    {K::kButton, ui::kCancel, "Cancel", 200, 48, 50, 14},
    {K::kButton, kHelp831, "Help", 254, 48, 50, 14},
};
constexpr ui::DialogSpec kConvertTemplate = {ids::kConvertDialog, 0, "Convert Project", "Sans Serif", 9, 312, 70,
                                             kConvertControls};
const ui::TemplateRegistration kConvertTemplateRegistered{kConvertTemplate};

constexpr ui::ControlSpec kRenameControls[] = {
    {K::kLabel, -1, "Current name:", 7, 9, 60, 9},
    {K::kEdit, kCurrentNameEdit, nullptr, 70, 7, 150, 13, ui::kReadOnly},
    {K::kLabel, -1, "&New name:", 7, 27, 60, 9},
    {K::kEdit, kNameEdit, nullptr, 70, 25, 150, 13},
    {K::kDefaultButton, ui::kOk, "OK", 62, 48, 50, 14},
    {K::kButton, ui::kCancel, "Cancel", 116, 48, 50, 14},
    {K::kButton, ids::kRenameHelp, "Help", 170, 48, 50, 14},
};
constexpr ui::DialogSpec kRenameTemplate = {ids::kRenameDialog, 0, "Rename Project", "Sans Serif", 9, 228, 70,
                                            kRenameControls};
const ui::TemplateRegistration kRenameTemplateRegistered{kRenameTemplate};

constexpr ui::ControlSpec kSelectControls[] = {
    {K::kCustom, kConfigList, nullptr, 7, 7, 200, 80},
    {K::kDefaultButton, ui::kOk, "OK", 103, 92, 50, 14},
    {K::kButton, ui::kCancel, "Cancel", 157, 92, 50, 14},
};
constexpr ui::DialogSpec kSelectTemplate = {ids::kSelectConfigDialog, 0, "Choose the IDE Project", "Sans Serif", 9,
                                            214, 112, kSelectControls};
const ui::TemplateRegistration kSelectTemplateRegistered{kSelectTemplate};

// The folder follows the name while the user has not browsed a folder of
// his own... and after browsing, the name follows the browsed one.
class FolderDialog : public ui::qt::Dialog {
 public:
  FolderDialog(const ui::DialogSpec& spec, NewProjectData& d, std::string base, bool convert, QWidget* parent)
      : ui::qt::Dialog(spec, parent), d_(d), convert_(convert) {
    follow_.base = with_slash(std::move(base));
    name_ = get<QLineEdit>(convert ? kConvertNameEdit : kNameEdit);
    folder_ = get<QLineEdit>(kFolderEdit);
    name_->setText(qs(d.name));
    folder_->setText(qs(d.folder.empty() ? follow_.folder_for(d.name) : d.folder));
    connect(name_, &QLineEdit::textChanged, this, [this](const QString& n) {
      if (follow_.follows) folder_->setText(qs(follow_.folder_for(ss(n))));
    });
    if (auto* box = get<QCheckBox>(kImportBox))
      connect(box, &QCheckBox::toggled, this, [this](bool on) {
        control(kImportEdit)->setEnabled(on);
        control(kImportBrowse)->setEnabled(on);
      });
    name_->setFocus();
    resize(form().size());
  }

 protected:
  bool press_other(int id) override {
    if (id == kHelp822 || id == kHelp831) {
      ui::request_help({ui::HelpRequest::Kind::kContext, ui::help_file() + ">SUBW2",
                        0x20000u + static_cast<unsigned>(convert_ ? ids::kConvertDialog : ids::kNewProjectDialog)});
    } else if (id == kFolderBrowse) {
      if (auto f = choose_folder(ss(folder_->text()))) {
        follow_.base = with_slash(*f);
        folder_->setText(qs(follow_.folder_for(ss(name_->text()))));
      }
    } else if (id == kImportBrowse) {
      ui::FileRequest r;
      r.title = ui::text(ids::kImportTitle);
      r.filter = ui::text(ids::kIdeFilter);
      r.accept_label = ui::text(ids::kImportOk);
      if (auto p = ui::runner().file_dialog(r)) get<QLineEdit>(kImportEdit)->setText(qs(*p));
    }
    return false;
  }
  ui::Exchange exchange_ok() override {
    NewProjectData d;
    d.name = ss(name_->text());
    d.folder = ss(folder_->text());
    if (auto* box = get<QCheckBox>(kImportBox)) d.import = box->isChecked();
    if (auto* e = get<QLineEdit>(kImportEdit)) d.ide_project = ss(e->text());
    const Refusal r = check_new_project(d, convert_);
    if (!r.ok()) return refusal_of(r);
    name_->setText(qs(d.name));
    folder_->setText(qs(d.folder));
    d_ = d;
    return std::nullopt;
  }

 private:
  NewProjectData& d_;
  bool convert_;
  FolderFollowsName follow_;
  QLineEdit* name_ = nullptr;
  QLineEdit* folder_ = nullptr;
};

class RenameDialog : public ui::qt::Dialog {
 public:
  RenameDialog(const std::string& current, std::string& name, QWidget* parent)
      : ui::qt::Dialog(kRenameTemplate, parent), name_(name) {
    get<QLineEdit>(kCurrentNameEdit)->setText(qs(current));
    get<QLineEdit>(kNameEdit)->setFocus();
    resize(form().size());
  }

 protected:
  bool press_other(int id) override {
    if (id == ids::kRenameHelp)
      ui::request_help({ui::HelpRequest::Kind::kContext, ui::help_file() + ">SUBW2", 0x20000u + ids::kRenameDialog});
    return false;
  }
  ui::Exchange exchange_ok() override {
    const std::string n = ss(get<QLineEdit>(kNameEdit)->text());
    const Refusal r = check_rename(n);
    if (!r.ok()) return refusal_of(r);
    name_ = n;
    return std::nullopt;
  }

 private:
  std::string& name_;
};

class SelectDialog : public ui::qt::Dialog {
 public:
  SelectDialog(const std::vector<std::string>& entries, int selected, QWidget* parent)
      : ui::qt::Dialog(kSelectTemplate, parent) {
    list_ = new QListWidget;
    list_->setObjectName(QStringLiteral("c%1").arg(kConfigList));
    for (const std::string& e : entries) list_->addItem(qs(e));
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    if (selected >= 0) list_->setCurrentRow(selected);
    place(kConfigList, list_);
    resize(form().size());
  }
  std::optional<std::string> chosen;

 protected:
  ui::Exchange exchange_ok() override {
    if (list_->currentItem() != nullptr && list_->currentItem()->isSelected()) chosen = ss(list_->currentItem()->text());
    return std::nullopt;
  }

 private:
  QListWidget* list_ = nullptr;
};

// A read-only dialog of labelled values.
struct Row {
  const char* label;
  std::string value;
};
void show_values(int template_id, const char* caption, const std::vector<Row>& rows, QWidget* parent) {
  static std::vector<ui::ControlSpec> controls;  // the dialog description refers to them while the dialog lives
  controls.clear();
  int y = 7;
  for (size_t i = 0; i < rows.size(); ++i, y += 14) {
    controls.push_back({K::kLabel, -1, rows[i].label, 7, y + 2, 70, 9});
    controls.push_back({K::kEdit, kValueBase + static_cast<int>(i), nullptr, 80, y, 220, 12, ui::kReadOnly});
  }
  controls.push_back({K::kDefaultButton, ui::kOk, "OK", 250, y + 4, 50, 14});
  const ui::DialogSpec spec{template_id, 0, caption, "Sans Serif", 9, 308, y + 24, controls};
  ui::qt::Dialog d(spec, parent);
  for (size_t i = 0; i < rows.size(); ++i)
    if (auto* e = d.get<QLineEdit>(kValueBase + static_cast<int>(i))) e->setText(qs(rows[i].value));
  d.resize(d.form().size());
  d.run();
}

}  // namespace

bool run_new_project_dialog(NewProjectData& d, const std::string& base, QWidget* parent) {
  FolderDialog dlg(kNewTemplate, d, base, false, parent);
  return dlg.run() == ui::kOk;
}

bool run_convert_dialog(NewProjectData& d, QWidget* parent) {
  FolderDialog dlg(kConvertTemplate, d, folder_of(d.folder), true, parent);
  return dlg.run() == ui::kOk;
}

bool run_rename_dialog(const std::string& current, std::string& name, QWidget* parent) {
  RenameDialog dlg(current, name, parent);
  return dlg.run() == ui::kOk;
}

std::optional<std::string> run_select_configuration(const std::vector<std::string>& entries, int selected,
                                                    QWidget* parent) {
  SelectDialog dlg(entries, selected, parent);
  if (dlg.run() != ui::kOk) return std::nullopt;
  return dlg.chosen.value_or(std::string());
}

void show_file_summary(const SummaryCounts& c, const std::string& path, QWidget* parent) {
  show_values(ids::kFileSummaryDialog, "File Summary",
              {{"Errors:", std::to_string(c.error)},
               {"Lines:", std::to_string(c.source_steps)},
               {"Information:", std::to_string(c.information)},
               {"Warnings:", std::to_string(c.warning)},
               {"Comment lines:", std::to_string(c.comment_steps)},
               {"Path:", path}},
              parent);
}

void show_project_summary(const SummaryCounts& c, int sources, int headers, const std::string& project_file,
                          QWidget* parent) {
  show_values(ids::kProjectSummaryDialog, "Project Summary",
              {{"Errors:", std::to_string(c.error)},
               {"Warnings:", std::to_string(c.warning)},
               {"Information:", std::to_string(c.information)},
               {"Lines:", std::to_string(c.source_steps)},
               {"Comment lines:", std::to_string(c.comment_steps)},
               {"C sources:", std::to_string(sources)},
               {"Headers:", std::to_string(headers)},
               {"Path:", project_file}},
              parent);
}

std::optional<std::string> choose_folder(const std::string& initial) {
  // A save dialog over a dummy name: the folder it ends in is the answer.
  ui::FileRequest r;
  r.save = true;
  static const std::string kDummy = "file.dmy";
  r.initial = initial.empty() ? "/" + kDummy : with_slash(initial) + kDummy;
  r.default_ext.assign(1, '*');  // no extension added
  const std::optional<std::string> p = ui::runner().file_dialog(r);
  if (!p) return std::nullopt;
  return folder_of(*p);
}

FileInfoWindow::FileInfoWindow(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("dialog%1").arg(ids::kFileInfoDialog));
  setWindowTitle(ui::qt::text(ui::translated("File Information")));
  setModal(false);
  auto* form = new QFormLayout;
  path_ = new QLabel;
  path_->setObjectName(QStringLiteral("c226"));
  path_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  time_ = new QLabel;
  time_->setObjectName(QStringLiteral("c225"));
  form->addRow(ui::qt::text(ui::translated("Path:")), path_);
  form->addRow(ui::qt::text(ui::translated("Time:")), time_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::hide);
  auto* v = new QVBoxLayout(this);
  v->addLayout(form);
  v->addWidget(buttons);
}

void FileInfoWindow::SetTexts(const std::string& path, const std::string& time) {
  path_->setText(qs(path));
  time_->setText(qs(time));
  adjustSize();
}

QString FileInfoWindow::path_text() const { return path_->text(); }
QString FileInfoWindow::time_text() const { return time_->text(); }


}  // namespace cverify::project::qt
