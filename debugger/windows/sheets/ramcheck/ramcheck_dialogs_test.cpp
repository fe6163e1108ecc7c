// The RAM-checker dialogs on the scripted emulator as model 328 with a
// RAM checker of two channels.
#include "debugger/windows/sheets/ramcheck/ramcheck_dialogs.h"

#include <set>

#include "debugger/core/emulator/tests/env_fixture.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/core/tests/test_kinds.h"
#include "debugger/engine/emulator/ram_checker.h"

namespace {

using envtest::EnvFixture;

// The two channels scripted here are what channel_count reads below, and the last line names the
// calls whose log a later test counts.
const char kChecker[] = "WvdiInitReadMonInf 0 0=0,3\nWvdiRamChkGetMaxChannel 2\nWvdiRamChkGetAddr -1\nlog WvdiRamChk\n";

class RamCheckDialogs : public EnvFixture {
 protected:
  void SetUp() override {
    EnvFixture::SetUp();
    ASSERT_EQ(start_scripted(328, "", kChecker), 0);
    // Messages left by the start are dropped, so a test begins with an empty message list.
    DebGetCore()->messages().Clear();
  }
  fixture::TestKinds kinds_;
};

// Writing the text directly raises no notification, so the helper sends OnEditChange itself, in
// the order a user's typing and click would give.
void type_and_add(CRChkSetDlg& d, const std::string& address, int size) {
  d.Controls().text[CRChkSetDlg::kAddress] = address;
  d.sizes.Choose(size);
  d.OnEditChange(CRChkSetDlg::kAddress);
  d.OnCommand(CRChkSetDlg::kAdd);
}

TEST_F(RamCheckDialogs, FullListAddsOnlyAReplacement) {
  CRChkSetDlg d;
  d.OnInitDialog();
  ASSERT_EQ(d.channel_count, 2);
  EXPECT_EQ(d.sizes.GetCurSel(), 1) << "word";
  type_and_add(d, "200", 1);
  type_and_add(d, "300", 0);
  ASSERT_EQ(d.list.GetItemCount(), 2);
  // Both channels are taken, so the new address 400 must disable Add, while 300, already in row 1,
  // must enable it again.
  d.Controls().text[CRChkSetDlg::kAddress] = "400";
  d.OnEditChange(CRChkSetDlg::kAddress);
  EXPECT_TRUE(d.Controls().disabled.count(CRChkSetDlg::kAdd));
  d.Controls().text[CRChkSetDlg::kAddress] = "300";
  d.OnEditChange(CRChkSetDlg::kAddress);
  EXPECT_FALSE(d.Controls().disabled.count(CRChkSetDlg::kAdd));
  // Row 1 was added as size index 0; adding 300 again with index 1 must change that row and leave
  // the count at 2.
  d.sizes.Choose(1);
  d.OnCommand(CRChkSetDlg::kAdd);
  ASSERT_EQ(d.list.GetItemCount(), 2);
  EXPECT_EQ(d.list.GetItemText(1, 1), "Word") << "replaced in its place";
}

TEST_F(RamCheckDialogs, ARangePastTheAddressSpaceIsError6) {
  CRChkSetDlg d;
  d.OnInitDialog();
  // A word at FFFFFF would end at 1000000, one past the last address, so Add fails, adds no row
  // and puts the focus on the address.
  d.Controls().text[CRChkSetDlg::kAddress] = "FFFFFF";
  d.sizes.Choose(1);
  EXPECT_FALSE(d.Add());
  EXPECT_EQ(d.list.GetItemCount(), 0);
  EXPECT_EQ(d.Focus(), CRChkSetDlg::kAddress);
  // A byte at the same address ends exactly at FFFFFF, which is still allowed.
  d.sizes.Choose(0);
  EXPECT_TRUE(d.Add());
  EXPECT_EQ(d.list.GetItemCount(), 1);
}

TEST_F(RamCheckDialogs, TheListOrderIsTheChannelOrder) {
  CRChkSetDlg d;
  d.OnInitDialog();
  type_and_add(d, "200", 1);
  type_and_add(d, "300", 1);
  // Row 1 is the last, so it cannot move down; after one Up it is row 0 and cannot move up.
  d.list.SetSelected(1, true);
  d.OnSelChange(CRChkSetDlg::kList);
  EXPECT_TRUE(d.Controls().disabled.count(CRChkSetDlg::kDown));
  d.OnCommand(CRChkSetDlg::kUp);
  EXPECT_TRUE(d.Controls().disabled.count(CRChkSetDlg::kUp)) << "now the first";
  // An Up on the first row must change nothing, which the order checked after OK confirms.
  d.OnCommand(CRChkSetDlg::kUp);
  // Earlier calls are discarded first, so the captured log holds what OnOK sends.
  take_log();
  ::testing::internal::CaptureStderr();
  ASSERT_TRUE(d.OnOK());
  const std::string log = ::testing::internal::GetCapturedStderr();
  const std::vector<std::string> set = calls_of(log, "WvdiRamChkSetAddr");
  ASSERT_EQ(set.size(), 2u) << log;
  // The first argument is the row number: 300 was moved to row 0 and becomes channel 0.
  EXPECT_EQ(set[0], "WvdiRamChkSetAddr(0,000300,1)");
  EXPECT_EQ(set[1], "WvdiRamChkSetAddr(1,000200,1)");
}

TEST_F(RamCheckDialogs, TheFormatRadioChangesTheExtension) {
  ramchk_set_log_name("DATA.SRL");
  CRChkFileDlg d;
  d.OnInitDialog();
  EXPECT_EQ(d.Controls().text[CRChkFileDlg::kFile], "DATA.SRL");
  // Both radio texts are set by hand, so that the handler finds CSV checked and the other one
  // clear.
  d.Controls().text[CRChkFileDlg::kCsv] = "1";
  d.Controls().text[CRChkFileDlg::kOwn] = "0";
  d.OnCommand(CRChkFileDlg::kCsv);
  EXPECT_EQ(d.Controls().text[CRChkFileDlg::kFile], "DATA.CSV");
  // A name typed without an extension gets the one of the chosen format on OK.
  d.Controls().text[CRChkFileDlg::kFile] = "run";
  ASSERT_TRUE(d.OnOK());
  EXPECT_STREQ(ramchk_get_log_name(), "run.CSV");
  EXPECT_EQ(ramchk_get_format(), 1);
  d.Controls().text[CRChkFileDlg::kFile] = "";
  EXPECT_FALSE(d.OnOK()) << "no name: error 5";
  EXPECT_EQ(d.Focus(), CRChkFileDlg::kFile);
}

TEST(RamCheckViewer, SeriesInOrderEachEndingAtItsFirstGap) {
  // LOG#03 is left out because LOG#02 is missing, and LOG_003 because LOG_002 is. The gap in the
  // first split series does not stop LOG_001 from being listed.
  const std::set<std::string> disk = {"LOG.SRL", "LOG#01.SRL", "LOG#03.SRL", "LOG_001.SRL", "LOG_001#01.SRL",
                                      "LOG_003.SRL"};
  const auto exists = [&](const std::string& n) { return disk.count(n) != 0; };
  EXPECT_EQ(DebRamCheckLogSeries("LOG.SRL", exists),
            (std::vector<std::string>{"LOG.SRL", "LOG#01.SRL", "LOG_001.SRL", "LOG_001#01.SRL"}));
  EXPECT_EQ(DebRamCheckLogSeries("NONE.SRL", exists), std::vector<std::string>{});
}

TEST(RamCheckViewer, RamviewStartsFromTheToolsBinOnTheLogAsOneArgument) {
  const RamViewStart s = DebRamViewStart("my log.SRL");
  ASSERT_EQ(s.argv.size(), 2u);
  // The last 12 characters are compared, the length of "/bin/ramview", because the root before
  // them depends on the installation.
  EXPECT_EQ(s.argv[0].substr(s.argv[0].size() - 12), "/bin/ramview");
  EXPECT_EQ(s.argv[1], "my log.SRL");
}

}  // namespace
