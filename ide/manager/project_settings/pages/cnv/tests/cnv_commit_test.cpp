// The converter page over the dialog's working copies of a scratch
// workspace: the converter of one project turned on as Intel HEX32 with
// a shaped range, committed and released. The project then keeps the
// format that chooses the converter program, and the option file the
// build writes holds the records, the range, the padding and the image's
// name; the other project is left as it was.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ide/manager/project_settings/pages/cnv/cnv_page.h"
#include "ide/manager/project_settings/pages/tests/page_fixture.h"
#include "ide/manager/project_settings/working_copies/tests/prjset_fixture.h"

namespace {

namespace ids = man_cnv_page_ids;

class CnvCommitTest : public PrjSetTest {
 protected:
  // Every change goes on into the copies, as the dialog takes it.
  class CopiesOwner : public RecordingOwner {
   public:
    explicit CopiesOwner(ManPrjSetWork& w) : w_(w) {}
    void ApplyPageChanges(int code) override { (RecordingOwner::ApplyPageChanges(code), w_.ApplyPageChanges(code)); }

   private:
    ManPrjSetWork& w_;
  };

  CManGuiTolOptCnv page;
  PagesSheet sheet{{&page}};
  CopiesOwner owner{work};
};

TEST_F(CnvCommitTest, TheFormatAndTheShapedRangeReachTheBuild) {
  build();
  select({leaf(beta)}, {"Debug"});
  page.BindRecords(work.Records());
  sheet.SetOwner(&owner);
  sheet.Open();
  page.OnBoxClicked(ids::kRun, 1);
  page.OnFormatChosen(ids::kFormatHex);
  page.OnRecordTypeChosen(3);
  page.OnBoxClicked(ids::kAdjust, 1);
  host.answer_modal([](const ManModalRequest& r) {
    auto* d = static_cast<CManGuiTolOptCnvRange*>(r.data);
    d->start = "0";
    d->end = "FFFF";
    d->padding = "1FF";
    return d->OnOK() ? kManAnswerOk : kManAnswerCancel;
  });
  page.OnChangeRange();
  ASSERT_TRUE(host.boxes.empty());
  ASSERT_EQ(work.Commit(), kPrjSetCommitDone);
  work.Release();

  EXPECT_EQ(beta_debug->GetConvertAfterLink(), 1);
  EXPECT_EQ(beta_debug->GetConverterFormat(), ids::kFormatHex);
  EXPECT_EQ(alpha_debug->GetConverterFormat(), ids::kFormatSrec);
  beta_debug->RefreshToolOptionEntries(kManEntriesAll, 0, kManToolAll);
  beta_debug->WriteOptionFiles(kManEntriesAll, kManToolAll, nullptr);
  std::ifstream in(beta_debug->GetOptionFolder(1) + ManProjectBaseName(beta->GetName()) + ".opv");
  std::stringstream text;
  text << in.rdbuf();
  const std::string opv = text.str();
  for (const char* line : {"-I32\r\n", "-adjust\r\n", "-p 0xFF\r\n", "-ran 0x000000,0x00FFFF\r\n"})
    EXPECT_NE(opv.find(line), std::string::npos) << line << opv;
  EXPECT_NE(opv.find(".hex\"\r\n"), std::string::npos) << opv;
}

}  // namespace
