// anadrv's scan of its arguments, the lists it completes, its message
// file and the database it joins.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/msg/format_message_file.h"
#include "toolchain/drivers/anadrv/arguments.h"
#include "toolchain/drivers/anadrv/messages.h"
#include "toolchain/drivers/anadrv/q_file.h"
#include "toolchain/drivers/anadrv/tool_lists.h"
#include "tests/scratch.h"

namespace {

using anadrv::AnadrvSettings;
using V = std::vector<std::string>;
namespace fs = std::filesystem;

class TempDir {
 public:
  TempDir() : path_(m513_test::unique_dir("anadrv_test").string()) {}
  ~TempDir() { fs::remove_all(path_); }
  std::string file(const std::string& name, const std::string& text) const {
    const std::string p = path_ + "/" + name;
    std::ofstream(p, std::ios::binary) << text;
    return p;
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// "@" and a file's name (a function: g++ 12 warns falsely on the sum).
std::string at_file(const std::string& path) {
  std::string word(1, '@');
  return word.append(path);
}

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

struct Scan {
  AnadrvSettings s;
  std::optional<int> end;
  std::string out;
};

Scan scan(const V& args) {
  Scan r;
  r.s.driver_directory = "/kv/bin/";
  r.s.message_directory = "/kv/msg";
  testing::internal::CaptureStdout();
  r.end = anadrv::read_arguments(r.s, args);
  r.out = testing::internal::GetCapturedStdout();
  return r;
}

// The words an option adds, after the two the start of a list gives.
V preprocessor_words(const Scan& r) {
  const V& w = r.s.tools[anadrv::kPreprocessor].words;
  return V(w.begin() + 2, w.end());
}

TEST(AnadrvScan, OptionsReachTheirTools) {
  struct Case {
    const char* name;
    V args;
    V preprocessor;
    V front_end;
    V checker;
    std::string out;
  };
  const Case cases[] = {
      {"-K drops uchar and empty items", {"-K", "uchar,opt1,,opt2"}, {}, {"-K", "opt1,opt2"}, {}, ""},
      {"-K of nothing but uchar", {"-Kuchar"}, {}, {}, {}, ""},
      {"-W splits at commas", {"-W0,-a,-b", "-Wp,x\\,y"}, {"x", "y"}, {"-a", "-b"}, {}, ""},
      {"-W with an empty last item", {"-W0,-a,"}, {}, {"-a"}, {}, "anadrv: warning: W0,-a, option argument invalid\n"},
      {"-W of no tool or no comma",
       {"-Wx,-a", "-W0"},
       {},
       {},
       {},
       "anadrv: warning: Wx,-a option argument invalid\nanadrv: warning: W0 option argument invalid\n"},
      {"-D quotes, both forms", {"-DS=\"a b\"", "-D", "T=\"c\""}, {"-DS=\\\"a b\\\"", "-D", "T=\\\"c\\\""}, {}, {}, ""},
      {"-I joins, a drive root loses its backslash", {"-I", "inc", "-IC:\\"}, {"-Iinc", "-IC:"}, {}, {}, ""},
      {"-U both forms", {"-UA", "-U", "B"}, {"-UA", "-U", "B"}, {}, {}, ""},
      {"-H, -C and -Hf=", {"-H", "-C", "-Hf=dep.txt"}, {"-H", "-C", "-Hfdep.txt"}, {}, {}, ""},
      {"-J", {"-J"}, {"-D_CHAR_UNSIGNED"}, {"-zfe=Lchar-unsigned"}, {}, ""},
      {"-w levels", {"-w", "-w7", "-w8", "-wx"},
       {"-w", "-w"}, {"-w0", "-w7"}, {},
       "anadrv: warning: w8 option argument invalid\nanadrv: warning: wx option argument invalid\n"},
      {"front-end words", {"-compact", "-large", "-medium", "-small", "-restrict", "-rpx", "-B"},
       {"-B"}, {"-mc", "-ml", "-mm", "-ms", "-zfe=Lrestrict", "-rp"}, {}, ""},
      {"-kanji", {"-kanji=SJIS", "-kanji=EUC", "-kanji=JIS"},
       {"-kanji=sjis", "-kanji=euc"}, {"-zfe=Fkanji-sjis", "-zfe=Fkanji-euc"}, {}, ""},
      {"-o and -k skip a word", {"-o", "x.c", "-k", "y.q", "z.q"}, {}, {}, {"z.q"}, ""},
      {"analysis files, the suffix replaced in the argument", {"lib.obj", "m.o", "x.q", "/abs/y.q"},
       {}, {}, {"lib.q", "m.q", "x.q", "/abs/y.q"}, ""},
      {"unknown suffixes", {"readme.txt", "a.cpp", "-"}, {}, {}, {},
       "anadrv: warning: file name 'readme.txt' is ignored\nanadrv: warning: file name 'a.cpp' is ignored\n"
       "anadrv: warning: file name '-' is ignored\n"},
      {"values missing at the end", {"-D"}, {}, {}, {}, "anadrv: warning: D option needs an argument\n"},
      {"empty named values", {"-arc=", "-dir=", "-kanji="}, {}, {}, {},
       "anadrv: warning: arc= option needs an argument\nanadrv: warning: dir= option needs an argument\n"
       "anadrv: warning: kanji= option needs an argument\n"},
      {"-A and -V with more text", {"-Ax", "-Vx"}, {}, {}, {},
       "anadrv: warning: Ax option argument invalid\nanadrv: warning: Vx option argument invalid\n"},
      {"-C with more text ends the reading", {"-Cx", "-B", "a.c"}, {}, {}, {},
       "anadrv: warning: Cx option argument invalid\n"},
      {"unknown options pass unseen", {"-zzz", "-Q", "-dirt"}, {}, {}, {}, ""},
  };
  for (const Case& c : cases) {
    const Scan r = scan(c.args);
    EXPECT_FALSE(r.end) << c.name;
    EXPECT_EQ(preprocessor_words(r), c.preprocessor) << c.name;
    EXPECT_EQ(r.s.tools[anadrv::kFrontEnd].words, c.front_end) << c.name;
    EXPECT_EQ(r.s.tools[anadrv::kChecker].words, c.checker) << c.name;
    EXPECT_EQ(r.out, c.out) << c.name;
  }
}

TEST(AnadrvScan, SettingsAndSources) {
  Scan r = scan({"-X", "t", "-Xq", "-#", "-$", "-W-,-A,-N", "-A", "-nopredefcpu", "-Kuchar", "/src/a.c", "b.I",
                 "-dir=out", "-Yp,/opt/t", "-Y0,/opt/u/", "-Yq,x", "-Yc"});
  EXPECT_EQ(r.s.language_mode, 't');
  EXPECT_TRUE(r.s.show_commands && !r.s.show_commands_only);
  EXPECT_EQ(r.s.last_phase, 1);
  EXPECT_TRUE(r.s.no_final_check && r.s.commands_to_stderr && r.s.keep_temporaries);
  EXPECT_TRUE(r.s.no_predefined_macros && r.s.no_predefined_cpu && r.s.unsigned_char);
  ASSERT_EQ(r.s.sources.size(), 2u);
  EXPECT_EQ(r.s.sources[0].name, "/src/a.c");
  EXPECT_EQ(r.s.output_directory, "out");
  EXPECT_EQ(r.s.tools[anadrv::kPreprocessor].program, "/opt/t/anapp");
  EXPECT_EQ(r.s.tools[anadrv::kFrontEnd].program, "/opt/u/anacom");
  EXPECT_EQ(r.out, "anadrv: warning: Yq,x option argument invalid\nanadrv: warning: Yc option argument invalid\n");
}

TEST(AnadrvScan, ArgumentFilesAreReadInPlace) {
  TempDir dir;
  const std::string inner = dir.file("inner", "\"-DA=x y\"z -Ub\n");
  dir.file("outer", "a.c\t@" + inner + "\r\n \"b .c\" -w");
  Scan r = scan({"-B", at_file(dir.path() + "/outer"), "-J"});
  EXPECT_FALSE(r.end);
  // Each list starts with the message folder and ends with the family's
  // macros (none here).
  EXPECT_EQ(r.s.tools[anadrv::kPreprocessor].words,
            (V{"-t", "/kv/msg", "-B", "-t", "/kv/msg", "-t", "/kv/msg", "-DA=x yz", "-Ub", "-w", "-D_CHAR_UNSIGNED"}));
  ASSERT_EQ(r.s.sources.size(), 2u);
  EXPECT_EQ(r.s.sources[1].name, "b .c");
}

TEST(AnadrvScan, ArgumentFilesNestSixtyFourDeep) {
  TempDir dir;
  // f0 names f1 ... f63 names f64, which names a source: 64 levels.
  for (int i = 0; i <= 64; ++i) {
    const std::string next = dir.path() + "/f" + std::to_string(i + 1);
    dir.file(std::string(1, 'f').append(std::to_string(i)), i < 64 ? at_file(next) : "x.c");
  }
  Scan deep = scan({at_file(dir.path() + "/f1")});
  EXPECT_FALSE(deep.end);
  EXPECT_EQ(deep.s.sources.size(), 1u);
  Scan too_deep = scan({at_file(dir.path() + "/f0"), "y.c"});
  EXPECT_EQ(too_deep.end, 1);
  EXPECT_EQ(too_deep.out, "anadrv: error: too nested option file: \"" + dir.path() + "/f64\"\n");
  EXPECT_TRUE(too_deep.s.sources.empty());
  // A file that names itself ends the same way.
  const std::string self = dir.path() + "/self";
  dir.file("self", at_file(self));
  EXPECT_EQ(scan({at_file(self)}).end, 1);
}

TEST(AnadrvScan, ArgumentFilesThatCannotBeRead) {
  TempDir dir;
  Scan missing = scan({at_file(dir.path() + "/none")});
  EXPECT_EQ(missing.end, 1);
  EXPECT_EQ(missing.out, "anadrv: " + dir.path() + "/none: No such file or directory\n");
  Scan folder = scan({at_file(dir.path())});
  EXPECT_EQ(folder.end, 1);
  EXPECT_EQ(folder.out, "anadrv: " + dir.path() + " is not regular file\n");
}

TEST(AnadrvLists, CompletedInTheirOrder) {
  TempDir root;
  fs::create_directories(root.path() + "/bin");
  fs::create_directories(root.path() + "/lib/478");
  for (const char* tool : {"anapp", "anacom", "analg", "anack"}) root.file("lib/478/" + std::string(tool), "");
  ::setenv("INC742", "\"/i one\";;/i2", 1);
  Scan r;
  r.s.driver_directory = root.path() + "/bin/";
  r.s.message_directory = "/m";
  testing::internal::CaptureStdout();
  r.end = anadrv::read_arguments(r.s, {"-arc=478", "-Kuchar", "-dir=o/", "sub/a.c", "x.q", "b.i"});
  r.out = testing::internal::GetCapturedStdout();
  ASSERT_FALSE(r.end) << r.out;
  EXPECT_EQ(r.s.tools[anadrv::kChecker].program, root.path() + "/bin/../lib/478/anack");
  const anadrv::WorkFiles work{"T0", "T1", "T2", "T3", "T4", "T5", "T6"};
  anadrv::complete_lists(r.s, work, true);
  ::unsetenv("INC742");
  const std::string family = root.path() + "/bin/../lib/513";
  EXPECT_EQ(r.s.tools[anadrv::kPreprocessor].words,
            (V{"-t", "/m", "-D__COMPILER_QCC478__", "-Xa", "-I", family + "/include", "-I", "/i one", "-I", "/i2",
               "-D_ANADRV_VER=100", "-D_WIN32", "-D_M_IX86=500", "-D_CHAR_UNSIGNED", "-zva=lg=T0", "-zva=mc=T1",
               "-msg=" + family + "/qcc513p_s.msg"}));
  EXPECT_EQ(r.s.tools[anadrv::kFrontEnd].words,
            (V{"-Xa", "-zfe=Lchar-unsigned", "-zva=xr=T2", "-zva=dt=T3", "-zva=cl=T4", "-zva=sl=T6", "-zfe=Mb" + family + "/qcc513_s.msg"}));
  EXPECT_EQ(r.s.tools[anadrv::kLogProgram].words, (V{"-i", "T0", "-o", "T5", "-d", "T3", "-x", "T2", "-s", "T6"}));
  EXPECT_EQ(r.s.tools[anadrv::kChecker].words, (V{"x.q", "o/a.q", "o/b.q"}));
}

TEST(AnadrvLists, AnsiAndTheMissingFamilyTool) {
  TempDir root;
  fs::create_directories(root.path() + "/lib/742");
  fs::create_directories(root.path() + "/bin");
  for (const char* tool : {"anapp", "anacom", "analg"}) root.file("lib/742/" + std::string(tool), "");
  Scan r;
  r.s.driver_directory = root.path() + "/bin/";
  testing::internal::CaptureStdout();
  r.end = anadrv::read_arguments(r.s, {"-Xt", "-arc=ANSIC", "a.c"});
  r.out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(r.end, 1);
  EXPECT_EQ(r.out, "Cannot found " + root.path() + "/bin/../lib/742/anack\n");
  EXPECT_TRUE(r.s.ansi);
  root.file("lib/742/anack", "");
  Scan ok;
  ok.s.driver_directory = root.path() + "/bin/";
  testing::internal::CaptureStdout();
  ok.end = anadrv::read_arguments(ok.s, {"-Xt", "-arc=ANSI", "-nopredefcpu", "a.c"});
  testing::internal::GetCapturedStdout();
  anadrv::complete_lists(ok.s, {}, false);
  // No compiler macros; -Xc to both whatever -X said.
  EXPECT_EQ(ok.s.tools[anadrv::kPreprocessor].words[0], "-t");
  EXPECT_EQ(ok.s.tools[anadrv::kPreprocessor].words[1], "-Xc");
  EXPECT_EQ(ok.s.tools[anadrv::kFrontEnd].words[0], "-Xc");
}

TEST(AnadrvLists, CommandLinesAndDatabaseNames) {
  AnadrvSettings s;
  s.tools[anadrv::kFrontEnd] = {"/b/anacom", {"-a b", "-c"}};
  const V words = anadrv::command_words(s, anadrv::kFrontEnd, {"", "in.i"});
  EXPECT_EQ(words, (V{"/b/anacom", "-a b", "-c", "in.i"}));
  EXPECT_EQ(anadrv::shown_command(words), "/b/anacom \"-a b\" -c in.i");
  struct Case {
    const char* dir;
    const char* source;
    const char* q;
  };
  for (const Case& c : {Case{"", "src/x.c", "x.q"}, Case{"out", "a.b.I", "out/a.b.q"}, Case{"d:", "y.i", "d:y.q"},
                        Case{"o/", "z.obj", "o/z.q"}, Case{"", "w.asm", "w.q"}}) {
    s.output_directory = c.dir;
    EXPECT_EQ(anadrv::q_file_name(s, c.source), c.q) << c.source;
  }
}

// The built file gives back every text it may hold, and a file that
// holds one of its own changes that message's line alone.
TEST(AnadrvMessages, TheFileGivesItsTexts) {
  EXPECT_EQ(anadrv::message_format(anadrv::Msg::kFileIgnored), "warning: file name '%s' is ignored");
  msg::FormatMessageFile built;
  built.load_image(anadrv::message_file_image());
  for (const anadrv::BuiltinText& t : anadrv::kTexts)
    EXPECT_EQ(built.text(t.shown, t.english), anadrv::file_may_replace(t.id) ? t.english : "") << t.english;

  TempDir dir;
  const msg::FormatText own[] = {{51, "W51 <%s>"}, {3, "three %s %s"}};
  dir.file(anadrv::kMessageFileName, msg::format_message_file_image(own));
  anadrv::load_messages(dir.path());
  EXPECT_EQ(anadrv::message_line(anadrv::Msg::kFileIgnored, {"x.txt"}), "anadrv: W51 <x.txt>");
  // Message 3 is built in only; the usage line has no prefix.
  EXPECT_EQ(anadrv::message_line(anadrv::Msg::kCannotUse, {"d", "e"}), "anadrv: d: e");
  EXPECT_EQ(anadrv::message_line(anadrv::Msg::kUsage, {"anadrv"}), "usage: anadrv [options] files");
  anadrv::load_messages(dir.path() + "/none");
  EXPECT_EQ(anadrv::message_line(anadrv::Msg::kFileIgnored, {"x.txt"}), "anadrv: warning: file name 'x.txt' is ignored");
}

TEST(AnadrvDatabase, JoinedInOrderBetweenItsRecords) {
  TempDir dir;
  anadrv::WorkFiles work;
  const char* texts[] = {"log-not-copied", "MAC", "XR", "DT", "CL", "LG", "statements-not-copied"};
  for (size_t i = 0; i < work.size(); ++i) work[i] = dir.file("T" + std::to_string(i), texts[i]);
  const std::string q = dir.path() + "/a.q";
  ASSERT_EQ(anadrv::write_q_file(q, work), 0);
  EXPECT_EQ(slurp(q), std::string("\x08\0\0\0#C  MACXRDTCLLG\0\0\0\0####", 27));

  // A work file missing: message 4, and the older database stays whole.
  fs::remove(work[anadrv::kCalls]);
  testing::internal::CaptureStdout();
  EXPECT_EQ(anadrv::write_q_file(q, work), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "anadrv: " + work[anadrv::kCalls] + ": No such file or directory\n");
  EXPECT_EQ(slurp(q).size(), 27u);
  for (const fs::directory_entry& e : fs::directory_iterator(dir.path()))
    EXPECT_EQ(e.path().filename().string().find("a.q."), std::string::npos) << e.path();
  // A database that cannot be made.
  testing::internal::CaptureStdout();
  EXPECT_EQ(anadrv::write_q_file(dir.path() + "/none/a.q", work), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "anadrv: " + dir.path() + "/none/a.q: No such file or directory\n");
  // A folder where a work file should be.
  fs::create_directory(work[anadrv::kCalls]);
  testing::internal::CaptureStdout();
  EXPECT_EQ(anadrv::write_q_file(q, work), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "anadrv: " + work[anadrv::kCalls] + ": Is a directory\n");
}

}  // namespace
