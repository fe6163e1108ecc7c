/*
 * Exercises the assembler option objects: option text is parsed or loaded, values are set, and the
 * results are read back as option lines, command lines and file name patterns. RenderOptions with
 * a first argument of 0 gives the lines for the option file, with 1 the stored entry.
 * CToolOptionAsmSeries brings the series' choice of options, while tests on plain CToolOptionAsm
 * switch on what they need with SetOffered. Each test builds its own objects; the fixture supplies
 * the folder and a host that records message boxes.
 */
#include <gtest/gtest.h>

#include "ide/manager/options/asm_table.h"
#include "ide/manager/options/series_options.h"
#include "ide/manager/profile/profile.h"
#include "ide/manager/profile/settings_tables.h"
#include "ide/manager/series/tool_paths.h"
#include "ide/manager/tests/manager_fixture.h"
#include "ide/manager/tests/option_lines.h"

namespace {

using AsmOptions = ManagerTest;

// With nothing set the stored entry is empty, yet the tool's file still gets its two fixed lines.
TEST_F(AsmOptions, NewSeriesObjectWritesTheFixedLinesAlone) {
  CToolOptionAsmSeries a;
  EXPECT_EQ(a.RenderOptions(0, 0, 0), "-cwno\r\n-cpu %(MCU)\r\n");
  EXPECT_EQ(a.RenderOptions(1, 0, 0), "");
}

TEST_F(AsmOptions, SeriesDefault) {
  CToolOptionAsmSeries a;
  std::string text, other = "-lsnx ON";
  // An empty text makes LoadOptions fill in the series default, and it returns 0 here. The other
  // options passed in are wiped.
  EXPECT_EQ(a.LoadOptions(text, other, 1, 0, nullptr), 0);
  EXPECT_EQ(text, "-linf ON -lsrc ON -lsec ON -lcros OFF -linc ON -lexp OBJ -pl 60 -pw 100 -tab 8 -w 2 -g -Xdof");
  EXPECT_EQ(other, "") << "the default comes without other options";
  // Rendering has its own order: -g and -w 2 come first although the default text has them near
  // the end.
  const Lines first = {"-g",        "-w 2",       "-linf ON", "-lsrc ON", "-lsec ON", "-lcros OFF",
                       "-linc ON",  "-lexp OBJ",  "-pl 60",   "-pw 100",  "-tab 8"};
  Lines file = first;
  file.insert(file.end(), {"-cwno", "-cpu %(MCU)"});
  EXPECT_EQ(lines(a.RenderOptions(0, 0, 0)), file);
  Lines entry = first;
  // -Xdof belongs to the entry but not to the option file, because it is passed on the command
  // line, as the CommandLines test shows.
  entry.push_back("-Xdof");
  EXPECT_EQ(lines(a.RenderOptions(1, 0, 0)), entry);
  Lines complete = entry;
  complete.insert(complete.end(), {"-cwno", "-cpu %(MCU)"});
  EXPECT_EQ(lines(a.RenderOptions(1, 0, 1)), complete);
  EXPECT_EQ(a.GetWarningLevel(), 2);
  // 2 stands for -lexp OBJ; the value 1 renders as -lexp ON in a later test.
  EXPECT_EQ(a.GetMacroExpansionList(), 2);
}

TEST_F(AsmOptions, PageLengthZeroIsNoPageBreak) {
  CToolOptionAsmSeries a;
  ASSERT_EQ(a.ParseOptions("-pl 0"), 1);
  // Exactly "0" switches page breaks off instead of being kept as a length.
  EXPECT_EQ(a.GetNoPageBreak(), 1);
  EXPECT_EQ(a.RenderOptions(1, 0, 0), "-pl 0\r\n");
  ASSERT_EQ(a.ParseOptions("-pl 00"), 1);
  EXPECT_EQ(a.GetNoPageBreak(), 0) << "two zeros stay a text";
  EXPECT_EQ(a.GetPageLength(), "00");
  EXPECT_EQ(a.RenderOptions(1, 0, 0), "-pl 00\r\n");
  // The switch outweighs the stored length, so "00" is no longer rendered.
  a.SetNoPageBreak(1);
  EXPECT_EQ(a.RenderOptions(1, 0, 0), "-pl 0\r\n");
}

TEST_F(AsmOptions, Definitions) {
  CToolOptionAsmSeries a;
  ASSERT_EQ(a.ParseOptions("-D A=B=C -D SIZE=4 -D ALONE -U GONE"), 1);
  ASSERT_EQ(a.GetDefineCount(), 3);
  EXPECT_EQ(a.GetDefine(0).name, "A");
  EXPECT_EQ(a.GetDefine(0).value, "") << "a value holding '=' reads as none";
  EXPECT_EQ(a.GetDefine(1).value, "4");
  EXPECT_EQ(a.GetDefine(2).name, "ALONE");
  EXPECT_EQ(a.GetUndefine(0), "GONE");
  // The reading above loses B=C, but rendering gives the definition back as it was written.
  EXPECT_EQ(a.RenderOptions(1, 0, 0), "-D A=B=C\r\n-D SIZE=4\r\n-D ALONE\r\n-U GONE\r\n");
  // With kManItemResize the value is the new count. One slot is left of three, N fills slot 0,
  // slot 1 is refused, and the undefine list is untouched.
  EXPECT_EQ(a.SetOption(kAsmRecDefine, 1, kManItemResize), 1);
  EXPECT_EQ(a.SetOption(kAsmRecDefine, ManNameValue{"N", ""}, 0), 1);
  EXPECT_EQ(a.SetOption(kAsmRecDefine, ManNameValue{"N", "1"}, 1), 0) << "past the list";
  EXPECT_EQ(a.SetOption(kAsmRecDefine, std::string("N"), 0), 0) << "a define needs a name and a value";
  EXPECT_EQ(a.RenderOptions(1, 0, 0), "-D N\r\n-U GONE\r\n");
}

TEST_F(AsmOptions, FpuChannelCountsFromOne) {
  CToolOptionAsm a;
  // The plain class has to be told that the option is offered; the refusal at the end depends on
  // the same switch.
  a.SetOffered(kAsmOfferFpu, 1);
  ASSERT_EQ(a.ParseOptions("-FPU 0"), 1);
  // The object counts channels from 1 and the text from 0, which leaves 0 in the object free to
  // mean no channel and no line.
  EXPECT_EQ(a.GetFpuChannel(), 1);
  EXPECT_EQ(a.RenderOptions(1, 0, 0), "-FPU 0\r\n");
  a.SetFpuChannel(0);
  EXPECT_EQ(a.RenderOptions(1, 0, 0), "");
  EXPECT_EQ(a.SetOption(kAsmRecFpu, 1, 0), 1);
  EXPECT_EQ(a.RenderOptions(1, 0, 0), "-FPU 0\r\n");
  a.SetOffered(kAsmOfferFpu, 0);
  EXPECT_EQ(a.SetOption(kAsmRecFpu, 3, 0), 0) << "not offered";
  // The refused 3 leaves the earlier channel in place.
  EXPECT_EQ(a.GetFpuChannel(), 1);
}

TEST_F(AsmOptions, SetOptionRefusesWhatIsNotOffered) {
  CToolOptionAsmSeries a;
  // All cases act on the same object, so the lines compared at the end are the sum of the accepted
  // settings.
  struct Case {
    int index;
    ManOptionValue value;
    int item;
    int result;
  } cases[] = {
      {kAsmRecDebug, 1, 0, 1},         {kAsmRecOptimize, 2, 0, 0},   {kAsmRecAccProtect, 1, 0, 0},
      {kAsmRecPageLength, std::string("72"), 1, 1}, {kAsmRecPageLength, 1, 0, 1},
      {kAsmRecMacroList, 1, 0, 1},     {kAsmRecInfoList + 3, 1, 0, 1}, {kAsmRecWarning, 3, 0, 1},
      {kAsmRecStartMessage, 1, 0, 1},  {kAsmRecCpu, 0, 0, 1},          {kAsmRecOptionFile, 0, 0, 1},
      {kAsmRecObject, 0, 0, 0},        {kAsmRecCpuInfo, 0, 0, 0},      {kAsmRecRegisterParam, 0, 0, 0},
      {kAsmRecEnd, 0, 0, 0},           {99, 0, 0, 0},                  {kAsmRecDebug, std::string("x"), 0, 0},
      {kManOtherOptions, std::string("-lsnx ON"), 0, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(a.SetOption(c.index, c.value, c.item), c.result) << c.index;
  // Page length was set twice: item 1 stored "72", then item 0 switched page breaks off, so -pl 0
  // appears. The CPU record accepted 0, yet its fixed line stays. The refused text for the debug
  // record did not undo -g.
  EXPECT_EQ(lines(a.RenderOptions(0, 0, 0)),
            (Lines{"-g", "-V", "-w 3", "-lcros ON", "-lexp ON", "-pl 0", "-cwno", "-cpu %(MCU)", "-lsnx ON"}));
}

// The list file reaches the command line from the list page's value where
// that is offered, else from the general page's.
TEST_F(AsmOptions, ListFileOnTheCommandLine) {
  // In the third row both pages offer the option, and the list page's 0 outweighs the general
  // page's 1. In the last row neither offers it, so two set values write nothing.
  struct Case {
    int list_page_offered, general_offered, list_page, general;
    bool written;
  } cases[] = {
      {1, 0, 1, 0, true}, {1, 0, 0, 1, false}, {1, 1, 0, 1, false},
      {0, 1, 0, 1, true}, {0, 1, 1, 0, false}, {0, 0, 1, 1, false},
  };
  for (const Case& c : cases) {
    CToolOptionAsm a;
    a.SetOffered(kAsmOfferListFile, c.list_page_offered);
    a.SetOffered(kAsmOfferListFileGeneral, c.general_offered);
    a.SetListFile(c.list_page);
    a.SetListFileGeneral(c.general);
    std::string line;
    ASSERT_EQ(a.MakeCommandLine("sum.asm", "p.opa", "", line, "", kManCommandBuffer), 1);
    EXPECT_EQ(line.find(" -lf \"%(LSTPATH)/%(OUTNAME).lst\"") != std::string::npos, c.written) << line;
  }
}

TEST_F(AsmOptions, CommandLines) {
  CToolOptionAsmSeries a;
  // -g goes to the option file and is therefore absent from the lines below, while -Xdof appears
  // in them directly.
  std::string text = "-g -Xdof", other;
  ASSERT_EQ(a.LoadOptions(text, other, 0, 0, nullptr), 1);
  a.SetListFile(1);
  std::string line;
  // The extra words follow the tool's name, and -cif is there because a CPU information file is
  // passed.
  ASSERT_EQ(a.MakeCommandLine("src/sum.asm", "opt/sum.ops", "/data/my.csv", line, "-@tt", kManCommandBuffer), 1);
  EXPECT_EQ(line,
            "qasm513s -@tt -f \"opt/sum.ops\" -Xdof -o \"%(OBJPATH)/%(OUTNAME).obj\" -lf "
            "\"%(LSTPATH)/%(OUTNAME).lst\" \"src/sum.asm\" -@Hf \"%(OPTPATH)/%(OUTNAME).tpi\" -cif \"/data/my.csv\"");
  std::string command, info = "stale";
  // This form takes no extra words, which leaves two blanks after the tool's name, and it omits
  // the -@Hf part. The stale info must be emptied even when there is nothing to add.
  ASSERT_EQ(a.MakeCommandText("src/sum.asm", "opt/sum.ops", "/data/my.csv", command, info), 1);
  EXPECT_EQ(info, "") << "no module adds words";
  EXPECT_EQ(command,
            "qasm513s  -f \"opt/sum.ops\" -Xdof -o \"%(OBJPATH)/%(OUTNAME).obj\" -lf \"%(LSTPATH)/%(OUTNAME).lst\" "
            "\"src/sum.asm\" -cif \"/data/my.csv\"");
  ASSERT_EQ(a.MakeCommandLine("src/sum.asm", "opt/sum.ops", "", line, "", kManCommandBuffer), 1);
  const size_t length = line.size();
  // The size includes room for a terminator: length + 1 is just enough, while length fails and
  // empties the line.
  EXPECT_EQ(a.MakeCommandLine("src/sum.asm", "opt/sum.ops", "", line, "", length + 1), 1);
  EXPECT_EQ(a.MakeCommandLine("src/sum.asm", "opt/sum.ops", "", line, "", length), 0) << "one too long";
  EXPECT_EQ(line, "");
  // Names are placed between quotes on the line, so a quote inside one cannot be expressed and the
  // call fails.
  EXPECT_EQ(a.MakeCommandLine("src/s\"um.asm", "opt/sum.ops", "", line, "", kManCommandBuffer), 0)
      << "a quote in a name";
  EXPECT_EQ(line, "");

  // The output path itself does not appear on the line, which uses the %(OPTPATH) pattern. Its
  // folder still matters: a missing one makes the call fail with a box naming the path.
  const std::string out = dir + "sum.as";
  ASSERT_EQ(a.MakePreprocessCommandLine("sum.asm", "sum.ops", out, "", line, kManCommandBuffer), 1);
  EXPECT_EQ(line, "qasm513s -f \"sum.ops\" -Xdof \"sum.asm\" -Pf \"%(OPTPATH)/%(OUTNAME).as\"");
  EXPECT_EQ(a.MakePreprocessCommandLine("sum.asm", "sum.ops", dir + "missing/sum.as", "", line, kManCommandBuffer),
            0);
  EXPECT_EQ(line, "");
  ASSERT_EQ(host.box_codes(), std::vector<std::string>{"E4134W"});
  EXPECT_NE(host.boxes[0].text.find(dir + "missing/sum.as"), std::string::npos);
}

TEST_F(AsmOptions, CpuInformationFileLeftOutForTheDefaultUnderNoCifOption) {
  plat::set_child_variable("LUMTRA", "/opt/m513");
  CToolOptionAsmSeries a;
  std::string line;
  // Differs from the default file's path only in case and must still be recognised as that
  // default.
  const std::string in_another_case = "/opt/m513/LIB/513/513.CSV";
  a.MakeCommandLine("x.asm", "x.opa", in_another_case, line, "", kManCommandBuffer);
  EXPECT_NE(line.find(" -cif \"" + in_another_case + "\""), std::string::npos) << "NoCifOption unset";
  // From here the default is left out, but the other file below must still be passed.
  ASSERT_EQ(ManAppProfileWriteInt(kManModeSection, "NoCifOption", 1), 1);
  a.MakeCommandLine("x.asm", "x.opa", in_another_case, line, "", kManCommandBuffer);
  EXPECT_EQ(line.find("-cif"), std::string::npos) << line;
  a.MakeCommandLine("x.asm", "x.opa", "/opt/m513/lib/513/other.csv", line, "", kManCommandBuffer);
  EXPECT_NE(line.find(" -cif \"/opt/m513/lib/513/other.csv\""), std::string::npos);
}

TEST_F(AsmOptions, RegisterParametersFollowTheAbiType) {
  CToolOptionAsmSeries a;
  EXPECT_EQ(a.RenderOptions(0, 0, 0).find("-rp"), std::string::npos) << "no ABI word";
  // The object keeps the address and reads the word when rendering. Of the three values only 1
  // gives -rp, and only in the option file.
  for (int32_t abi : {0, 1, 2}) {
    a.SetAbiTypeRef(&abi);
    EXPECT_EQ(a.RenderOptions(0, 0, 0).find("-rp\r\n") != std::string::npos, abi == 1) << abi;
    EXPECT_EQ(a.RenderOptions(1, 0, 0).find("-rp"), std::string::npos) << "never in the entry";
  }
  // The loop's variable no longer exists, so the reference is removed before the object is used
  // again.
  a.SetAbiTypeRef(nullptr);
  // -rp is derived from the ABI word, so one found in the text must not survive among the other
  // options either.
  ASSERT_EQ(a.ParseOptions("-rp -g"), 1);
  EXPECT_EQ(a.GetOtherOptions(), "") << "a stored -rp is dropped";
}

TEST_F(AsmOptions, FileNames) {
  CToolOptionAsm a;
  // Number 2 is the object file and 4 the option file, named after the project at level 1 and
  // after the output at level 0. Number 1 has no pattern: the call returns 0 and empties the old
  // "x".
  struct Case {
    int which, level;
    const char* pattern;
  } files[] = {{2, 1, "%(OBJPATH)/%(OUTNAME).obj"},
               {4, 1, "%(OPTPATH)/%(PRJFILE[NAME]).opa"},
               {4, 0, "%(OPTPATH)/%(OUTNAME).ops"},
               {1, 1, ""}};
  for (const Case& c : files) {
    std::string out = "x";
    EXPECT_EQ(a.GetFileName(out, kManNameBuffer, c.which, c.level), *c.pattern ? 1 : 0);
    EXPECT_EQ(out, c.pattern);
  }
  std::string out;
  EXPECT_EQ(a.GetListFileName(out, kManNameBuffer, 1), 1);
  EXPECT_EQ(out, "%(OBJPATH)/%(OUTNAME).stk");
  EXPECT_EQ(a.GetListFileName(out, kManNameBuffer, 2), 0);
  EXPECT_EQ(a.GetPreprocessFileName(out, kManNameBuffer), 1);
  EXPECT_EQ(out, "%(OPTPATH)/%(OUTNAME).oai");
  // A pattern one shorter than the buffer fits; as long as it does not.
  const size_t length = std::string("%(OPTPATH)/%(OUTNAME).tpi").size();
  // The pattern has 25 characters, so 26 is the smallest size that works.
  EXPECT_EQ(a.GetTpiFileName(out, length + 1), 1);
  EXPECT_EQ(a.GetTpiFileName(out, length), 0);
  EXPECT_EQ(out, "");
}

TEST_F(AsmOptions, OptionValueAsTheToolSeesIt) {
  CToolOptionAsmSeries a;
  std::string text = "-w 3 -lexp ON -Xdof -D X=1", other;
  // The text is not empty, so the series default, which holds -tab 8, is not loaded; the last
  // check relies on that.
  a.LoadOptions(text, other, 1, 0, nullptr);
  std::string value;
  EXPECT_EQ(a.GetOptionValue(kAsmRecWarning, value), 1);
  EXPECT_EQ(value, "3");
  // The CPU value was never in the text; it comes from the fixed -cpu line.
  EXPECT_EQ(a.GetOptionValue(kAsmRecCpu, value), 1);
  EXPECT_EQ(value, "%(MCU)");
  // A result of 1 can come with an empty value, so callers cannot take an empty text as failure.
  EXPECT_EQ(a.GetOptionValue(kAsmRecWarningCount, value), 1);
  EXPECT_EQ(value, "");
  EXPECT_EQ(a.GetOptionValue(kAsmRecNoDefaultOptions, value), 0) << "only the command line has it";
  EXPECT_EQ(a.GetOptionValue(kAsmRecTabWidth, value), 0);
}

TEST_F(AsmOptions, IncludeFolders) {
  CToolOptionAsmSeries a;
  // A surrounding pair of quotes is removed, but a single opening quote stays part of the name.
  a.SetIncludeList({"\"/a b\"", "\"open", "plain"});
  EXPECT_EQ(a.GetInclude(0), "/a b");
  EXPECT_EQ(a.GetInclude(1), "\"open");
  // Index -1 appends unless the same text is already there: three folders plus inc and Inc make
  // five, and the second inc adds nothing.
  a.SetInclude(-1, "inc");
  a.SetInclude(-1, "Inc");
  a.SetInclude(-1, "inc");
  EXPECT_EQ(a.GetIncludeCount(), 5) << "inc and Inc are two folders";
  a.InsertInclude(0, "first");
  // An index past the end appends when inserting and does nothing when removing. With first in
  // front and last behind there are seven folders; removing index 2 takes out the one with the
  // single quote, so plain moves to 2, last ends at 5 and 6 reads as empty.
  a.InsertInclude(99, "last");
  a.RemoveInclude(99);
  a.RemoveInclude(2);
  EXPECT_EQ(a.GetInclude(0), "first");
  EXPECT_EQ(a.GetInclude(2), "plain");
  EXPECT_EQ(a.GetInclude(5), "last");
  EXPECT_EQ(a.GetInclude(6), "");
}

TEST_F(AsmOptions, CopiesKeepOrLeaveTheAbiReference) {
  CToolOptionAsmSeries a;
  int32_t abi = 1, other_abi = 1;
  a.SetAbiTypeRef(&abi);
  a.SetDebugInfo(1);
  // The copy constructor takes over the reference to the ABI word, so the copy writes -rp as well.
  CToolOptionAsm copy(a);
  EXPECT_NE(copy.RenderOptions(0, 0, 0).find("-rp"), std::string::npos);
  CToolOptionAsm target;
  target.SetAbiTypeRef(&other_abi);
  // CopyFrom takes the options but not the reference. The source's word is still 1 when other_abi
  // becomes 0, so the missing -rp shows which word is read.
  target.CopyFrom(&a);
  other_abi = 0;
  EXPECT_EQ(target.RenderOptions(0, 0, 0).find("-rp"), std::string::npos) << "its own ABI word stays";
  EXPECT_EQ(target.GetDebugInfo(), 1);
  // Copying from null changes nothing.
  target.CopyFrom(nullptr);
  EXPECT_EQ(target.GetDebugInfo(), 1);
}

}  // namespace
