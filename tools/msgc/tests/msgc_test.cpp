// msgc run as the build runs it, its outputs read back with the tools'
// own reader.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/msg/message_file.h"
#include "common/msg/tool_messages.h"
#include "tests/scratch.h"

namespace {

namespace fs = std::filesystem;

// code is the exit status of the run, or -1 if the command did not end by a normal exit, a value
// that matches neither the 0 nor the 1 the tests ask for.
struct Outcome {
  int code;
  std::string err;
};

// Wraps an argument for the shell that std::system starts. Nothing is special to the shell inside
// single quotes except the quote itself, so that one closes the string, adds an escaped quote and
// opens it again: a'b becomes 'a'\''b'.
std::string quoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Reads in binary so that byte comparisons hold. A file that cannot be opened gives an empty
// string, not a failure.
std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Gives each test its own scratch directory. Sources and the captured stderr lie beside out_, not
// in it, so out_files() lists just what msgc put there.
class Msgc : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (m513_test::scratch_root() / "msgc.XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so it needs the string's own buffer. A
    // fatal failure here keeps the test body from running.
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    out_ = dir_ + "/out";
    fs::create_directory(out_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs the program through the shell with every argument quoted, so an empty one still arrives
  // as an argument of its own. The stderr file is overwritten by each run, so err holds the text
  // of this run alone.
  Outcome run_msgc(const std::vector<std::string>& args) {
    std::string cmd = quoted(MSGC_PROGRAM);
    for (const auto& a : args) {
      cmd += ' ';
      cmd += quoted(a);
    }
    const std::string err = dir_ + "/stderr";
    int st = std::system((cmd + " 2>" + quoted(err)).c_str());
    return Outcome{WIFEXITED(st) ? WEXITSTATUS(st) : -1, slurp(err)};
  }
  // Writes to the same path on every call: a second call replaces the first text, and a test that
  // needs two sources at once must write its own files. The temporary stream is closed at the end
  // of the statement, so the text is complete before msgc starts.
  std::string source(const std::string& text) {
    const std::string path = dir_ + "/src.msgtxt";
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  // ASSERT_EQ needs a function returning void, so a failed load is recorded with EXPECT_EQ and the
  // test goes on with the table as it stands.
  msg::MessageTable table(const std::string& name) {
    msg::MessageTable t;
    EXPECT_EQ(t.load(out_ + "/" + name), 0) << name;
    return t;
  }
  std::vector<std::string> out_files() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(out_)) names.push_back(e.path().filename());
    // A directory iterator gives its entries in no set order; the sort lets tests compare against
    // a fixed list.
    std::sort(names.begin(), names.end());
    return names;
  }

  std::string dir_, out_;
};

TEST_F(Msgc, FixtureGivesThreeSortedFilesWithConvertedJapanese) {
  Outcome r = run_msgc({MSGC_FIXTURES "/sample.msgtxt", "demo", out_});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // Only the finished files: no temporary left behind.
  EXPECT_EQ(out_files(), (std::vector<std::string>{"demo_a.msg", "demo_e.msg", "demo_s.msg"}));

  // The expected rows in ascending key order. The key and the shown number differ in the first two
  // (key 3 is shown as 711), so a mix-up of the fields would be noticed. Where a message has no
  // Japanese, all three texts are the same.
  struct Want {
    uint16_t key, shown;
    uint8_t cls;
    std::string ascii, sjis, euc;
  } want[] = {
      {3, 711, 1, "Symbol #0 is informative", "Symbol #0 is informative",
       "Symbol #0 is informative"},
      {7, 0, 0, " leading blank kept", " leading blank kept", " leading blank kept"},
      {20, 20, 2, "Cannot open : $1", "\x83\x70\x83\x58\\\x82\xc5\x82\xb7",
       "\xa5\xd1\xa5\xb9\\\xa4\xc7\xa4\xb9"},
      {905, 905, 3, "Cannot open message file",
       "\x83\x74\x83\x40\x83\x43\x83\x8b\x82\xaa\x83\x49\x81\x5b\x83\x76\x83\x93\x82\xc5\x82"
       "\xab\x82\xdc\x82\xb9\x82\xf1 : $1",
       "\xa5\xd5\xa5\xa1\xa5\xa4\xa5\xeb\xa4\xac\xa5\xaa\xa1\xbc\xa5\xd7\xa5\xf3\xa4\xc7\xa4"
       "\xad\xa4\xde\xa4\xbb\xa4\xf3 : $1"},
  };
  msg::MessageTable a = table("demo_a.msg"), s = table("demo_s.msg"), e = table("demo_e.msg");
  // Fatal, because the loop below indexes four entries of each table.
  for (const auto* t : {&a, &s, &e}) ASSERT_EQ(t->size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    const Want& w = want[i];
    for (const auto* t : {&a, &s, &e}) {
      EXPECT_EQ(t->entries()[i].key, w.key);
      EXPECT_EQ(t->entries()[i].shown, w.shown);
      EXPECT_EQ(t->entries()[i].cls, w.cls);
    }
    EXPECT_EQ(a.entries()[i].text, w.ascii) << w.key;
    EXPECT_EQ(s.entries()[i].text, w.sjis) << w.key;
    EXPECT_EQ(e.entries()[i].text, w.euc) << w.key;
  }
  struct stat st;
  ASSERT_EQ(stat((out_ + "/demo_a.msg").c_str(), &st), 0);
  // The mask drops the file type bits and leaves the permissions: the owner may write, everyone
  // may read.
  EXPECT_EQ(st.st_mode & 0777, 0644u);
}

TEST_F(Msgc, CrLfBomAndRerunReplaceTheFiles) {
  // The literal is split after the byte order mark because a hex escape takes every hex digit that
  // follows; joined up, the key's 1 would become part of the last escape.
  ASSERT_EQ(run_msgc({source("\xEF\xBB\xBF" "1\t1\tE\tOld\r\n"), "t", out_}).code, 0);
  // The second source puts key 2 before key 1, has a blank line and a comment between them, and
  // ends without a newline. Both messages must still arrive, and the text "Old" must be gone.
  Outcome r = run_msgc({source("2\t5\tW\tNew\t\xE6\x96\xB0\r\n\r\n# c\r\n1\t1\tE\tOne"), "t", out_});
  ASSERT_EQ(r.code, 0) << r.err;
  msg::MessageTable a = table("t_a.msg"), s = table("t_s.msg");
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(a.find(1)->text, "One");
  EXPECT_EQ(a.find(2)->text, "New");
  EXPECT_EQ(s.find(2)->text, "\x90\x56");  // no CR carried into the text
  EXPECT_EQ(out_files().size(), 3u);
}

// Each case is a source with one fault. The match covers the source path, the line number and the
// start of the message, and leaves the rest of the wording free.
TEST_F(Msgc, FaultsNameFileAndLineAndWriteNothing) {
  const std::string k256(256, 'k');
  // The limit counts converted bytes: these 128 characters are 384 bytes in UTF-8, but the fault
  // must name the 256 they take in Shift-JIS.
  std::string kanji128;
  for (int i = 0; i < 128; ++i) kanji128 += "\xE6\x96\xB0";  // 128 x 2 bytes in Shift-JIS
  // Two cases differ only in where the conversion stops. The one "not in cp932" is valid UTF-8 but
  // gets the same message as broken UTF-8, and the one with "no euc form" gets through Shift-JIS
  // and fails at EUC.
  struct Case {
    const char* name;
    std::string text;
    std::string expected;  // after "<source>:"
  } cases[] = {
      {"duplicate", "1\t1\tE\tA\n2\t2\tE\tB\n1\t3\tE\tC\n", "3: duplicate key 1 (first at line 1)"},
      {"few fields", "# x\n1\t1\tE\n", "2: expected key"},
      {"many fields", "1\t1\tE\tA\tB\tC\n", "1: more than five"},
      {"key range", "65536\t1\tE\tA\n", "1: key is not a number"},
      {"key text", "x1\t1\tE\tA\n", "1: key is not a number"},
      {"shown", "1\t-1\tE\tA\n", "1: shown number is not"},
      {"class", "1\t1\tX\tA\n", "1: class is not one of I, W, E, F"},
      {"english not ascii", "1\t1\tE\t\xE6\x96\xB0\n", "1: English text is not printable ASCII"},
      {"english long", "1\t1\tE\t" + k256 + "\n", "1: English text is 256 bytes"},
      {"bad utf8", "1\t1\tE\tA\t\xFF\xFE\n", "1: Japanese text is not UTF-8"},
      {"not in cp932", "1\t1\tE\tA\t\xF0\x9F\x98\x80\n", "1: Japanese text is not UTF-8"},
      {"sjis long", "1\t1\tE\tA\t" + kanji128 + "\n", "1: Japanese text in Shift-JIS is 256"},
      {"no euc form", "1\t1\tE\tA\t\xE9\xAB\x99\n", "1: Japanese text has no EUC form"},
      {"control", "1\t1\tE\tA\tx\x01y\n", "1: Japanese text holds a control"},
  };
  // Outputs of an earlier good run must survive a failing one untouched.
  ASSERT_EQ(run_msgc({source("9\t9\tI\tKeep\n"), "t", out_}).code, 0);
  const std::string before = slurp(out_ + "/t_a.msg");
  for (const Case& c : cases) {
    const std::string src = source(c.text);
    Outcome r = run_msgc({src, "t", out_});
    EXPECT_EQ(r.code, 1) << c.name;
    EXPECT_NE(r.err.find(src + ":" + c.expected), std::string::npos) << c.name << ": " << r.err;
    EXPECT_EQ(slurp(out_ + "/t_a.msg"), before) << c.name;
    // Still the three files of the good run: none removed, and no temporary added.
    EXPECT_EQ(out_files().size(), 3u) << c.name;
  }
}

TEST_F(Msgc, EveryFaultOfTheFileIsReported) {
  const std::string src = source("1\t1\tQ\tA\n1\t1\tE\tB\n1\t1\tE\tC\n");
  Outcome r = run_msgc({src, "t", out_});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find(src + ":1: class"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find(src + ":3: duplicate key 1 (first at line 1)"), std::string::npos) << r.err;
  EXPECT_TRUE(out_files().empty());
}

TEST_F(Msgc, HeaderNamesEveryKeyAndIsRewrittenOnlyWhenItChanges) {
  const std::string header = dir_ + "/ids.h";
  const std::string src = source("kSecond\t20\t20\tE\tTwo\nkFirst\t3\t711\tW\tOne\n");
  Outcome r = run_msgc({src, "t", out_, header, "tool::inner"});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::string text = slurp(header);
  EXPECT_NE(text.find("namespace tool::inner {"), std::string::npos) << text;
  // The enum keeps the order of the source, 20 before 3, unlike the message files, which are
  // sorted by key.
  EXPECT_NE(text.find("enum class Msg : uint16_t {\n  kSecond = 20,\n  kFirst = 3,\n};"), std::string::npos) << text;
  // The names do not reach the message files.
  EXPECT_EQ(table("t_a.msg").find(20)->text, "Two");

  struct stat before, after;
  ASSERT_EQ(stat(header.c_str(), &before), 0);
  ASSERT_EQ(run_msgc({source("kSecond\t20\t20\tE\tOther text\nkFirst\t3\t711\tW\tOne\n"), "t", out_,
                      header, "tool::inner"}).code, 0);
  ASSERT_EQ(stat(header.c_str(), &after), 0);
  // Putting a new file in the header's place would change the inode number. Equal numbers show
  // that the path still holds the file of the first run, though the message text was changed.
  EXPECT_EQ(before.st_ino, after.st_ino) << "a changed text leaves the header alone";
  EXPECT_EQ(table("t_a.msg").find(20)->text, "Other text");
}

// The last case has a good source and a bad namespace, so its fault belongs to no line and the
// expected text starts without a line number.
TEST_F(Msgc, HeaderFaults) {
  const std::string header = dir_ + "/ids.h";
  struct Case {
    std::string text;
    const char* ns;
    std::string expected;
  } cases[] = {
      {"1\t1\tE\tA\n", "ns", ":1: no name"},
      {"kA\t1\t1\tE\tA\nkA\t2\t2\tE\tB\n", "ns", ":2: duplicate name kA (first at line 1)"},
      {"k-A\t1\t1\tE\tA\n", "ns", ":1: name \"k-A\" is not an identifier"},
      {"kA\t1\t1\tE\tA\n", "a::", "is not a C++ namespace name"},
  };
  for (const Case& c : cases) {
    Outcome r = run_msgc({source(c.text), "t", out_, header, c.ns});
    EXPECT_EQ(r.code, 1) << c.expected;
    EXPECT_NE(r.err.find(c.expected), std::string::npos) << r.err;
    // All cases share one header path, so a header left by any of them would show here.
    EXPECT_FALSE(fs::exists(header)) << c.expected;
  }
  EXPECT_TRUE(out_files().empty());
}

TEST_F(Msgc, BadCommandLines) {
  const std::string src = source("1\t1\tE\tA\n");
  // The first two cases give main an argc of 1 and 3, where the plain form takes 4 or 6. A
  // directory given as the source must fail like a missing file.
  struct Case {
    std::vector<std::string> args;
    std::string expected;
  } cases[] = {
      {{}, "usage: msgc SOURCE STEM OUTDIR"},
      {{src, "t"}, "usage: msgc SOURCE STEM OUTDIR"},
      {{dir_ + "/none.msgtxt", "t", out_}, "cannot read"},
      {{out_, "t", out_}, "cannot read"},
      {{src, "t", dir_ + "/no/such/dir"}, "cannot create a file in"},
      {{src, "", out_}, "must be a plain file name"},
      {{src, "a/b", out_}, "must be a plain file name"},
  };
  for (const Case& c : cases) {
    Outcome r = run_msgc(c.args);
    EXPECT_EQ(r.code, 1) << c.expected;
    EXPECT_NE(r.err.find(c.expected), std::string::npos) << r.err;
  }
  EXPECT_TRUE(out_files().empty());
}

// Tool message files: each source names its tool; the files hold every
// source's records under its kind, and its usage text.
TEST_F(Msgc, ToolFileHoldsEachSourceUnderItsKind) {
  // The two sources must exist side by side, so they are written here and not through source().
  const std::string lib = dir_ + "/lib.msgtxt", lnk = dir_ + "/lnk.msgtxt";
  // Key 936 stands before 20 to show the sorting. Each @usage line adds its text and a newline, so
  // "Use it" and an empty line give "Use it\n\n"; @usage-ja supplies the usage text of the EUC
  // file.
  std::ofstream(lib, std::ios::binary) << "@tool\tlibrarian\n936\t936\t3\t Out\t \xE3\x83\xA1\n"
                                          "20\t20\t12\t Hidden warning\n@usage\tUse it\n@usage\n"
                                          "@usage-ja\t\xE4\xBD\xBF\n";
  std::ofstream(lnk, std::ios::binary) << "@tool\tlinker\n7\t7\t0\t Note\n";
  // The linker's source is given first but the librarian's records are read first below, so they
  // must be found by kind and not by position.
  Outcome r = run_msgc({"--tool", "pair", out_, lnk, lib});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(out_files(), (std::vector<std::string>{"pair_a.msg", "pair_e.msg"}));

  msg::ToolMessages m;
  ASSERT_EQ(msg::load_tool_messages(out_ + "/pair_a.msg", msg::kLibrarianMessages, false, m), 0);
  ASSERT_EQ(m.table.size(), 2u);
  EXPECT_EQ(m.table.entries()[0].key, 20);
  // The class is stored as the whole number 12, not cut down to its severity digit.
  EXPECT_EQ(m.table.entries()[0].cls, 12);
  EXPECT_EQ(m.table.entries()[1].text, " Out");
  EXPECT_EQ(m.usage, "Use it\n\n");
  ASSERT_EQ(msg::load_tool_messages(out_ + "/pair_e.msg", msg::kLibrarianMessages, false, m), 0);
  EXPECT_EQ(msg::find_tool_message(m, 936)->text, " \xA5\xE1");  // EUC
  // This message has no Japanese, so the EUC file carries the English text.
  EXPECT_EQ(msg::find_tool_message(m, 20)->text, " Hidden warning");
  EXPECT_EQ(m.usage, "\xBB\xC8\n");
  // Loads into the same m on purpose: the librarian's records and usage text must not remain.
  ASSERT_EQ(msg::load_tool_messages(out_ + "/pair_e.msg", msg::kLinkerMessages, false, m), 0);
  ASSERT_EQ(m.table.size(), 1u);
  EXPECT_FALSE(m.usage);  // the linker's source has none
  // A kind that no source supplied still loads without an error and gives an empty table.
  ASSERT_EQ(msg::load_tool_messages(out_ + "/pair_e.msg", msg::kConverterMessages, false, m), 0);
  EXPECT_TRUE(m.table.empty());
}

// A tool source with --ids gets the header of its ids, the severity each
// takes from the units digit of its class; a line without a name is a
// fault then.
TEST_F(Msgc, ToolSourceIdsAndSeverities) {
  const std::string src = dir_ + "/lnk.msgtxt", header = dir_ + "/lnk_ids.h";
  std::ofstream(src, std::ios::binary) << "@tool\tlinker\nkNote\t7\t7\t10\t Note\nkBad\t9\t9\t12\t Bad\n"
                                          "kEnd\t936\t936\t3\t End\n";
  Outcome r = run_msgc({"--tool", "t", out_, src, "--ids", header, "lnk"});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::string text = slurp(header);
  EXPECT_NE(text.find("enum class Msg : uint16_t {\n  kNote = 7,\n  kBad = 9,\n  kEnd = 936,\n};"), std::string::npos)
      << text;
  // Classes 10, 12 and 3 have the units digits 0, 2 and 3, which give kInfo, kError and kFatal;
  // the tens digit does not change the severity.
  EXPECT_NE(text.find("    case Msg::kNote:\n      return msg::kInfo;\n    case Msg::kBad:\n      return msg::kError;\n"
                      "    case Msg::kEnd:\n      return msg::kFatal;\n"),
            std::string::npos)
      << text;
  msg::ToolMessages m;
  ASSERT_EQ(msg::load_tool_messages(out_ + "/t_a.msg", msg::kLinkerMessages, false, m), 0);
  EXPECT_EQ(msg::find_tool_message(m, 9)->text, " Bad");

  std::ofstream(src, std::ios::binary) << "@tool\tlinker\n7\t7\t10\t Note\n";
  r = run_msgc({"--tool", "t", out_, src, "--ids", header, "lnk"});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find(":2: no name"), std::string::npos) << r.err;
  // Here --ids comes before any source it could belong to, so main prints the usage and returns 1.
  EXPECT_EQ(run_msgc({"--tool", "t", out_, "--ids", header, "lnk"}).code, 1);
}

