#include "ide/editor/text/file_io.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <functional>

#include "ide/editor/text/file_names.h"
#include "ide/editor/text/tests/engine_fixture.h"
#include "platform/tests/test_dir.h"

namespace uxo {
namespace {

using uxo_test::read_file;

std::vector<std::string> names_in(const std::string& dir) {
  std::vector<std::string> names;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d)) {
      const std::string n = e->d_name;
      if (n != "." && n != "..") names.push_back(n);
    }
    closedir(d);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Runs body in a child (a file-size limit or another user there stays
// there) and gives whether it returned true.
bool in_child(const std::function<bool()>& body) {
  const pid_t pid = fork();
  if (pid == 0) _exit(body() ? 0 : 1);
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// An ordinary user for a child of a test run as root, who may write anywhere.
void become_nobody() {
  if (geteuid() != 0) return;
  if (setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
}

class FileTest : public uxo_test::EngineTest {
 protected:
  FileTest() { ::chmod(dir.path().c_str(), 0755); }
  bool Load(const std::string& name, uint16_t type = kTypeDetect) { return engine.LoadFileEx(dir.file(name), type, false); }
  bool Save(const std::string& name, uint16_t type) { return engine.SaveFile(dir.file(name), type); }
  uint8_t Detect(const std::string& bytes) {
    CTextFileIO io(engine);
    io.SetData(bytes);
    return io.DetectFileType();
  }
  plat_test::TestDir dir;
};

const std::string kKanjiSjis = "\x8a\xbf";  // 漢
const std::string kKanjiEuc = "\xb4\xc1";

TEST_F(FileTest, DetectionOfCodesAndLineBreaks) {
  const struct {
    const char* name;
    std::string bytes;
    uint8_t type;
  } rows[] = {
      {"byte-order mark", "\xff\xfe" "a\0", kTypeUtf16},
      {"Shift JIS after an LF", "abc\n" + kKanjiSjis + "\n", kTypeSjisLf},
      {"CR LF first, LF later", "a\r\nb\nc", kTypeSjisCrlf},
      {"EUC after an ASCII line", "abc\n" + kKanjiEuc + "\n", kTypeEucLf},
      {"EUC with CR LF", "abc\r\n" + kKanjiEuc, kTypeEucCrlf},
      {"EUC in the first line", kKanjiEuc, kTypeEucLf},
      {"EUC katakana passed over", "a\n" + kKanjiEuc + "\x8e\xb1" + kKanjiEuc, kTypeEucLf},
      {"EUC katakana in the first line", "\x8e\xb6" + kKanjiEuc + "\x8e\xb6\n", kTypeEucLf},
      // The scan stops in the first line; its line end is the file's all the same.
      {"Shift JIS lead in the first line", "\xe4\x40\n", kTypeSjisLf},
      {"Shift JIS lead in the first line, CR LF", "\xe4\x40\r\nb\n", kTypeSjisCrlf},
      {"Shift JIS lead in the first line, no line end", "\xe4\x40", kTypeSjisCrlf},
      {"the scan ends at a NUL", std::string("a\n\0", 3) + kKanjiEuc, kTypeSjisLf},
      {"a NUL in the first line", std::string("a\0\r\nb\n", 6), kTypeSjisCrlf},
      {"EUC and a NUL in the first line", kKanjiEuc + std::string("\0\r\n", 3), kTypeEucCrlf},
      {"nothing", "", kTypeNone},
  };
  for (const auto& r : rows) EXPECT_EQ(Detect(r.bytes), r.type) << r.name;
}

// A type asked for takes its other line end at the first break of that
// kind met while the lines are read, wherever it lies: Shift JIS CR LF
// becomes LF at the first lone LF, EUC-JP LF becomes CR LF at the first
// CR LF. Detection reads the form of the first break and keeps it.
TEST_F(FileTest, AnAskedTypeTakesTheLineEndOfTheFirstBreakOfTheOtherKind) {
  const struct {
    const char* bytes;
    uint16_t request;
    uint8_t type;
  } rows[] = {
      {"a\r\nb\nc", kTypeSjisCrlf, kTypeSjisLf},  {"a\r\nb\r\n", kTypeSjisCrlf, kTypeSjisCrlf},
      {"a\nb", kTypeSjisCrlf, kTypeSjisLf},         {"a\nb\r\nc", kTypeEucLf, kTypeEucCrlf},
      {"a\nb\nc", kTypeEucLf, kTypeEucLf},         {"a\r\nb\nc", kTypeDetect, kTypeSjisCrlf},
      {"a\nb\r\nc", kTypeDetect, kTypeSjisLf},
  };
  for (const auto& r : rows) {
    dir.write("mixed.c", r.bytes);
    ASSERT_TRUE(Load("mixed.c", r.request));
    EXPECT_EQ(engine.GetFileType(), r.type) << r.bytes << " asked " << r.request;
  }
}

TEST_F(FileTest, LoadsByTheCodeAskedFor) {
  dir.write("euc.c", "int a;\n/* " + kKanjiEuc + " \x8e\xb1 */\n");
  ASSERT_EQ(::unsetenv("LUMLANG"), 0);
  ASSERT_TRUE(Load("euc.c"));
  EXPECT_EQ(engine.GetFileType(), kTypeEucLf) << "EUC-JP whatever the language";
  EXPECT_EQ(Text(), "int a;\r\n/* " + kKanjiSjis + " \xb1 */\r\n");
  EXPECT_EQ(engine.lines().count(), 3) << "the empty line after the last break";
  ExpectConsistent();
  ASSERT_TRUE(Load("euc.c", kTypeEucLf));
  EXPECT_EQ(Text(), "int a;\r\n/* " + kKanjiSjis + " \xb1 */\r\n") << "asked for, too";

  dir.write("sjis.c", "a\r\nb\nc");
  ASSERT_TRUE(Load("sjis.c"));
  EXPECT_EQ(engine.GetFileType(), kTypeSjisCrlf);
  EXPECT_EQ(Text(), "a\r\nb\r\nc");
  EXPECT_EQ(engine.lines().count(), 3) << "no empty record without a last break";
  ASSERT_TRUE(Load("sjis.c", kTypeEucLf));
  EXPECT_EQ(engine.GetFileType(), kTypeEucCrlf) << "the first break tells the line ends";

  dir.write("u16.txt", std::string("\xff\xfe" "a\0\r\0\n\0\x9c\x4e", 10));
  ASSERT_TRUE(Load("u16.txt"));
  EXPECT_EQ(engine.GetFileType(), kTypeUtf16);
  EXPECT_EQ(Text(), "a\r\n\x88\x9f");
  dir.write("be.txt", std::string("\xfe\xff\0a\0b", 6));
  ASSERT_TRUE(Load("be.txt"));
  EXPECT_EQ(Text(), "ab") << "FE FF is read big-endian";
  dir.write("nomark.txt", std::string("A\0B\0C\0", 6));
  ASSERT_TRUE(Load("nomark.txt", kTypeUtf16));
  EXPECT_EQ(Text(), "BC") << "the first two bytes are taken for the mark";

  std::string long_line(3000, 'x');
  dir.write("long.c", long_line + "\r\nnext");
  ASSERT_TRUE(Load("long.c"));
  EXPECT_EQ(engine.lines().at(0).extraDisplayLines, 2);
  EXPECT_EQ(engine.lines().at(1).firstDisplayLine, 3);
  EXPECT_TRUE(host.messages.empty());

  EXPECT_FALSE(engine.LoadFileEx(dir.file("long.c"), 0x0200, false)) << "a high byte above 1";
  EXPECT_FALSE(engine.LoadFileEx(dir.file("long.c"), 0, false)) << "code 0";
  EXPECT_EQ(engine.lines().at(1).firstDisplayLine, 3);
}

// The comment ranges of every line, as text.
std::string comment_ranges(const LineTable& t) {
  std::string out;
  for (int32_t id = 0; id < t.count(); ++id) {
    out += std::to_string(id) + ":";
    for (const CommentRange* r = t.comments(id).head(); r; r = r->next())
      out += std::to_string(r->start) + "-" + std::to_string(r->end) + "/" + std::to_string(r->flags) + " ";
    out += t.comments_valid(id) ? "\n" : "?\n";
  }
  return out;
}

TEST_F(FileTest, LinesCopiedAsTheyAreAndLinesConvertedMakeOneText) {
  // Plain lines between converted ones, LF and CR LF breaks, a lone CR, a
  // comment over three lines, a line longer than a display line and one
  // without a break at the end.
  const std::string long_line = "/" + std::string(1500, 'y') + "// z";
  const std::string file = "int a; /* open\r\nstill\ninside */ b; // rest\r\n" + kKanjiSjis + " x\r\nplain\rcr\n\n" +
                           long_line + "\r\nbad\x80" "byte\r\nlast /* tail";
  dir.write("mixed.c", file);
  host.invalid_answers = {InvalidCharAnswer::kConvertAll};
  host.converted_answer = ConvertedAnswer{true, true};
  ASSERT_TRUE(Load("mixed.c"));
  const std::string expected = "int a; /* open\r\nstill\r\ninside */ b; // rest\r\n" + kKanjiSjis + " x\r\nplain\rcr\r\n\r\n" +
                               long_line + "\r\nbad byte\r\nlast /* tail";
  EXPECT_EQ(Text(), expected);
  ExpectConsistent();
  EXPECT_EQ(engine.lines().at(6).extraDisplayLines, 1);
  TextEngine reset;
  reset.ResetText(expected);
  EXPECT_EQ(comment_ranges(engine.lines()), comment_ranges(reset.lines()));
  EXPECT_NE(comment_ranges(engine.lines()).find("0:7-14/2 \n1:0-5/3 \n2:0-9/1 13-20/4 \n"), std::string::npos);
}

TEST_F(FileTest, InvalidCharactersAreAskedAboutOncePerByte) {
  dir.write("bad.c", std::string("a\x80" "b\xff\0c\x80", 7));
  host.invalid_answers = {InvalidCharAnswer::kConvert, InvalidCharAnswer::kConvertAll};
  host.converted_answer = ConvertedAnswer{true, false};
  ASSERT_TRUE(Load("bad.c"));
  EXPECT_EQ(host.asked_bytes, (std::vector<unsigned char>{0x80, 0xff})) << "none after convert all";
  EXPECT_EQ(Text(), "a b  c ");
  EXPECT_EQ(host.converted_questions, 1);
  EXPECT_FALSE(engine.read_only()) << "editing allowed";
  EXPECT_TRUE(engine.refuse_unedited_save()) << "overwriting the unedited file refused";

  // A high byte of 1 asks no conversion question.
  host.invalid_answers = {InvalidCharAnswer::kConvertAll};
  ASSERT_TRUE(Load("bad.c", 0x0100 | kTypeDetect));
  EXPECT_EQ(host.converted_questions, 1);
  EXPECT_EQ(Text(), "a b  c ");
}

TEST_F(FileTest, AnAbortLeavesAnEmptyTextAndAnEmptyFileIsEmpty) {
  dir.write("good.c", std::string(5000, 'g') + "\r\nline\r\n");
  ASSERT_TRUE(Load("good.c"));
  engine.SetTag(2);
  Sel(0, 0);
  Type("edit");
  ASSERT_TRUE(engine.UndoSts());

  dir.write("bad.c", "x\x80y");
  EXPECT_FALSE(Load("bad.c"));  // the answer is abort
  EXPECT_EQ(Text(), "");
  EXPECT_EQ(engine.lines().count(), 1);
  EXPECT_FALSE(engine.UndoSts());

  ASSERT_TRUE(Load("good.c"));
  engine.SetTag(2);
  Type("more");
  dir.write("empty.c", "");
  ASSERT_TRUE(Load("empty.c"));
  EXPECT_EQ(Text(), "") << "not the long file's text under the empty file's name";
  EXPECT_EQ(engine.lines().count(), 1);
  EXPECT_FALSE(engine.UndoSts());
  EXPECT_TRUE(engine.marks().empty());
  EXPECT_EQ(engine.file_name(), dir.file("empty.c"));
}

TEST_F(FileTest, NamesAreTakenLiterallyAndBadFilesAreRefused) {
  dir.write("a*.c", "star");
  dir.write("ab.c", "other");
  ASSERT_TRUE(Load("a*.c"));
  EXPECT_EQ(Text(), "star");
  EXPECT_FALSE(Load("*.c"));
  EXPECT_EQ(engine.load_fault(), plat::InputFault::kMissing);
  EXPECT_FALSE(engine.LoadFileEx(dir.path(), kTypeDetect, false));
  EXPECT_EQ(engine.load_fault(), plat::InputFault::kDirectory);
  EXPECT_EQ(Text(), "star");

  dir.write("odd.txt", std::string("\xff\xfe" "a\0b", 5));
  EXPECT_FALSE(Load("odd.txt"));
  dir.write("emoji.txt", std::string("\xff\xfe\x3d\xd8\x00\xde", 6));
  EXPECT_FALSE(Load("emoji.txt")) << "a character code page 932 lacks";
  EXPECT_EQ(host.numbers(), (std::vector<int>{1418, 1418}));
  EXPECT_EQ(host.messages[0].text, "The file " + dir.file("odd.txt") + " cannot be read as UTF-16 text; it is not opened.");
  EXPECT_EQ(Text(), "star") << "the text stays as it was";
}

TEST(BackupNames, TheNamingRule) {
  EXPECT_EQ(BackupName("/d/a.b.c", "old_", "_1", "BAK"), "/d/old_a.b_1.BAK");
  EXPECT_EQ(BackupName("/d/main.c", "", "", ""), "/d/main");
  EXPECT_EQ(BackupName("/d/makefile", "", "", "BAK"), "/d/makefile.BAK");
  EXPECT_EQ(BackupExtensionOf(".txt"), "txt");
  EXPECT_EQ(BackupExtensionOf("."), "");
  EXPECT_EQ(BackupExtensionOf(""), "BAK");
  EXPECT_EQ(BackupExtensionOf("bk"), "bk");
  EXPECT_EQ(CheckBackupRule("a*", "", "BAK"), 1463);
  EXPECT_EQ(CheckBackupRule(std::string(200, 'p'), std::string(61, 's'), ""), 1464);
  EXPECT_EQ(CheckBackupRule("old_", "_1", "BAK"), 0);
}

TEST_F(FileTest, SavingConvertsByType) {
  const std::string text = "a\r\nx\ry\r\n\xb1" + kKanjiSjis;
  const struct {
    uint16_t type;
    std::string bytes;
  } rows[] = {
      {kTypeSjisCrlf, text},
      {kTypeSjisLf, "a\nx\ry\n\xb1" + kKanjiSjis},
      {kTypeEucLf, "a\nx\ry\n\x8e\xb1" + kKanjiEuc},
      {kTypeEucCrlf, "a\r\nx\ry\r\n\x8e\xb1" + kKanjiEuc},
      {kTypeUtf16, std::string("\xff\xfe" "a\0\r\0\n\0x\0\r\0y\0\r\0\n\0\x71\xff\x22\x6f", 22)},
  };
  engine.ResetText(text);
  for (const auto& r : rows) {
    ASSERT_TRUE(Save("out.txt", r.type)) << r.type;
    EXPECT_EQ(read_file(dir.file("out.txt")), r.bytes) << r.type;
  }
  // Type 2 is two bytes a character and the mark: 10 characters, 22 bytes.
  EXPECT_FALSE(Save("out.txt", 7));

  // Type 4 keeps what the file was.
  dir.write("euc.txt", "old\r\n" + kKanjiEuc);
  engine.ResetText("new\r\n" + kKanjiSjis);
  ASSERT_TRUE(Save("euc.txt", kTypeDetect));
  EXPECT_EQ(read_file(dir.file("euc.txt")), "new\r\n" + kKanjiEuc);
  EXPECT_TRUE(host.messages.empty());
}

// UTF-16 units of an ASCII text, little- or big-endian.
std::string utf16(std::string_view ascii, bool big) {
  std::string out;
  for (char c : ascii) {
    out += big ? '\0' : c;
    out += big ? c : '\0';
  }
  return out;
}

// A file loaded by detection, edited and saved by detection again keeps
// the code and the line ends it was read with, wherever the detection's
// scan stopped: at a Shift JIS character EUC-JP cannot hold, at a NUL,
// before or after the first line end.
TEST_F(FileTest, ASaveByDetectionWritesTheFormTheFileWasReadIn) {
  const std::string day_sjis = "\x93\xfa";  // 日, whose trail byte starts no EUC-JP character
  const std::string day_euc = "\xc6\xfc";
  const struct {
    const char* name;
    std::string bytes;
    uint8_t type;
    std::string saved;  // after an "x" typed at the start; empty: "x" and the bytes
  } rows[] = {
      {"Shift JIS LF, Japanese in line 1", "int a; /* " + day_sjis + " */\nint b;\n", kTypeSjisLf, ""},
      {"Shift JIS LF, Japanese in line 2", "int a;\nint b; /* " + day_sjis + " */\n", kTypeSjisLf, ""},
      {"Shift JIS LF, ASCII", "int a;\nint b;\n", kTypeSjisLf, ""},
      {"Shift JIS CR LF, Japanese in line 1", "int a; /* " + day_sjis + " */\r\nint b;\r\n", kTypeSjisCrlf, ""},
      {"Shift JIS CR LF, ASCII", "int a;\r\nint b;\r\n", kTypeSjisCrlf, ""},
      {"Shift JIS LF, a NUL in line 1", std::string("a\0b\nc\n", 6), kTypeSjisLf, "xa b\nc\n"},
      {"EUC-JP LF, Japanese in line 1", "int a; /* " + day_euc + " */\nint b;\n", kTypeEucLf, ""},
      {"EUC-JP CR LF, Japanese in line 1", "int a; /* " + day_euc + " */\r\nint b;\r\n", kTypeEucCrlf, ""},
      {"EUC-JP LF, Japanese in line 2", "int a;\nint b; /* " + day_euc + " \x8e\xb1 */\n", kTypeEucLf, ""},
      {"EUC-JP CR LF, a NUL in line 1", day_euc + std::string("\0\r\n", 3) + day_euc + "\r\n", kTypeEucCrlf,
       "x" + day_euc + " \r\n" + day_euc + "\r\n"},
      {"UTF-16 LE CR LF", "\xff\xfe" + utf16("a\r\nb\r\n", false), kTypeUtf16, "\xff\xfe" + utf16("xa\r\nb\r\n", false)},
      {"UTF-16 LE LF", "\xff\xfe" + utf16("a\nb\n", false), kTypeUtf16, "\xff\xfe" + utf16("xa\nb\n", false)},
      {"UTF-16 BE CR LF", "\xfe\xff" + utf16("a\r\nb", true), kTypeUtf16, "\xfe\xff" + utf16("xa\r\nb", true)},
      {"UTF-16 BE LF", "\xfe\xff" + utf16("a\nb\n", true), kTypeUtf16, "\xfe\xff" + utf16("xa\nb\n", true)},
  };
  for (const auto& r : rows) {
    dir.write("f.c", r.bytes);
    host.invalid_answers = {InvalidCharAnswer::kConvertAll};
    host.converted_answer = ConvertedAnswer{true, true};
    ASSERT_TRUE(Load("f.c")) << r.name;
    EXPECT_EQ(engine.GetFileType(), r.type) << r.name;
    Sel(0, 0);
    Type("x");
    ASSERT_TRUE(Save("f.c", kTypeDetect)) << r.name;
    EXPECT_EQ(read_file(dir.file("f.c")), r.saved.empty() ? "x" + r.bytes : r.saved) << r.name;
    // Loaded again, it is the same type.
    ASSERT_TRUE(Load("f.c")) << r.name;
    EXPECT_EQ(engine.GetFileType(), r.type) << r.name << ", read again";
  }
  EXPECT_TRUE(host.messages.empty());

  // A file read in one form and saved by detection under a new name keeps
  // that form; over another file that exists, the form of that file.
  dir.write("lf.c", "int a; /* " + day_sjis + " */\nint b;\n");
  ASSERT_TRUE(Load("lf.c"));
  ASSERT_TRUE(Save("new.c", kTypeDetect));
  EXPECT_EQ(read_file(dir.file("new.c")), "int a; /* " + day_sjis + " */\nint b;\n");
  dir.write("crlf.c", "a\r\nb\r\n");
  ASSERT_TRUE(Save("crlf.c", kTypeDetect));
  EXPECT_EQ(read_file(dir.file("crlf.c")), "int a; /* " + day_sjis + " */\r\nint b;\r\n");
  dir.write("other.c", "int a; /* " + day_euc + " */\r\nz\n");
  ASSERT_TRUE(Save("other.c", kTypeDetect));
  EXPECT_EQ(read_file(dir.file("other.c")), "int a; /* " + day_euc + " */\r\nint b;\r\n");
}

TEST_F(FileTest, TextsWithoutAFormInTheCodeAreNotSaved) {
  dir.write("keep.txt", "untouched");
  engine.ResetText("ab\x88");  // a lone lead byte at the end
  EXPECT_FALSE(Save("keep.txt", kTypeUtf16));
  engine.ResetText("\xfa\x40");  // an extension-row character EUC-JP lacks
  EXPECT_FALSE(Save("keep.txt", kTypeEucLf));
  EXPECT_EQ(host.numbers(), (std::vector<int>{1404, 1426}));
  EXPECT_EQ(host.messages[0].icon, ui::Icon::kWarning);
  EXPECT_EQ(read_file(dir.file("keep.txt")), "untouched");
  EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"keep.txt"});
}

TEST_F(FileTest, BackupsBeforeTheFileIsReplaced) {
  dir.write("main.c", "old text");
  ASSERT_EQ(::chmod(dir.file("main.c").c_str(), 0640), 0);
  engine.ResetText("new text");
  engine.SetCreateBkupFile(true);
  ASSERT_TRUE(Save("main.c", kTypeSjisCrlf));
  EXPECT_EQ(read_file(dir.file("main.BAK")), "old text");
  EXPECT_EQ(host.backups, std::vector<std::string>{dir.file("main.BAK")});
  EXPECT_EQ(read_file(dir.file("main.c")), "new text");
  struct stat st;
  ASSERT_EQ(::stat(dir.file("main.c").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u) << "the replaced file keeps its mode";

  ASSERT_TRUE(engine.SetBkupFileName("old_", "_1", ".BAK"));
  dir.write("a.b.c", "abc");
  ASSERT_TRUE(Save("a.b.c", kTypeSjisCrlf));
  EXPECT_EQ(read_file(dir.file("old_a.b_1.BAK")), "abc");

  // A backup named as the file itself is not made; the save goes on.
  ASSERT_TRUE(engine.SetBkupFileName("", "", "BAK"));
  dir.write("same.BAK", "x");
  ASSERT_TRUE(Save("same.BAK", kTypeSjisCrlf));
  EXPECT_EQ(host.numbers(), std::vector<int>{1465});
  EXPECT_FALSE(engine.SetBkupFileName("a/b", "", "BAK"));
  EXPECT_EQ(host.numbers(), (std::vector<int>{1465, 1463}));

  // Through a symbolic link: the link stays, the file it names is replaced.
  ASSERT_EQ(::symlink("main.c", dir.file("link.c").c_str()), 0);
  engine.SetCreateBkupFile(false);
  engine.ResetText("through the link");
  ASSERT_TRUE(Save("link.c", kTypeSjisCrlf));
  struct stat lst;
  ASSERT_EQ(::lstat(dir.file("link.c").c_str(), &lst), 0);
  EXPECT_TRUE(S_ISLNK(lst.st_mode));
  EXPECT_EQ(read_file(dir.file("main.c")), "through the link");
}

TEST_F(FileTest, AnUneditedConvertedFileIsNotSavedOverItself) {
  dir.write("conv.c", "a\x80z");
  host.invalid_answers = {InvalidCharAnswer::kConvert};
  host.converted_answer = ConvertedAnswer{true, false};
  ASSERT_TRUE(Load("conv.c"));
  ASSERT_EQ(::link(dir.file("conv.c").c_str(), dir.file("second.c").c_str()), 0);
  EXPECT_FALSE(Save("second.c", kTypeSjisCrlf)) << "another name of the same file";
  EXPECT_EQ(host.numbers(), std::vector<int>{1462});
  EXPECT_TRUE(Save("other.c", kTypeSjisCrlf));
  Sel(0, 0);
  Type("q");
  EXPECT_TRUE(Save("conv.c", kTypeSjisCrlf)) << "an edited text may replace it";
  engine.Undo();
  EXPECT_FALSE(Save("conv.c", kTypeSjisCrlf)) << "undone to the loaded text";
}

TEST_F(FileTest, ReadOnlyFilesAndFolders) {
  dir.write("ro.c", "read only");
  ASSERT_EQ(::chmod(dir.file("ro.c").c_str(), 0444), 0);
  engine.ResetText("new");
  engine.SetCreateBkupFile(true);
  EXPECT_FALSE(Save("ro.c", kTypeSjisCrlf));
  EXPECT_EQ(host.numbers(), (std::vector<int>{1467, 1408}));
  EXPECT_EQ(host.messages[0].icon, ui::Icon::kInformation);
  EXPECT_EQ(read_file(dir.file("ro.c")), "read only");

  ASSERT_EQ(::mkdir(dir.file("locked").c_str(), 0755), 0);
  dir.write("locked/old.c", "old");
  // Read only for its owner too: an ordinary user runs the child as
  // himself, the owner of both.
  ASSERT_EQ(::chmod(dir.file("locked/old.c").c_str(), 0444), 0);
  ASSERT_EQ(::chmod(dir.file("locked").c_str(), 0555), 0);
  const std::string locked = dir.file("locked/");
  EXPECT_TRUE(in_child([&] {
    become_nobody();
    uxo_test::RecordingHost child_host;
    engine.set_host(&child_host);
    const bool refused = !engine.SaveFile(locked + "new.c", kTypeSjisCrlf) &&
                         !engine.SaveFile(locked + "old.c", kTypeSjisCrlf);
    // A new file the folder refuses, then one it holds that may not be
    // written (backups still on).
    return refused && child_host.numbers() == std::vector<int>{1409, 1467, 1408};
  }));
  EXPECT_EQ(names_in(locked), std::vector<std::string>{"old.c"});
  EXPECT_EQ(read_file(locked + "old.c"), "old");
  ::chmod(dir.file("locked").c_str(), 0755);
}

TEST_F(FileTest, AWriteThatRunsOutOfRoomKeepsTheOldFile) {
  const std::string old(4000, 'o');
  dir.write("main.c", old);
  engine.ResetText(std::string(3000, 'n'));
  engine.SetCreateBkupFile(true);
  EXPECT_TRUE(in_child([&] {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{1000, 1000};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return false;
    uxo_test::RecordingHost child_host;
    engine.set_host(&child_host);
    // The backup copy fails first (1468), then the write itself (1409).
    return !engine.SaveFile(dir.file("main.c"), kTypeSjisCrlf) &&
           child_host.numbers() == std::vector<int>{1468, 1409};
  }));
  EXPECT_EQ(read_file(dir.file("main.c")), old) << "byte for byte";
  EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"main.c"}) << "no half backup, no work file";

  // A backup that fails does not stop a save that fits.
  engine.ResetText("short");
  EXPECT_TRUE(in_child([&] {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{1000, 1000};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return false;
    return engine.SaveFile(dir.file("main.c"), kTypeSjisCrlf);
  }));
  EXPECT_EQ(read_file(dir.file("main.c")), "short");
  EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"main.c"});
}

}  // namespace
}  // namespace uxo
