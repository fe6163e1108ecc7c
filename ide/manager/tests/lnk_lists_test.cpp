/*
 * Checks how the linker options keep their lists, with no tool run: a test fills an object by
 * parsing switches or through its setters, then reads the lists back or renders the option text.
 * Areas, section groups, register banks, definitions, listing files and library folders are
 * covered, with attention to damaged entries, to how an addition displaces what is already held,
 * and to what stays out of the written text. The last test looks at copying, where the options
 * move over but the project's own settings stay.
 */
#include <gtest/gtest.h>

#include "ide/manager/options/series_options.h"
#include "ide/manager/tests/manager_fixture.h"
#include "ide/manager/tests/option_lines.h"

namespace {

using LnkLists = ManagerTest;

TEST_F(LnkLists, AreaLines) {
  struct Case {
    const char* line;
    // The result expected of GetArea: 1 for a line it can take apart, 0 for one that lacks an end,
    // has an unknown switch, a blank in the name or a separator too many.
    int read;
    const char* name;
    int kind;
    const char* start;
    const char* end;
  } cases[] = {
      {"-ro CODE=0x8000/0xFFFF", 1, "CODE", 1, "0x8000", "0xFFFF"},
      {"-ra DATA=0x100/0x4FF", 1, "DATA", 0, "0x100", "0x4FF"},
      {"-ro CODE=0x8000", 0, "", 0, "", ""},
      {"-rx CODE=0/1", 0, "", 0, "", ""},
      {"-ro A B=0/1", 0, "", 0, "", ""},
      {"-ro A=0/1/2", 0, "", 0, "", ""},
      {"-ro A=0=1", 0, "", 0, "", ""},
  };
  for (const Case& c : cases) {
    CToolOptionLnkSeries l;
    l.SetAreaList({c.line});
    LnkArea a;
    ASSERT_EQ(l.GetArea(0, a), c.read) << c.line;
    if (!c.read) {
      // A line that cannot be read stays in the list but must not reach the linker.
      EXPECT_EQ(l.RenderOptions(0, 0, 0).find(c.line), std::string::npos) << c.line;
      continue;
    }
    EXPECT_EQ(a.name, c.name);
    EXPECT_EQ(a.kind, c.kind);
    EXPECT_EQ(a.start, c.start);
    EXPECT_EQ(a.end, c.end);
  }
}

TEST_F(LnkLists, AreasByNameAndOrder) {
  CToolOptionLnkSeries l;
  ASSERT_EQ(l.ParseOptions("-ro A=0/1 -ra B=2/3 -ro C=4/5,D=6/7"), 1);
  EXPECT_EQ(l.GetAreaList(), (std::vector<std::string>{"-ro A=0/1", "-ra B=2/3", "-ro C=4/5", "-ro D=6/7"}))
      << "both kinds in the text's order, a comma list one line an item";
  // A is a ROM area so far. The name decides, so it is replaced in its place and turns into a RAM
  // area, whereas E below is new and goes to the end.
  l.SetRamArea({"A", "0x100", "0x1FF"});
  l.SetRomArea({"E", "8", "9"});
  EXPECT_EQ(l.GetAreaList(),
            (std::vector<std::string>{"-ra A=0x100/0x1FF", "-ra B=2/3", "-ro C=4/5", "-ro D=6/7", "-ro E=8/9"}));
  l.AddRamAreas({"F=1/2", "F=1/2"});
  EXPECT_EQ(l.GetAreaCount(), 7) << "appended without a look for duplicates";
  l.ClearAreas();
  EXPECT_EQ(l.GetAreaCount(), 0);
}

TEST_F(LnkLists, SectionGroups) {
  CToolOptionLnkSeries l;
  // The words after a slash are taken in either order and keep the case they were written in;
  // "junk" is dropped.
  l.SetSectionGroupList({"A/code/WORD+B/PAGE+C=ROM1", "A+B", "X/WORD/data/junk/CODE"});
  std::string address;
  std::vector<LnkSection> s;
  ASSERT_EQ(l.GetSectionGroup(0, address, s), 1);
  EXPECT_EQ(s, (std::vector<LnkSection>{{"A", "code", "WORD"}, {"B", "", "PAGE"}, {"C", "", ""}}));
  EXPECT_EQ(address, "ROM1");
  ASSERT_EQ(l.GetSectionGroup(1, address, s), 1);
  EXPECT_EQ(address, "");
  ASSERT_EQ(l.GetSectionGroup(2, address, s), 1);
  EXPECT_EQ(s, (std::vector<LnkSection>{{"X", "CODE", "WORD"}})) << "either order; a later kind wins";
  // An index past the last group gives 0.
  EXPECT_EQ(l.GetSectionGroup(3, address, s), 0);

  l.SetSectionGroupList({"A+B=0x100", "A", "C+A/code=ROM"});
  // A section can be placed only once: the new group takes A out of the others, with or without a
  // kind. "A+B=0x100" shrinks to "B=0x100", and the group that held A alone disappears.
  l.AddSectionGroup("A/data=0x200");
  EXPECT_EQ(l.GetSectionGroupList(), (std::vector<std::string>{"B=0x100", "C=ROM", "A/data=0x200"}));
  // The names are separated by tabs, since a plus sign counts as part of a name here.
  l.RemoveSections("B\tC");
  EXPECT_EQ(l.GetSectionGroupList(), (std::vector<std::string>{"A/data=0x200"}));
  l.SetSectionGroupList({"A+B=0x10", "A"});
  l.RemoveSections("A+B");
  EXPECT_EQ(l.GetSectionGroupList(), (std::vector<std::string>{"A+B=0x10", "A"})) << "one section named A+B";

  l.SetSectionGroupList({});
  // An index of -1 appends a group; an index inside the list replaces that group, address
  // included.
  l.SetSectionGroup(-1, "0x300", {{"D", "code", ""}, {"E", "", "PAGE"}});
  l.SetSectionGroup(-1, "", {{"F", "", ""}});
  EXPECT_EQ(l.GetSectionGroupList(), (std::vector<std::string>{"D/code+E/PAGE=0x300", "F"}));
  l.SetSectionGroup(1, "ROM", {{"G", "", ""}});
  EXPECT_EQ(l.GetSectionGroupList()[1], "G=ROM");

  CToolOptionLnkSeries parsed;
  ASSERT_EQ(parsed.ParseOptions("-sc CODE+LIBCODE+@INIT=_ROM_1_,INIT+VARS+STACK=_RAM_1_"), 1);
  EXPECT_EQ(parsed.GetSectionGroupList(),
            (std::vector<std::string>{"CODE+LIBCODE+@INIT=_ROM_1_", "INIT+VARS+STACK=_RAM_1_"}))
      << "the linker's placements of one switch, a group each";
}

TEST_F(LnkLists, SectionPatterns) {
  struct Case {
    LnkSection record;
    const char* pattern;
    int match;
  } cases[] = {
      {{"*", "CODE", ""}, "*/code", 1},  {{"*", "data", ""}, "*/code", 0}, {{"*", "", ""}, "*", 1},
      {{"*", "code", ""}, "*", 0},       {{"A", "data", "WORD"}, "A/code", 1}, {{"a", "", ""}, "A", 0},
      {{"A*", "io", ""}, "A*/PAGE/IO", 1}, {{"A", "", ""}, "", 0},
  };
  // The kind matters only for the name "*", where it is compared without regard to case and must
  // also be absent on both sides to match. For other names, "A*" among them, kind and alignment
  // are ignored, but the case of the name counts.
  for (const Case& c : cases) EXPECT_EQ(CToolOptionLnk::MatchSection(&c.record, c.pattern), c.match) << c.pattern;
  EXPECT_EQ(CToolOptionLnk::MatchSection(nullptr, "A"), 0);
  CToolOptionLnkSeries l;
  l.SetSectionGroupList({"*/code+*/data=0x100"});
  l.AddSectionGroup("*/CODE=0x200");
  EXPECT_EQ(l.GetSectionGroupList(), (std::vector<std::string>{"*/data=0x100", "*/CODE=0x200"}));
}

TEST_F(LnkLists, RegisterBanks) {
  CToolOptionLnkSeries l;
  l.SetRegisterBanks("0,2-4");
  for (unsigned bank = 0; bank < 6; ++bank) EXPECT_EQ(l.IsRegisterBankSelected(bank), bank != 1 && bank != 5) << bank;
  // A reversed range selects nothing here (the linker turns it round); a
  // "-" with nothing after it is no piece of its own.
  l.SetRegisterBanks("5-2,x,7-,9");
  for (unsigned bank : {2u, 3u, 5u}) EXPECT_EQ(l.IsRegisterBankSelected(bank), 0) << bank;
  EXPECT_EQ(l.IsRegisterBankSelected(7), 1);
  EXPECT_EQ(l.IsRegisterBankSelected(9), 1);
  // The pieces are "5-2", "x", "7-" and "9", counted whether or not they select a bank.
  EXPECT_EQ(l.SplitRegisterBanks(), 4);
  l.SetRegisterBanks("");
  EXPECT_EQ(l.IsRegisterBankSelected(0), 0);

  // Flags are edited apart from the text until the commit, which writes the banks in ascending
  // order whatever order they were set in, and then empties the flags. Bank 40 lies outside the 32
  // and is ignored.
  l.NewRegisterBankFlags(32);
  for (int bank : {31, 3, 0}) l.SetRegisterBankFlag(bank, 1);
  l.SetRegisterBankFlag(3, 0);
  l.SetRegisterBankFlag(40, 1);
  l.CommitRegisterBanks(32);
  EXPECT_EQ(l.GetRegisterBanks(), "0,31");
  EXPECT_TRUE(l.GetRegisterBankFlags().empty());
  l.NewRegisterBankFlags(4);
  l.CommitRegisterBanks(4);
  EXPECT_EQ(l.GetRegisterBanks(), "");
}

TEST_F(LnkLists, Definitions) {
  CToolOptionLnkSeries l;
  // An entry with a second equals sign keeps its name but loses its value.
  ASSERT_EQ(l.ParseOptions("-df SYM -df SYM=1=2 -df MAX=4"), 1);
  const ManNameValue expected[] = {{"SYM", ""}, {"SYM", ""}, {"MAX", "4"}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(l.GetDefine(i).name, expected[i].name) << i;
    EXPECT_EQ(l.GetDefine(i).value, expected[i].value) << i;
  }
  l.ResizeDefines(1);
  l.SetDefine(0, {"LIMIT", "0x10"});
  EXPECT_EQ(l.GetDefineList(), std::vector<std::string>{"LIMIT=0x10"});
}

TEST_F(LnkLists, ListFilesAndLibraryFolders) {
  CToolOptionLnkSeries l;
  // A pair of quotes around a path is taken off; a single one is kept as part of the entry.
  l.SetAbsListFileList({"\"lst/main.lst\"", "lst/Sub.lst", "\"open"});
  EXPECT_EQ(l.GetAbsListFileList(), (std::vector<std::string>{"lst/main.lst", "lst/Sub.lst", "\"open"}));
  // The entry is found by its module name, without folder, extension or case, and the new path is
  // given the .lst extension.
  EXPECT_EQ(l.RenameAbsListFile("MAIN", "/new/main2"), 1);
  EXPECT_EQ(l.RenameAbsListFile("none", "/x"), 0);
  l.RemoveAbsListFile("sub");
  EXPECT_EQ(l.GetAbsListFileList(), (std::vector<std::string>{"/new/main2.lst", "\"open"}));
  std::string out;
  EXPECT_EQ(l.GetAbsListFile(0, out), 1);
  EXPECT_EQ(out, "/new/main2.lst");
  EXPECT_EQ(l.GetAbsListFile(2, out), 0);
  l.SetArrayListFileList({"a.lst"});
  l.SetArrayListFile(0, "b.lst");
  l.SetArrayListFile(1, "c.lst");
  EXPECT_EQ(l.GetArrayListFileList(), std::vector<std::string>{"b.lst"}) << "set only inside the list";
  l.SetLibraryPathList({"\"/my libs\"", "/a\"b", ""});
  EXPECT_EQ(l.GetLibraryPathCount(), 3);
  EXPECT_EQ(l.GetLibraryPath(0, out), 1);
  EXPECT_EQ(out, "/my libs");
  // A path no quoting keeps whole, and an empty one, are not written.
  const Lines file = lines(l.RenderOptions(1, 0, 0));
  EXPECT_NE(std::find(file.begin(), file.end(), "-L \"/my libs\""), file.end());
  EXPECT_NE(std::find(file.begin(), file.end(), "-alsf \"/new/main2.lst\""), file.end());
  EXPECT_NE(std::find(file.begin(), file.end(), "-alrf \"b.lst\""), file.end());
  // An odd number of quotes would mean that "\"open" or the folder /a"b had been written after
  // all.
  for (const std::string& line : file) EXPECT_EQ(std::count(line.begin(), line.end(), '"') % 2, 0) << line;
  EXPECT_EQ(std::count(file.begin(), file.end(), "-L \"\""), 0);
}

TEST_F(LnkLists, CopiesKeepTheirProject) {
  CToolOptionLnkSeries a, b;
  int32_t abi = 1;
  ASSERT_EQ(a.ParseOptions("-g -sc A=0x10"), 1);
  // These belong to the project of b and not to its options, so CopyFrom must leave them. The
  // flags of an unfinished bank edit, in contrast, are dropped.
  b.SetProjectKind(2);
  b.SetAbiTypeRef(&abi);
  b.NewRegisterBankFlags(3);
  b.CopyFrom(a);
  EXPECT_EQ(b.GetDebugInfo(), 1);
  EXPECT_EQ(b.GetSectionGroupList(), std::vector<std::string>{"A=0x10"});
  EXPECT_EQ(b.GetProjectKind(), 2);
  EXPECT_TRUE(b.GetRegisterBankFlags().empty());
  EXPECT_NE(b.RenderOptions(0, 0, 0).find("-rp\r\n"), std::string::npos) << "the ABI reference stays";
  // The copy constructor, unlike CopyFrom, has to bring the ABI reference along, or the -rp line
  // would be missing from the text of c.
  CToolOptionLnkSeries c(b);
  EXPECT_EQ(c.RenderOptions(0, 0, 0), b.RenderOptions(0, 0, 0));
}

}  // namespace
