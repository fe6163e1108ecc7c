/*
 * Runs the modal dialog that edits a compiler folder, environment lines and an ordered list of
 * user variables. The model holds the working state: take copies the edits into it, a button then
 * calls one of its operations, and show_all writes the whole state back to the form. The
 * environment the caller passes in is handed over only in exchange_ok, to the model's OnOK, which
 * can refuse.
 */
#include "analyzer/cinspect/options/qt/tool_env_view.h"

#include "analyzer/cinspect/options/comp_opt_dialog.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include "common/ui/model/file_chooser.h"
#include "common/ui/model/help.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/dialog.h"
#include "common/ui/qt/file_chooser.h"
#include "common/ui/qt/text.h"
#include "common/ui/model/template_registry.h"

namespace cinspect {

namespace {

using K = ui::ControlKind;
using namespace env_ids;

// The template only reserves the rectangle of kList; the constructor makes the list widget and
// places it there.
constexpr ui::ControlSpec kControls[] = {
    {K::kLabel, -1, "Compiler &folder:", 8, 8, 200, 10},
    {K::kEdit, kFolder, nullptr, 8, 20, 250, 13},
    {K::kButton, kBrowse, "&Browse...", 264, 19, 54, 14},
    {K::kLabel, -1, "&Environment:", 8, 40, 200, 10},
    {K::kEdit, kLines, nullptr, 8, 52, 310, 40, ui::kMultiLine},
    {K::kLabel, -1, "&User variables:", 8, 98, 200, 10},
    {K::kCustom, kList, nullptr, 8, 110, 250, 60},
    {K::kButton, kDelete, "&Delete", 264, 110, 54, 14},
    {K::kButton, kUp, "&Up", 264, 128, 54, 14},
    {K::kButton, kDown, "Do&wn", 264, 146, 54, 14},
    {K::kLabel, -1, "&Name:", 8, 178, 34, 10},
    {K::kEdit, kName, nullptr, 44, 176, 78, 13},
    {K::kLabel, -1, "&Value:", 128, 178, 30, 10},
    {K::kEdit, kValue, nullptr, 160, 176, 98, 13},
    {K::kButton, kAdd, "&Add", 264, 175, 54, 14},
    {K::kDefaultButton, ui::kOk, "OK", 152, 200, 52, 14},
    {K::kButton, ui::kCancel, "Cancel", 208, 200, 52, 14},
    {K::kButton, kHelp, "Help", 266, 200, 52, 14},
};
constexpr ui::DialogSpec kTemplate = {kDialog, 0, "Compiler Environment", "Sans Serif", 9, 326, 222, kControls};
const ui::TemplateRegistration kTemplateRegistered{kTemplate};

QString q(const std::string& s) { return ui::qt::text(s); }
std::string b(const QString& s) { return ui::qt::to_bytes(s); }

// Keeps references to the model and the environment, so both must outlive it, but its own copy of
// the version check.
class ToolEnvDialog : public ui::qt::Dialog {
 public:
  ToolEnvDialog(CCompilerEnvDlg& m, CompilerToolEnv& env, std::function<void(const std::string&)> check,
                QWidget* parent)
      : Dialog(kTemplate, parent), m_(m), env_(env), check_(std::move(check)) {
    setWindowTitle(windowTitle() + q(m_.caption_suffix()));
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("c%1").arg(kList));
    place(kList, list_);
    // The model must have the new row before show_buttons asks it which buttons apply.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
      m_.selection = row;
      show_buttons();
    });
    // The text is taken on each change because buttons() judges the model's fields, not the form.
    connect(get<QLineEdit>(kValue), &QLineEdit::textChanged, this, [this] {
      take();
      show_buttons();
    });
    connect(get<QLineEdit>(kName), &QLineEdit::textChanged, this, [this] {
      take();
      show_buttons();
    });
    // The first fill comes after the list is placed and connected; show_all blocks the signals it
    // would otherwise set off.
    show_all();
    control(kName)->setFocus();
  }

 protected:
  ui::Exchange exchange_ok() override {
    take();
    // A refusal carries the model's message and names the folder edit as the control concerned.
    if (std::optional<std::string> refusal = m_.OnOK(env_, check_)) return ui::ExchangeRefusal{*refusal, kFolder};
    return std::nullopt;
  }
  bool press_other(int id) override {
    // The buttons act on the model, so it needs the current text first. Without this, show_all
    // below would also overwrite typed text with old values.
    take();
    switch (id) {
      case kAdd:
        // The model puts its question through this callback and gets true only for Yes, which
        // keeps message boxes out of the model.
        m_.add([](const std::string& question) {
          return ui::message_box(question, ui::Icon::kQuestion, ui::Buttons::kYesNo) == ui::kYes;
        });
        break;
      case kDelete: m_.remove(); break;
      case kUp: m_.move(-1); break;
      case kDown: m_.move(1); break;
      case kBrowse: {
        ui::FileChooserModel c;
        c.mode = ui::FileChooserModel::Mode::kFolder;
        c.title = std::string(ui::text(3033));
        c.directory = m_.folder;
        ui::qt::FileChooser chooser(c, this);
        // Cancel is passed on as an empty path, so browsed is called either way and decides what
        // to do with it.
        m_.browsed(chooser.run() == ui::kOk ? c.path() : std::string());
        break;
      }
      case kHelp: help_on_keyword(3689); break;
      // An unknown id changes nothing, so it leaves before the form is rewritten and the focus
      // moves to the name.
      default: return false;
    }
    show_all();
    control(kName)->setFocus();
    return false;
  }

 private:
  void take() {
    m_.folder = b(get<QLineEdit>(kFolder)->text());
    m_.lines_text = b(get<QPlainTextEdit>(kLines)->toPlainText());
    m_.name = b(get<QLineEdit>(kName)->text());
    m_.value = b(get<QLineEdit>(kValue)->text());
  }
  void show_all() {
    // The blockers guard state that is not shown yet. Setting the name would otherwise call take,
    // which would read the old text of the value edit over m_.value, and clearing the list would
    // reset m_.selection before setCurrentRow uses it.
    const QSignalBlocker a(list_), n(get<QLineEdit>(kName)), v(get<QLineEdit>(kValue));
    get<QLineEdit>(kFolder)->setText(q(m_.folder));
    get<QPlainTextEdit>(kLines)->setPlainText(q(m_.lines_text));
    get<QLineEdit>(kName)->setText(q(m_.name));
    get<QLineEdit>(kValue)->setText(q(m_.value));
    list_->clear();
    for (const std::string& e : m_.variables) list_->addItem(q(e));
    list_->setCurrentRow(m_.selection);
    // With the signals blocked no handler refreshes the buttons, so it is done here.
    show_buttons();
  }
  void show_buttons() {
    const CCompilerEnvDlg::Buttons bt = m_.buttons();
    control(kAdd)->setEnabled(bt.add);
    control(kDelete)->setEnabled(bt.remove);
    control(kUp)->setEnabled(bt.up);
    control(kDown)->setEnabled(bt.down);
  }
  CCompilerEnvDlg& m_;
  CompilerToolEnv& env_;
  std::function<void(const std::string&)> check_;
  QListWidget* list_ = nullptr;
};

}  // namespace

bool run_tool_env_dialog(CCompilerEnvDlg& model, CompilerToolEnv& env,
                         const std::function<void(const std::string& folder)>& check_version, QWidget* parent) {
  ToolEnvDialog d(model, env, check_version, parent);
  return d.run() == ui::kOk;
}

}  // namespace cinspect
