// What every manager test stands on: a scratch folder of its own with the
// user's configuration folder inside it (so the profile and the registry
// store start empty), a recording host, and no variables, settings or
// model left over from another test.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/profile/profile.h"
#include "ide/manager/tests/recording_host.h"
#include "ide/manager/util/macro_model.h"
#include "platform/child_environment.h"
#include "tests/scratch.h"

class ManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    start_ = ::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    root_ = m513_test::unique_dir("m513_manager_");
    dir = root_.string() + "/";
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME")) saved_xdg_ = xdg;
    ::setenv("XDG_CONFIG_HOME", (dir + "config").c_str(), 1);
    ManAppProfileClose();
    plat::clear_child_variables();
  }
  void TearDown() override {
    ManDeleteSettings();
    ManAppProfileClose();
    ManSetMacroModel(nullptr);
    plat::clear_child_variables();
    if (saved_xdg_)
      ::setenv("XDG_CONFIG_HOME", saved_xdg_->c_str(), 1);
    else
      ::unsetenv("XDG_CONFIG_HOME");
    // The model makes a project's folder the process's, as the program
    // does: the next test starts where this one did, not in a folder that
    // is gone.
    if (start_ >= 0) {
      [[maybe_unused]] const int rc = ::fchdir(start_);
      ::close(start_);
      start_ = -1;
    }
    std::error_code ignored;
    std::filesystem::permissions(root_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(root_, ignored);
  }

  // A file of the scratch folder with its folders made.
  std::string write(const std::string& rel, const std::string& bytes = {}) {
    const std::filesystem::path p = root_ / rel;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
    return p.string();
  }
  std::string mkdir(const std::string& rel) {
    std::filesystem::create_directories(root_ / rel);
    return (root_ / rel).string();
  }
  static std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::string dir;  // the scratch folder, ending in '/'
  RecordingHost host;

 private:
  std::filesystem::path root_;
  std::optional<std::string> saved_xdg_;
  int start_ = -1;
};
