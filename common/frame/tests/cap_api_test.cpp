// The older analyser of the checker tools (cap_api.h): its number forms,
// the errors of attached and separate arguments, its option files, lists
// and defines, its accessors, texts and help listing. This file is
// compiled to Shift-JIS, so its Japanese literals are the bytes the rows
// hold.
#include "common/frame/cap_api.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/run_inputs.h"
#include "tests/scratch.h"

namespace {

using cap::Kind;
using cap::Row;

// Derives from the context type, so that parse can hand it to CapParse and the handlers get it
// back with each call.
struct Seen : cap::Context {
  std::vector<std::string> events;
  std::string text() const {
    std::string s;
    for (size_t i = 0; i < events.size(); ++i) s += (i ? " | " : "") + events[i];
    return s;
  }
};

// Keeps a missing string apart from an empty one, and keeps a null pointer from being made into a
// std::string, which is undefined.
std::string or_none(const char* s) { return s ? s : "<none>"; }

// What a handler sees, through the accessors alone.
void record(const cap::Item& item, cap::Context& ctx) {
  // The accessors take no item as an argument; they are asked here, while the handler for that
  // item runs.
  std::string e;
  switch (item.kind()) {
    case Kind::Text: e = "src:" + or_none(cap::CapGetString()); break;
    case Kind::Switch:
    case Kind::CancelFiles:
    case Kind::CancelDefault: e = cap::CapGetOptionText(); break;
    case Kind::Number:
    case Kind::OptNumber: e = std::string(cap::CapGetOptionText()) + "=" + std::to_string(cap::CapGetNumber()); break;
    case Kind::Keyword:
    // The name comes from the keyword table, not from the command line: "-k on" is recorded as
    // "-k=ON".
    case Kind::OptKeyword: e = std::string(cap::CapGetOptionText()) + "=" + or_none(cap::CapGetKeywordName()); break;
    case Kind::List: {
      e = std::string(cap::CapGetOptionText()) + ":";
      const size_t n = cap::CapGetListCount();
      // Each call of CapGetString gives the next member, so the calls must match the count.
      for (size_t i = 0; i < n; ++i) e += (i ? "|" : "") + or_none(cap::CapGetString());
      // One call past the last member must give null. If the count were too small, "<more>" would
      // appear in the event.
      if (cap::CapGetString() != nullptr) e += "<more>";
      break;
    }
    case Kind::Define:
      e = std::string(cap::CapGetOptionText()) + ":" + cap::CapGetSymbol();
      // A null value means that no equals sign was given, and an empty one that nothing followed
      // it: "-DZ" is recorded as "-D:Z", but "-DY=" as "-D:Y=".
      if (cap::CapGetSymbolValue()) e += "=" + std::string(cap::CapGetSymbolValue());
      break;
    case Kind::OptionFile:
    case Kind::DefaultFile:
      // Only the last part of the path is kept, because the default file is found through a
      // scratch folder whose path is not fixed. The number after @ is the nesting depth.
      e = "f:" + std::filesystem::path(or_none(cap::CapGetString())).filename().string() + "@" +
          std::to_string(cap::CapGetFileDepth());
      break;
    default: e = std::string(cap::CapGetOptionText()) + ":" + or_none(cap::CapGetString()); break;
  }
  // The cast holds because parse, the one user of kTable and these handlers, passes a Seen as the
  // context.
  static_cast<Seen&>(ctx).events.push_back(e);
}

void record_error(int error, const std::string& detail, cap::Context& ctx) {
  static_cast<Seen&>(ctx).events.push_back("E" + std::to_string(error) + ":" + detail);
}

// Takes 0 to 3; the closing entry carries the 2 that "-w" gives when no number follows. So "-w
// a.c" gives 2, and "-w 5" gives error 3.
constexpr cap::CapValueRange kLevels[] = {cap::NumberRule::range(0, 3), cap::NumberRule::end(2)};
// The null name ends the list. "-lex" without a keyword is recorded as OFF, the entry whose value
// is 0.
constexpr cap::CapKeyword kOnOff[] = {{"ON", 1}, {"OFF", 0}, {nullptr, 0}};

// Sets the fields that differ between the rows of kTable and leaves the others at the defaults of
// Row. The handler is record for each of them.
constexpr Row row(const char* name, Kind kind, const cap::NumberRule* numbers = nullptr,
                  const cap::KeywordRule* keywords = nullptr, uint8_t immediate = 0) {
  Row r;
  r.name = name;
  r.kind = kind;
  r.immediate = immediate;
  r.numbers = numbers;
  r.keywords = keywords;
  r.handler = record;
  return r;
}

// Several names begin others on purpose. "-Xnamefoo" must go to Xname and not to X, which stands
// before it, and "-Xfoo" must go to X with "foo", although Xf also begins that word, since Xf
// takes no argument. The empty row ends the table.
const Row kTable[] = {
    row("I", Kind::String),         row("X", Kind::String),    row("Xname", Kind::String),
    row("V", Kind::Switch),         row("n", Kind::Number),    row("w", Kind::OptNumber, kLevels),
    row("k", Kind::Keyword, nullptr, kOnOff), row("lex", Kind::OptKeyword, nullptr, kOnOff),
    row("name", Kind::Name),        row("o", Kind::OptString), row("L", Kind::List),
    row("D", Kind::Define),         row("f", Kind::OptionFile), row("Xf", Kind::CancelFiles),
    row("Xdf", Kind::CancelDefault), row("e", Kind::Switch, nullptr, nullptr, 1), Row{},
};

// A scratch folder, the current one while a test runs.
class Folder {
 public:
  Folder() {
    dir_ = m513_test::unique_dir("cap_api_");
    // The old folder must be noted before the change, as the destructor goes back to it.
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
  }
  ~Folder() {
    // Going back comes before the removal, so the process is never left in a folder that no longer
    // exists.
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(dir_);
    plat::forget_inputs();
  }
  // The name is relative and depends on this folder being the current one. The unnamed stream
  // closes at the end of the statement, so the text is in the file before a parse opens it.
  void write(const std::string& name, const std::string& text) const { std::ofstream(name) << text; }
  std::string path() const { return dir_.string(); }

