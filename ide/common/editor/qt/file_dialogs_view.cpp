/*
 * Shows the new-file, file-information and file-chooser dialogs over the IDE's main window. The
 * first two are built from templates with English texts, which the constructors replace with the
 * program's own; the same replacements are registered with the templates. FileNewDialog only
 * remembers which kind was picked, and run_file_new_dialog creates it after the dialog has closed.
 * FileInfoDialog works on the active document, looked up once to fill the fields and again on OK.
 */
#include "ide/common/editor/qt/file_dialogs_view.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <cstdlib>

#include "common/ui/model/template_registry.h"
#include "common/ui/qt/file_chooser.h"
#include "common/ui/qt/text.h"
#include "ide/common/editor/editor_doc.h"
#include "ide/common/editor/editor_module.h"
#include "ide/common/shell/texts.h"
#include "ide/shared/qt/frame_widgets.h"

namespace cmn::qt {
namespace {

QString model_text(int id) { return ui::qt::text(cmn::text(id)); }
QString file_text(const std::string& t) { return QString::fromUtf8(t.data(), static_cast<int>(t.size())); }

// Null when the editor module has no documents object as well as when no document is active.
CUxoEdDoc* active_doc() {
  CEditorDocs* d = editor_docs();
  return d ? d->active() : nullptr;
}

// The texts the dialogs write into their templates.
const char* new_text(int, const ui::ControlSpec& c) {
  return c.text != nullptr && std::string_view(c.text) == "&File kind:" ? cmn::text(kStrNewKinds).data() : nullptr;
}
const char* info_text(int, const ui::ControlSpec& c) {
  if (c.id == 2) return cmn::text(kStrClose).data();
  const std::pair<const char*, int> labels[] = {
      {"File name:", kStrInfoName}, {"Size:", kStrInfoSize}, {"Modified:", kStrInfoTime}, {"Tab size:", kStrInfoTab}};
  // Labels are recognized by their English template text. A control that matches none gets null,
  // meaning no replacement.
  for (const auto& [en, id] : labels)
    if (c.text != nullptr && std::string_view(c.text) == en) return cmn::text(id).data();
  return nullptr;
}
const ui::TemplateRegistration kRegistered[] = {
    ui::TemplateRegistration{kNewSpec, nullptr, new_text},
    ui::TemplateRegistration{kInfoSpec, nullptr, info_text},
};

}  // namespace

// The list is filled in the order of kinds_, so a row number is also an index into kinds_; sorting
// the list would break exchange_ok.
FileNewDialog::FileNewDialog(QWidget* parent) : ui::qt::Dialog(kNewSpec, parent), kinds_(new_file_kinds()) {
  setWindowTitle(model_text(kStrNewCaption));
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("c%1").arg(kNewKindList));
  for (const NewFileKind& k : kinds_) list_->addItem(ui::qt::text(std::string_view(k.text)));
  place(kNewKindList, list_);
  for (QLabel* l : findChildren<QLabel*>())
    if (l->text() == QLatin1String("&File kind:")) {
      l->setText(model_text(kStrNewKinds));
      // As the list's label, it passes the focus to the list when its shortcut letter is pressed.
      l->setBuddy(list_);
    }
  // A double click goes the way of the OK button, so exchange_ok checks the choice here too.
  QObject::connect(list_, &QListWidget::itemDoubleClicked, this, [this] { press(ui::kOk); });
}

ui::Exchange FileNewDialog::exchange_ok() {
  const int row = list_->currentRow();
  // The current row can remain set while nothing is selected, so the selection is tested as well.
  // A refusal keeps the dialog open and names the list.
  if (row < 0 || static_cast<size_t>(row) >= kinds_.size() || list_->selectedItems().isEmpty())
    return ui::ExchangeRefusal{{}, kNewKindList};
  chosen_ = kinds_[static_cast<size_t>(row)].create;
  return std::nullopt;
}

// The captions are set before the document is looked up, so they are right even when there is no
// document or its file details cannot be had; the fields are then left unfilled.
FileInfoDialog::FileInfoDialog(QWidget* parent) : ui::qt::Dialog(kInfoSpec, parent) {
  setWindowTitle(model_text(kStrFileSheet));
  if (auto* close = get<QPushButton>(2)) close->setText(model_text(kStrClose));
  const std::pair<const char*, int> labels[] = {
      {"File name:", kStrInfoName}, {"Size:", kStrInfoSize}, {"Modified:", kStrInfoTime}, {"Tab size:", kStrInfoTab}};
  for (QLabel* l : findChildren<QLabel*>())
    for (const auto& [en, id] : labels)
      if (l->text() == QLatin1String(en)) l->setText(model_text(id));
  CUxoEdDoc* d = active_doc();
  if (!d || !d->ctrl().exists()) return;
  const std::optional<FileInfoTexts> t = file_info_texts(d->path_name(), d->ctrl().d().GetTabNum());
  if (!t) return;
  if (auto* e = get<QLineEdit>(kInfoName)) e->setText(file_text(t->name));
  if (auto* l = get<QLabel>(kInfoSize)) l->setText(ui::qt::text(std::string_view(t->size)));
  if (auto* l = get<QLabel>(kInfoTime)) l->setText(QString::fromLatin1(t->time.c_str()));
  if (auto* e = get<QLineEdit>(kInfoTab)) e->setText(QString::fromLatin1(t->tab.c_str()));
}

ui::Exchange FileInfoDialog::exchange_ok() {
  // Looked up again and not kept from the constructor, so no pointer to a document is held while
  // the dialog is open.
  CUxoEdDoc* d = active_doc();
  auto* e = get<QLineEdit>(kInfoTab);
  // An empty box leaves the tab size as it is, and the dialog closes all the same.
  if (d && d->ctrl().exists() && e && !e->text().isEmpty())
    d->ctrl().d().SetTabNum(static_cast<int16_t>(std::atoi(e->text().toLatin1().constData())));
  return std::nullopt;
}

void run_file_new_dialog() {
  FileNewDialog dialog(ide::qt::frame_widgets().main);
  // Nothing is created unless OK was pressed and the chosen kind has a function to call.
  if (dialog.run() == ui::kOk && dialog.chosen()) dialog.chosen()();
}

void run_file_info_dialog() {
  FileInfoDialog dialog(ide::qt::frame_widgets().main);
  dialog.run();
}

// The caller's model is passed by reference, and the chooser's result is returned unchanged.
int run_file_chooser(ui::FileChooserModel& model) {
  ui::qt::FileChooser chooser(model, ide::qt::frame_widgets().main);
  return chooser.run();
}

}  // namespace cmn::qt
