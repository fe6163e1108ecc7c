#include "debugger/core/tests/host_fixture.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "debugger/core/bindings/ide_binders.h"
#include "debugger/core/object/core.h"
#include "debugger/engine/errors.h"
#include "platform/paths.h"
#include "tests/scratch.h"

namespace fixture {
namespace fs = std::filesystem;

std::string HostFixture::root_;
std::string HostFixture::build_;

namespace {
void* g_common = nullptr;
void* g_manager = nullptr;
}  // namespace

// Scripted answers are used up from the front, one a box, whatever the box's style: with one
// answer queued, a second yes/no box gets No.
int RecordingHost::message_box(const ide::BoxRequest& request) {
  boxes.push_back(request);
  if (!answers.empty()) {
    const int a = answers.front();
    answers.pop_front();
    return a;
  }
  return request.style == ide::kBoxYesNo ? ide::kAnswerNo : ide::kAnswerOk;
}

void HostFixture::SetUpTestSuite() {
  const std::string tests = plat::program_dir();
  // The directory ends in a slash, which the first parent_path drops; the second drops the folder:
  // "/b/tests/" becomes "/b/tests", then "/b".
  build_ = fs::path(tests).parent_path().parent_path().string() + "/";
  root_ = m513_test::unique_dir("debcore_root_").string() + "/";
  fs::create_directories(root_ + "bin");
  // The last two entries link test libraries under module names, so a session that asks for
  // Wd513e1 gets the scripted emulator.
  const std::pair<std::string, std::string> modules[] = {
      {build_ + "bin/Wv513f3.so", "Wv513f3.so"},
      {build_ + "bin/Wd513s1.so", "Wd513s1.so"},
      {build_ + "bin/Wd513e2.so", "Wd513e2.so"},
      {build_ + "bin/Wd513e3.so", "Wd513e3.so"},
      {build_ + "bin/Wd513e4.so", "Wd513e4.so"},
      {build_ + "bin/UxUSB.so", "UxUSB.so"},
      {tests + "scripted_emulator.so", "Wd513e1.so"},
      {tests + "stand_in_wvboot.so", "WvBoot.so"},
  };
  for (const auto& [from, to] : modules) fs::create_symlink(from, root_ + "bin/" + to);
  // The data files (the CPU information) are the build tree's, each
  // linked into a lib folder of the root's own: what a test writes there
  // (a chip's boot ROM images in lib/BootROM) stays in the root. The
  // build's lib/BootROM holds the work files of its own boot ROM images.
  fs::create_directories(root_ + "lib/BootROM");
  for (const fs::directory_entry& e : fs::directory_iterator(build_ + "lib"))
    if (e.path().filename() != "BootROM") fs::create_symlink(e.path(), root_ + "lib/" + e.path().filename().string());
  setenv("LUMTRA", root_.c_str(), 1);
  // With RTLD_LOCAL neither library's symbols serve later loads, so their functions are looked up
  // through these handles.
  g_common = dlopen((tests + "stand_in_common.so").c_str(), RTLD_NOW | RTLD_LOCAL);
  g_manager = dlopen((tests + "stand_in_manager.so").c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(g_common, nullptr) << dlerror();
  ASSERT_NE(g_manager, nullptr) << dlerror();
  auto state = reinterpret_cast<StandInIde* (*)()>(dlsym(g_common, "StandInIdeState"));
  auto share = reinterpret_cast<void (*)(StandInIde*)>(dlsym(g_manager, "StandInManagerShare"));
  // The manager module is handed the common module's state, so what one changes the other sees.
  share(state());
  state()->manager = g_manager;
  DebSetCommonInstance(g_common);
  DebCreateManFuncWrap();
  DebCreateCmnFuncWrap();
}

void HostFixture::TearDownTestSuite() {
  // The wrappers and the common instance are given up while both libraries are still loaded, since
  // dlclose may unmap their code.
  DebDeleteManFuncWrap();
  DebDeleteCmnFuncWrap();
  DebSetCommonInstance(nullptr);
  // A suite whose set-up failed has nothing to close.
  if (g_manager) dlclose(g_manager);
  if (g_common) dlclose(g_common);
  // The handles are statics that outlive the suite; cleared, they cannot be closed a second time
  // by a later suite that fails before its own dlopen.
  g_manager = g_common = nullptr;
  unsetenv("LUMTRA");
  // remove_all deletes the links themselves and does not follow them, so the build tree's modules
  // stay.
  fs::remove_all(root_);
}

void HostFixture::SetUp() {
  ide_ = reinterpret_cast<StandInIde* (*)()>(dlsym(g_common, "StandInIdeState"))();
  // Resetting the state would also wipe the manager handle that suite set-up stored once, so it is
  // carried across.
  void* manager = ide_->manager;
  *ide_ = StandInIde{};
  ide_->manager = manager;
  dir_ = root_ + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
  fs::create_directories(dir_);
  window_ = new ide::MainWindowSink([this](const ide::HostNotice& n) {
    notices_.push_back(n);
    return intptr_t{1};
  });
  // Window and host are registered before the core exists, so whatever its creation reports is
  // recorded too.
  ide::register_main_window(window_);
  ide::register_host(&host_);
  err_clear();
  CDebCore* core = DebCreateCore();
  core->SetStatusbar({0, 1, 2, 3, -1, 5});
}

void HostFixture::TearDown() {
  // A test may have ended its session itself or never started one, hence the check of the target
  // handle.
  if (CDebCore* core = DebGetCore(); core && core->GetTargetDllHandle()) core->EndSession();
  DebDeleteCore();
  ide::register_main_window(nullptr);
  ide::register_host(nullptr);
  delete window_;
  err_clear();
}

// Pumping first moves waiting notices into notices_. The code is the low byte of wparam: 0x0134
// gives 0x34. The list covers the test from its start, not since the last call.
std::vector<int> HostFixture::notice_codes() {
  window_->pump();
  std::vector<int> codes;
  for (const ide::HostNotice& n : notices_)
    if (n.message == ide::kNoticeStatus) codes.push_back(static_cast<int>(n.wparam & 0xFF));
  return codes;
}

std::string HostFixture::write_setup(const std::string& name, const std::string& text) {
  const std::string path = dir_ + name;
  // The temporary stream is closed at the end of the statement, so the file is complete before its
  // path is returned. An existing file of that name is replaced.
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// A file that cannot be opened reads as "", the same as an empty one.
std::string HostFixture::read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string HostFixture::box_texts() const {
  std::string all;
  for (const ide::BoxRequest& b : host_.boxes) {
    all += '[';
    all += std::to_string(b.help_id);
    all += "] ";
    all += b.text;
    all += '\n';
  }
  return all;
}

}  // namespace fixture
