// What the shell's tests stand on: the model tests' scratch folder, host
// and workspace helpers, the settings made, and the module's manager
// object made for the 513 series (and gone before the profile closes).
#pragma once

#include "ide/manager/model/settings.h"
#include "ide/manager/model/tests/model_fixture.h"
#include "ide/manager/setup/cpu_series_info.h"
#include "ide/manager/shell/forward/dll_func_wrap.h"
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
  CManBuilder& builder() { return ManGetSettings()->builder(); }
};
