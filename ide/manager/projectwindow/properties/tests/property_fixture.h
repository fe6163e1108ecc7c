// What the property sheet's tests stand on: the build's workspace with its
// active project app.prj, a project window that records what the model
// asks of it, and member files written into the project's folder.
#pragma once

#include "ide/manager/build/tests/project_fixture.h"
#include "ide/manager/model/project/project_ops.h"

class PropertyFixture : public AppProjectTest {
 protected:
  void SetUp() override {
    host.page = &page;
    AppProjectTest::SetUp();
    app = dir + "app/";
  }
  void TearDown() override {
    AppProjectTest::TearDown();
    host.page = nullptr;
  }
  CManPrjMember* add(const std::string& rel, const std::string& bytes = "x\n") {
    return ManAddMember(*project, write("app/" + rel, bytes), 0, nullptr);
  }

  RecordingPage page;
  std::string app;  // the project's folder
};