// --builtin: the ids of a tool without a message file, with its texts as
// literals (Shift-JIS bytes and anything a literal cannot hold as plain
// octal escapes).
TEST_F(Msgc, BuiltinTextsAreLiterals) {
  const std::string header = dir_ + "/b_ids.h";
  const std::string src = source("kOpen\t9015\t9015\tF\tOpen \"%s\" ?\t\xE3\x83\xA1%s\nkAll\t312\t312\tI\tAll\n");
  Outcome r = run_msgc({"--builtin", src, header, "b"});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::string text = slurp(header);
  // The double quote becomes \042, the question mark \077 and the Shift-JIS bytes 83 81 become
  // \203\201, while %s stays readable. An octal escape ends after three digits, so a digit that
  // follows cannot be drawn into it.
  EXPECT_NE(text.find("{Msg::kOpen, 9015, \"Open \\042%s\\042 \\077\", \"\\203\\201%s\"},"), std::string::npos) << text;
  // Without a Japanese text the English one fills both places.
  EXPECT_NE(text.find("{Msg::kAll, 312, \"All\", \"All\"},"), std::string::npos) << text;
  EXPECT_NE(text.find("    case Msg::kAll:\n      return msg::kInfo;\n"), std::string::npos) << text;
  EXPECT_TRUE(out_files().empty());
  // A line without a name is a fault here too, since the header is all this form produces.
  EXPECT_EQ(run_msgc({"--builtin", source("9015\t9015\tF\tOpen\n"), header, "b"}).code, 1);
}

