// The debugger module loaded as the IDE loads it: by dlopen, beside the
// stand-in common and manager modules, driven through its entries alone.
#pragma once

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "debugger/core/tests/stand_in_ide.h"
#include "ide/shared/host_link.h"
#include "tests/scratch.h"

namespace module_fixture {

namespace fs = std::filesystem;

// The host as the IDE's main program plays it: its main window hears the
// notices, its boxes answer OK, its command window keeps the lines.
class Host : public ide::HostServicesLink {
 public:
  int message_box(const ide::BoxRequest& request) override {
    boxes.push_back(request.text);
    return ide::kAnswerOk;
  }
  void set_pane_text(int pane, const std::string& text) override { panes[pane] = text; }
  void command_line(const std::string& line) override { lines.push_back(line); }
  ide::MenuEntry* main_menu() override { return &menu; }
  std::vector<std::string> boxes, lines;
  ide::MenuEntry menu;
  std::map<int, std::string> panes;
};

inline std::string here() { return fs::read_symlink("/proc/self/exe").parent_path().string() + "/"; }

class Module : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = m513_test::unique_dir("uxd513_");
    fs::create_directories(dir_);
    // The host's profile: a store of this test's own.
    setenv("XDG_CONFIG_HOME", dir_.c_str(), 1);
    common_ = dlopen((here() + "stand_in_common.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    manager_ = dlopen((here() + "stand_in_manager.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(common_, nullptr) << dlerror();
    ASSERT_NE(manager_, nullptr) << dlerror();
    ide_ = reinterpret_cast<StandInIde* (*)()>(dlsym(common_, "StandInIdeState"))();
    reinterpret_cast<void (*)(StandInIde*)>(dlsym(manager_, "StandInManagerShare"))(ide_);
    *ide_ = StandInIde{};
    ide_->manager = manager_;
    // The module stays mapped after the test's dlclose, as it does in the IDE
    // until the process ends: what it registered with the user-interface
    // layer stays reachable instead of being reported as leaked.
    module_ = dlopen(M513_DEBUGGER_MODULE, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    ASSERT_NE(module_, nullptr) << dlerror();
    window_ = std::make_unique<ide::MainWindowSink>([this](const ide::HostNotice& n) {
      notices_.push_back(n);
      // The main window's answer to a run's end, as the IDE gives it.
      if (report_stops_ && n.message == ide::kNoticeStopped)
        stop_results_.push_back(entry<int (*)(int)>("UxDebProgramStopped")(static_cast<int>(n.lparam)));
      return intptr_t{1};
    });
    ide::register_main_window(window_.get());
    ide::register_host(&host_);
  }
  void TearDown() override {
    // The module ends as the host ends it, also after a test that stopped
    // half-way: its core and the execution thread the core keeps between
    // sessions must not live on into the next test or the process's exit.
    if (module_)
      if (void* exit_dll = dlsym(module_, "ExitDLL")) reinterpret_cast<void (*)()>(exit_dll)();
    ide::register_main_window(nullptr);
    ide::register_host(nullptr);
    if (module_) dlclose(module_);
    if (manager_) dlclose(manager_);
    if (common_) dlclose(common_);
    unsetenv("XDG_CONFIG_HOME");
    fs::remove_all(dir_);
  }

  template <typename F>
  F entry(const char* name) {
    void* f = dlsym(module_, name);
    EXPECT_NE(f, nullptr) << name;
    return reinterpret_cast<F>(f);
  }

  // The host's start-up calls in its order.
  void start_module(uint16_t language) {
    entry<void (*)(void*, const char*, uint16_t)>("InitDLL")(common_, "513", language);
    EXPECT_EQ(entry<int (*)()>("InitInstance")(), 1);
    entry<void (*)()>("ReadyForInitInstance")();
  }

  std::string write(const std::string& name, const std::string& text) {
    const std::string path = (dir_ / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  std::vector<int> notice_codes() {
    window_->pump();
    std::vector<int> codes;
    for (const ide::HostNotice& n : notices_)
      if (n.message == ide::kNoticeStatus) codes.push_back(static_cast<int>(n.wparam & 0xFF));
    return codes;
  }

  fs::path dir_;
  void* common_ = nullptr;
  void* manager_ = nullptr;
  void* module_ = nullptr;
  StandInIde* ide_ = nullptr;
  Host host_;
  std::unique_ptr<ide::MainWindowSink> window_;
  std::vector<ide::HostNotice> notices_;
  bool report_stops_ = false;
  std::vector<int> stop_results_;
};

}  // namespace module_fixture
