/*
 * Checks the compiler's options object: its defaults, parsing, setters, and the texts and command
 * lines it makes. Settings arrive through LoadOptions, ParseOptions, SetOption or single setters,
 * and RenderOptions turns them into the stored entry (first argument 1) or the tool's option text
 * (0). The two differ on purpose: the entry keeps settings that the tool text leaves out at the
 * current level. What can be set or written also depends on which settings the object supports, so
 * several tests use an object with all of them on instead of a real series.
 */
#include <gtest/gtest.h>

#include "ide/manager/options/cpl_table.h"
#include "ide/manager/options/series_options.h"
#include "ide/manager/profile/profile.h"
#include "ide/manager/profile/settings_tables.h"
#include "ide/manager/tests/manager_fixture.h"
#include "ide/manager/tests/option_lines.h"

namespace {

using CplOptions = ManagerTest;

// A compiler object that supports every setting.
struct AllSupported : CToolOptionCpl {
  // Reaches into the base class's protected flags, so the tests do not depend on what one CPU
  // series happens to support.
  AllSupported() { supported_.fill(1); }
  // Flips the flag only; a value already held is not touched.
  void Support(ManCplSupport s, int on) { supported_[s] = on; }
};

// An empty text makes the series object load its default. LoadOptions then returns 0 instead of 1,
// writes the default back into text and clears other, so CROSSFILE does not survive.
TEST_F(CplOptions, SeriesDefault) {
  CToolOptionCplSeries c;
  std::string text, other = "-K CROSSFILE";
  ASSERT_EQ(c.LoadOptions(text, other, 1, 1, nullptr), 0);
  EXPECT_EQ(text, "-O 0 -model SMALL -w 1 -g -Xdof");
  EXPECT_EQ(other, "");
  // The entry also names the keywords derived from level 0, which the default text does not
  // mention.
  EXPECT_EQ(lines(c.RenderOptions(1, 0, 0)),
            (Lines{"-g", "-w 1", "-O 0", "-model SMALL", "-Xdof", "-K NOEOPT", "-K NOLIB", "-K NOUNROLL"}));
  // The tool text drops the optimisation keywords at level 0 and adds the fixed switches. -Xdof is
  // missing because it belongs on the command line; a third argument of 1 appends it, as the next
  // check shows.
  EXPECT_EQ(lines(c.RenderOptions(0, 0, 0)), (Lines{"-g", "-w 1", "-O 0", "-model SMALL", "-c", "-cwno", "-cpu %(MCU)"}));
  EXPECT_EQ(lines(c.RenderOptions(0, 0, 1)),
            (Lines{"-g", "-w 1", "-O 0", "-model SMALL", "-c", "-cwno", "-cpu %(MCU)", "-Xdof"}));
  EXPECT_EQ(c.GetKeywordText(kCplKwSchedule), "NOSCHEDULE") << "held, though this series does not write it";
  // The object keeps the address and reads the value on each render, so changing abi to 2 below
  // takes effect without another call. The variable must live as long as the object is rendered.
  int32_t abi = 1;
  c.SetAbiTypeRef(&abi);
  EXPECT_EQ(lines(c.RenderOptions(0, 0, 0)),
            (Lines{"-g", "-w 1", "-O 0", "-model SMALL", "-c", "-rp", "-cwno", "-cpu %(MCU)"}));
  abi = 2;
  EXPECT_EQ(c.RenderOptions(0, 0, 0).find("-rp"), std::string::npos);
}

TEST_F(CplOptions, OptimisationGroupOnlyAboveLevelZero) {
  CToolOptionCplSeries c;
  // Level 1 is already enough for the group to be written. The text gives the keywords in another
  // order than the output, which follows the object's own.
  ASSERT_EQ(c.ParseOptions("-O 1 -K UNROLL -K EOPT -K LIB -xauto 20 -x f,g -K NOALIAS"), 1);
  const Lines tool = lines(c.RenderOptions(0, 0, 0));
  EXPECT_EQ(tool, (Lines{"-O 1", "-xauto 20", "-x f,g", "-K EOPT", "-K LIB", "-K NOALIAS", "-K UNROLL", "-c", "-cwno",
                         "-cpu %(MCU)"}));
  // Lowering the level only hides the group from the tool text; the values are still held, as the
  // entry checked below shows.
  c.SetOptimizeLevel(0);
  EXPECT_EQ(lines(c.RenderOptions(0, 0, 0)), (Lines{"-O 0", "-c", "-cwno", "-cpu %(MCU)"}));
  EXPECT_EQ(lines(c.RenderOptions(1, 0, 0)),
            (Lines{"-O 0", "-xauto 20", "-x f,g", "-K EOPT", "-K LIB", "-K NOALIAS", "-K UNROLL"}))
      << "the entry keeps them";
}

// The entry records both keywords, but the tool text writes GS only while the schedule index is 0.
TEST_F(CplOptions, ScheduleAndGsInTheEntryAndTheToolText) {
  AllSupported c;
  c.SetOptimizeLevel(2);
  c.SetIndexed(kCplIdxSchedule, 1);
  c.SetIndexed(kCplIdxGs, 1);
  // For A and the argument setting, index 0 is a real keyword and not "nothing to write".
  c.SetIndexed(kCplIdxA, 0);
  c.SetIndexed(kCplIdxArg, 0);
  const std::string entry = c.RenderOptions(1, 0, 0);
  EXPECT_NE(entry.find("-K NOSCHEDULE\r\n"), std::string::npos);
  EXPECT_NE(entry.find("-K GS\r\n"), std::string::npos);
  const std::string tool = c.RenderOptions(0, 0, 0);
  EXPECT_NE(tool.find("-K NOSCHEDULE\r\n"), std::string::npos);
  EXPECT_EQ(tool.find("-K GS"), std::string::npos) << "GS only without the schedule index";
  EXPECT_NE(tool.find("-K A1\r\n-K SARG\r\n"), std::string::npos) << "written at index 0 too";
}

TEST_F(CplOptions, IndexedSettings) {
  // Index 0 writes nothing except for A and the argument setting, whose first choice has a keyword
  // of its own.
  struct Case {
    ManCplIndexed which;
    int index;
    const char* line;  // "" not written
  } cases[] = {
      {kCplIdxA, 0, "-K A1"},   {kCplIdxA, 1, "-K A4"},       {kCplIdxArg, 0, "-K SARG"},
      {kCplIdxArg, 1, "-K DARG"}, {kCplIdxAlias, 0, ""},      {kCplIdxAlias, 1, "-K NOALIAS"},
      {kCplIdxBit, 0, ""},      {kCplIdxBit, 1, "-K SBIT"},   {kCplIdxJ, 0, ""},
      {kCplIdxJ, 1, "-J c"},    {kCplIdxT, 0, ""},            {kCplIdxT, 3, "-t all"},
      {kCplIdxGs, 0, ""},       {kCplIdxGs, 1, "-K GS"},      {kCplIdxNe, 0, ""},
      {kCplIdxNe, 2, "-K NE2"}, {kCplIdxPredicate, 0, ""},    {kCplIdxPredicate, 1, "-K PREDICATE"},
      {kCplIdxSwpl, 0, ""},     {kCplIdxSwpl, 1, "-K NOSWPL"}, {kCplIdxSchedule, 0, ""},
      {kCplIdxSchedule, 1, "-K NOSCHEDULE"},
  };
  for (const Case& c : cases) {
    AllSupported o;
    o.SetIndexed(c.which, c.index);
    // The second argument is the line end to append. It is empty here so that the bare switch is
    // compared.
    EXPECT_EQ(o.FormatIndexed(c.which, ""), c.line) << c.which << " " << c.index;
    AllSupported none;
    // With no support at all the setter is ignored, which is different from holding the value and
    // not writing it.
    for (int s = 0; s < kCplSupportCount; ++s) none.Support(static_cast<ManCplSupport>(s), 0);
    none.SetIndexed(c.which, c.index);
    EXPECT_EQ(none.GetIndexed(c.which), 0) << "an unsupported setting keeps 0";
    EXPECT_EQ(none.FormatIndexed(c.which, ""), "");
  }
  // The two forms of A and J: the two-valued one is looked at first.
  AllSupported o;
  // While the two-valued form is supported its list is the one used, and index 2 falls back to 0.
  // Once that support is off, the longer list applies and the same index is accepted.
  o.SetIndexed(kCplIdxA, 2);
  EXPECT_EQ(o.GetIndexed(kCplIdxA), 0) << "A8 is past the two-valued list";
  o.Support(kCplSupAIndex2, 0);
  o.SetIndexed(kCplIdxA, 2);
  EXPECT_EQ(o.GetIndexed(kCplIdxA), 2);
  o.ParseIndexed(kCplIdxA, "a8");
  EXPECT_EQ(o.GetIndexed(kCplIdxA), 2);
  o.Support(kCplSupJIndex2, 0);
  o.ParseIndexed(kCplIdxJ, "E");
  EXPECT_EQ(o.GetIndexed(kCplIdxJ), 0);
  o.ParseIndexed(kCplIdxJ, "a");
  EXPECT_EQ(o.FormatIndexed(kCplIdxJ, "\r\n"), "-J a\r\n");
  // J held "a" just before, so this shows that an unknown word resets the setting to 0 and does
  // not keep the old choice.
  o.ParseIndexed(kCplIdxJ, "nonsense");
  EXPECT_EQ(o.GetIndexed(kCplIdxJ), 0);
}

// Entry texts of older releases carry the optimisation as SPEED or SIZE
// and a level, without the keywords: the keywords are derived.
TEST_F(CplOptions, OlderTextsGetTheirKeywords) {
  // With SIZE the level becomes 3 and with SPEED 4, whatever number was given, yet the keywords
  // still follow that number: "-O 2 -K SPEED" ends at level 4 with NOEOPT and NOLIB, "-O 4 -K
  // SPEED" with EOPT and LIB. Without either word SCHEDULE starts at level 1, UNROLL at 2, and
  // EOPT and LIB at 4. An empty column means that no keyword is held.
  struct Case {
    const char* text;
    const char* level;
    const char* speed_size;
    const char* eopt;
    const char* unroll;
    const char* lib;
    const char* schedule;
  } cases[] = {
      {"-O 3 -K SIZE", "3", "SIZE", "EOPT", "NOUNROLL", "NOLIB", "SCHEDULE"},
      {"-O 2 -K SIZE", "3", "SIZE", "EOPT", "NOUNROLL", "NOLIB", "SCHEDULE"},
      {"-O 0 -K SIZE", "3", "SIZE", "EOPT", "NOUNROLL", "NOLIB", ""},
      {"-O 4 -K SPEED", "4", "SPEED", "EOPT", "UNROLL", "LIB", "SCHEDULE"},
      {"-O 2 -K SPEED", "4", "SPEED", "NOEOPT", "UNROLL", "NOLIB", "SCHEDULE"},
      {"-O 0 -K SPEED", "4", "SPEED", "NOEOPT", "UNROLL", "NOLIB", ""},
      {"-O 0", "0", "", "NOEOPT", "NOUNROLL", "NOLIB", "NOSCHEDULE"},
      {"-O 1", "1", "", "NOEOPT", "NOUNROLL", "NOLIB", "SCHEDULE"},
      {"-O 2", "2", "", "NOEOPT", "UNROLL", "NOLIB", "SCHEDULE"},
      {"-O 3", "3", "", "NOEOPT", "UNROLL", "NOLIB", "SCHEDULE"},
      {"-O 4", "4", "", "EOPT", "UNROLL", "LIB", "SCHEDULE"},
      // A text that names UNROLL is of this release: nothing is derived.
      {"-O 4 -K NOUNROLL", "4", "", "", "NOUNROLL", "", ""},
  };
  for (const Case& c : cases) {
    CToolOptionCplSeries o;
    ASSERT_EQ(o.ParseOptions(c.text), 1);
    EXPECT_EQ(o.GetOptimizeText(), c.level) << c.text;
    EXPECT_EQ(o.GetKeywordText(kCplKwEopt), c.eopt) << c.text;
    EXPECT_EQ(o.GetKeywordText(kCplKwUnroll), c.unroll) << c.text;
    EXPECT_EQ(o.GetKeywordText(kCplKwLib), c.lib) << c.text;
    EXPECT_EQ(o.GetKeywordText(kCplKwSchedule), c.schedule) << c.text;
    // Turns the word into the number the object holds: 1 for SPEED, 2 for SIZE, 0 for neither.
    EXPECT_EQ(o.GetSpeedSize(), std::string(c.speed_size) == "SPEED" ? 1 : std::string(c.speed_size) == "SIZE" ? 2 : 0)
        << c.text;
  }
}

TEST_F(CplOptions, CppSwitchesFollowNoCppOption) {
  AllSupported c;
  c.SetNoAutoInstantiation(1);
  c.SetOldForInit(1);
  c.SetAlternativeTokens(1);
  const Lines all = lines(c.RenderOptions(1, 0, 0));
  EXPECT_NE(std::find(all.begin(), all.end(), "--no_auto_instantiation"), all.end());
  EXPECT_NE(std::find(all.begin(), all.end(), "--old_for_init"), all.end());
  EXPECT_NE(std::find(all.begin(), all.end(), "--alternative_tokens"), all.end());
  // The profile is written after the switches were set and the object is not touched again, so the
  // setting is looked up while rendering. The object still holds the switches.
  ASSERT_EQ(ManAppProfileWriteInt(kManModeSection, "NoCppOption", 1), 1);
  EXPECT_EQ(c.RenderOptions(1, 0, 0).find("--"), std::string::npos);
  EXPECT_EQ(c.RenderOptions(0, 0, 1).find("--"), std::string::npos);
  // The switches parse back whatever the setting.
  AllSupported parsed;
  ASSERT_EQ(parsed.ParseOptions("--no_auto_instantiation --old_for_init --new_for_init --alternative_tokens"), 1);
  EXPECT_EQ(parsed.GetNoAutoInstantiation(), 1);
  EXPECT_EQ(parsed.GetOldForInit(), 0) << "the new form wins";
  EXPECT_EQ(parsed.GetAlternativeTokens(), 1);
  // The switches were taken as known ones; otherwise they would have ended up in the other
  // options.
  EXPECT_EQ(parsed.GetOtherOptions(), "");
}

TEST_F(CplOptions, SetterRules) {
  AllSupported c;
  // Level 5 is a way of asking for level 4 with SPEED. An unknown level such as 7 becomes 0
  // without touching SPEED, while an ordinary level such as 2 clears it.
  c.SetOptimizeLevel(5);
  EXPECT_EQ(c.GetOptimizeText(), "4");
  EXPECT_EQ(c.GetSpeedSize(), 1);
  c.SetOptimizeLevel(7);
  EXPECT_EQ(c.GetOptimizeText(), "0");
  EXPECT_EQ(c.GetSpeedSize(), 1) << "an unknown level keeps SPEED";
  c.SetOptimizeLevel(2);
  EXPECT_EQ(c.GetSpeedSize(), 0);
  // A number of two digits is no known level and is read as 0, not as its first digit.
  ASSERT_EQ(c.ParseOptions("-O 12"), 1);
  EXPECT_EQ(c.GetOptimizeLevel(), 0);

  c.SetModel(3);
  // An index past the last model is ignored and 3 stays. Parsing is stricter: a name that matches
  // no model leaves -1.
  c.SetModel(4);
  EXPECT_EQ(c.GetModel(), 3);
  ASSERT_EQ(c.ParseOptions("-model small"), 1);
  EXPECT_EQ(c.GetModel(), -1) << "models compare with case";

  // 8 is the highest warning level. Past it the level becomes -1, so unlike the model the old
  // value is lost.
  c.SetWLevel(8);
  EXPECT_EQ(c.GetWLevel(), 8);
  c.SetWLevel(9);
  EXPECT_EQ(c.GetWLevel(), -1);

  // The mode is not stored as a number: it is turned into address entries and worked out again
  // from them, and -1 removes them.
  c.SetAddressMode(2);
  EXPECT_EQ(c.GetAddressList(), (std::vector<std::string>{"SHORTADDRESS=DATA", "LONGADDRESS=CODE"}));
  EXPECT_EQ(c.GetAddressMode(), 2);
  c.SetAddressMode(-1);
  EXPECT_TRUE(c.GetAddressList().empty());
  EXPECT_EQ(c.GetAddressMode(), -1);

  // Values are stored as plain decimal text, so "0x10" becomes "16" and "007" becomes "7". What is
  // out of range or empty falls back to 30; 127 is still accepted and 128 is not.
  struct Xauto {
    const char* text;
    const char* stored;
  } xautos[] = {{"128", "30"}, {"-5", "30"}, {"0x10", "16"}, {"007", "7"}, {"127", "127"}, {"", "30"}};
  for (const Xauto& x : xautos) {
    c.SetXautoValue(x.text);
    EXPECT_EQ(c.GetXautoValue(), x.stored) << x.text;
  }

  // Empty pieces are dropped, wherever the extra commas stand.
  c.SetXListText(",f,,g,");
  EXPECT_EQ(c.GetXListText(), "f,g");

  // A doubled "=" counts as one, so "A==B" gives the value B, while a second "=" with more text
  // behind it leaves the value empty. The name is kept in both cases.
  c.SetDefineList({"A=B=C", "A==B", "N"});
  EXPECT_EQ(c.GetDefine(0).name, "A");
  EXPECT_EQ(c.GetDefine(0).value, "");
  EXPECT_EQ(c.GetDefine(1).value, "B");
  EXPECT_EQ(c.GetDefine(2).value, "");

  // Quotes are removed only as a pair; a lone opening quote stays part of the path.
  c.SetIncludeList({"\"/my inc\"", "\"open"});
  EXPECT_EQ(c.GetInclude(0), "/my inc");
  EXPECT_EQ(c.GetInclude(1), "\"open");

  EXPECT_EQ(c.SetOption(61, 1, 0), 1) << "known and kept nowhere";
  EXPECT_EQ(c.SetOption(kCplRecCpuInfo, 1, 0), 0);
  EXPECT_EQ(c.SetOption(kCplRecEnd, 1, 0), 0);
  EXPECT_EQ(c.SetOption(kCplRecNewForInit, 1, 0), 1);
  EXPECT_EQ(c.GetOldForInit(), 0);
  // For xauto the third argument chooses the part: 1 sets the switch itself, 0 its value. The
  // prefix "0n" marks a decimal number, so "0n99" is stored as "99".
  EXPECT_EQ(c.SetOption(kCplRecXauto, 1, 1), 1);
  EXPECT_EQ(c.SetOption(kCplRecXauto, std::string("0n99"), 0), 1);
  EXPECT_EQ(c.GetXautoEnabled(), 1);
  EXPECT_EQ(c.GetXautoValue(), "99");
  // Keywords given this way are matched without regard to case, unlike model names.
  EXPECT_EQ(c.SetOption(kCplRecAlias, std::string("noalias"), 1), 1);
  EXPECT_EQ(c.GetIndexed(kCplIdxAlias), 1);
  // Resizing to 2 does not keep the old definitions: entry 0 comes out empty although the list
  // held three before. After the resize the entries are filled by index, here 1 with X=1.
  EXPECT_EQ(c.SetOption(kCplRecDefine, 2, kManItemResize), 1);
  EXPECT_EQ(c.SetOption(kCplRecDefine, ManNameValue{"X", "1"}, 1), 1);
  EXPECT_EQ(c.GetDefineList(), (std::vector<std::string>{"", "X=1"}));
  // The support is withdrawn only now, so the refusal comes from the flag and not from the text.
  c.Support(kCplSupXList, 0);
  EXPECT_EQ(c.SetOption(kCplRecXList, std::string("f"), 0), 0);
}

TEST_F(CplOptions, ParseKeepsWhatItDoesNotHold) {
  // Unknown switches are kept for the other options with their argument. -rp is taken out and not
  // kept, since rendering adds it from the ABI type. CROSSFILE loses its -K, whereas an unknown
  // keyword keeps it.
  struct Case {
    const char* text;
    const char* other;
  } cases[] = {
      {"-c -cwno -zzz 3", "-c -cwno -zzz 3"},
      {"-rp -g", ""},
      {"-K CROSSFILE -g", "CROSSFILE"},
      {"-ilim 3 -K SHORTADDRESS -K NOTAKEYWORD", "-ilim 3 -K NOTAKEYWORD"},
      {"-varorder sort", ""},
  };
  for (const Case& c : cases) {
    CToolOptionCplSeries o;
    ASSERT_EQ(o.ParseOptions(c.text), 1) << c.text;
    EXPECT_EQ(o.GetOtherOptions(), c.other) << c.text;
  }
  CToolOptionCplSeries o;
  ASSERT_EQ(o.ParseOptions("-varorder sort"), 1);
  EXPECT_EQ(o.RenderOptions(1, 0, 0).find("-varorder normal\r\n"), 0u) << o.RenderOptions(1, 0, 0);
  ASSERT_EQ(o.ParseOptions("-c -cwno"), 1);
  EXPECT_EQ(lines(o.RenderOptions(0, 0, 0)), (Lines{"-c", "-cwno", "-cpu %(MCU)", "-c -cwno"}))
      << "written twice, as the text had them";
}

TEST_F(CplOptions, CommandLines) {
  CToolOptionCplSeries c;
  // -INF STACK is included because it does not go into the option file: the command line writes it
  // after the source, with a stack file name added.
  std::string text = "-O 0 -model SMALL -w 1 -g -Xdof -INF STACK", other;
  ASSERT_EQ(c.LoadOptions(text, other, 1, kManMemberC, nullptr), 1);
  std::string line;
  ASSERT_EQ(c.MakeCommandLine("src/main.c", "opt/p.opc", "/data/x.csv", line, "", kManCommandBuffer), 1);
  // The two blanks after the program name surround the extra text, which is empty here. The -@Hf
  // piece appears only in this line and not in the text made by MakeCommandText below.
  EXPECT_EQ(line,
            "qcc513s  -f \"opt/p.opc\" -Xdof -o \"%(OBJPATH)/%(OUTNAME).obj\" \"src/main.c\" -INF "
            "STACK=\"%(OBJPATH)/%(OUTNAME).stk\" -@Hf \"%(OPTPATH)/%(OUTNAME).tpi\" -cif \"/data/x.csv\"");
  std::string command, info;
  ASSERT_EQ(c.MakeCommandText("src/main.c", "opt/p.opc", "/data/x.csv", command, info), 1);
  EXPECT_EQ(command,
            "qcc513s  -f \"opt/p.opc\" -Xdof -o \"%(OBJPATH)/%(OUTNAME).obj\" \"src/main.c\" -INF "
            "STACK=\"%(OBJPATH)/%(OUTNAME).stk\" -cif \"/data/x.csv\"");
  // A path with a quote in it would end the quoted argument early, so both calls refuse it, and
  // the command left from the call before is cleared.
  EXPECT_EQ(c.MakeCommandLine("src/main.c", "opt/p\".opc", "", line, "", kManCommandBuffer), 0);
  EXPECT_EQ(c.MakeCommandText("src/main.c", "opt/p\".opc", "", command, info), 0);
  EXPECT_EQ(command, "");
  // The output path does not appear in the command, but its folder matters: with one that is not
  // there the call fails and reports E4134W in a message box.
  ASSERT_EQ(c.MakePreprocessCommandLine("main.c", "p.opc", dir + "main.oci", "", line, kManCommandBuffer), 1);
  EXPECT_EQ(line, "qcc513s -f \"p.opc\" -Xdof \"main.c\"");
  EXPECT_EQ(c.MakePreprocessCommandLine("main.c", "p.opc", dir + "no/main.oci", "", line, kManCommandBuffer), 0);
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4134W"});
}

// The language pieces of the command line, for a series whose compiler
// takes them.
TEST_F(CplOptions, LanguagePiecesOfTheCommandLine) {
  struct Case {
    int member_kind;
    bool no_cpp;
    // Ends with a quote because the source name follows in quotes. The listing piece is written
    // for any of the three kinds, but the letter after -@Z depends on the language; with
    // NoCppOption set, neither appears.
    const char* middle;  // what stands between the object file and the source
  } cases[] = {
      {kManMemberC, false, " -@INFasm \"%(LSTPATH)/%(OUTNAME).asm\" -@Zc,\""},
      {kManMemberCpp, false, " -@INFasm \"%(LSTPATH)/%(OUTNAME).asm\" -@Zp,\""},
      {6, false, " -@INFasm \"%(LSTPATH)/%(OUTNAME).asm\"\""},
      {kManMemberC, true, " \""},
  };
  for (const Case& c : cases) {
    // Written for each row, 0 as well as 1, so that no row inherits the setting of the one before.
    ASSERT_EQ(ManAppProfileWriteInt(kManModeSection, "NoCppOption", c.no_cpp ? 1 : 0), 1);
    AllSupported o;
    o.SetMemberKind(c.member_kind);
    std::string line;
    ASSERT_EQ(o.MakeCommandLine("a.c", "a.opc", "", line, "", kManCommandBuffer), 1);
    const std::string object = "-o \"%(OBJPATH)/%(OUTNAME).obj\"";
    // Cuts out what lies between the end of the object file argument and the source name, so the
    // rest of the command line is free to change.
    const size_t at = line.find(object);
    ASSERT_NE(at, std::string::npos) << line;
    EXPECT_EQ(line.substr(at + object.size(), line.find("a.c\"") - at - object.size()), c.middle) << line;
  }
}

TEST_F(CplOptions, FileNames) {
  CToolOptionCpl c;
  std::string out;
  struct Case {
    int index;
    const char* pattern;
  } lists[] = {{0, "%(LSTPATH)/%(OUTNAME).lst"},
               {1, "%(OBJPATH)/%(OUTNAME).stk"},
               {2, "%(LSTPATH)/%(OUTNAME).asm"},
               {3, ""}};
  for (const Case& l : lists) {
    // An index past the three lists returns 0 and clears the name left from the round before.
    EXPECT_EQ(c.GetListFileName(out, kManNameBuffer, l.index), *l.pattern ? 1 : 0);
    EXPECT_EQ(out, l.pattern);
  }
  // The last argument picks the scope: 1 names the file after the project with .opc, 0 after the
  // single output with .opp.
  EXPECT_EQ(c.GetFileName(out, kManNameBuffer, 4, 1), 1);
  EXPECT_EQ(out, "%(OPTPATH)/%(PRJFILE[NAME]).opc");
  EXPECT_EQ(c.GetFileName(out, kManNameBuffer, 4, 0), 1);
  EXPECT_EQ(out, "%(OPTPATH)/%(OUTNAME).opp");
  EXPECT_EQ(c.GetPreprocessFileName(out, kManNameBuffer), 1);
  EXPECT_EQ(out, "%(OPTPATH)/%(OUTNAME).oci");
}

TEST_F(CplOptions, PreprocessText) {
  CToolOptionCplSeries c;
  // Only what affects preprocessing is passed on: macros, include folders, -B and the unknown -zz
  // stay, -O 2 is dropped, and -H is put in front.
  ASSERT_EQ(c.ParseOptions("-D A=1 -U B -I \"/my inc\" -B -O 2 -zz"), 1);
  EXPECT_EQ(lines(c.RenderPreprocessOptions()),
            (Lines{"-H", "-D A=1", "-U B", "-I \"/my inc\"", "-B", "-cwno", "-cpu %(MCU)", "-zz"}));
  EXPECT_EQ(c.GetPreprocessOptionText(), c.RenderPreprocessOptions());
  std::string value;
  EXPECT_EQ(c.GetOptionValue(kCplRecOptimize, value), 1);
  EXPECT_EQ(value, "2");
  // The stack information switch was not in the parsed text, so there is no value to return and
  // the call gives 0.
  EXPECT_EQ(c.GetOptionValue(kCplRecStackInfo, value), 0);
}

}  // namespace