TEST_F(Msgc, ToolSourceFaults) {
  // Class 14 lies between 0 and 99 but is refused for its units digit. The text of 255 characters
  // is one over the limit, as its closing zero counts too: 254 and the zero make 255. A source
  // without a @tool line is at fault as a whole, so that message has no line number.
  struct Case {
    const char* name;
    std::string text;
    std::string expected;
  } cases[] = {
      {"no tool", "1\t1\t2\t A\n", "msgc: the source names no tool"},
      {"unknown tool", "@tool\tassembler\n", ":1: @tool names no tool"},
      {"two tool lines", "@tool\tlinker\n@tool\tlinker\n", ":2: a second @tool line"},
      {"unknown line", "@tool\tlinker\n@help\tx\n", ":2: unknown line @help"},
      {"severity digit", "@tool\tlinker\n1\t1\t14\t A\n", ":2: class is not a number from 0 to 99"},
      {"class letter", "@tool\tlinker\n1\t1\tE\t A\n", ":2: class is not a number"},
      {"text with its zero too long", "@tool\tlinker\n1\t1\t2\t" + std::string(255, 'x') + "\n",
       ":2: English text is 255 bytes, longer than 254"},
      {"usage not ascii", "@tool\tlinker\n@usage\t\xE4\xBD\xBF\n", ":2: usage text is not printable ASCII"},
  };
  for (const Case& c : cases) {
    const std::string src = source(c.text);
    Outcome r = run_msgc({"--tool", "t", out_, src});
    EXPECT_EQ(r.code, 1) << c.name;
    EXPECT_NE(r.err.find(c.expected), std::string::npos) << c.name << ": " << r.err;
    EXPECT_TRUE(out_files().empty()) << c.name;
  }
  // A source with only its @tool line, so that giving it twice leaves the repeated tool as the
  // fault to report.
  const std::string a = dir_ + "/a.msgtxt";
  std::ofstream(a, std::ios::binary) << "@tool\tlinker\n";
  Outcome r = run_msgc({"--tool", "t", out_, a, a});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("a second source for the linker"), std::string::npos) << r.err;
  EXPECT_TRUE(out_files().empty());
}

}  // namespace
