// A checker with its own settings folder and registry store in a scratch
// folder (XDG_CONFIG_HOME points there while the fixture lives), and the
// reading and writing of a whole file.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "checker/cverify/model/checker_app.h"
#include "platform/registry_store.h"
#include "tests/scratch.h"

namespace cverify {

inline std::string slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void spill(const std::filesystem::path& p, std::string_view bytes) {
  std::ofstream out(p, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class CheckerFixture : public ::testing::Test {
 protected:
  CheckerFixture() : dir(m513_test::unique_dir("cverify_app")) {
    const char* old = ::getenv("XDG_CONFIG_HOME");
    if (old) saved = old;
    had = old != nullptr;
    ::setenv("XDG_CONFIG_HOME", (dir / "cfg").c_str(), 1);
    reopen();
  }
  ~CheckerFixture() override {
    app.reset();
    store.reset();
    if (had) ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else ::unsetenv("XDG_CONFIG_HOME");
    std::filesystem::remove_all(dir);
  }
  // The next start of the program: the store read anew, a new application.
  CheckerApp& reopen() {
    app.reset();
    if (store) store->flush();
    store = std::make_unique<plat::RegistryStore>(kRegistryRoot, (dir / "c_verifier.reg").string());
    app = std::make_unique<CheckerApp>(store.get());
    return *app;
  }
  std::string settings() const { return (dir / "cfg" / "meridax513" / "cverify").string() + "/"; }

  std::filesystem::path dir;
  std::string saved;
  bool had = false;
  std::unique_ptr<plat::RegistryStore> store;
  std::unique_ptr<CheckerApp> app;
};

}  // namespace cverify
