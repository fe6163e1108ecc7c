// What the shell's tests stand on: the model tests' scratch folder, host
// and workspace helpers, the settings made, and the module's manager
// object made for the 513 series (and gone before the profile closes).
#pragma once

#include "ide/manager/forward/dll_func_wrap.h"
#include "ide/manager/model/tests/model_fixture.h"
#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/series/cpu_series_info.h"
#include "ide/manager/shell/manager/manager.h"
#include "ide/manager/store/project_file.h"

class ShellTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    ManCreateSettings();
    ManInstallProjectFileReader();
  }
  void TearDown() override {
    ManDeleteManager();
    ManDeleteDLLFuncWrap();
    ModelTest::TearDown();
  }
  CManager& make_manager() { return *ManCreateManager("513", ManCreateCpuSeriesInfo()); }
  // An open workspace of two projects, app.prj (active, with a second
  // configuration "Release") and lib.prj.
  struct TwoProjects {
    CManWorkspace* workspace = nullptr;
    CManProject* app = nullptr;
    CManProject* lib = nullptr;
  };
  TwoProjects two_projects() {
    TwoProjects t;
    t.workspace = open_workspace();
    t.app = t.workspace->CreateProject(new_project("app.prj"));
    t.lib = t.workspace->CreateProject(new_project("lib.prj", kManProjectLibrary));
    if (t.app != nullptr) {
      t.app->AddConfig("Release", t.app->GetCurrentConfig());
      t.workspace->SetActiveProject(t.app);
    }
    return t;
  }
  CManBuilder& builder() { return ManGetSettings()->builder(); }
};
