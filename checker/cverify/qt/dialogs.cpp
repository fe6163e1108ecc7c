// The About box, the tip of the day and the import notice.
#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QPlainTextEdit>

#include "checker/cverify/model/ids.h"
#include "checker/cverify/model/import_notice.h"
#include "checker/cverify/model/tips.h"
#include "checker/cverify/qt/main_window.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/dialog.h"
#include "common/ui/qt/text.h"
#include "common/ui/model/template_registry.h"

namespace cverify {

namespace {

using K = ui::ControlKind;
constexpr int kTitleArea = 160, kTipText = 376, kShowBox = 356, kNextButton = 267;

// The four numbers are left, top, width and height: OK starts at 176 and is 50 wide, so it ends at
// 226, 8 short of the dialog's 234.
constexpr ui::ControlSpec kAboutControls[] = {
    {K::kLabel, 1001, "C Verifier", 40, 10, 160, 12},
    {K::kLabel, 1002, "MERIDAX 513 cross-development suite", 40, 26, 180, 10},
    {K::kLabel, 1003, "The rule checker of C sources.", 40, 40, 180, 10},
    {K::kDefaultButton, ui::kOk, "OK", 176, 60, 50, 14},
};
constexpr ui::DialogSpec kAboutTemplate = {ids::kAboutDialog, ids::kAppAbout, "", "Sans Serif", 9, 234, 82,
                                           kAboutControls};
// Built during static initialisation, so no function here has to register the template.
const ui::TemplateRegistration kAboutTemplateRegistered{kAboutTemplate};

// The two kCustom entries only reserve room; TipsDialog places its own label and text box there
// under the same ids.
constexpr ui::ControlSpec kTipsControls[] = {
    {K::kCustom, kTitleArea, nullptr, 8, 8, 220, 20},
    {K::kCustom, kTipText, nullptr, 8, 30, 220, 70},
    {K::kCheck, kShowBox, "&Show tips at startup", 8, 108, 140, 12},
    {K::kButton, kNextButton, "&Next Tip", 119, 124, 55, 14},
    {K::kDefaultButton, ui::kOk, "Close", 176, 124, 52, 14},
};
constexpr ui::DialogSpec kTipsTemplate = {ids::kTipsDialog, ids::kTipsDialogTitle, "", "Sans Serif", 9, 236, 146,
                                          kTipsControls};
const ui::TemplateRegistration kTipsTemplateRegistered{kTipsTemplate};

// Steps through the tips with the Next button. It keeps only a reference to the tips file, which
// has to outlive it.
class TipsDialog : public ui::qt::Dialog {
 public:
  TipsDialog(TipsFile& tips, QWidget* parent) : ui::qt::Dialog(kTipsTemplate, parent), tips_(tips) {
    auto* title = new QLabel(ui::qt::text(ui::text(ids::kTipTitle)));
    QFont f = title->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    title->setFont(f);
    place(kTitleArea, title);
    text_ = new QPlainTextEdit;
    text_->setReadOnly(true);
    text_->setObjectName(QStringLiteral("c%1").arg(kTipText));
    place(kTipText, text_);
    if (auto* box = get<QCheckBox>(kShowBox)) box->setChecked(tips_.show_at_start());
    // This comes last because it writes into text_; the dialog thus opens with a tip already in
    // it.
    next_tip();
  }

 protected:
  bool press_other(int id) override {
    if (id != kNextButton) return false;
    next_tip();
    return false;
  }
  ui::Exchange exchange_ok() override {
    // The check box is handed over here and not at each click.
    if (auto* box = get<QCheckBox>(kShowBox)) tips_.accept(box->isChecked());
    return std::nullopt;
  }

 private:
  void next_tip() {
    // The tip is held in a local, so the view taken from it below stays valid during the call.
    // Without a tip, the kTipsMissing text is shown instead.
    const auto tip = tips_.next();
    text_->setPlainText(ui::qt::text(tip ? std::string_view(*tip) : ui::text(ids::kTipsMissing)));
  }
  TipsFile& tips_;
  QPlainTextEdit* text_ = nullptr;
};

// Shows a fixed text and carries one answer, the check box, back to its model; storing it is left
// to show_import_notice().
class ImportNotice : public ui::qt::Dialog {
 public:
  ImportNotice(CImportNoticeDlg& m, QWidget* parent) : ui::qt::Dialog(CImportNoticeDlg::spec(), parent), m_(m) {
    auto* text = new QPlainTextEdit;
    text->setObjectName(QStringLiteral("c%1").arg(kImportNoticeEdit));
    text->setReadOnly(true);
    text->setPlainText(ui::qt::text(ui::text(kImportNoticeText)));
    // The notice reads as paper, apart from the dialog's face.
    QPalette pal = text->palette();
    // Base and text are set as a pair: a white base alone could leave a dark theme's light text
    // unreadable.
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    text->setPalette(pal);
    place(kImportNoticeEdit, text);
  }

 protected:
  ui::Exchange exchange_ok() override {
    m_.m_bDontShow = get<QCheckBox>(kImportNoticeHide)->isChecked();
    return std::nullopt;
  }

 private:
  CImportNoticeDlg& m_;
};

}  // namespace

// The answer reaches the profile only when the notice is closed with OK; ticking the box and then
// cancelling stores nothing here. The model is declared before the dialog, which refers to it.
void show_import_notice(plat::AppProfile& profile, QWidget* parent) {
  if (!CImportNoticeDlg::wanted(profile)) return;
  CImportNoticeDlg m;
  ImportNotice d(m, parent);
  if (d.run() == ui::kOk) m.OnOK(profile);
}

// The template holds all there is to show, so the plain dialog class will do and its result is
// dropped.
void show_about(QWidget* parent) {
  ui::qt::Dialog d(kAboutTemplate, parent);
  d.run();
}

void show_tips(CheckerApp& app, QWidget* parent) {
  // Declared before the dialog, which refers to it until run() returns.
  TipsFile tips(app.profile(), app.tips_file());
  TipsDialog d(tips, parent);
  d.run();
}

}  // namespace cverify
