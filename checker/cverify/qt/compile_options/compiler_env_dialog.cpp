/*
 * Puts a Qt dialog over a CompilerEnvironment model. Edits, picks and the editing buttons call
 * methods of the model, and show_model then copies the model's state back into the controls, so a
 * refused change shows up as the old value. The view holds no data of its own beyond a flag that
 * mutes selection signals during that copy. OnInitDialog runs before the view is built, because
 * the constructor already displays the model.
 */
#include "checker/cverify/qt/compile_options/compiler_env_dialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "checker/cverify/model/check_options/app_host.h"
#include "checker/cverify/model/compile_options/families.h"
#include "common/ui/model/file_chooser.h"
#include "common/ui/model/help.h"
#include "common/ui/qt/dialog.h"
#include "common/ui/qt/file_chooser.h"
#include "common/ui/qt/text.h"

namespace cverify::compopt {

namespace {

namespace id = env_ids;

class CompilerEnvView : public ui::qt::Dialog {
 public:
  CompilerEnvView(CompilerEnvironment& m, QWidget* parent) : Dialog(CompilerEnvironment::spec(), parent), m_(m) {
    tools_ = new QListWidget(this);
    tools_->setObjectName(QStringLiteral("c%1").arg(id::kToolList));
    // Read-only: shown on the button face, as what the user cannot edit.
    tools_->setSelectionMode(QAbstractItemView::NoSelection);
    tools_->setBackgroundRole(QPalette::Button);
    tools_->setAutoFillBackground(true);
    place(id::kToolList, tools_);
    vars_ = new QListWidget(this);
    vars_->setObjectName(QStringLiteral("c%1").arg(id::kVariables));
    place(id::kVariables, vars_);
    family_ = get<QComboBox>(id::kFamily);
    for (const FamilyInfo& f : kFamilyInfo) family_->addItem(QString::fromLatin1(f.name));
    // The combo is filled in kFamilyInfo order, so its index serves as the family number. The
    // model may keep its old family, in which case show_model moves the combo back to it.
    connect(family_, &QComboBox::activated, this, [this](int index) {
      if (filling_) return;
      m_.OnSelchangeFamily(index);
      show_model(true);
    });
    // textEdited comes from typing and not from setText, so show_edit cannot call back into here.
    // Passing false leaves the edits alone while the user types.
    connect(get<QLineEdit>(id::kFolder), &QLineEdit::textEdited, this, [this](const QString& t) {
      m_.OnFolderChange(ui::qt::to_bytes(t));
      show_model(false);
    });
    for (int edit : {id::kName, id::kValue})
      connect(get<QLineEdit>(edit), &QLineEdit::textEdited, this, [this] {
        m_.OnTextChange(ui::qt::to_bytes(get<QLineEdit>(id::kName)->text()),
                        ui::qt::to_bytes(get<QLineEdit>(id::kValue)->text()));
        show_model(false);
      });
    // currentRowChanged also fires for clear() and setCurrentRow(). Without the filling_ test a
    // refill would report row -1 to the model as if the user had picked it.
    connect(vars_, &QListWidget::currentRowChanged, this, [this](int row) {
      if (filling_) return;
      m_.OnSelChange(row);
      show_model(false);
    });
    show_model(true);
  }

 protected:
  // The folder is handed over again because setText sends no textEdited. A refusal keeps the
  // dialog open; nullopt lets OK go through.
  ui::Exchange exchange_ok() override {
    m_.OnFolderChange(ui::qt::to_bytes(get<QLineEdit>(id::kFolder)->text()));
    // The model has said why; the dialog stays with the text as typed.
    if (!m_.OnOK()) return ui::ExchangeRefusal{};
    return std::nullopt;
  }
  // Help and unknown buttons return early; the others fall through to a full refresh, edits
  // included, since the press may have changed the model.
  bool press_other(int button) override {
    switch (button) {
      case id::kAddReplace: m_.OnAddReplace(); break;
      case id::kDelete: m_.OnDelete(); break;
      case id::kUp: m_.OnMoveUp(); break;
      case id::kDown: m_.OnMoveDown(); break;
      case id::kSet: m_.OnSet(); break;
      case id::kBrowse: browse(); break;
      case id::kHelp: {
        ui::HelpRequest r;
        r.kind = ui::HelpRequest::Kind::kContext;
        r.file = ui::help_file() + ">SUBW2";
        r.context = id::kHelpContext;
        ui::request_help(r);
        return false;
      }
      default: return false;
    }
    show_model(true);
    return false;
  }

