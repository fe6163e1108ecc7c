// The EasyCODE option sheet offscreen, by its controls, answered through
// the UI layer's runner.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QLineEdit>
#include <QPushButton>
#include <filesystem>

#include "common/ui/model/answers.h"
#include "ide/addins/easycode/qt/option_sheet.h"
#include "ide/addins/shared/profile.h"
#include "ide/shared/host_link.h"
#include "tests/scratch.h"

namespace easycode {
namespace {

namespace fs = std::filesystem;

// The host's chooser is the runner's file dialog, as the IDE's is.
struct Host final : ide::HostServicesLink {
  // Keeps the filter of the last request, so the test can see what the page asked for.
  std::string filter;
  int message_box(const ide::BoxRequest&) override { return ide::kAnswerOk; }
  void set_pane_text(int, const std::string&) override {}
  int choose_file(ide::FileChooserRequest& r) override {
    filter = r.filter;
    ui::FileRequest f;
    f.filter = r.filter;
    // A cancelled chooser and an empty name both become an empty path, which is answered as
    // Cancel.
    r.path = ui::runner().file_dialog(f).value_or("");
    return r.path.empty() ? ide::kAnswerCancel : ide::kAnswerOk;
  }
};

TEST(OptionSheetView, NoApplyNoHelpBrowseAndOk) {
  const fs::path dir = m513_test::unique_dir("easycode_view_");
  fs::create_directories(dir);
  addins::use_profile(addins::ini_profile((dir / "ide.ini").string()));
  addins::profile().write_string(kSection, kKeyOptions, "-x");
  Host host;
  ide::register_host(&host);
  // Registers the view with the runner; without it options() would answer Cancel and the queued
  // answers would stay unused.
  qt::install();
  CDllManage m;
  ui::TestAnswers answers;
  // The sheet is modal, so its handling is queued here and runs inside options() further down.
  answers.modal(kPageTemplate, [&](const ui::ModalUnderTest& t) {
    auto* sheet = static_cast<ui::qt::PropertySheetView*>(t.widget);
    for (QPushButton* b : sheet->findChildren<QPushButton*>()) {
      const QString text = b->text();
      if (text.contains("Apply") || text.contains("Help")) {
        EXPECT_TRUE(b->isHidden()) << text.toStdString();
      }
    }
    ui::qt::PageView* page = sheet->page_view(0);
    auto* path = page->get<QLineEdit>(kPathEdit);
    auto* options = page->get<QLineEdit>(kOptionsEdit);
    EXPECT_EQ(options->text(), "-x");
    EXPECT_EQ(path->maxLength(), 259);
    EXPECT_EQ(options->maxLength(), 259);
    // The chosen path comes from the file answer, which is queued below but still before options()
    // runs. The edit field must show it at once, as OK reads the fields back.
    EXPECT_FALSE(sheet->press(kBrowseButton));
    EXPECT_EQ(path->text(), "/opt/ec/ec");
    options->setText(QString(300, 'o'));
    // The field cuts the 300 letters to its maximum length as they are set, so the stored options
    // have 259 too.
    EXPECT_EQ(options->text().size(), 259);
    return t.press(ui::kOk) ? ui::kOk : 0;
  });
  answers.file(std::string("/opt/ec/ec"));
  EXPECT_EQ(m.options(), ide::kAnswerOk);
  EXPECT_EQ(host.filter, kBrowseFilter);
  EXPECT_EQ(addins::profile().get_string(kSection, kKeyEditor, ""), "/opt/ec/ec");
  EXPECT_EQ(addins::profile().get_string(kSection, kKeyOptions, ""), std::string(259, 'o'));
  // Cancel writes nothing.
  answers.modal(kPageTemplate, [&](const ui::ModalUnderTest& t) {
    auto* sheet = static_cast<ui::qt::PropertySheetView*>(t.widget);
    sheet->page_view(0)->get<QLineEdit>(kPathEdit)->setText("/else");
    return t.press(ui::kCancel) ? ui::kCancel : 0;
  });
  EXPECT_EQ(m.options(), ide::kAnswerCancel);
  // The "/else" typed into the field must not reach the profile.
  EXPECT_EQ(addins::profile().get_string(kSection, kKeyEditor, ""), "/opt/ec/ec");
  // Nothing pending means that both sheets and the file chooser were really shown.
  EXPECT_EQ(answers.pending(), 0u);
  ide::register_host(nullptr);
  addins::use_profile(nullptr);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace easycode
