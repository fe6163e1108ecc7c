/*
 * Feeds entry texts to the assembler, compiler, linker, librarian and converter option objects and
 * expects the same bytes back when they are rendered. Text goes in through LoadOptions, with the
 * other options given apart, or through ParseOptions, which has to sort out unknown switches by
 * itself. Further tests take loosely written text, where the first rendering is the reference for
 * the second, and damaged text, where the surviving options are listed. The tests use the
 * ManagerTest fixture for a clean profile and folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ide/manager/options/cnv_option.h"
#include "ide/manager/options/option_text.h"
#include "ide/manager/options/series_options.h"
#include "ide/manager/tests/manager_fixture.h"

namespace {

using OptionRoundTrip = ManagerTest;

// RenderOptions is compared with text byte for byte, so a new row needs the object's own switch
// order, its quotes and a CR LF after each switch.
struct Entry {
  const char* text;   // an entry text as the object writes one
  const char* other;  // the other options kept beside it
};

// Entry texts of the series' assembler: every offered option in turn.
const Entry kAsmEntries[] = {
    {"", ""},
    {"-g\r\n-V\r\n-w 3\r\n-D A=1\r\n-D B\r\n-U C\r\n-I \"/my inc\"\r\n-I \"rel\"\r\n", "-lsnx ON -llittle OFF"},
    {"-linf OFF\r\n-lsrc ON\r\n-lsec OFF\r\n-lcros ON\r\n-linc OFF\r\n-lexp ON\r\n-pl 0\r\n-pw 132\r\n-tab 4\r\n",
     ""},
    {"-lexp OFF\r\n-pl 72\r\n-lf\r\n-Xdof\r\n", "-mfquit\r\n-lsn OFF"},
    {"-w 0\r\n-lexp OBJ\r\n-pl 00\r\n", ""},
};

// Entry texts of the series' compiler, each setting and value in turn.
const Entry kCplEntries[] = {
    {"-g\r\n-w 1\r\n-O 0\r\n-model SMALL\r\n-Xdof\r\n-K NOEOPT\r\n-K NOLIB\r\n-K NOUNROLL\r\n", ""},
    {"-g\r\n-V\r\n-K FCONST\r\n-K NOINTLIB\r\n-K NOVOLATILE\r\n-K SCHAR\r\n-K SBIT\r\n-w 8\r\n-INF "
     "LIST\r\n-D A=1\r\n-D B\r\n-U C\r\n-I \"/my inc\"\r\n-O 4\r\n-K SPEED\r\n-model LARGE\r\n-ramconst\r\n-K "
     "VANTOS\r\n-B\r\n-varorder normal\r\n-K ADDSP\r\n-Xdof\r\n-INF STACK\r\n-xauto 64\r\n-x f,g\r\n-K EOPT\r\n-K "
     "LIB\r\n-K NOALIAS\r\n-K UNROLL\r\n",
     "-ilim 2 -s CODE=MYCODE"},
    {"-J c\r\n-O 3\r\n-K SIZE\r\n-model MEDIUM\r\n-K NOADDSP\r\n-K EOPT\r\n-K NOLIB\r\n-K NOUNROLL\r\n", ""},
    {"-O 2\r\n-model COMPACT\r\n-K NOEOPT\r\n-K NOLIB\r\n-K UNROLL\r\n", "-except"},
};

TEST_F(OptionRoundTrip, AssemblerEntries) {
  for (const Entry& e : kAsmEntries) {
    CToolOptionAsmSeries a;
    std::string text = e.text, other = e.other;
    // LoadOptions reports 0 for an empty entry, so the first row ends here with nothing to render.
    EXPECT_EQ(a.LoadOptions(text, other, 1, 0, nullptr), *e.text ? 1 : 0) << e.text;
    if (!*e.text) continue;
    EXPECT_EQ(a.RenderOptions(1, 0, 0), e.text);
    EXPECT_EQ(a.GetOtherOptions(), e.other);
    // Unknown switches in the text itself come back as the other options.
    CToolOptionAsmSeries b;
    // The extra switches are appended to the entry itself. They must not show up in the rendered
    // entry, only in GetOtherOptions, joined by blanks and without the CR LF.
    ASSERT_EQ(b.ParseOptions(std::string(e.text) + "-lsnx ON -llittle OFF\r\n"), 1);
    EXPECT_EQ(b.RenderOptions(1, 0, 0), e.text);
    EXPECT_EQ(b.GetOtherOptions(), "-lsnx ON -llittle OFF");
  }
}

TEST_F(OptionRoundTrip, CompilerEntries) {
  for (const Entry& e : kCplEntries) {
    CToolOptionCplSeries c;
    std::string text = e.text, other = e.other;
    EXPECT_EQ(c.LoadOptions(text, other, 0, kManMemberC, nullptr), 1) << e.text;
    EXPECT_EQ(c.RenderOptions(1, 0, 0), e.text);
    EXPECT_EQ(c.GetOtherOptions(), e.other);
    CToolOptionCplSeries d;
    ASSERT_EQ(d.ParseOptions(std::string(e.text) + "-ilim 2\r\n-s CODE=MYCODE\r\n"), 1);
    EXPECT_EQ(d.RenderOptions(1, 0, 0), e.text);
    EXPECT_EQ(d.GetOtherOptions(), "-ilim 2 -s CODE=MYCODE");
  }
}

// Every entry an object writes, from a new object as from any text given
// it, reads back as itself, and names no switch twice: for the series'
// objects and for objects offering every option the class knows.
struct AsmOfferingAll : CToolOptionAsm {
  AsmOfferingAll() { offered_.fill(1); }
};
struct CplSupportingAll : CToolOptionCpl {
  CplSupportingAll() { supported_.fill(1); }
};

template <class Option>
void expect_stable_entries(const char* what, const std::vector<std::string>& texts) {
  for (const int32_t abi : {0, 1}) {
    for (const std::string& text : texts) {
      Option first;
      // The object is given the address of the loop's abi, which outlives both first and again.
      first.SetAbiTypeRef(&abi);
      ASSERT_EQ(first.ParseOptions(text), 1) << what << ": " << text;
      const std::string entry = first.RenderOptions(1, 0, 0);
      Option again;
      again.SetAbiTypeRef(&abi);
      ASSERT_EQ(again.ParseOptions(entry), 1) << what << ": " << entry;
      EXPECT_EQ(again.RenderOptions(1, 0, 0), entry) << what << ", from \"" << text << "\"";
      std::vector<std::string> lines;
      for (size_t at = 0; at < entry.size();) {
        const size_t end = entry.find("\r\n", at);
        // When no CR LF is left, end is npos and substr simply takes the remainder; the next line
        // then ends the loop.
        lines.push_back(entry.substr(at, end - at));
        at = end == std::string::npos ? entry.size() : end + 2;
      }
      std::sort(lines.begin(), lines.end());
      // Sorting puts equal lines side by side. Whole lines are compared, so -D A=1 and -D B may
      // both stand, while a second -g fails.
      EXPECT_EQ(std::adjacent_find(lines.begin(), lines.end()), lines.end())
          << what << ": a switch twice in \"" << entry << "\" from \"" << text << "\"";
    }
  }
}

TEST_F(OptionRoundTrip, EveryObjectsEntriesReadBackAsThemselves) {
  const std::vector<std::string> cpl = {
      "", "-O 0 -model SMALL -w 1 -g -Xdof", "-O 3 -K SIZE", "-O 2 -K SPEED", "-O 4", "-O 1", "-K A1 -K SARG",
      "-K NOSCHEDULE", "-K SCHEDULE -K GS -K NE1 -K SWPL -K PREDICATE", "-K UNROLL -K NOEOPT", "-J e -t all -K UBIT",
      "-O 5 -K NOSCHEDULE -K NOGS -K NOSWPL -K UNROLL", "-K A8 -K DARG -K NOALIAS"};
  expect_stable_entries<CToolOptionCplSeries>("the series' compiler", cpl);
  expect_stable_entries<CplSupportingAll>("a compiler of every option", cpl);
  const std::vector<std::string> assembler = {"", "-g -V -w 3 -D A=1", "-lexp OFF -pl 72 -lf -Xdof", "-O -fpu"};
  expect_stable_entries<CToolOptionAsmSeries>("the series' assembler", assembler);
  expect_stable_entries<AsmOfferingAll>("an assembler of every option", assembler);
  expect_stable_entries<CToolOptionLibSeries>("the series' librarian", {"", "-dt s,d,r,a -pl 60 -g", "-m -V"});
}

// Hand-edited and damaged entry texts: the object takes what it can and
// writes an option file without the damage.
TEST_F(OptionRoundTrip, DamagedAssemblerEntries) {
  struct Case {
    const char* text;
    const char* file;   // the option file's lines before the fixed two
    const char* other;
  } cases[] = {
      {"-I\r\n-g", "-g\r\n", ""},
      {"-I \"/open dir\r\n-g\r\n", "-g\r\n-I \"/open dir\"\r\n", ""},
      {"-I \"/open dir -g", "-I \"/open dir -g\"\r\n", ""},
      {"-w x\r\n-pl x\r\n-pw 1z\r\n-tab\r\n-g", "-g\r\n", ""},
      {"-g -g -w 1 -w 3", "-g\r\n-w 3\r\n", ""},
      {"-lexp MAYBE", "", "-lexp MAYBE"},
      {"stray words", "", "stray words"},
      {"-D \"A B", "-D \"A B\"\r\n", ""},
      {"-D A\t-g", "-g\r\n-D A\r\n", ""},
      {"-I x\"y\" -I \"/ok\"", "-I \"/ok\"\r\n", ""},
  };
  for (const Case& c : cases) {
    CToolOptionAsmSeries a;
    ASSERT_EQ(a.ParseOptions(c.text), 1) << c.text;
    const std::string other = *c.other ? std::string(c.other) + "\r\n" : "";
    // A first argument of 0 renders the option file instead of the entry: the object's switches,
    // two fixed lines, then the other options.
    EXPECT_EQ(a.RenderOptions(0, 0, 0), std::string(c.file) + "-cwno\r\n-cpu %(MCU)\r\n" + other) << c.text;
  }
}

// Bad values leave the level unset instead of failing the parse. "-O -w 9" loses both: -O has no
// value, and 9 is refused although the entries above use -w 8.
TEST_F(OptionRoundTrip, DamagedCompilerEntries) {
  struct Case {
    const char* text;
    const char* level;
    const char* w_level;
    const char* other;
  } cases[] = {
      {"-O x -w x", "", "", ""},
      {"-O -w 9", "", "", ""},
      {"-O 2 -O 3", "3", "", ""},
      {"-xauto abc", "", "", ""},
      {"-I \"/a\" -I", "", "", ""},
      {"-K SOMETHING -D", "", "", "-K SOMETHING"},
  };
  for (const Case& c : cases) {
    CToolOptionCplSeries o;
    ASSERT_EQ(o.ParseOptions(c.text), 1) << c.text;
    EXPECT_EQ(o.GetOptimizeText(), c.level) << c.text;
    // A negative level means that none is set, which the table writes as an empty string.
    EXPECT_EQ(o.GetWLevel() < 0 ? "" : std::to_string(o.GetWLevel()), c.w_level) << c.text;
    EXPECT_EQ(o.GetOtherOptions(), c.other) << c.text;
  }
  CToolOptionCplSeries x;
  ASSERT_EQ(x.ParseOptions("-O 2 -x ,-g,h,k\"l\""), 1);
  EXPECT_EQ(x.GetXListText(), "h") << "names that would not read back as words are dropped";
  CToolOptionCplSeries o;
  ASSERT_EQ(o.ParseOptions("-xauto abc"), 1);
  // A bad number does not turn this switch off: it stays enabled and its value reads 30.
  EXPECT_EQ(o.GetXautoValue(), "30");
  EXPECT_EQ(o.GetXautoEnabled(), 1);
}

// Empty lines and trailing blanks vanish. A quote left open is closed at its line's end, since
// otherwise the joined text would draw the following -g into the quoted name.
TEST_F(OptionRoundTrip, JoinedLines) {
  EXPECT_EQ(ManJoinOptionLines("-g\r\n\r\n-w 2  \r\n"), "-g -w 2");
  EXPECT_EQ(ManJoinOptionLines("-I \"a b\r\n-g"), "-I \"a b\" -g");
  EXPECT_EQ(ManJoinOptionLines("\n\r"), "");
}

// Entry texts of the series' linker, librarian and converter as their
// objects write them: each must read back to itself, the switches the
// object has no field of surviving beside it.
TEST_F(OptionRoundTrip, LinkerEntries) {
  const Entry entries[] = {
      {"-g\r\n-AL 0\r\n-m\r\n-pl 60\r\n-pw 132\r\n-Xals\r\n-Xalr\r\n-na\r\n-w 1\r\n-Xdof\r\n", ""},
      {"-V\r\n-AL 2\r\n-ro ROM=0xFF8000/0xFFFFFF\r\n-ra RAM=0x100/0x4FF\r\n-ro ROM2=0x10000/0x1FFFF\r\n"
       "-sc CODE/code+LIBCODE/code/WORD+@INIT=ROM\r\n-sc VARS/data/PAGE+STACK=0x100\r\n-sc *\r\n-check_rora\r\n"
       "-check_locate\r\n-rg 0,2-4\r\n-df MAX=4\r\n-df FLAG=0x100:3\r\n-Xm\r\n-mmi\r\n-xlf\r\n-slf\r\n-mlf\r\n-dt\r\n"
       "-pl 0\r\n-alsf \"lst/main.lst\"\r\n-alrf \"lst/sub.lst\"\r\n-an\r\n-nd\r\n-L \"/my libs\"\r\n-L \"lib\"\r\n"
       "-NCI0302LIB\r\n-e start\r\n-w 2\r\n",
       "-check_SCF\r\n-fill 0xFF8000/0xFFFFCF,0xFF"},
      {"-m\r\n-pw 80\r\n-an\r\n", "-gr G=A+B -l \"x.lib\""},
  };
  for (const Entry& e : entries) {
    CToolOptionLnkSeries l;
    std::string text = e.text, other = e.other;
    ASSERT_EQ(l.LoadOptions(text, other, 1, 1, nullptr), 1) << e.text;
    EXPECT_EQ(l.RenderOptions(1, 0, 0), e.text);
    EXPECT_EQ(l.GetOtherOptions(), e.other);
    CToolOptionLnkSeries m;
    ASSERT_EQ(m.ParseOptions(std::string(e.text) + "-nl\r\n-xyz 5\r\n-Xcmsg\r\n"), 1);
    EXPECT_EQ(m.RenderOptions(1, 0, 0), e.text);
    // The other options need not keep the order of the text: -Xcmsg was written after -xyz 5 and
    // comes back before it.
    EXPECT_EQ(m.GetOtherOptions(), "-nl -Xcmsg -xyz 5");
  }
}

TEST_F(OptionRoundTrip, LibrarianAndConverterEntries) {
  for (const char* text : {"-dt s,d,r,a\r\n-pl 60\r\n-pw 132\r\n-g\r\n-Xdof\r\n", "-m\r\n-dt r\r\n-pl 0\r\n-V\r\n", ""}) {
    CToolOptionLibSeries l;
    // ParseOptions reports 1 even for the empty text, where the assembler's LoadOptions reports 0.
    ASSERT_EQ(l.ParseOptions(text), 1);
    EXPECT_EQ(l.RenderOptions(1, 0, 0), text);
  }
  struct Cnv {
    int format;
    const char* text;
  } cnv[] = {
      {0, "-V\r\n-S2\r\n-adjust\r\n-p 0xFF\r\n-ran 0x000000,0x00FFFF\r\n-Xdof\r\n"},
      {3, "-I32\r\n-entry\r\n-adjust\r\n-p 0x00\r\n-ran 0xFF8000,0xFFFFFF\r\n"},
      {3, "-I16\r\n"},
      {1, "-V\r\n"},
  };
  for (const Cnv& c : cnv) {
    CToolOptionCnv o;
    std::string text = c.text, other = "-len 2";
    // The format goes in as the fourth argument, and each row pairs it with switches written for
    // it, such as -S2 with 0 and -I32 with 3. The unknown "-len 2" must survive in every row.
    ASSERT_EQ(o.LoadOptions(text, other, 1, c.format, nullptr), 1);
    EXPECT_EQ(o.RenderOptions(1, 0, 0), c.text);
    EXPECT_EQ(o.GetOtherOptions(), "-len 2");
  }
}

}  // namespace
