/*
 * Makes one dialog of a non-native QFileDialog and a model's extra controls, with the outer dialog
 * in charge. The list's accept and reject become presses on the owner, and exchange_ok judges an
 * OK: the typed name becomes a path, the path is checked on disk, and the choice is stored once
 * the model takes it. Paths pass to and from the model in the local 8-bit code.
 */
#include "common/ui/qt/file_chooser.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>

#include "common/ui/model/help.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/text.h"

namespace ui::qt {

namespace {

// The chooser of a model without extra controls.
inline constexpr ui::DialogSpec kNoExtras{ui::kFileChooserTemplate, 0, "", nullptr, 8, 0, 0, {}};
inline constexpr int kFilesWidth = 600, kFilesHeight = 360;

// The file list inside the chooser: its Open, Save and Cancel go to the
// chooser, which decides.
class EmbeddedFiles : public QFileDialog {
 public:
  // The list must be Qt's own widget to sit inside another window and to have a name field that
  // can be found. QFileDialog is by nature a window, so its flags are set back to those of a plain
  // child.
  EmbeddedFiles(Dialog& owner) : QFileDialog(&owner), owner_(owner) {
    setOption(QFileDialog::DontUseNativeDialog, true);
    setOption(QFileDialog::DontConfirmOverwrite, true);
    setWindowFlags(Qt::Widget);
    setSizeGripEnabled(false);
  }
  // Neither this nor accept calls the base class, which would close the list before the owner had
  // judged the name.
  void reject() override { owner_.press(ui::kCancel); }

 protected:
  void accept() override { owner_.press(ui::kOk); }

