// A workspace in the scratch folder with the settings made and one
// absolute project, app.prj, active: what the build's tests stand on.
#pragma once

#include "ide/manager/model/tests/model_fixture.h"
#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/store/project_file.h"

class AppProjectTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    ManCreateSettings();
    ManInstallProjectFileReader();
    w = open_workspace();
    project = w->CreateProject(new_project("app.prj"));
    ASSERT_NE(project, nullptr);
    w->SetActiveProject(project);
    config = project->GetCurrentConfig();
  }

  CManWorkspace* w = nullptr;
  CManProject* project = nullptr;
  CManConfig* config = nullptr;
};
