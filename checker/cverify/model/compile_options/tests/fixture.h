// A scratch settings folder with its own registry store, and a project
// file beside it, for the compile options without the program.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "checker/cverify/model/checker_app.h"
#include "checker/cverify/model/compile_options/host.h"
#include "platform/registry_store.h"
#include "tests/scratch.h"

namespace cverify::compopt {

// The members are declared in the order they depend on each other: the profile points to the
// registry, and the host is built on the profile.
class OptionsFixture : public ::testing::Test {
 protected:
  // The host is still null at the first reopen_registry, so the settings folder can only be set
  // after it.
  OptionsFixture() : dir(m513_test::unique_dir("cverify_compopt")) {
    std::filesystem::create_directories(dir / "settings");
    std::filesystem::create_directories(dir / "project");
    reopen_registry();
    host->settings_folder = (dir / "settings").string() + "/";
  }
  ~OptionsFixture() override {
    // Everything built on the folder goes first, users before what they use, and the folder itself
    // last.
    host.reset();
    profile.reset();
    registry.reset();
    std::filesystem::remove_all(dir);
  }
  // The registry as the next run finds it.
  void reopen_registry() {
    // The host is rebuilt below, so its three settings are carried across. On the constructor's
    // call there is no host and they start empty or false.
    const std::string settings = host ? host->settings_folder : std::string();
    const std::string project = host ? host->project : std::string();
    const bool japanese = host && host->japanese_ui;
    host.reset();
    profile.reset();
    // The new store is built before the assignment drops the old one, so the values must be in the
    // file by now.
    if (registry) registry->flush();
    registry = std::make_unique<plat::RegistryStore>(kRegistryRoot, (dir / "c_verifier.reg").string());
    profile = std::make_unique<plat::AppProfile>(registry.get());
    host = std::make_unique<PlainHost>(*profile);
    host->settings_folder = settings;
    host->project = project;
    host->japanese_ui = japanese;
  }
  std::string project_path() const { return (dir / "project" / "p.cpj").string(); }
  // An empty text leaves the file on disk as it is and only points the host at it.
  void open_project(const std::string& text = "[BaseSection]\r\nPrjName=p\r\n") {
    if (!text.empty()) write(project_path(), text);
    host->project = project_path();
  }
  static void write(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
  }
  // A file that can't be opened reads as an empty string.
  static std::string read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

  std::filesystem::path dir;
  std::unique_ptr<plat::RegistryStore> registry;
  std::unique_ptr<plat::AppProfile> profile;
  std::unique_ptr<PlainHost> host;
};

}  // namespace cverify::compopt