 private:
  Dialog& owner_;
};

const ui::DialogSpec& spec_of(const ui::FileChooserModel& m) { return m.extra ? *m.extra : kNoExtras; }

std::string local(const QString& s) { return s.toLocal8Bit().toStdString(); }

}  // namespace

QStringList chooser_filters(const std::string& filter) {
  QStringList out;
  for (const ui::FilterEntry& e : ui::parse_filter(filter)) {
    // A name "Text files (*.txt)" has its last parenthesis at 11 and is cut to "Text files". One
    // whose last parenthesis is at 0 is kept whole, as the cut would leave nothing.
    QString name = text(std::string_view(e.name));
    // Qt reads the patterns from the parentheses: they are made anew.
    if (const qsizetype open = name.lastIndexOf(QLatin1Char('(')); open > 0) name = name.left(open).trimmed();
    QStringList patterns;
    for (const std::string& p : e.patterns)
      for (const std::string& q : ui::either_case(p)) patterns << QString::fromLatin1(q.c_str());
    out << QStringLiteral("%1 (%2)").arg(name, patterns.join(QLatin1Char(' ')));
  }
  return out;
}

FileChooser::FileChooser(ui::FileChooserModel& model, QWidget* parent)
    : Dialog(spec_of(model), parent), model_(model) {
  if (!model.title.empty()) setWindowTitle(text(std::string_view(model.title)));
  files_ = new EmbeddedFiles(*this);
  files_->setObjectName(QStringLiteral("files"));
  using Mode = ui::FileChooserModel::Mode;
  // kOpen takes AnyFile, not ExistingFile: exchange_ok settles whether the file exists, and also
  // tries the name without the default extension.
  switch (model.mode) {
    case Mode::kOpen:
      files_->setAcceptMode(QFileDialog::AcceptOpen);
      files_->setFileMode(QFileDialog::AnyFile);
      break;
    case Mode::kOpenMany:
      files_->setAcceptMode(QFileDialog::AcceptOpen);
      files_->setFileMode(QFileDialog::ExistingFiles);
      break;
    case Mode::kSave:
      files_->setAcceptMode(QFileDialog::AcceptSave);
      files_->setFileMode(QFileDialog::AnyFile);
      break;
    case Mode::kFolder:
      files_->setAcceptMode(QFileDialog::AcceptOpen);
      files_->setFileMode(QFileDialog::Directory);
      files_->setOption(QFileDialog::ShowDirsOnly, true);
      break;
  }
  const QStringList filters = chooser_filters(model.filter);
  // The index counts from 0. Index 0 needs no call, as setting the filters makes the first one
  // current; an index outside the list is ignored.
  if (!filters.isEmpty() && model.mode != Mode::kFolder) {
    files_->setNameFilters(filters);
    if (model.filter_index > 0 && model.filter_index < filters.size()) files_->selectNameFilter(filters[model.filter_index]);
  }
  if (!model.accept_label.empty()) files_->setLabelText(QFileDialog::Accept, text(std::string_view(model.accept_label)));
  if (!model.directory.empty()) files_->setDirectory(QString::fromLocal8Bit(model.directory.c_str()));
  // Qt's inner name field takes the id form of object name, which name_field looks for; once
  // renamed it no longer answers to Qt's name.
  if (QLineEdit* name = files_->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
    name->setObjectName(QStringLiteral("c%1").arg(ui::kFileNameControl));
    if (!model.file_name.empty()) name->setText(QString::fromLocal8Bit(model.file_name.c_str()));
  }
  insert_above(files_, QSize(kFilesWidth, kFilesHeight));
  files_->show();
}

QLineEdit* FileChooser::name_field() const {
  return files_->findChild<QLineEdit*>(QStringLiteral("c%1").arg(ui::kFileNameControl));
}

// The model's set-up runs before push, so the extra controls show what it decided. Directory,
// filter and file name were taken in the constructor.
int FileChooser::run() {
  model_.clear_chosen();
  model_.OnInitDialog();
  // The model's initialisation may name the window and its button.
  if (!model_.title.empty()) setWindowTitle(text(std::string_view(model_.title)));
  if (!model_.accept_label.empty()) files_->setLabelText(QFileDialog::Accept, text(std::string_view(model_.accept_label)));
  push();
  if (QLineEdit* name = name_field()) name->setFocus();
  const int answer = Dialog::run();
  if (answer != ui::kOk) model_.clear_chosen();
  return answer;
}

// An empty result accepts the press. pull comes first so that the model's handler sees the extra
// controls as they stand.
ui::Exchange FileChooser::exchange_ok() {
  pull();
  using Mode = ui::FileChooserModel::Mode;
  QLineEdit* field = name_field();
  const std::string typed = field ? local(field->text().trimmed()) : std::string();
  const std::string folder = local(files_->directory().absolutePath());
  std::string path;
  // Written before the checks, so the model has the current filter even when the press is refused;
  // -1 if that filter is not in the list.
  model_.filter_index = static_cast<int>(files_->nameFilters().indexOf(files_->selectedNameFilter()));
  if (model_.mode == Mode::kOpenMany) {
    std::vector<std::string> chosen;
    for (const std::string& name : ui::split_file_names(typed)) {
      const std::string one = ui::chosen_path(name, folder, {});
      if (!QFileInfo(QString::fromLocal8Bit(one.c_str())).isFile())
        return ui::ExchangeRefusal{ui::with_argument(model_.not_found_text, one), ui::kFileNameControl};
      chosen.push_back(one);
    }
    if (chosen.empty()) {
      for (const QString& f : files_->selectedFiles())
        if (QFileInfo(f).isFile()) chosen.push_back(local(f));
    }
    if (chosen.empty()) return ui::ExchangeRefusal{{}, ui::kFileNameControl};
    // The handler may set focus to the control a refusal should lead to; left at 0, the name field
    // is used. It is copied before push, which a subclass may override and which runs on a refusal
    // too.
    model_.focus = 0;
    const bool taken = model_.OnFileNamesOK(chosen, typed);
    const int focus = model_.focus;
    push();
    if (!taken) return ui::ExchangeRefusal{{}, focus != 0 ? focus : ui::kFileNameControl};
    model_.set_chosen(std::move(chosen));
    return std::nullopt;
  }
  if (model_.mode == Mode::kFolder) {
    path = typed.empty() ? folder : ui::chosen_path(typed, folder, {});
    if (!QFileInfo(QString::fromLocal8Bit(path.c_str())).isDir())
      return ui::ExchangeRefusal{ui::with_argument(model_.not_found_text, path), ui::kFileNameControl};
  } else {
    if (typed.empty()) return ui::ExchangeRefusal{{}, ui::kFileNameControl};
    path = ui::chosen_path(typed, folder, model_.default_extension);
    // path may have gained the default extension. With docs typed and txt as the extension, a
    // folder docs is found through as_typed, where docs.txt would miss it.
    const std::string as_typed = ui::chosen_path(typed, folder, {});
    const QFileInfo given(QString::fromLocal8Bit(as_typed.c_str()));
    // A folder named is opened in the list, as the list's own Open does.
    if (given.isDir()) {
      files_->setDirectory(given.absoluteFilePath());
      // field is not null here: without a field, typed is empty and was refused above.
      field->clear();
      return ui::ExchangeRefusal{{}, ui::kFileNameControl};
    }
    const bool exists = QFileInfo::exists(QString::fromLocal8Bit(path.c_str()));
    if (model_.mode == Mode::kOpen && !exists) {
      // A file without an extension is still that file.
      if (given.isFile()) path = as_typed;
      else return ui::ExchangeRefusal{ui::with_argument(model_.not_found_text, path), ui::kFileNameControl};
    }
    // The question comes last, so it is asked only for a save onto an existing path with the
    // prompt turned on.
    if (model_.mode == Mode::kSave && exists && model_.overwrite_prompt &&
        ui::message_box(ui::with_argument(model_.overwrite_text, path), ui::Icon::kWarning, ui::Buttons::kYesNo) !=
            ui::kYes)
      return ui::ExchangeRefusal{{}, ui::kFileNameControl};
  }
  model_.focus = 0;
  const bool taken = model_.OnFileNameOK(path);
  const int focus = model_.focus;
  push();
  if (!taken) return ui::ExchangeRefusal{{}, focus != 0 ? focus : ui::kFileNameControl};
  model_.set_chosen_path(path);
  return std::nullopt;
}

// An answer from outside is typed into the name field and pressed as OK, so it meets the same
// checks as a person's. The function holds this and must not be called once the chooser is gone.
void FileChooser::prepare(ui::ModalRequest& request) {
  request.choose = [this](const std::optional<std::string>& path) {
    if (!path) return press(ui::kCancel);
    if (QLineEdit* field = name_field()) field->setText(QString::fromLocal8Bit(path->c_str()));
    return press(ui::kOk);
  };
}

void FileChooser::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    if (model_.help_context != 0)
      ui::request_help({ui::HelpRequest::Kind::kContext, model_.help_file, model_.help_context});
    event->accept();
    return;
  }
  Dialog::keyPressEvent(event);
}

}  // namespace ui::qt