 private:
  // Starts at the folder as typed, even if it has not been set yet. A cancelled chooser or an
  // empty path leaves the model as it was.
  void browse() {
    ui::FileChooserModel chooser_model;
    chooser_model.mode = ui::FileChooserModel::Mode::kFolder;
    chooser_model.directory = m_.folder_text;
    ui::qt::FileChooser chooser(chooser_model, this);
    if (chooser.run() != ui::kOk || chooser_model.path().empty()) return;
    m_.OnBrowse(chooser_model.path());
  }
  // Rebuilds the list on a difference alone, so an unchanged one keeps its selection and scroll
  // position. With rows A=1, B=2 shown and A=1, B=3 wanted, the loop stops at index 1 and all rows
  // are replaced; a different count skips the loop and rebuilds at once.
  static void show_list(QListWidget* list, const std::vector<std::string>& rows) {
    bool same = list->count() == static_cast<int>(rows.size());
    for (int i = 0; same && i < list->count(); ++i) same = ui::qt::to_bytes(list->item(i)->text()) == rows[static_cast<size_t>(i)];
    if (same) return;
    list->clear();
    for (const std::string& r : rows) list->addItem(ui::qt::text(r));
  }
  static void show_edit(QLineEdit* edit, const std::string& text) {
    // The edit keeps what is being typed; a pick or a press sets it.
    if (ui::qt::to_bytes(edit->text()) != text) edit->setText(ui::qt::text(text));
  }
  void show_model(bool edits) {
    filling_ = true;
    family_->setCurrentIndex(m_.family);
    show_list(tools_, m_.tool_list);
    show_list(vars_, m_.current());
    // After show_list, because clearing the list loses the current row.
    vars_->setCurrentRow(m_.selected);
    filling_ = false;
    if (edits) {
      show_edit(get<QLineEdit>(id::kFolder), m_.folder_text);
      show_edit(get<QLineEdit>(id::kName), m_.name);
      show_edit(get<QLineEdit>(id::kValue), m_.value);
    }
    // A zero caption means there is none to show, and the button keeps its text.
    if (m_.add_caption != 0) get<QPushButton>(id::kAddReplace)->setText(ui::qt::text(m_.add_caption));
    control(id::kAddReplace)->setEnabled(m_.add_enabled);
    control(id::kDelete)->setEnabled(m_.delete_enabled);
    control(id::kUp)->setEnabled(m_.up_enabled);
    control(id::kDown)->setEnabled(m_.down_enabled);
    control(id::kSet)->setEnabled(m_.set_enabled);
  }

  // Not owned: the model must outlive the view.
  CompilerEnvironment& m_;
  QComboBox* family_ = nullptr;
  QListWidget* tools_ = nullptr;
  QListWidget* vars_ = nullptr;
  bool filling_ = false;
};

}  // namespace

bool run_compiler_environment(CompilerEnvironment& model, QWidget* parent) {
  model.OnInitDialog();
  CompilerEnvView view(model, parent);
  return view.run() == ui::kOk;
}

bool run_compiler_environment(CheckerApp& app, QWidget* parent) {
  chkopt::AppCheckHost host(app);
  CompilerEnvironment model(host);
  return run_compiler_environment(model, parent);
}

}  // namespace cverify::compopt
