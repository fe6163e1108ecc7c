// The external I/O settings over a scratch registry store, the dialog
// answered by a runner of the test's.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "common/ui/model/dialog_registry.h"
#include "ide/addins/iodef/model/ext_interface.h"
#include "ide/shared/host_link.h"
#include "platform/registry_store.h"
#include "tests/scratch.h"

namespace iodef {
namespace {

namespace fs = std::filesystem;
using Stored = std::pair<std::string, uint32_t>;

struct Host final : ide::HostServicesLink {
  std::string chosen;
  ide::MenuEntry menu;
  int message_box(const ide::BoxRequest&) override { return ide::kAnswerOk; }
  void set_pane_text(int, const std::string&) override {}
  int choose_file(ide::FileChooserRequest& r) override {
    filter = r.filter;
    extension = r.default_extension;
    r.path = chosen;
    return chosen.empty() ? ide::kAnswerCancel : ide::kAnswerOk;
  }
  ide::MenuEntry* main_menu() override { return &menu; }
  std::string filter, extension;
};

class ExtInterfaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = m513_test::unique_dir("iodef_test_");
    fs::create_directories(dir_);
    setenv("XDG_CONFIG_HOME", dir_.c_str(), 1);
    ide::register_host(&host_);
  }
  void TearDown() override {
    ide::register_host(nullptr);
    ui::unregister_dialog(kDialogName);
    fs::remove_all(dir_);
  }
  static void store(const std::string& path, uint32_t flag) {
    plat::RegistryStore s(kIdeRoot);
    s.set_string(kExtKey, "PathName", path);
    s.set_dword(kExtKey, "Flag", flag);
    s.flush();
  }
  static std::pair<std::string, uint32_t> stored() {
    plat::RegistryStore s(kIdeRoot);
    return {s.get_string(kExtKey, "PathName").value_or("<none>"), s.get_dword(kExtKey, "Flag").value_or(99)};
  }
  fs::path dir_;
  Host host_;
};

TEST_F(ExtInterfaceTest, FirstUseThenEnableBrowseAndOk) {
  CExtInterfaceDlg d;
  d.read(kIdeRoot);
  d.OnInitDialog();
  EXPECT_EQ(d.state, kStateDisabled);
  EXPECT_FALSE(d.path_controls_enabled);
  EXPECT_EQ(d.registered_path, "");
  d.OnEnable();
  EXPECT_TRUE(d.path_controls_enabled);
  host_.chosen = "/home/u/timer.so";
  EXPECT_TRUE(d.OnBrowse());
  EXPECT_EQ(host_.filter, kBrowseFilter);
  EXPECT_EQ(host_.extension, "so");
  EXPECT_TRUE(d.write(kIdeRoot));
  EXPECT_EQ(stored(), Stored("/home/u/timer.so", 0));
  // Browse cancelled keeps the path.
  host_.chosen.clear();
  EXPECT_FALSE(d.OnBrowse());
  EXPECT_EQ(d.new_path, "/home/u/timer.so");
}

TEST_F(ExtInterfaceTest, StoredStatesAsTheDialogShowsThem) {
  const struct {
    uint32_t flag;
    int state;
    bool enabled;
    const char* new_path;
  } cases[] = {{0, kStateEnabled, true, "/p/a.so"}, {1, kStateDisabled, false, ""}, {2, kStateDisabled, false, ""}};
  for (const auto& c : cases) {
    store("/p/a.so", c.flag);
    CExtInterfaceDlg d;
    d.read(kIdeRoot);
    d.OnInitDialog();
    EXPECT_EQ(d.state, c.state) << c.flag;
    EXPECT_EQ(d.path_controls_enabled, c.enabled) << c.flag;
    EXPECT_EQ(d.registered_path, "/p/a.so");
    EXPECT_EQ(d.new_path, c.new_path) << c.flag;
  }
}

