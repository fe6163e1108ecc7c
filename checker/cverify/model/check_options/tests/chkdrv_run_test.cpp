// What the sheet stores reaches the checker: the option file written
// after it closes, run by the build's chkdrv on a small source.
#include "checker/cverify/model/check_options/check_option_file.h"
#include "checker/cverify/model/check_options/option_sheet.h"
#include "checker/cverify/model/check_options/tests/fixture.h"
#include "tests/tool_run.h"

namespace cverify::chkopt {
namespace {

class ChkdrvRunTest : public CheckFixture {
 protected:
  ChkdrvRunTest() {
    profile->write_string("StartUp", "InstallDir", M513_BUILD_DIR);
    host->family = k513;
    std::filesystem::create_directories(dir / "src" / "inc");
    spill(dir / "src" / "inc" / "my.h", "#define FROM_INC 1\n");
    spill(dir / "src" / "t.c",
          "#include \"my.h\"\nint f(int a, int b) {\n#if defined(USERMAC) && FROM_INC\n  if (a = b) return 1;\n"
          "#endif\n  return 0;\n}\n");
  }
  // The sheet opened, changed by the step and closed with OK, then the
  // files written as the main frame writes them.
  void with_sheet(const std::function<void(COptionSheet&)>& change) {
    {
      COptionSheet sheet(*host);
      ASSERT_TRUE(sheet.Open());
      change(sheet);
      ASSERT_EQ(sheet.PressOk(), ui::PropertySheet::Result::kOk);
    }
    ASSERT_TRUE(RewriteAllOptionFiles(*host));
    EXPECT_EQ(host->current_file, host->check_option_file(k513));
  }
  std::string check() {
    std::filesystem::remove(dir / "src" / "r.txt");
    const m513_test::Result r =
        m513_test::run(dir / "src", "chkdrv", {"--v", "--o", "r.txt", "--f", host->check_option_file(k513), "t.c"});
    EXPECT_EQ(r.code, 0) << r.out;
    return slurp(dir / "src" / "r.txt");
  }
};

TEST_F(ChkdrvRunTest, FolderMacroAndTickedMessageReachTheChecker) {
  const std::string inc = (dir / "src" / "inc").string();
  with_sheet([&](COptionSheet& sheet) {
    sheet.SetActivePage(1);
    sheet.page2.OnFolderChange(inc + "/");
    sheet.page2.OnAdd();
    sheet.SetActivePage(2);
    sheet.page3.OnTextChange("USERMAC", "");
    sheet.page3.OnAddReplace();
  });
  std::string r = check();
  // The folder and the macro are on the preprocessor's line.
  EXPECT_NE(r.find("-I \"" + inc + "\""), std::string::npos) << r;
  EXPECT_NE(r.find("-D \"USERMAC\""), std::string::npos) << r;
  EXPECT_NE(r.find("W8202C"), std::string::npos) << r;

  with_sheet([&](COptionSheet& sheet) {
    sheet.SetActivePage(3);
    const int item = item_of(sheet.page5, "W8202");
    ASSERT_GE(item, 0);
    sheet.page5.OnMarkClicked(item);
  });
  EXPECT_NE(slurp(host->check_option_file(k513)).find("--Xmessage \"W8202\" "), std::string::npos);
  r = check();
  EXPECT_EQ(r.find("W8202C"), std::string::npos) << r;
  EXPECT_NE(r.find("--Xmessage W8202"), std::string::npos) << r;

  // Its group ticked in its place: every message of the group by code.
  with_sheet([&](COptionSheet& sheet) {
    sheet.page5.OnMarkClicked(item_of(sheet.page5, "W8202"));
    sheet.page5.OnMarkClicked(sheet.page5.group_item(2));
  });
  EXPECT_NE(slurp(host->check_option_file(k513)).find("W8200, W8202, W8203"), std::string::npos);
  EXPECT_EQ(check().find("W8202C"), std::string::npos);

  // Unticked again, it is back.
  with_sheet([&](COptionSheet& sheet) { sheet.page5.OnMarkClicked(sheet.page5.group_item(2)); });
  EXPECT_EQ(slurp(host->check_option_file(k513)).find("--Xmessage"), std::string::npos);
  EXPECT_NE(check().find("W8202C"), std::string::npos);
}

// A check message the first key table lacked is ticked off like any
// other: the checker no longer reports it.
TEST_F(ChkdrvRunTest, AWideCharacterConstantTooLongCanBeTickedOff) {
  spill(dir / "src" / "t.c", "int f(void) { return L'ab'; }\n");
  with_sheet([](COptionSheet&) {});
  std::string r = check();
  ASSERT_NE(r.find("W8302C"), std::string::npos) << r;
  with_sheet([&](COptionSheet& sheet) {
    sheet.SetActivePage(3);
    const int item = item_of(sheet.page5, "W8302");
    ASSERT_GE(item, 0);
    sheet.page5.OnMarkClicked(item);
  });
  EXPECT_NE(slurp(host->check_option_file(k513)).find("--Xmessage \"W8302\" "), std::string::npos);
  r = check();
  EXPECT_EQ(r.find("W8302C"), std::string::npos) << r;
}

TEST_F(ChkdrvRunTest, NothingToCheckRunsClean) {
  store("Options\\ChkOptQcc513", "CheckCodingMiss", 0);
  store("Options\\ChkOptQcc513", "CheckNonArch", 0);
  store("Options\\ChkOptQcc513", "CheckArch", 0);
  store("Options\\OptCommon513", "MacCnt", 1);
  store("Options\\OptCommon513", "User_Mac0", "USERMAC");
  // The source's header is found: a check its preprocessor cut short
  // would not run clean.
  store("Options\\OptCommon513", "IPathCnt", 1);
  store("Options\\OptCommon513", "User_Inc0", (dir / "src" / "inc").string());
  ASSERT_TRUE(WriteCheckOpt513(*host));
  EXPECT_EQ(check().find("W8202C"), std::string::npos);
}

}  // namespace
}  // namespace cverify::chkopt
