#include "common/srcgui/qt/add_files_dialog.h"

#include <QComboBox>
#include <QDir>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "common/ui/model/file_chooser.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/runner.h"
#include "common/ui/qt/text.h"

namespace srcgui::qt {

namespace {

using ui::ControlKind;
constexpr int kChooserArea = 1;  // the place of the chooser in the template
constexpr ui::ControlSpec kControls[] = {
    {ControlKind::kCustom, 9000 + kChooserArea, nullptr, 0, 0, 420, 240},
    {ControlKind::kLabel, 1354, "File &kind:", 10, 246, 66, 12},
    {ControlKind::kCombo, 1352, nullptr, 80, 244, 180, 80},
    {ControlKind::kDefaultButton, 1360, "OK", 304, 244, 52, 14},
    {ControlKind::kButton, 1356, "Cancel", 362, 244, 52, 14},
};
constexpr ui::DialogSpec kTemplate = {660, 0, "", "Sans Serif", 9, 420, 264, kControls};

// "Name (*.a)|*.a|...||" as the chooser's filters.
QStringList name_filters(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList out;
  for (qsizetype i = 0; i + 1 < parts.size() && !parts[i].isEmpty(); i += 2) {
    QString name = parts[i];
    if (!name.contains(QLatin1Char('('))) name += QStringLiteral(" (%1)").arg(QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')));
    else name.replace(QLatin1Char(';'), QLatin1Char(' '));
    out << name;
  }
  return out;
}

}  // namespace

CAddFilesDlg::CAddFilesDlg(const std::string& filter, const std::string& folder, int type, int kind, QWidget* parent,
                           AddFilesIds ids)
    : Dialog(kTemplate, parent), ids_(ids), kind_(kind) {
  setWindowTitle(ui::qt::text(ids_.title));
  chooser_ = new QFileDialog(this);
  chooser_->setObjectName(QStringLiteral("chooser"));
  chooser_->setWindowFlags(Qt::Widget);
  chooser_->setOption(QFileDialog::DontUseNativeDialog, true);
  chooser_->setFileMode(QFileDialog::ExistingFiles);
  chooser_->setAcceptMode(QFileDialog::AcceptOpen);
  chooser_->setSizeGripEnabled(false);
  chooser_->setNameFilters(name_filters(ui::qt::text(filter)));
  if (!folder.empty()) chooser_->setDirectory(QString::fromLocal8Bit(folder.c_str()));
  const QStringList filters = chooser_->nameFilters();
  if (type >= 0 && type < filters.size()) chooser_->selectNameFilter(filters[type]);
  place(9000 + kChooserArea, chooser_);
  // This dialog's own OK and Cancel stand for the chooser's.
  if (auto* box = chooser_->findChild<QDialogButtonBox*>()) {
    box->setEnabled(false);
    box->hide();
  }
  if (QLineEdit* name = chooser_->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
    name_ = name;
    // A script or a test types the names as into any file chooser's field.
    name->setObjectName(QStringLiteral("c%1").arg(ui::kFileNameControl));
    name->installEventFilter(this);
  }
  connect(chooser_, &QFileDialog::filterSelected, this, [this] {
    if (QLineEdit* name = name_field()) name->clear();
  });
  QComboBox* combo = kind_combo();
  for (const FileKindRow& row : kFileKindChoices) combo->addItem(ui::qt::text(row.text_id));
  combo->setCurrentIndex(kind_);
  chooser_->show();
}

QComboBox* CAddFilesDlg::kind_combo() const { return get<QComboBox>(ids_.kind_combo); }

QLineEdit* CAddFilesDlg::name_field() const { return name_; }

QStringList CAddFilesDlg::typed_files() const {
  const QLineEdit* name = name_field();
  QStringList names;
  const QString text = name != nullptr ? name->text().trimmed() : QString();
  if (text.contains(QLatin1Char('"'))) {
    const QStringList parts = text.split(QLatin1Char('"'));
    for (qsizetype i = 1; i < parts.size(); i += 2)
      if (!parts[i].isEmpty()) names << parts[i];
  } else if (!text.isEmpty()) {
    names << text;
  }
  QStringList files;
  const QDir dir = chooser_->directory();
  for (const QString& n : names) files << QDir::cleanPath(dir.absoluteFilePath(n));
  return files;
}

int CAddFilesDlg::type_position() const {
  return static_cast<int>(chooser_->nameFilters().indexOf(chooser_->selectedNameFilter()));
}

bool CAddFilesDlg::eventFilter(QObject* watched, QEvent* event) {
  // Enter in the name field is this dialog's OK, which checks first.
  if (watched == name_field() && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      press(ids_.ok);
      return true;
    }
  }
  return Dialog::eventFilter(watched, event);
}

bool CAddFilesDlg::press(int button) {
  if (button == ui::kCancel || button == ids_.cancel) {
    done(QDialog::Rejected);
    return true;
  }
  if (button != ui::kOk && button != ids_.ok) return false;
  kind_ = kind_combo()->currentIndex();
  const QLineEdit* name = name_field();
  const std::string names = name != nullptr ? name->text().toLocal8Bit().toStdString() : std::string();
  if (!add_files_selection_accepted(kind_, type_position(), names)) {
    ui::message_box(ui::text(ids_.refused), ui::Icon::kInformation, ui::Buttons::kOk);
    return false;
  }
  // The chooser validates as it always does (the files must exist).
  static_cast<QDialog*>(chooser_)->accept();
  if (chooser_->result() != QDialog::Accepted) {
    chooser_->setResult(0);
    chooser_->show();
    return false;
  }
  // The names checked are the names taken: those of the name field, else
  // the chooser's selection.
  paths_.clear();
  QStringList files = typed_files();
  if (files.isEmpty()) files = chooser_->selectedFiles();
  for (const QString& f : files) paths_.push_back(f.toLocal8Bit().toStdString());
  done(QDialog::Accepted);
  return true;
}

bool CAddFilesDlg::run_dialog() {
  ui::ModalRequest r;
  r.template_id = ids_.template_id;
  r.widget = this;
  r.show = [this] { return exec() == QDialog::Accepted ? ui::kOk : ui::kCancel; };
  r.press = [this](int b) { return press(b); };
  const int answer = ui::runner().modal(r);
  return (answer == ui::kOk || answer == ids_.ok) && result() == QDialog::Accepted;
}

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
