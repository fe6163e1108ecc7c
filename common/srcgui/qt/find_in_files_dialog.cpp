/*
 * Shows the find-in-files model in a dialog's controls and writes the user's entries back to it.
 * show_model copies from model to controls and read copies the other way. update_find runs read
 * when the search text changes, so that the model can say whether Find is enabled. Browse and Find
 * come in through press_other, which returns false for every button.
 */
#include "common/srcgui/qt/find_in_files_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>

#include "common/ui/model/resources.h"
#include "common/ui/qt/text.h"

namespace srcgui::qt {

FindInFilesView::FindInFilesView(const ui::DialogSpec& spec, const FindInFilesIds& ids, FindInFilesDialog& model,
                                 QWidget* parent)
    : Dialog(spec, parent), ids_(ids), model_(model) {
  // With the default policy, Enter would add the typed text to the list, which is meant to show
  // the model's history alone.
  for (int id : {ids_.text, ids_.folder, ids_.types}) {
    combo(id)->setEditable(true);
    combo(id)->setInsertPolicy(QComboBox::NoInsert);
  }
  // Must come before update_find, whose read copies the controls over the model's fields; the
  // other way round, the initial values would be lost.
  show_model();
  connect(combo(ids_.text), &QComboBox::editTextChanged, this, [this] { update_find(); });
  connect(combo(ids_.text), &QComboBox::activated, this, [this] { update_find(); });
  update_find();
  combo(ids_.text)->setFocus();
}

QComboBox* FindInFilesView::combo(int id) const { return get<QComboBox>(id); }

void FindInFilesView::show_model() {
  const std::pair<int, const ui::FindHistory*> lists[] = {
      {ids_.text, &model_.texts()}, {ids_.folder, &model_.folders()}, {ids_.types, &model_.types()}};
  const std::string* fields[] = {&model_.fields.text, &model_.fields.folder, &model_.fields.types};
  for (int i = 0; i < 3; ++i) {
    QComboBox* c = combo(lists[i].first);
    // Clearing and filling change the edit text. Unblocked, that signal would run read and
    // overwrite the model's fields before they are shown.
    const QSignalBlocker quiet(c);
    c->clear();
    for (const std::string& e : lists[i].second->entries()) c->addItem(ui::qt::text(e));
    // Set after the entries, because adding to an empty combo box puts the first entry in its edit
    // line.
    c->setEditText(ui::qt::text(*fields[i]));
  }
  get<QCheckBox>(ids_.match_case)->setChecked(model_.fields.match_case);
  get<QCheckBox>(ids_.whole_word)->setChecked(model_.fields.whole_word);
}

void FindInFilesView::read() {
  model_.fields.text = ui::qt::to_bytes(combo(ids_.text)->currentText());
  model_.fields.folder = ui::qt::to_bytes(combo(ids_.folder)->currentText());
  model_.fields.types = ui::qt::to_bytes(combo(ids_.types)->currentText());
  model_.fields.match_case = get<QCheckBox>(ids_.match_case)->isChecked();
  model_.fields.whole_word = get<QCheckBox>(ids_.whole_word)->isChecked();
}

void FindInFilesView::update_find() {
  read();
  control(ids_.find)->setEnabled(model_.find_enabled());
}

bool FindInFilesView::press_other(int button) {
  if (button == ids_.browse) {
    const QString title = ids_.browse_title != 0 ? ui::qt::text(ui::text(ids_.browse_title)) : QString();
    const QString dir = QFileDialog::getExistingDirectory(this, title, combo(ids_.folder)->currentText());
    // A cancelled chooser gives an empty string, and the folder typed before stays.
    if (!dir.isEmpty()) combo(ids_.folder)->setEditText(dir);
    return false;
  }
  if (button != ids_.find) return false;
  // Changes to the folder, the types and the check boxes trigger no read of their own, so the
  // model may be behind until now.
  read();
  if (model_.Find()) show_model();
  return false;
}

}  // namespace srcgui::qt