TEST_F(ExtInterfaceTest, EnableReplacesATypedPathAndDisableKeepsIt) {
  store("/p/a.so", 0);
  CExtInterfaceDlg d;
  d.read(kIdeRoot);
  d.OnInitDialog();
  d.new_path = "/typed/b.so";
  d.OnDisable();
  d.OnEnable();
  EXPECT_EQ(d.new_path, "/p/a.so");
  d.new_path = "/typed/c.so";
  d.OnDisable();
  EXPECT_TRUE(d.write(kIdeRoot));
  EXPECT_EQ(stored(), Stored("/typed/c.so", 1));
}

// Opened switched off, the dialog's new-path box is empty and disabled: OK
// must not lose the registered DLL.
TEST_F(ExtInterfaceTest, OkOnADisabledDialogKeepsTheRegisteredPath) {
  store("/p/a.so", 1);
  CExtInterfaceDlg d;
  d.read(kIdeRoot);
  d.OnInitDialog();
  EXPECT_TRUE(d.write(kIdeRoot));
  EXPECT_EQ(stored(), Stored("/p/a.so", 1));
}

TEST_F(ExtInterfaceTest, TheCommandOpensTheDialogAndOkWrites) {
  ide::MenuEntry file, edit, view, project;
  project.caption = "&Project";
  host_.menu.items = {file, edit, view, project};
  IoDefModule m;
  m.init_dll(nullptr, "513", 9);
  m.ready_for_init_instance();
  m.set_customize_menu();
  ASSERT_EQ(host_.menu.items[3].items.size(), 2u);
  EXPECT_EQ(host_.menu.items[3].items[1].caption, "e&Xternal I/F DLL...");
  EXPECT_EQ(host_.menu.items[3].items[1].items[0].id, kSetupCommand);
  ide::CommandUpdate u;
  u.enabled = false;
  EXPECT_EQ(m.on_cmd_msg(kSetupCommand, ide::kCommandUpdate, &u), 1);
  EXPECT_TRUE(u.enabled);
  EXPECT_EQ(m.on_cmd_msg(kSetupCommand + 1, ide::kCommandRun, nullptr), 0);
  // Without a dialog nothing is written.
  EXPECT_EQ(m.on_cmd_msg(kSetupCommand, ide::kCommandRun, nullptr), 1);
  EXPECT_EQ(stored().first, "<none>");
  int answer = ide::kAnswerCancel;
  ui::register_dialog<CExtInterfaceDlg, CExtInterfaceDlg>(kDialogName, [&](CExtInterfaceDlg* d, CExtInterfaceDlg&) {
    d->OnEnable();
    d->new_path = "/p/new.so";
    return answer;
  });
  m.setup();
  EXPECT_EQ(stored().first, "<none>");
  answer = ide::kAnswerOk;
  m.setup();
  EXPECT_EQ(stored(), Stored("/p/new.so", 0));
  // The common module's root is used when it gives one.
  m.set_root_service(reinterpret_cast<void*>(+[](char* b, int n, int) {
    return std::snprintf(b, static_cast<size_t>(n), "%s", "Software\\Elsewhere"), 1;
  }));
  EXPECT_EQ(m.root(), "Software\\Elsewhere");
}

TEST_F(ExtInterfaceTest, MessageStrings) {
  IoDefModule en, ja;
  en.init_dll(nullptr, "513", 9);
  ja.init_dll(nullptr, "513", 17);
  char text[64] = "x";
  en.message_string(kSetupCommand, text, sizeof text);
  EXPECT_STREQ(text, "Set up the external I/F DLL");
  ja.message_string(kSetupCommand, text, sizeof text);
  EXPECT_STREQ(text, "\x8A\x4F\x95\x94I/F DLL\x82\xCC\x90\xDD\x92\xE8");
  en.message_string(4711, text, sizeof text);
  EXPECT_STREQ(text, "");
}

}  // namespace
}  // namespace iodef
