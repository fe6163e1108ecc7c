/*
 * Lets the user enter a text, a folder and file types, and runs the search into the message bar.
 * The three boxes are filled from histories held by the application and loaded from its store when
 * the dialog opens. Find gathers the boxes into a request, searches through the active editor's
 * control, then adds the entries to the histories, saves them and fills the boxes again. The Find
 * button follows the search text and is off while that is empty.
 */
#include "analyzer/gui/app/qt/find_in_files_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>

#include "common/ui/qt/text.h"
#include "platform/paths.h"

namespace cinspect {

namespace {

using ui::ControlKind;
constexpr int kText = 1475, kFolder = 1473, kTypes = 1474, kMatchCase = 1471, kOption = 1470, kFind = 1472,
              kBrowse = 1476;

// The labels share the number -1 because no code looks them up; the other controls are reached by
// their numbers through get, combo and control.
constexpr ui::ControlSpec kControls[] = {
    {ControlKind::kLabel, -1, "Find &what:", 8, 10, 60, 10},
    {ControlKind::kCombo, kText, nullptr, 70, 8, 180, 80},
    {ControlKind::kLabel, -1, "In &folder:", 8, 28, 60, 10},
    {ControlKind::kCombo, kFolder, nullptr, 70, 26, 158, 80},
    {ControlKind::kButton, kBrowse, "...", 232, 26, 18, 13},
    {ControlKind::kLabel, -1, "File &types:", 8, 46, 60, 10},
    {ControlKind::kCombo, kTypes, nullptr, 70, 44, 180, 80},
    {ControlKind::kCheck, kMatchCase, "Match &case", 8, 64, 120, 12},
    {ControlKind::kCheck, kOption, "&Whole words", 130, 64, 120, 12},
    {ControlKind::kDefaultButton, kFind, "&Find", 258, 8, 54, 14},
    {ControlKind::kButton, ui::kCancel, "Close", 258, 26, 54, 14},
};
constexpr ui::DialogSpec kTemplate = {kFindInFilesDialog, 0, "Find in Files", "Sans Serif", 9, 320, 84, kControls};

std::string text_of(QComboBox* c) { return ui::qt::to_bytes(c->currentText()); }

}  // namespace

CFindInFilesDlg::CFindInFilesDlg(CInspectApp& app, CMessageFrm& messages, std::function<srcgui::CUxoEd2*()> control,
                                 const std::string& initial_text, QWidget* parent)
    : Dialog(kTemplate, parent), app_(app), messages_(messages), control_(std::move(control)) {
  for (int id : {kText, kFolder, kTypes}) {
    combo(id)->setEditable(true);
    // Typed text must not become an entry by itself, since the entries come from the histories
    // through refill.
    combo(id)->setInsertPolicy(QComboBox::NoInsert);
  }
  load_find_histories(app_.store(), app_.find_strings, app_.find_folders, app_.find_file_types);
  refill();
  // Set after refill, so a text given by the caller replaces the newest search shown from the
  // history.
  if (!initial_text.empty()) combo(kText)->setEditText(ui::qt::text(initial_text));
  // The defaults come last and fill only boxes the histories left empty.
  if (combo(kTypes)->currentText().isEmpty()) combo(kTypes)->setEditText(QStringLiteral("*.*"));
  if (combo(kFolder)->currentText().isEmpty()) {
    const std::string folder = app_.project_open ? plat::directory_of(app_.project.project_file) : app_.start_folder;
    combo(kFolder)->setEditText(ui::qt::text(folder));
  }
  connect(combo(kText), &QComboBox::editTextChanged, this, [this] { update_find(); });
  connect(combo(kText), &QComboBox::activated, this, [this] { update_find(); });
  connect(combo(kFolder), &QComboBox::editTextChanged, this, [this] { update_find(); });
  // Called once by hand because the signals are connected after the boxes were filled, so no
  // earlier change has set the button.
  update_find();
  combo(kText)->setFocus();
}

QComboBox* CFindInFilesDlg::combo(int id) const { return get<QComboBox>(id); }

// Rebuilds the boxes from the histories and shows the first entry of each. Whatever was typed is
// replaced, so a press must store its texts before calling this.
void CFindInFilesDlg::refill() {
  const FindHistory* lists[] = {&app_.find_strings, &app_.find_folders, &app_.find_file_types};
  const int ids[] = {kText, kFolder, kTypes};
  for (int i = 0; i < 3; ++i) {
    QComboBox* c = combo(ids[i]);
    c->clear();
    for (const std::string& e : lists[i]->entries()) c->addItem(ui::qt::text(e));
    if (c->count() > 0) c->setCurrentIndex(0);
  }
}

void CFindInFilesDlg::update_find() { control(kFind)->setEnabled(!combo(kText)->currentText().isEmpty()); }

// Handles Browse and Find and returns false on every path. A cancelled folder choice gives an
// empty string and leaves the folder box alone.
bool CFindInFilesDlg::press_other(int button) {
  if (button == kBrowse) {
    const QString dir = QFileDialog::getExistingDirectory(this, QString(), combo(kFolder)->currentText());
    if (!dir.isEmpty()) combo(kFolder)->setEditText(dir);
    return false;
  }
  if (button != kFind) return false;
  // The control is asked for at each press, so the search uses the editor active at that moment.
  // Without one, nothing is searched and the histories stay unchanged.
  srcgui::CUxoEd2* c = control_ ? control_() : nullptr;
  if (c == nullptr) return false;
  FindInFilesRequest r;
  r.text = text_of(combo(kText));
  r.folder = text_of(combo(kFolder));
  r.types = text_of(combo(kTypes));
  r.match_case = get<QCheckBox>(kMatchCase)->isChecked();
  r.option = get<QCheckBox>(kOption)->isChecked();
  find_in_files(*c, messages_, r);
  // The histories are updated whatever the search found, and they are saved before refill shows
  // them.
  app_.AddFindString(r.text);
  app_.AddFindFolder(r.folder);
  app_.AddFindFileType(r.types);
  save_find_histories(app_.store(), app_.find_strings, app_.find_folders, app_.find_file_types);
  refill();
  return false;
}

}  // namespace cinspect
