// The ZIPC link's dialogs offscreen, by their controls, answered through
// the UI layer's runner.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <filesystem>

#include "common/ui/model/answers.h"
#include "ide/addins/shared/profile.h"
#include "ide/addins/zipc/qt/dialogs.h"
#include "ide/shared/host_link.h"
#include "platform/registry_store.h"
#include "tests/scratch.h"

namespace zipc {
namespace {

namespace fs = std::filesystem;

// Runs the link's dialogs against a module whose window search, sending and library loading are
// replaced by lambdas. Each test queues its answers first, then calls the module's command, which
// blocks in the dialog while the queued answer inspects and presses the controls. This Host stands
// for the IDE: it accepts message boxes, and for a file choice it notes the filter and takes the
// path from the queued file answer, an empty path meaning cancel. Results are read from the
// module's state, the recorded messages and a profile file in a scratch directory.
struct Host final : ide::HostServicesLink {
  std::string filter;
  int message_box(const ide::BoxRequest&) override { return ide::kAnswerOk; }
  void set_pane_text(int, const std::string&) override {}
  int choose_file(ide::FileChooserRequest& r) override {
    filter = r.filter;
    ui::FileRequest f;
    f.filter = r.filter;
    r.path = ui::runner().file_dialog(f).value_or("");
    return r.path.empty() ? ide::kAnswerCancel : ide::kAnswerOk;
  }
};

class DialogsView : public ::testing::Test {
 protected:
  DialogsView() {
    dir_ = m513_test::unique_dir("zipc_view_");
    fs::create_directories(dir_);
    // Profile, host and dialogs are set up before the module is created and initialised, so that
    // it finds them in place.
    addins::use_profile(addins::ini_profile((dir_ / "ide.ini").string()));
    ide::register_host(&host_);
    qt::install();
    m_ = std::make_unique<CDllManage>();
    auto& s = m_->services();
    s.find = [](const std::string& c) {
      // Three windows of the emulator's class are found, so connecting has to ask which one.
      return c == kEmulatorClass ? std::vector<Window>{0x31, 0x32, 0x33} : std::vector<Window>{};
    };
    s.title = [](Window w) { return w == 0x31 ? std::string("main.zpj - ZIPC") : "emulator " + std::to_string(w); };
    s.alive = [](Window) { return true; };
    s.send = [this](Window to, uint32_t n, const std::string& t) -> std::optional<int64_t> {
      // Each message is kept as receiver, number and text, all in decimal, and reported as
      // delivered.
      sent_.push_back(std::to_string(to) + " " + std::to_string(n) + " " + t);
      return 1;
    };
    s.open_library = [](const std::string&, std::string&) -> void* { return nullptr; };
    // Names a file that is not in the new directory, so settings of the machine running the test
    // play no part.
    plat::RegistryStore none(kToolKey, (dir_ / "none.reg").string());
    m_->init_dll(nullptr, "513", 9, &none);
    m_->ready_for_init_instance();
  }
  ~DialogsView() override {
    // The module goes first, while the host and profile it was set up with are still registered;
    // the directory is removed last.
    m_.reset();
    ide::register_host(nullptr);
    addins::use_profile(nullptr);
    fs::remove_all(dir_);
  }
  fs::path dir_;
  Host host_;
  std::unique_ptr<CDllManage> m_;
  std::vector<std::string> sent_;
  ui::TestAnswers answers_;
};

// Picks the third row, window 0x33, which shows up as 51 in the recorded message. One message
// alone proves that the other two windows were not addressed.
TEST_F(DialogsView, ConnectListsTheTitlesFirstSelectedAndOkConnects) {
  answers_.modal(kConnectTemplate, [&](const ui::ModalUnderTest& t) -> int {
    auto* list = static_cast<QWidget*>(t.widget)->findChild<QTreeWidget*>("c1503");
    EXPECT_NE(list, nullptr);
    if (!list) return ui::kCancel;
    EXPECT_EQ(list->topLevelItemCount(), 3);
    EXPECT_EQ(list->topLevelItem(0)->text(0), "main.zpj - ZIPC");
    EXPECT_EQ(list->indexOfTopLevelItem(list->currentItem()), 0);
    list->setCurrentItem(list->topLevelItem(2));
    return t.press(ui::kOk) ? ui::kOk : 0;
  });
  m_->ConnectEmulator();
  EXPECT_EQ(m_->state().connected, 0x33u);
  EXPECT_EQ(sent_, std::vector<std::string>{"51 1 txIpc Connect"});
  // No answer left over means that the dialog really was opened.
  EXPECT_EQ(answers_.pending(), 0u);
}

TEST_F(DialogsView, AboutInBothStates) {
  // Opens the dialog once per call and returns the state label's text, so the same steps serve
  // both states.
  auto state_text = [&] {
    QString seen;
    answers_.modal(kAboutTemplate, [&](const ui::ModalUnderTest& t) -> int {
      auto* about = static_cast<QWidget*>(t.widget)->findChild<QLabel*>("c1504");
      auto* state = static_cast<QWidget*>(t.widget)->findChild<QLabel*>("c1506");
      EXPECT_TRUE(about && about->text().startsWith("COMMUNICATION MODULE FOR ZIPC"));
      if (state) seen = state->text();
      return t.press(ui::kOk) ? ui::kOk : 0;
    });
    m_->About();
    return seen;
  };
  EXPECT_EQ(state_text(), "No Connected\n");
  m_->state().connected = 0x31;
  // Set with CR LF and expected below with LF alone, which covers the conversion in AboutDialog.
  m_->state().emulator_info = "ZIPC Emulator\r\nCopyright (C) Torvane";
  EXPECT_EQ(state_text(), "Connected\n\nZIPC Emulator\nCopyright (C) Torvane");
  EXPECT_TRUE(sent_.empty());
}

// The first pass browses, checks the length limit and saves with OK; the second changes the path
// and cancels, after which the saved path must be the old one.
TEST_F(DialogsView, OptionSheetBrowseLimitAndCancel) {
  answers_.modal(kPageTemplate, [&](const ui::ModalUnderTest& t) -> int {
    auto* sheet = static_cast<ui::qt::PropertySheetView*>(t.widget);
    for (QPushButton* b : sheet->findChildren<QPushButton*>()) {
      const QString text = b->text();
      if (text.contains("Apply") || text.contains("Help")) {
        EXPECT_TRUE(b->isHidden()) << text.toStdString();
      }
    }
    ui::qt::PageView* page = sheet->page_view(0);
    auto* path = page->get<QLineEdit>(kPathEdit);
    auto* params = page->get<QLineEdit>(kParamsEdit);
    params->setText("-w 2");
    // Browse must not close the sheet. The file answer it uses is queued below this block but
    // before Option() runs the block, so it is ready in time.
    EXPECT_FALSE(sheet->press(kBrowseButton));
    EXPECT_EQ(path->text(), "/opt/zipc/ZipcEmu");
    // The typed parameters are still there after the browse because on_button pulls the boxes
    // before it pushes the page back.
    EXPECT_EQ(params->text(), "-w 2");
    path->setText(QString(300, 'p'));
    // Of 300 characters set, the box keeps 259; a valid path is then put back for the save.
    EXPECT_EQ(path->text().size(), 259);
    path->setText("/opt/zipc/ZipcEmu");
    return t.press(ui::kOk) ? ui::kOk : 0;
  });
  answers_.file(std::string("/opt/zipc/ZipcEmu"));
  EXPECT_EQ(m_->Option(), ide::kAnswerOk);
  EXPECT_EQ(host_.filter, kBrowseFilter);
  EXPECT_EQ(addins::profile().get_string(kSection, kKeyAppName, ""), "/opt/zipc/ZipcEmu");
  EXPECT_EQ(addins::profile().get_string(kSection, kKeyOptions, ""), "-w 2");
  answers_.modal(kPageTemplate, [&](const ui::ModalUnderTest& t) -> int {
    auto* sheet = static_cast<ui::qt::PropertySheetView*>(t.widget);
    sheet->page_view(0)->get<QLineEdit>(kPathEdit)->setText("/else");
    return t.press(ui::kCancel) ? ui::kCancel : 0;
  });
  EXPECT_EQ(m_->Option(), ide::kAnswerCancel);
  EXPECT_EQ(addins::profile().get_string(kSection, kKeyAppName, ""), "/opt/zipc/ZipcEmu");
  EXPECT_EQ(answers_.pending(), 0u);
}

}  // namespace
}  // namespace zipc
