// The compiler page over the settings dialog's working copies of the
// scratch workspace: alpha (main.c), beta (util.c), each with Debug. The
// page's applies go into the copies; each apply's change mask is kept.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ide/manager/project_settings/pages/common/option_text_display.h"
#include "ide/manager/project_settings/pages/cpl/cpl_page.h"
#include "ide/manager/project_settings/pages/tests/page_fixture.h"
#include "ide/manager/project_settings/working_copies/tests/prjset_fixture.h"
#include "ide/manager/util/host.h"

class CplWorkOwner : public RecordingOwner {
 public:
  explicit CplWorkOwner(ManPrjSetWork& work) : work_(work) {}
  void ApplyPageChanges(int page_code) override {
    RecordingOwner::ApplyPageChanges(page_code);
    masks.push_back(work_.Records().cpl.changes.Mask());
    work_.ApplyPageChanges(page_code);
  }
  // As the settings dialog shows it: the selection's project and
  // configuration, the working copies' folders.
  std::string ExpandOptionText(const std::string& text) override {
    std::string out;
    ::ExpandOptionText(workspace, work_, text, out);
    return out;
  }
  std::vector<uint32_t> masks;
  CManWorkspace* workspace = nullptr;

 private:
  ManPrjSetWork& work_;
};

class CplPageTest : public PrjSetTest {
 protected:
  void SetUp() override {
    PrjSetTest::SetUp();
    host.language = kManLanguageJapanese;
  }
  void TearDown() override {
    sheet.reset();
    page.reset();
    PrjSetTest::TearDown();
  }
  // A source's own compiler options in Debug.
  void own(CManProject* p, CManPrjMember* m, const std::string& options) {
    ASSERT_NE(p->FindConfig("Debug")->SetToolOptionEntry(m, options, kManToolCompiler, "", kManStampNow), nullptr);
  }
  // The page shown on the selection, as the dialog shows it.
  void open(std::vector<ManPrjSetLeaf> leaves, int level) {
    build();
    select(std::move(leaves), {"Debug"});
    page = std::make_unique<CManGuiTolOptCplSeries>();
    page->BindRecords(work.Records());
    page->records = &work.Records();
    sheet = std::make_unique<PagesSheet>(std::vector<CManGuiToolPage*>{page.get()});
    owner.workspace = w;
    sheet->SetOwner(&owner);
    sheet->Open();
    page->Refresh(level);
  }
  CCplOptionWork& rec() { return work.Records().cpl; }
  // The compiler options of a selected source now, as its option file has them.
  std::string member_text(CManPrjMember* m) {
    auto* o = dynamic_cast<CToolOptionCpl*>(member_entry(m, "Debug").options);
    return o != nullptr ? o->RenderOptions(0, 0, 1) : std::string();
  }
  std::string project_text(CManProject* p) {
    auto* o = dynamic_cast<CToolOptionCpl*>(entry(p, "Debug").cpl_options.get());
    return o != nullptr ? o->RenderOptions(0, 0, 1) : std::string();
  }
  bool shows(const std::string& line) { return page->options_text.find(line + "\r\n") != std::string::npos; }

  CplWorkOwner owner{work};
  std::unique_ptr<CManGuiTolOptCplSeries> page;
  std::unique_ptr<PagesSheet> sheet;
};
