// A scratch settings folder with its own registry store, a project file
// beside it and a tool root with a message list, for the check options
// without the program.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "checker/cverify/model/check_options/check_store.h"
#include "checker/cverify/model/check_options/option_pages.h"
#include "checker/cverify/model/checker_app.h"
#include "common/ui/model/answers.h"
#include "platform/registry_store.h"
#include "tests/scratch.h"

namespace cverify::chkopt {

// Builds a scratch folder tree and, on top of it, a registry store, a profile and a host, so the
// option code works on real files that belong to one test. Each of the three objects is built on
// the one before, which sets the order in which they are made and dropped. The store helpers open
// a session on host->options(), so they reach the project's file once open_project() has named
// one, and the profile until then. Files are read and written as binary, so line ends compare
// exactly, and a file that cannot be opened reads as empty text.
inline std::string slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole file. Its folder must exist already, since an ofstream creates none.
inline void spill(const std::filesystem::path& p, std::string_view bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The first item of the check-item page with that key, -1 for none.
inline int item_of(const COptionPage5& page, const std::string& key) {
  for (size_t i = 0; i < page.items().size(); ++i)
    if (page.items()[i].key == key) return static_cast<int>(i);
  return -1;
}

class CheckFixture : public ::testing::Test {
 protected:
  CheckFixture() : dir(m513_test::unique_dir("cverify_chkopt")) {
    std::filesystem::create_directories(dir / "settings");
    std::filesystem::create_directories(dir / "project");
    std::filesystem::create_directories(dir / "root" / "lib");
    registry = std::make_unique<plat::RegistryStore>(kRegistryRoot, (dir / "c_verifier.reg").string());
    profile = std::make_unique<plat::AppProfile>(registry.get());
    host = std::make_unique<PlainCheckHost>(*profile);
    // This path ends in a slash while root does not; code that joins paths by hand relies on the
    // difference.
    host->plain.settings_folder = (dir / "settings").string() + "/";
    host->root = (dir / "root").string();
    // Four of the five lines fall in a group and become items; W8400 does not.
    spill(dir / "root" / "lib" / "cvfmsge.txt",
          "W8002 first quality message\r\nW8202 assignment in a condition\r\nW8203 another\r\n"
          "W8400 numbered outside every group\r\nW9904 ability message\r\n");
  }
  // The objects go from the host down to the registry, each before the one it uses, and the folder
  // goes last, when they are done with its files.
  ~CheckFixture() override {
    host.reset();
    profile.reset();
    registry.reset();
    std::filesystem::remove_all(dir);
  }
  // Another machine's settings: nothing stored.
  void fresh_registry() {
    // Copied first, because both strings live in the host that is dropped next. An open project is
    // not carried over.
    const std::string settings = host->plain.settings_folder, root = host->root;
    host.reset();
    profile.reset();
    registry = std::make_unique<plat::RegistryStore>(kRegistryRoot, (dir / "other.reg").string());
    profile = std::make_unique<plat::AppProfile>(registry.get());
    host = std::make_unique<PlainCheckHost>(*profile);
    host->plain.settings_folder = settings;
    host->root = root;
  }
  std::string project_path() const { return (dir / "project" / "p.cpj").string(); }
  void open_project(const std::string& text = "[BaseSection]\r\nPrjName=p\r\n") {
    spill(project_path(), text);
    host->plain.project = project_path();
  }
  // A key of the store in force (the project's file, else the profile).
  int32_t stored_int(const std::string& section, const std::string& key, int32_t def = -99) {
    // The default of -99 lets a test tell a key that is absent from one stored as 0.
    KeySession s(host->options());
    return s.keys().get_int(section, key, def);
  }
  std::string stored_string(const std::string& section, const std::string& key, const std::string& def = "<none>") {
    KeySession s(host->options());
    return s.keys().get_string(section, key, def);
  }
  void store(const std::string& section, const std::string& key, int32_t v) {
    KeySession s(host->options());
    s.keys().set_int(section, key, v);
    // Writing sessions end with a commit; the reading ones above need none.
    s.commit();
  }
  void store(const std::string& section, const std::string& key, const std::string& v) {
    KeySession s(host->options());
    s.keys().set_string(section, key, v);
    s.commit();
  }

  std::filesystem::path dir;
  std::unique_ptr<plat::RegistryStore> registry;
  std::unique_ptr<plat::AppProfile> profile;
  std::unique_ptr<PlainCheckHost> host;
  // Answers are queued before the step that asks for them, and the texts shown can be read back
  // from messages().
  ui::TestAnswers answers;
};

}  // namespace cverify::chkopt
