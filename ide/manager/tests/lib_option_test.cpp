/*
 * Takes the librarian's options from text or defaults into an option object, then back out as
 * option lines, as a command line and as a summary for preview. Each test builds its own objects
 * and fills them through LoadOptions, ParseOptions or setters before rendering, since the output
 * reflects the state at that moment. Macros such as %(MCU) stay unexpanded in the option object,
 * while the summary is given finished paths and names. The summary can merge several objects and
 * marks the values on which they differ.
 */
#include <gtest/gtest.h>

#include "ide/manager/options/lib_table.h"
#include "ide/manager/options/series_options.h"
#include "ide/manager/options/summary/lib_summary.h"
#include "ide/manager/profile/profile.h"
#include "ide/manager/profile/settings_tables.h"
#include "ide/manager/series/cpu_series_info.h"
#include "ide/manager/tests/manager_fixture.h"
#include "ide/manager/tests/option_lines.h"
#include "platform/child_environment.h"

namespace {

using LibOptions = ManagerTest;

TEST_F(LibOptions, NewObjectWritesTheFixedLinesAndTheInputs) {
  CToolOptionLibSeries l;
  // The first argument set to 1 leaves out the fixed lines and the inputs; the second set to 1
  // leaves out just the output file and the object files.
  EXPECT_EQ(lines(l.RenderOptions(0, 0, 0)), (Lines{"-cwno", "-cpu %(MCU)", "\"%(LOADMODULEFILE)\"", "%(OBJDATA)"}));
  EXPECT_EQ(lines(l.RenderOptions(0, 1, 0)), (Lines{"-cwno", "-cpu %(MCU)"}));
  EXPECT_EQ(l.RenderOptions(1, 0, 0), "");
  int32_t abi = 1;
  l.SetAbiTypeRef(&abi);
  EXPECT_EQ(lines(l.RenderOptions(0, 1, 0)), (Lines{"-rp", "-cwno", "-cpu %(MCU)"}));
  // The same ABI value yields -rp for the series class and nothing for the plain one, so the value
  // alone does not decide it.
  CToolOptionLib plain;
  plain.SetAbiTypeRef(&abi);
  EXPECT_EQ(plain.RenderOptions(0, 1, 0).find("-rp"), std::string::npos) << "not offered";
  std::unique_ptr<CToolOption> made;
  // This must stop the test on failure, because made is dereferenced next. The object made offers
  // the register parameter option, unlike the plain class above.
  ASSERT_EQ(ManCreateToolOption(kManToolLibrarian, made), 0);
  EXPECT_EQ(made->GetToolKind(), 3);
  EXPECT_EQ(static_cast<CToolOptionLib&>(*made).GetRegisterParamOffered(), 1);
}

TEST_F(LibOptions, SeriesDefaultAndListForms) {
  CToolOptionLibSeries l;
  std::string text, other = "-x";
  // The default is written back into text as well as into the object, and the "-x" waiting in
  // other is cleared.
  EXPECT_EQ(l.LoadOptions(text, other, 1, 3, nullptr), 0) << "an empty entry takes the default";
  EXPECT_EQ(text, "-dt s,d,r,a -pl 60 -pw 132 -g -Xdof");
  EXPECT_EQ(other, "");
  EXPECT_EQ(lines(l.RenderOptions(1, 0, 0)), (Lines{"-dt s,d,r,a", "-pl 60", "-pw 132", "-g", "-Xdof"}));
  l.SetMakeList(1);
  l.SetListContent(kLibListDefinitions, 0);
  l.SetListContent(kLibListReferences, 0);
  l.SetNoPaging(1);
  l.SetPageLength("80");
  // Dropping d and r from "s,d,r,a" leaves "s,a", and no paging beats the length of 80, giving
  // "-pl 0". The default's -Xdof is absent here because the command line carries it directly, as
  // the CommandLines test shows.
  EXPECT_EQ(lines(l.RenderOptions(0, 1, 0)),
            (Lines{"-m \"%(LSTPATH)/%(LOADMODULEFILE[NAME]).mp2\"", "-dt s,a", "-pl 0", "-pw 132", "-g", "-cwno",
                   "-cpu %(MCU)"}));
  EXPECT_EQ(l.GetListContentText(), "s,a");
  // With the first argument set, -m comes without its file name.
  EXPECT_EQ(lines(l.RenderOptions(1, 0, 0))[0], "-m");
  for (int c = 0; c < kLibListContentCount; ++c) l.SetListContent(static_cast<ManLibListContent>(c), 0);
  EXPECT_EQ(l.RenderOptions(1, 0, 0).find("-dt"), std::string::npos);
  EXPECT_EQ(l.GetListContentText(), "");
  std::string name;
  EXPECT_EQ(l.GetListFileName(name, kManNameBuffer, 0), 1);
  EXPECT_EQ(name, "%(LSTPATH)/%(LOADMODULEFILE[NAME]).mp2");
  EXPECT_EQ(l.GetFileName(name, kManNameBuffer, kManFileOption, 1), 1);
  EXPECT_EQ(name, "%(OPTPATH)/%(PRJFILE[NAME]).opb");
}

// A second parse does not start from a blank object. -m and the zero page length are taken back
// when the new text lacks them, and the content text becomes empty, yet the content flags set
// earlier stay set.
TEST_F(LibOptions, Parse) {
  CToolOptionLibSeries l;
  l.SetListContent(kLibListSections, 1);
  ASSERT_EQ(l.ParseOptions("-dt d -m \"x.mp2\" -xyz 5 -pl 0 -V -rp"), 1);
  EXPECT_EQ(l.GetListContent(kLibListSections), 1) << "the letters only ever set";
  EXPECT_EQ(l.GetListContent(kLibListDefinitions), 1);
  EXPECT_EQ(l.GetMakeList(), 1);
  EXPECT_EQ(l.GetNoPaging(), 1);
  EXPECT_EQ(l.GetPageLength(), "0");
  EXPECT_EQ(l.GetStartMessage(), 1);
  EXPECT_EQ(l.GetOtherOptions(), "") << "the librarian keeps no other options";
  EXPECT_EQ(l.RenderOptions(0, 0, 1).find("xyz"), std::string::npos);
  ASSERT_EQ(l.ParseOptions("-pl 72"), 1);
  EXPECT_EQ(l.GetNoPaging(), 0);
  EXPECT_EQ(l.GetMakeList(), 0);
  EXPECT_EQ(l.GetListContentText(), "");
  EXPECT_EQ(l.GetListContent(kLibListSections), 1);
  // Page numbers the librarian refuses are left out of what is written.
  ASSERT_EQ(l.ParseOptions("-pl 19 -pw 0x80"), 1);
  // Searching for "-p" covers both -pl and -pw.
  EXPECT_EQ(l.RenderOptions(1, 0, 0).find("-p"), std::string::npos);
}

// The last argument selects a part of the option: for index 6 the kind of list content, for index
// 7 no paging at 0 and the page length at 1. A result of 1 means the index is accepted, not that
// anything changed; other options are accepted and then dropped.
TEST_F(LibOptions, SetOption) {
  CToolOptionLibSeries l;
  EXPECT_EQ(l.SetOption(6, 1, 2), 1);
  EXPECT_EQ(l.GetListContent(kLibListReferences), 1);
  EXPECT_EQ(l.SetOption(6, 1, 7), 1) << "accepted, nothing changes";
  EXPECT_EQ(l.SetOption(7, 1, 0), 1);
  EXPECT_EQ(l.GetNoPaging(), 1);
  EXPECT_EQ(l.SetOption(7, std::string("66"), 1), 1);
  EXPECT_EQ(l.GetPageLength(), "66");
  EXPECT_EQ(l.SetOption(kManOtherOptions, std::string("-x"), 0), 1);
  EXPECT_EQ(l.GetOtherOptions(), "");
  for (int index : {0, 5, 12, 24}) EXPECT_EQ(l.SetOption(index, 1, 0), 1) << index;
  for (int index : {25, 26, 27, 99}) EXPECT_EQ(l.SetOption(index, 1, 0), 0) << index;
}

TEST_F(LibOptions, CommandLines) {
  plat::set_child_variable("LUMTRA", "/opt/m513");
  CToolOptionLibSeries l;
  ASSERT_EQ(l.ParseOptions("-Xdof"), 1);
  std::string line;
  // The extra argument goes between the tool name and -f; when it is empty its blank remains,
  // hence the two blanks in the second line expected below.
  ASSERT_EQ(l.MakeCommandLine("", "opt/p.opb", "/data/my.csv", line, "-@b", kManCommandBuffer), 1);
  EXPECT_EQ(line, "qlib513s -@b -f \"opt/p.opb\" -Xdof -cif \"/data/my.csv\"");
  ASSERT_EQ(ManAppProfileWriteInt(kManModeSection, "NoCifOption", 1), 1);
  ASSERT_EQ(l.MakeCommandLine("", "opt/p.opb", "/opt/m513/lib/513/513.csv", line, "", kManCommandBuffer), 1);
  EXPECT_EQ(line, "qlib513s  -f \"opt/p.opb\" -Xdof");
  std::string value;
  EXPECT_EQ(l.GetOptionValue(kLibRecCpu, value), 1);
  EXPECT_EQ(value, "%(MCU)");
  EXPECT_EQ(l.GetOptionValue(kLibRecAdd, value), 0) << "the member lines are left out";
}

// A length of zero and text that is no number fall back to 60 lines and 70 columns. A leading zero
// does not mean octal, so "060" is 60, while "0x50" is read as hexadecimal 80.
TEST_F(LibOptions, SummaryPageNumbers) {
  struct Case {
    const char* length;
    const char* width;
    const char* shown_length;
    const char* shown_width;
  } cases[] = {
      {"0", "x", "60", "70"}, {"060", "0x50", "60", "80"}, {"", "", "60", "70"}, {"72", "132", "72", "132"},
  };
  for (const Case& c : cases) {
    CToolOptionLibSeries l;
    l.SetPageLength(c.length);
    l.SetPageWidth(c.width);
    LibSettingsSummary s;
    s.FillFrom(l);
    EXPECT_EQ(s.page_length, c.shown_length) << c.length;
    EXPECT_EQ(s.page_width, c.shown_width) << c.width;
  }
  CToolOptionLibSeries a, b;
  a.SetPageLength("60");
  b.SetPageLength("060");
  a.SetPageWidth("100");
  b.SetPageWidth("132");
  a.SetDebugInfo(1);
  LibSettingsSummary s;
  // The first merge takes the values over, the second compares. Lengths compare as numbers, so
  // "60" and "060" agree; widths 100 and 132 differ and leave an empty text, and a flag of 1
  // against 0 becomes the mixed value.
  s.Merge(a);
  s.Merge(b);
  EXPECT_EQ(s.page_length, "60");
  EXPECT_EQ(s.page_width, "");
  EXPECT_EQ(s.debug_info, kManMixedFlag);
}

TEST_F(LibOptions, SummaryPreview) {
  LibSettingsSummary s;
  EXPECT_EQ(s.MakePreviewText(true), "") << "nothing merged";
  CToolOptionLibSeries l;
  std::string text, other;
  l.LoadOptions(text, other, 1, 3, nullptr);
  l.SetMakeList(1);
  s.Merge(l);
  // These fields are set after the merge and appear in the preview in place of the macros. The
  // empty object name is skipped rather than giving an empty -a line.
  s.processor = "KQ51242";
  s.cpu_info_file = "/data/my.csv";
  s.target_path = "/p/abs/example.lib";
  s.list_file = "/p/lst/example.mp2";
  s.object_files = {"/p/obj/sum.obj", "", "/p/obj/more.obj"};
  s.abi_type = 1;
  EXPECT_EQ(lines(s.MakePreviewText(true)),
            (Lines{"-m \"/p/lst/example.mp2\"", "-dt s,d,r,a", "-pl 60", "-pw 132", "-g", "-rp", "-Xdof", "-cwno",
                   "-cpu KQ51242", "-cif \"/data/my.csv\"", "\"/p/abs/example.lib\"", "-a \"/p/obj/sum.obj\"",
                   "-a \"/p/obj/more.obj\""}));
  EXPECT_EQ(lines(s.MakeObjectListText()), (Lines{"-a \"/p/obj/sum.obj\"", "-a \"/p/obj/more.obj\""}));
  s.debug_info = kManMixedFlag;
  EXPECT_EQ(s.MakePreviewText(false).find("-g\r\n"), std::string::npos) << "a mixed value is not set";
  s.Reset();
  EXPECT_EQ(s.filled, 0);
  // The ABI type resets to -1, not 0.
  EXPECT_EQ(s.abi_type, -1);
  EXPECT_TRUE(s.object_files.empty());
}

}  // namespace
