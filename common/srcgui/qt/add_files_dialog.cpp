/*
 * Joins the shared file chooser to an add-files model: the extra combo box shows the model's kind
 * position, pull and push carry it between the two, and the outcome is read from the model after
 * run.
 */
#include "common/srcgui/qt/add_files_dialog.h"

#include <QComboBox>
#include <QLineEdit>

#include "common/ui/model/resources.h"
#include "common/ui/qt/text.h"

namespace srcgui::qt {

CAddFilesDlg::CAddFilesDlg(const std::string& filter, const std::string& folder, int type, int kind, QWidget* parent,
                           AddFilesIds ids)
    : CAddFilesDlg(std::make_unique<Holder>(Holder{CAddFilesModel(filter, folder, type, kind, ids)}),
                   parent) {}

// The base is built before the members and keeps a reference to the model, so the model is already
// on the heap; moving holder into holder_ leaves its address unchanged.
CAddFilesDlg::CAddFilesDlg(std::unique_ptr<Holder> holder, QWidget* parent)
    : FileChooser(holder->model, parent), holder_(std::move(holder)), model_(holder_->model) {
  QComboBox* combo = kind_combo();
  for (const FileKindRow& row : kFileKindChoices) combo->addItem(ui::qt::text(row.text_id));
  combo->setCurrentIndex(model_.kind_position);
  // Another file type empties the names chosen for the last one.
  connect(files(), &QFileDialog::filterSelected, this, [this] {
    if (QLineEdit* name = name_field()) name->clear();
  });
}

QComboBox* CAddFilesDlg::kind_combo() const { return get<QComboBox>(model_.ids.kind_combo); }

int CAddFilesDlg::type_position() const {
  return static_cast<int>(files()->nameFilters().indexOf(files()->selectedNameFilter()));
}

// A combo box without a selection has index -1, which is kept as position 0.
void CAddFilesDlg::pull() { model_.kind_position = std::max(0, kind_combo()->currentIndex()); }

void CAddFilesDlg::push() { kind_combo()->setCurrentIndex(model_.kind_position); }

bool CAddFilesDlg::run_dialog() { return run() == ui::kOk && !model_.chosen().empty(); }

ui::FileRequest file95_request(bool open, std::string default_ext, std::string file_name, std::string filter) {
  ui::FileRequest r;
  r.save = !open;
  r.default_ext = std::move(default_ext);
  r.initial = std::move(file_name);
  r.filter = std::move(filter);
  r.accept_label = "OK";
  return r;
}

}  // namespace srcgui::qt
