// The checker as the view tests run it: over a store and a settings
// folder of its own in a scratch folder (removed at the end), its option
// files, target and temporary folder made as a start makes them, the
// external editors' settings empty. The main window comes with show(),
// so that a test can set the program up before it opens.
#pragma once

#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "checker/cverify/model/checker_app.h"
#include "checker/cverify/qt/main_window.h"
#include "platform/registry_store.h"

namespace cverify::testing {

struct CheckerProgram {
  explicit CheckerProgram(const std::filesystem::path& d) : dir(d) {
    ::setenv("XDG_CONFIG_HOME", (dir / "cfg").c_str(), 1);
    store = std::make_unique<plat::RegistryStore>(kRegistryRoot, (dir / "c_verifier.reg").string());
    app = std::make_unique<CheckerApp>(store.get());
    app->m_strInstallDir = dir.string();
    app->step_option_files();
    app->step_target();
    app->step_temp_folder();
    app->m_pEditorSettings = std::make_unique<srcgui::CExtEditorSettings>();
  }
  ~CheckerProgram() {
    window.reset();
    app->ExitInstance();
    store->flush();
    std::filesystem::remove_all(dir);
  }
  CheckerProgram(const CheckerProgram&) = delete;
  CheckerProgram& operator=(const CheckerProgram&) = delete;

  void show() {
    window = std::make_unique<MainWindow>(*app);
    window->resize(900, 640);
    window->show();
    QApplication::processEvents();
  }

  std::filesystem::path dir;
  std::unique_ptr<plat::RegistryStore> store;
  std::unique_ptr<CheckerApp> app;
  std::unique_ptr<MainWindow> window;
};

}  // namespace cverify::testing
