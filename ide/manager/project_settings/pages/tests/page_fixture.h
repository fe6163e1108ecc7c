// What the page tests stand on: the manager fixture's scratch folder and
// recording host, and a sheet of the two pages whose owner records what
// the pages report.
#pragma once

#include <vector>

#include "ide/manager/model/tests/model_fixture.h"
#include "ide/manager/project_settings/pages/mcu_page.h"
#include "ide/manager/project_settings/sheet/tool_sheet.h"
#include "ide/manager/project_settings/working_copies/prjset_work.h"

// The MCU page's manager with no debugger running and the MCU change
// button offered.
class IdleMcuServices : public ManMcuPageServices {
 public:
  bool debugging() override { return false; }
  int multi_cpu_file() override { return 1; }
};

class RecordingOwner : public CManToolPageOwner {
 public:
  void ApplyPageChanges(int page_code) override { applied.push_back(page_code); }
  void EnableApply(bool on) override { apply_enabled = on; }
  void EnableOk(bool) override {}
  void ClearPendingChanges() override {}
  std::vector<int> applied;
  bool apply_enabled = false;
};

// The dialog as the page reaches it: every change goes into the copies.
class WorkOwner : public RecordingOwner {
 public:
  explicit WorkOwner(ManPrjSetWork& work) : work_(work) {}
  void ApplyPageChanges(int page_code) override {
    RecordingOwner::ApplyPageChanges(page_code);
    work_.ApplyPageChanges(page_code);
  }

 private:
  ManPrjSetWork& work_;
};

// A sheet of the pages given; every other slot answers the first.
class PagesSheet : public CManGuiTolOpt {
 public:
  explicit PagesSheet(std::vector<CManGuiToolPage*> pages) : pages_(std::move(pages)) {
    for (CManGuiToolPage* p : pages_) AddPage(*p);
  }
  CManGuiToolPage* GetGeneralPage() override { return pages_.front(); }
  CManGuiToolPage* GetMcuPage() override { return pages_.back(); }
  CManGuiToolPage* GetCompilerPage() override { return pages_.front(); }
  CManGuiToolPage* GetAssemblerPage() override { return pages_.front(); }
  CManGuiToolPage* GetLinkerPage() override { return pages_.front(); }
  CManGuiToolPage* GetLibrarianPage() override { return pages_.front(); }
  CManGuiToolPage* GetConverterPage() override { return pages_.front(); }
  CManGuiToolPage* GetDebugPage() override { return pages_.front(); }

 private:
  std::vector<CManGuiToolPage*> pages_;
};