 private:
  std::filesystem::path dir_, old_;
};

// Runs one command line through CapParse and gives back its events as text. The words are taken by
// value because the program name is put in front and CapParse needs writable strings.
std::string parse(std::vector<std::string> words, const char* default_file = nullptr) {
  words.insert(words.begin(), "chkdrv");
  std::vector<char*> argv;
  // The pointers are taken after the insert, which moves the strings, and through a reference, as
  // pointers into a copy would dangle.
  for (std::string& w : words) argv.push_back(w.data());
  Seen seen;
  EXPECT_EQ(cap::CapParse(static_cast<int>(argv.size()), argv.data(), default_file, "CAP_TEST_HOME", kTable, record,
                          nullptr, record_error, ';', ".opt", &seen),
            0);
  // The events are strings owned by seen, so they can still be read once the parser has let go of
  // its data.
  cap::CapFree();
  return seen.text();
}

// A radix mark may stand before or after the digits. In "1BH" the last letter counts, so B is a
// digit: 16 + 11 = 27; in "11111B" it is the binary mark. "ABH" starts with a letter and is no
// number, while "0FFH" is one. 80000000H is one more than the largest positive value and
// overflows, but with a minus sign it is exactly INT32_MIN.
TEST(CapNumbers, RadixForms) {
  struct Case {
    const char* text;
    cap::NumberRead read;
    int32_t value;
  } cases[] = {
      {"0x1F", cap::NumberRead::kOk, 31},   {"1FH", cap::NumberRead::kOk, 31},     {"H'1F", cap::NumberRead::kOk, 31},
      {"31D", cap::NumberRead::kOk, 31},    {"037", cap::NumberRead::kOk, 31},     {"0b11111", cap::NumberRead::kOk, 31},
      {"1BH", cap::NumberRead::kOk, 27},    {"11111B", cap::NumberRead::kOk, 31},  {"37Q", cap::NumberRead::kOk, 31},
      {"0o37", cap::NumberRead::kOk, 31},   {"B'11111", cap::NumberRead::kOk, 31}, {"d'31", cap::NumberRead::kOk, 31},
      {"0d31", cap::NumberRead::kOk, 31},   {"0FFH", cap::NumberRead::kOk, 255},   {"-1fh", cap::NumberRead::kOk, -31},
      {"+31UL", cap::NumberRead::kOk, 31},  {"1FHL", cap::NumberRead::kOk, 31},    {"0", cap::NumberRead::kOk, 0},
      {"12Z", cap::NumberRead::kNotNumber, 0}, {"09", cap::NumberRead::kNotNumber, 0},
      {"0x", cap::NumberRead::kNotNumber, 0},  {"19B", cap::NumberRead::kNotNumber, 0},
      {"1FD", cap::NumberRead::kNotNumber, 0}, {"ABH", cap::NumberRead::kNotNumber, 0},
      {"31LL", cap::NumberRead::kNotNumber, 0}, {"-", cap::NumberRead::kEmpty, 0},
      {"80000000H", cap::NumberRead::kOverflow, 0}, {"-80000000H", cap::NumberRead::kOk, INT32_MIN},
  };
  for (const Case& c : cases) {
    int32_t v = 0;
    EXPECT_EQ(cap::read_radix_number(c.text, v), c.read) << c.text;
    // The value in the rows that fail is only a filler, so it is compared for numbers that were
    // read.
    if (c.read == cap::NumberRead::kOk) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
}

// The same fault has two numbers: in a word of its own "12Z" is a bad value, error 3, but attached
// as "-n12Z" it makes the whole word an unknown option, error 2. Keywords, names and defines
// follow the same pattern. A number never takes a word that starts with a minus sign: "-n -5"
// gives error 5 for -n and then error 2 for "-5".
TEST(CapCommandLine, ArgumentsByKindAndTheirErrors) {
  struct Case {
    // A list goes on over the plain words that follow, and a new word joins the last member: "a,b"
    // and "c" give a and bc. A comma at the end opens an empty member that the next word fills, so
    // "a,", "b" and "x,,y" give a, bx, an empty member and y.
    std::vector<std::string> words;
    // Errors are logged while the words are read and ordinary handlers run afterwards, so an error
    // can stand before the event of an earlier option.
    const char* seen;
  } cases[] = {
      // Numbers with radix marks; a fault attached to the option is error 2.
      {{"-n", "0x1F", "-n1FH", "-n", "H'1F", "-n31D", "-n", "037", "-n0b11111", "-n", "1BH"},
       "-n=31 | -n=31 | -n=31 | -n=31 | -n=31 | -n=31 | -n=27"},
      {{"-n", "12Z"}, "E3:-n 12Z"},
      {{"-n12Z"}, "E2:-n12Z"},
      {{"-n", "09"}, "E3:-n 09"},
      {{"-n", "-5"}, "E5:-n | E2:-5"},
      {{"-n", "+"}, "E5:-n +"},
      {{"-n"}, "E5:-n"},
      // The same entry, attached or separate; a switch takes nothing.
      {{"-Ipath", "-I", "path"}, "-I:path | -I:path"},
      {{"-Vx"}, "E2:-Vx"},
      {{"-Xnamefoo", "-Xfoo"}, "-Xname:foo | -X:foo"},
      // An optional number leaves what is no number.
      {{"-w", "a.c"}, "-w=2 | src:a.c"},
      {{"-w", "-V"}, "-w=2 | -V"},
      {{"-w3", "-w", "5"}, "E3:-w 5 | -w=3"},  // errors as met, handlers after
      {{"-wx"}, "E2:-wx"},
      // Keywords.
      {{"-k", "on", "-kOFF"}, "-k=ON | -k=OFF"},
      {{"-k", "maybe"}, "E4:-k maybe"},
      {{"-kmaybe"}, "E2:-kmaybe"},
      {{"-k", "-V"}, "E5:-k | -V"},
      {{"-lex", "a.c", "-lexon"}, "-lex=OFF | src:a.c | -lex=ON"},
      {{"-lexq"}, "E2:-lexq"},
      // Names; strings take any next word; the optional string leaves one.
      {{"-name", "1a"}, "E5:-name 1a"},
      {{"-name1a"}, "E2:-name1a"},
      {{"-X", "-V"}, "-X:-V"},
      {{"-X"}, "E5:-X"},
      {{"-o", "-V"}, "-o:<none> | -V"},
      // Lists go on over arguments.
      {{"-L", "a,b", "c", "-V"}, "-L:a|bc | -V"},
      {{"-L", "a,", "b", "x,,y"}, "-L:a|bx||y"},
      {{"-L"}, "-L:"},
      // Defines: the value may stand in a word of its own.
      {{"-D", "X", "=1", "-DY=", "-DZ"}, "-D:X=1 | -D:Y= | -D:Z"},
      {{"-D", "X", "Y"}, "-D:X | src:Y"},
      {{"-D", "X+"}, "E5:-D X+"},
      {{"-DX+"}, "E2:-DX+"},
      // Empty arguments are passed over; quotes on the command line stay.
      {{"", "-V", "", "\"a b\""}, "-V | src:\"a b\""},
      // An immediate row's handler runs as the option is read, and again.
      {{"-e", "-V"}, "-e | -e | -V"},
  };
  for (const Case& c : cases) EXPECT_EQ(parse(c.words), c.seen) << c.words[0] << " ... (" << c.words.size() << ")";
}

// The given name has no extension; ".opt", as passed to CapParse, is added to it.
TEST(CapOptionFiles, WordsCommentsAndQuotes) {
  Folder folder;
  folder.write("q.opt",
               "-X say\"\"hi -X \"a \"\"b\"\"\"\n"
               "-X \"A B\" # a comment\n"
               "-X /*x*/ // another\n"
               "-X a;b\n"
               "-L a b\n"
               "c\n");
  EXPECT_EQ(parse({"-f", "q"}), "f:q.opt@0 | -X:say\"hi | -X:a \"b\" | -X:A B | -X:/*x*/ | -X:a | -L:a|bc");
  folder.write("h.opt", "-X a#b\n");
  // The # ends the text even in the middle of a word.
  EXPECT_EQ(parse({"-f", "h"}), "f:h.opt@0 | -X:a");
  // The flag is set between two parses of the same file, so it alone makes the difference between
  // "a" and "a#b".
  cap::CapSetFlags(cap::kCapHashIsNoComment);
  EXPECT_EQ(parse({"-f", "h"}), "f:h.opt@0 | -X:a#b");
}

TEST(CapOptionFiles, CancellingNestingAndTheDefaultFile) {
  Folder folder;
  folder.write("a.opt", "-I a\n-f b\n");
  folder.write("b.opt", "-I b\n");
  folder.write("c.opt", "-f c\n");
  folder.write("d.opt", "-I d\n");
  // A cancel after a and before b: a is not read, b is.
  EXPECT_EQ(parse({"-f", "a", "-Xf", "-f", "b"}), "-Xf | f:b.opt@0 | -I:b");
  // The file named inside a.opt is one level deeper, and its items follow those of a.opt.
  EXPECT_EQ(parse({"-f", "a"}), "f:a.opt@0 | -I:a | f:b.opt@1 | -I:b");
  EXPECT_EQ(parse({"-f", "none"}), "E6:-f none.opt");
  // c names itself: nine files are read, the tenth refused.
  const std::string nested = parse({"-f", "c"});
  EXPECT_NE(nested.find("E7:-f c"), std::string::npos) << nested;
  // Depths count from 0, so nine files carry @0 to @8 and @9 must not appear.
  EXPECT_NE(nested.find("f:c.opt@8"), std::string::npos) << nested;
  EXPECT_EQ(nested.find("f:c.opt@9"), std::string::npos) << nested;

  // The default file, found in the home variable's folder, comes first;
  // a cancelling option anywhere keeps it closed.
  setenv("CAP_TEST_HOME", folder.path().c_str(), 1);
  // The default file and what it holds come before the words of the command line.
  EXPECT_EQ(parse({"-V"}, "d.opt"), "f:d.opt@0 | -I:d | -V");
  // The cancelling option stands last and still works, so the decision about the default file
  // cannot be taken before all words are seen.
  EXPECT_EQ(parse({"-V", "-Xdf"}, "d.opt"), "-V | -Xdf");
  // The folder goes away with this test, so the variable must not go on naming it.
  unsetenv("CAP_TEST_HOME");
}

TEST(CapAccessors, CommandLineDefaultFileGroupsWordsAndVersions) {
  // Static, because the handler captures nothing; the values are copied here while the handler
  // runs and checked after the parse.
  static std::string line, default_name, group_word;
  const Row table[] = {
      {.name = "g", .kind = Kind::Switch, .deflt = -7,
       .handler = [](const cap::Item&, cap::Context&) {
         // Word 2 is the first behind "-g". The words are joined by single blanks and get no
         // quotes, so "a b" and "c" can no longer be told apart in "a b c".
         line = cap::CapGetCommandLine(2);
         default_name = cap::CapGetDefaultFileName();
         group_word = std::to_string(cap::CapGetGroup()) + "/" + std::to_string(cap::CapGetRowWord());
       },
       .group = 0x12},
      Row{},
  };
  std::vector<std::string> words = {"chkdrv", "-g", "a b", "c"};
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  setenv("CAP_TEST_HOME", "/home/x", 1);
  ASSERT_EQ(cap::CapParse(4, argv.data(), "chk.opt", "CAP_TEST_HOME", table, nullptr, nullptr, nullptr, ';', ".opt"), 0);
  unsetenv("CAP_TEST_HOME");
  EXPECT_EQ(line, "a b c");
  EXPECT_EQ(default_name, "/home/x/chk.opt");
  // The group 0x12 comes back as 18, and the row word is the -7 given as deflt.
  EXPECT_EQ(group_word, "18/-7");
  cap::CapFree();

  EXPECT_STREQ(cap::CapGetVersion(), "V01L04");
  cap::CapSetEdition(cap::CapEdition::kSourceConverter);
  EXPECT_STREQ(cap::CapGetVersion(), "V01L04R01");
  // The edition outlasts a parse, so it is set back before anything else depends on it.
  cap::CapSetEdition(cap::CapEdition::kCheckerDriver);

  testing::internal::CaptureStdout();
  cap::CapReportError(3, "-n 12Z");
  // With an empty detail the brackets are left out too.
  cap::CapReportError(6, "");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "*** Invalid vaule (-n 12Z)\n*** Cannot open option-file\n");
}

TEST(CapTexts, LanguageFromTheVariableAndDoubleBytes) {
  setenv("CAP_TEST_LANGUAGE", "euc", 1);
  cap::CapSetLanguageVariable("CAP_TEST_LANGUAGE");
  // A parse follows each change of the variable before the language is checked.
  EXPECT_EQ(parse({"-V"}), "-V");
  EXPECT_EQ(cap::CapGetLanguage(), 2);
  // Stored in Shift-JIS, given in EUC-JP.
  EXPECT_EQ(cap::CapMessageText(8), "\xA5\xE1\xA5\xE2\xA5\xEA\xC9\xD4\xC2\xAD\xA4\xC7\xA4\xB9");
  std::string text = "メモリ";
  cap::CapConvertKanji(text, 2);
  EXPECT_EQ(text, "\xA5\xE1\xA5\xE2\xA5\xEA");
  // The text is in EUC-JP by now, so this call takes it back to Shift-JIS; both forms need two
  // bytes for each of the three characters.
  cap::CapConvertKanji(text, 1);
  EXPECT_EQ(text, "メモリ");
  setenv("CAP_TEST_LANGUAGE", "Ascii", 1);
  EXPECT_EQ(parse({"-V"}), "-V");
  EXPECT_EQ(cap::CapMessageText(8), "Insufficient memory");
  unsetenv("CAP_TEST_LANGUAGE");
  // The name of the variable outlasts the test and has to be put back.
  cap::CapSetLanguageVariable("LUMLANG");

  // The pairs sit at the edges of the ranges: lead byte 0xF5 with 0xFE still gives 2, while 0xF6
  // with the same second byte gives 0.
  struct Pair {
    unsigned char a, b;
    int code;
  } pairs[] = {{0x82, 0xA0, 1}, {0xE0, 0x40, 1}, {0x41, 0x82, 0}, {0xB1, 0xA1, 0},
               {0xA1, 0xA1, 0}, {0xF0, 0xFD, 2}, {0xF5, 0xFE, 2}, {0xF6, 0xFE, 0}};
  // The bytes are cast to int so that a failure prints numbers and not raw characters.
  for (const Pair& p : pairs) EXPECT_EQ(cap::CapIsDoubleByte(p.a, p.b), p.code) << int(p.a) << " " << int(p.b);
}

TEST(CapHelp, GroupsAndTheNarrowLayout) {
  const Row table[] = {
      {.name = "", .kind = Kind::Usage, .arg_text = "chkdrv [-option ...] file", .group = 1},
      {.name = "", .kind = Kind::Text, .arg_text = "a text row's line", .help_text = "not shown", .group = 1},
      {.name = "averyveryverylongoptionname", .kind = Kind::String, .arg_text = " filename",
       .help_text = "the help text of this option is long enough to be wrapped", .default_text = "none", .group = 1},
      {.name = "c", .kind = Kind::Switch, .help_text = "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", .group = 1},
      {.name = "hidden", .kind = Kind::Switch, .help_text = "only for group 2", .group = 2},
      Row{},
  };
  std::vector<std::string> words = {"chkdrv", "-c"};
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  // CapPrintHelp is given only a group, so the table has to be made known by a parse first.
  ASSERT_EQ(cap::CapParse(2, argv.data(), nullptr, nullptr, table, nullptr, nullptr, nullptr, ';', ".opt"), 0);
  testing::internal::CaptureStdout();
  cap::CapPrintHelp(1);
  const std::string help = testing::internal::GetCapturedStdout();
  // A name too long for its column stands on a line of its own, and its help starts below at the
  // usual place. Help text wraps at blanks; a word longer than the column is cut, which leaves six
  // x for the second line. The text row shows its own line but not its help text.
  EXPECT_EQ(help,
            "\n"
            "usage : chkdrv [-option ...] file\n"
            "------------\n"
            "options :                                                           (default)\n"
            "a text row's line\n"
            "  -averyveryverylongoptionname filename\n"
            "                          : the help text of this option is long    (none)\n"
            "                            enough to be wrapped\n"
            "  -c                      : xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n"
            "                            xxxxxx\n"
            "\n");
  testing::internal::CaptureStdout();
  cap::CapPrintHelp(2);
  // Group 2 has no usage row, so neither the usage nor the option heading is printed, and the
  // colon follows the name directly.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "  -hidden : only for group 2\n\n");
  // The table is local to this test, so the parser lets go of it before it goes out of scope.
  cap::CapFree();
}

}  // namespace
