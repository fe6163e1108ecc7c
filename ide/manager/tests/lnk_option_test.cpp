/*
 * Feeds option text into the linker's option object and compares what comes back as rendered
 * lines, single values, file names and command lines. Two objects set the contrast,
 * CToolOptionLnkSeries, which offers every option, and BareLinker, which offers none.
 * RenderOptions(1, 0, 0) gives the entry text and RenderOptions(0, 0, 0) the option file with its
 * fixed lines; a 1 in the second place leaves out the %(LIBDATA) and %(OBJFILES) lines. Some
 * output also follows profile settings and a variable held by the caller.
 */
#include <gtest/gtest.h>

#include "ide/manager/options/lnk_table.h"
#include "ide/manager/options/series_options.h"
#include "ide/manager/profile/profile.h"
#include "ide/manager/profile/settings_tables.h"
#include "ide/manager/series/cpu_series_info.h"
#include "ide/manager/tests/manager_fixture.h"
#include "ide/manager/tests/option_lines.h"
#include "platform/child_environment.h"

namespace {

using LnkOptions = ManagerTest;

// A linker whose series offers nothing.
struct BareLinker : CToolOptionLnk {};

TEST_F(LnkOptions, SeriesOffersEveryOptionAndTheSectionKinds) {
  CToolOptionLnkSeries l;
  for (int f = 0; f < kLnkOfferCount; ++f) EXPECT_EQ(l.GetOffered(static_cast<ManLnkOffer>(f)), 1) << f;
  EXPECT_EQ(l.GetSectionKinds(), (std::vector<std::string>{"code", "data", "stack", "const", "IO", "dir", "dirconst"}));
  BareLinker bare;
  for (int f = 0; f < kLnkOfferCount; ++f) EXPECT_EQ(bare.GetOffered(static_cast<ManLnkOffer>(f)), 0) << f;
  EXPECT_TRUE(bare.GetSectionKinds().empty());
  std::unique_ptr<CToolOption> made;
  ASSERT_EQ(ManCreateToolOption(kManToolLinker, made), 0);
  EXPECT_EQ(made->GetToolKind(), 2);
  EXPECT_EQ(made->GetSwitchName(kLnkRecNoSetRora), "Xset_rora");
  EXPECT_EQ(made->GetSwitchName(kLnkRecAreaOrder), "");
  EXPECT_EQ(made->GetSwitchName(kLnkRecEnd), "");
}

TEST_F(LnkOptions, NothingOfferedWritesTheFixedLinesAlone) {
  BareLinker l;
  std::string text = "-g -V -m -pl 0 -Xdof -ro A=0/1 -sc A=0x10 -L \"lib\"", other = "-fill 0xFF8000/0xFFFFCF,0xFF";
  ASSERT_EQ(l.LoadOptions(text, other, 1, 1, nullptr), 1);
  EXPECT_EQ(lines(l.RenderOptions(0, 0, 0)),
            (Lines{"-cwno", "-a", "-cpu %(MCU)", "-fill 0xFF8000/0xFFFFCF,0xFF", "-o \"%(LOADMODULEFILE)\"",
                   "%(LIBDATA)", "%(OBJFILES)"}));
  EXPECT_EQ(l.RenderOptions(1, 0, 0), "");
  l.SetOtherOptions("");
  // The project kind picks the link mode line: 2 writes -r, and 3 writes neither -r nor the -a
  // seen above.
  l.SetProjectKind(2);
  EXPECT_EQ(lines(l.RenderOptions(0, 1, 0)), (Lines{"-cwno", "-r", "-cpu %(MCU)", "-o \"%(LOADMODULEFILE)\""}));
  l.SetProjectKind(3);
  EXPECT_EQ(lines(l.RenderOptions(0, 1, 0)), (Lines{"-cwno", "-cpu %(MCU)", "-o \"%(LOADMODULEFILE)\""}));
}

TEST_F(LnkOptions, SeriesDefault) {
  CToolOptionLnkSeries l;
  std::string text, other = "stale";
  EXPECT_EQ(l.LoadOptions(text, other, 1, 4, nullptr), 0) << "an empty entry takes the default";
  EXPECT_EQ(text, "-AL 2 -rg 0 -m -pl 60 -pw 132 -na -Xals -w 1 -g -Xdof");
  EXPECT_EQ(other, "");
  EXPECT_EQ(l.GetAutoLocate(), 2);
  EXPECT_EQ(l.GetSymbolPosition(), kLnkByName);
  EXPECT_EQ(l.GetAbsList(), 0);
  // Lines come out in a fixed order, not that of the text: -g moves from near the end to the
  // front. The default names only -Xals, yet an absolute list value of 0 writes both -Xals and
  // -Xalr.
  EXPECT_EQ(lines(l.RenderOptions(1, 0, 0)),
            (Lines{"-g", "-AL 2", "-rg 0", "-m", "-pl 60", "-pw 132", "-Xals", "-Xalr", "-na", "-w 1", "-Xdof"}));
  EXPECT_EQ(lines(l.RenderOptions(0, 0, 0)),
            (Lines{"-g", "-AL 2", "-rg 0", "-m \"%(LSTPATH)/%(LOADMODULEFILE[NAME]).mp1\"", "-pl 60", "-pw 132",
                   "-alin \"%(LSTPATH)\"", "-alout \"%(LSTPATH)\"", "-Xals", "-Xalr", "-na", "-w 1", "-cwno", "-a",
                   "-cpu %(MCU)", "-o \"%(LOADMODULEFILE)\"", "%(LIBDATA)", "%(OBJFILES)"}));
  const Lines both = lines(l.RenderOptions(1, 0, 1));
  EXPECT_NE(std::find(both.begin(), both.end(), "-Xdof"), both.end());
  EXPECT_NE(std::find(both.begin(), both.end(), "-cwno"), both.end());
}

TEST_F(LnkOptions, Parse) {
  struct Case {
    // A later -Xm cancels -m, so map ends at 0. Position 1 is set by -na, and a text with neither
    // -Xals nor -Xalr reads as abs_list 1.
    const char* text;
    int map, no_page_break, abs_list, position;
    const char* page_length;
    // Leftover options are put in a fixed order, so -l moves ahead of -el and -nl ahead of -xyz 5.
    // Repeated -gr and -el entries all stay.
    const char* other;
  } cases[] = {
      {"-pl 0", 0, 1, 1, 0, "0", ""},
      {"-pl 60", 0, 0, 1, 0, "60", ""},
      {"-m \"lst/my.map\" -na", 1, 0, 1, 1, "", ""},
      {"-m -Xm -an", 0, 0, 1, 0, "", ""},
      {"-Xals -Xalr", 0, 0, 0, 0, "", ""},
      // Not interpreted, and unknown: both back as the other options.
      {"-xyz 5 -nl -g", 0, 0, 1, 0, "", "-nl -xyz 5"},
      {"-gr G=A+B -gr H=C -el X=a -el Y=b -l \"one.lib\"", 0, 0, 1, 0, "",
       "-gr G=A+B -gr H=C -l \"one.lib\" -el X=a -el Y=b"},
      // A lone "-" is a word, not the area record.
      {"- -ro A=1/2", 0, 0, 1, 0, "", "-"},
  };
  for (const Case& c : cases) {
    CToolOptionLnkSeries l;
    ASSERT_EQ(l.ParseOptions(c.text), 1) << c.text;
    EXPECT_EQ(l.GetMapList(), c.map) << c.text;
    EXPECT_EQ(l.GetNoPageBreak(), c.no_page_break) << c.text;
    EXPECT_EQ(l.GetPageLength(), c.page_length) << c.text;
    EXPECT_EQ(l.GetAbsList(), c.abs_list) << c.text;
    EXPECT_EQ(l.GetSymbolPosition(), c.position) << c.text;
    EXPECT_EQ(l.GetOtherOptions(), c.other) << c.text;
  }
  // Parsing sets this field even when the text is silent: -pl 0 leaves it at 1 above, while an
  // object that has parsed nothing holds 0.
  CToolOptionLnkSeries fresh;
  EXPECT_EQ(fresh.GetAbsList(), 0) << "a new object wants no absolute lists";
}

TEST_F(LnkOptions, ParseKeepsWhatTheTextDoesNotSay) {
  CToolOptionLnkSeries l;
  ASSERT_EQ(l.ParseOptions("-na -g"), 1);
  // The second text names neither -g nor a symbol order. Debug info falls back to 0, since a
  // missing -g means off, while the symbol position stays, since it has a switch for either value.
  ASSERT_EQ(l.ParseOptions("-w 2"), 1);
  EXPECT_EQ(l.GetSymbolPosition(), kLnkByName) << "neither -an nor -na";
  EXPECT_EQ(l.GetDebugInfo(), 0);
  EXPECT_EQ(l.GetWarningLevel(), 2);
  ASSERT_EQ(l.ParseOptions("\r\n  \r\n\r\n"), 1);
  EXPECT_EQ(l.GetWarningLevel(), 2) << "blank lines change nothing";
}

TEST_F(LnkOptions, MapAndListFilesByForm) {
  CToolOptionLnkSeries l;
  ASSERT_EQ(l.ParseOptions("-m -xlf -slf -mlf -mmi"), 1);
  EXPECT_EQ(lines(l.RenderOptions(1, 0, 0)), (Lines{"-m", "-mmi", "-xlf", "-slf", "-mlf", "-an"}));
  const Lines file = lines(l.RenderOptions(0, 1, 0));
  const Lines expected = {"-m \"%(LSTPATH)/%(LOADMODULEFILE[NAME]).mp1\"", "-mmi",
                          "-xlf \"%(LSTPATH)/%(LOADMODULEFILE[NAME]).mpx\"",
                          "-slf \"%(LSTPATH)/%(LOADMODULEFILE[NAME]).mps\"",
                          "-mlf \"%(LSTPATH)/%(LOADMODULEFILE[NAME]).mpm\""};
  EXPECT_EQ(Lines(file.begin(), file.begin() + 5), expected);
  std::string name;
  EXPECT_EQ(l.GetListFileName(name, kManNameBuffer, 0), 1);
  EXPECT_EQ(name, "%(LSTPATH)/%(OUTNAME).als");
  EXPECT_EQ(l.GetListFileName(name, kManNameBuffer, 4), 1);
  EXPECT_EQ(name, "%(LSTPATH)/%(LOADMODULEFILE[NAME]).mpm");
  EXPECT_EQ(l.GetListFileName(name, kManNameBuffer, 5), 0);
  EXPECT_EQ(name, "");
  EXPECT_EQ(l.GetFileName(name, kManNameBuffer, kManFileOption, 0), 1);
  EXPECT_EQ(name, "%(OPTPATH)/%(PRJFILE[NAME]).opl");
  EXPECT_EQ(l.GetFileName(name, kManNameBuffer, kManFileObject, 1), 0) << "the linker has no object file";
  EXPECT_EQ(name, "");
}

TEST_F(LnkOptions, RegisterParametersAndTheChipAreasByTheSeries) {
  CToolOptionLnkSeries l;
  int32_t abi = 1;
  // The object holds on to the address: setting abi to 0 below changes the next rendering without
  // another call, so the variable must outlive the renderings.
  l.SetAbiTypeRef(&abi);
  const auto has = [&](const char* line) {
    const Lines file = lines(l.RenderOptions(0, 0, 0));
    return std::find(file.begin(), file.end(), line) != file.end();
  };
  EXPECT_TRUE(has("-rp"));
  EXPECT_EQ(l.RenderOptions(1, 0, 0).find("-rp"), std::string::npos) << "in the option file only";
  abi = 0;
  EXPECT_FALSE(has("-rp"));
  BareLinker bare;
  abi = 1;
  bare.SetAbiTypeRef(&abi);
  EXPECT_EQ(bare.RenderOptions(0, 0, 0).find("-rp"), std::string::npos) << "not offered";

  int32_t flag = 0;
  // -Xset_rora is not set on the object itself. The profile entry reaches it through the shared
  // CPU series, and SetExtendedOptionFlag runs after each write and before the next rendering.
  ASSERT_EQ(ManAppProfileWriteInt(kManModeSection, "XSetRoRaOption", 1), 1);
  ManGetCpuSeries().SetExtendedOptionFlag(flag);
  EXPECT_TRUE(has("-Xset_rora"));
  ASSERT_EQ(ManAppProfileWriteInt(kManModeSection, "XSetRoRaOption", 0), 1);
  ManGetCpuSeries().SetExtendedOptionFlag(flag);
  EXPECT_FALSE(has("-Xset_rora"));
}

TEST_F(LnkOptions, NoDefaultOptionFileInItsThreePlaces) {
  plat::set_child_variable("LUMTRA", "/opt/m513");
  CToolOptionLnkSeries l;
  ASSERT_EQ(l.ParseOptions("-Xdof -g"), 1);
  EXPECT_EQ(lines(l.RenderOptions(1, 0, 0)), (Lines{"-g", "-Xm", "-an", "-Xdof"}));
  EXPECT_EQ(l.RenderOptions(0, 0, 0).find("Xdof"), std::string::npos);
  std::string line;
  ASSERT_EQ(l.MakeCommandLine("", "opt/p.opl", "/data/my.csv", line, "-@b", kManCommandBuffer), 1);
  EXPECT_EQ(line, "qlnk513s -@b -f \"opt/p.opl\" -Xdof -cif \"/data/my.csv\"");
  std::string command, info = "stale";
  ASSERT_EQ(l.MakeCommandText("", "opt/p.opl", "/data/my.csv", command, info), 1);
  EXPECT_EQ(info, "");
  EXPECT_EQ(command, "qlnk513s  -f \"opt/p.opl\" -Xdof -cif \"/data/my.csv\"");

  const std::string series_file = "/opt/m513/LIB/513/513.CSV";
  // -cif is dropped when NoCifOption is 1 and the file is the series' own, here 513.CSV under the
  // LUMTRA folder. Another file in that folder keeps -cif, and so does 513.CSV once the setting is
  // 0.
  ASSERT_EQ(ManAppProfileWriteInt(kManModeSection, "NoCifOption", 1), 1);
  ASSERT_EQ(l.MakeCommandLine("", "p.opl", series_file, line, "", kManCommandBuffer), 1);
  EXPECT_EQ(line.find("-cif"), std::string::npos) << line;
  ASSERT_EQ(l.MakeCommandLine("", "p.opl", "/opt/m513/lib/513/other.csv", line, "", kManCommandBuffer), 1);
  EXPECT_NE(line.find(" -cif \"/opt/m513/lib/513/other.csv\""), std::string::npos);
  ASSERT_EQ(ManAppProfileWriteInt(kManModeSection, "NoCifOption", 0), 1);
  ASSERT_EQ(l.MakeCommandLine("", "p.opl", series_file, line, "", kManCommandBuffer), 1);
  EXPECT_NE(line.find(" -cif"), std::string::npos);

  BareLinker bare;
  ASSERT_EQ(bare.ParseOptions("-Xdof"), 1);
  ASSERT_EQ(bare.MakeCommandLine("", "p.opl", "/data/my.csv", line, "", kManCommandBuffer), 1);
  EXPECT_EQ(line, "qlnk513s  -f \"p.opl\"") << "neither is offered";
  // The option file name is written between quotes, and a quote inside it would end the argument
  // early, so the call returns 0 and empties the line.
  EXPECT_EQ(bare.MakeCommandLine("", "p\".opl", "", line, "", kManCommandBuffer), 0);
  EXPECT_EQ(line, "");
}

TEST_F(LnkOptions, OptionValueAsTheLinkerSeesIt) {
  CToolOptionLnkSeries l;
  std::string text = "-w 2 -e start -Xdof -L \"/my libs\"", other;
  ASSERT_EQ(l.LoadOptions(text, other, 1, 1, nullptr), 1);
  struct Case {
    int index;
    // Given does not mean typed. -o, -cpu and -a come from the fixed lines and count as given,
    // while -Xdof was typed and gives 0, just as the option file leaves it out. A switch without a
    // value, such as -a, is given with an empty value.
    int given;
    const char* value;
  } cases[] = {
      {kLnkRecWarning, 1, "2"},        {kLnkRecEntry, 1, "start"},
      {kLnkRecLibraryPath, 1, "\"/my libs\""}, {kLnkRecOutput, 1, "\"%(LOADMODULEFILE)\""},
      {kLnkRecCpu, 1, "%(MCU)"},        {kLnkRecWarningCount, 1, ""},
      {kLnkRecNoDefaultOptions, 0, ""}, {kLnkRecAbsolute, 1, ""},
  };
  for (const Case& c : cases) {
    std::string value = "stale";
    EXPECT_EQ(l.GetOptionValue(c.index, value), c.given) << c.index;
    EXPECT_EQ(value, c.value) << c.index;
  }
}

// Texts a hand or another program left: what the linker would refuse
// never reaches the option file.
TEST_F(LnkOptions, ValuesTheLinkerRefusesAreLeftOut) {
  // Area ranges need a valid name, a start and an end in rising order: X=0x10/0x5 goes,
  // OK=0x8000/0xFFFF stays, and 0x1000000 is already too large. A name that has a range is not
  // taken again, even when -ro is followed by -ra.
  struct Case {
    // Section groups are cleaned member by member. In 1A+B/foo=0x100 the name starting with a
    // digit and the unknown /foo go, leaving B=0x100. A section placed once is taken out of later
    // groups, so A+B=ROM1 after A=0x100 becomes B=ROM1. The address 0x1000000 drops its whole
    // entry, but E=***** keeps E without an address.
    const char* text;
    // Numbers are held to limits: page width 69 goes and 1023 stays, page length 19 goes and 255
    // stays, warning level 3 goes and 0 stays. A second -df for the same symbol is dropped, so A=1
    // wins over A=2.
    Lines written;  // the lines before the fixed ones
  } cases[] = {
      {"-ro CODE=0x8000 -ro X=0x10/0x5 -ra 9A=0/1 -ro B=0x1000000/0x1000001 -ro OK=0x8000/0xFFFF",
       {"-ro OK=0x8000/0xFFFF"}},
      {"-ro A=0/0xF -ra A=0x10/0x1F", {"-ro A=0/0xF"}},
      {"-ro R=H'8000/H'FFFF", {}},
      {"-sc A/code+=0x100", {"-sc A/code=0x100"}},
      {"-sc +A++B/WORD/code+", {"-sc A+B/code/WORD"}},
      {"-sc 1A+B/foo=0x100 -sc C=*x -sc D=0x1000000 -sc E=*****", {"-sc B=0x100", "-sc E"}},
      {"-sc A=0x100 -sc A+B=ROM1", {"-sc A=0x100", "-sc B=ROM1"}},
      {"-rg 5-2", {"-rg 5-2"}},
      {"-rg 0,32", {}},
      {"-rg x", {}},
      {"-df SYM -df A=1 -df A=2 -df 1B=2 -df C=0x100:9 -df D=start -df E=1x", {"-df A=1", "-df C=0x100:9", "-df D=start"}},
      {"-pw 69 -pl 19 -w 3 -AL 3 -e 1st", {}},
      {"-pw 1023 -pl 255 -w 0 -AL 2 -e _main", {"-AL 2", "-pl 255", "-pw 1023", "-e _main", "-w 0"}},
  };
  for (const Case& c : cases) {
    BareLinker l;
    // The map and absolute list offers stay off because they write lines for choices a text leaves
    // out, such as -Xm, which would mix with the lines under test.
    for (int f = 0; f < kLnkOfferCount; ++f)
      if (f != kLnkOfferMapList && f != kLnkOfferAbsList) l.SetOffered(static_cast<ManLnkOffer>(f), 1);
    ASSERT_EQ(l.ParseOptions(c.text), 1) << c.text;
    Lines written = lines(l.RenderOptions(0, 1, 0));
    ASSERT_GE(written.size(), 3u);
    written.resize(written.size() - 3);  // -cwno, -cpu, -o
    EXPECT_EQ(written, c.written) << c.text;
    EXPECT_EQ(lines(l.RenderOptions(1, 0, 0)), c.written) << c.text;
  }
}

// The option file breaks a long section group after a "+", so that every
// line lies in one piece of the linker's reading; the entry text keeps it
// on one line.
TEST_F(LnkOptions, LongSectionGroupsWrap) {
  for (size_t length : {1, 9, 10, 11, 17, 40, 300}) {
    std::string group;
    for (int i = 0; i < 300; ++i) {
      // The running number keeps the 300 names distinct, since a repeated section would be
      // dropped. Padding never shortens a name: at length 1 the names stay S0 to S299.
      std::string item = "S";
      item += std::to_string(i);
      item.resize(length < item.size() ? item.size() : length, '_');
      if (i) group += '+';
      group += item;
    }
    group += "=0xFF9000";
    CToolOptionLnkSeries l;
    l.AddSectionGroup(group);
    const std::string entry = l.RenderOptions(1, 0, 0);
    EXPECT_NE(entry.find("-sc " + group + "\r\n"), std::string::npos) << length;
    const std::string file = l.RenderOptions(0, 0, 0);
    const size_t start = file.find("-sc ");
    ASSERT_NE(start, std::string::npos);
    // Continuation lines start with a section name, so the next line that begins with a dash ends
    // the group; the + 2 keeps its last line break.
    const Lines wrapped = lines(file.substr(start, file.find("\r\n-", start) + 2 - start));
    // At length 9 the group has 300 names of 9 characters and 299 plus signs, 2999 in all before
    // the address, which cannot fit in one line of at most 1021.
    ASSERT_GE(wrapped.size(), length >= 9 ? 2u : 1u) << length;
    std::string joined;
    for (size_t i = 0; i < wrapped.size(); ++i) {
      EXPECT_LE(wrapped[i].size(), 1021u) << length << " line " << i;
      if (i + 1 < wrapped.size()) {
        EXPECT_EQ(wrapped[i].back(), '+') << length << " line " << i;
      }
      joined += wrapped[i];
    }
    EXPECT_EQ(joined, "-sc " + group) << length;
  }
}

}  // namespace
