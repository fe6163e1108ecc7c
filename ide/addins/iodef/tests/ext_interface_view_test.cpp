// The external I/O dialog offscreen, by its controls, answered through
// the UI layer's runner.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>

#include "common/ui/model/answers.h"
#include "ide/addins/iodef/qt/ext_interface_view.h"
#include "ide/shared/host_link.h"
#include "platform/registry_store.h"
#include "tests/scratch.h"

namespace iodef {
namespace {

namespace fs = std::filesystem;

// The host's chooser is the runner's file dialog, as the IDE's is.
struct Host final : ide::HostServicesLink {
  int message_box(const ide::BoxRequest&) override { return ide::kAnswerOk; }
  void set_pane_text(int, const std::string&) override {}
  int choose_file(ide::FileChooserRequest& r) override {
    ui::FileRequest f;
    f.filter = r.filter;
    f.default_ext = r.default_extension;
    std::optional<std::string> path = ui::runner().file_dialog(f);
    r.path = path.value_or("");
    return r.path.empty() ? ide::kAnswerCancel : ide::kAnswerOk;
  }
};

TEST(ExtInterfaceView, RadioButtonsBrowseAndOk) {
  const fs::path dir = m513_test::unique_dir("iodef_view_");
  fs::create_directories(dir);
  setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
  Host host;
  ide::register_host(&host);
  qt::install();
  IoDefModule m;
  m.init_dll(nullptr, "513", 9);
  ui::TestAnswers answers;
  answers.modal(kDialogTemplate, [&](const ui::ModalUnderTest& t) {
    auto* d = static_cast<qt::ExtInterfaceView*>(t.widget);
    auto* path = d->get<QLineEdit>(kNewPath);
    auto* browse = d->get<QPushButton>(kBrowse);
    // First use: Disable, the path and Browse greyed.
    EXPECT_TRUE(d->get<QRadioButton>(kDisable)->isChecked());
    EXPECT_FALSE(path->isEnabled());
    EXPECT_FALSE(browse->isEnabled());
    EXPECT_FALSE(d->get<QLineEdit>(kRegisteredPath)->isEnabled());
    d->get<QRadioButton>(kEnable)->click();
    EXPECT_TRUE(path->isEnabled());
    EXPECT_TRUE(browse->isEnabled());
    browse->click();
    EXPECT_EQ(path->text(), "/p/periph.so");
    return t.press(ui::kOk) ? ui::kOk : 0;
  });
  answers.file(std::string("/p/periph.so"));
  EXPECT_EQ(m.setup(), ide::kAnswerOk);
  plat::RegistryStore s(kIdeRoot);
  EXPECT_EQ(s.get_string(kExtKey, "PathName").value_or(""), "/p/periph.so");
  EXPECT_EQ(s.get_dword(kExtKey, "Flag").value_or(9), 0u);
  // Opened again: Enable, the registered path shown in both boxes;
  // Disable and OK keeps the path and switches it off.
  answers.modal(kDialogTemplate, [&](const ui::ModalUnderTest& t) {
    auto* d = static_cast<qt::ExtInterfaceView*>(t.widget);
    EXPECT_TRUE(d->get<QRadioButton>(kEnable)->isChecked());
    EXPECT_EQ(d->get<QLineEdit>(kRegisteredPath)->text(), "/p/periph.so");
    EXPECT_EQ(d->get<QLineEdit>(kNewPath)->text(), "/p/periph.so");
    d->get<QRadioButton>(kDisable)->click();
    EXPECT_FALSE(d->get<QLineEdit>(kNewPath)->isEnabled());
    return t.press(ui::kOk) ? ui::kOk : 0;
  });
  m.setup();
  plat::RegistryStore again(kIdeRoot);
  EXPECT_EQ(again.get_string(kExtKey, "PathName").value_or(""), "/p/periph.so");
  EXPECT_EQ(again.get_dword(kExtKey, "Flag").value_or(9), 1u);
  EXPECT_EQ(answers.pending(), 0u);
  ide::register_host(nullptr);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace iodef
