/*
 * Pins down what the plat path functions return, first as pure text work and then against real
 * files. The text tests run tables of rows through functions that split, join, extend or make
 * absolute a name, and many hold SjisNames because the name code decides whether a byte 0x5C is a
 * separator or the second half of a character. The file tests build what they need in a TestDir
 * and ask about existence, size, access, search lists and links. The ToolRoot tests change the
 * LUMTRA environment variable, which the whole process shares, so their fixture puts it back.
 */
#include "platform/paths.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <climits>
#include <unistd.h>

#include "platform/kanji.h"
#include "test_dir.h"

namespace {

// Shift-JIS characters whose second byte is 0x5C, the code of '\'.
#define HYO "\x95\x5c"   // 表
// Macros rather than constants, so that they can stand next to other literals and be joined with
// them. A hex escape ends with its own literal, so HYO "a" stays the bytes 95 5C 61 instead of
// reading one longer escape.
#define SO "\x83\x5c"    // ソ
#define DASH "\x81\x5c"  // ―
// UTF-8 あ: its middle bytes look like a Shift-JIS pair and its last byte
// like a lead, which must not swallow the following '/'.
#define A_UTF8 "\xe3\x81\x82"

// The names of a run in Japanese in Shift-JIS, for the test's scope.
struct SjisNames {
  // The name code is state outside this object, so the guard has to live as long as the calls that
  // depend on it. The destructor sets kAscii whatever was set before, so guards do not nest: an
  // inner one would end the outer one's effect.
  SjisNames() { plat::set_name_code(plat::kSjis); }
  ~SjisNames() { plat::set_name_code(plat::kAscii); }
};

// In each row dir and name put together give path again, since dir keeps its final separator. base
// is name without its last extension only, so "x.tar.gz" gives "x.tar".
struct SplitCase {
  const char* path;
  const char* dir;
  const char* name;
  const char* base;
  // A dot in a folder's name does not count: "a.b/c" has no extension.
  bool has_ext;
};

TEST(Paths, SplitsIntoDirectoryNameAndBase) {
  SjisNames sjis;
  // Pairs have to be read from the left. In "d\" SO SO "\x" the bytes are 64 5C 83 5C 83 5C 5C 78:
  // the 5Cs at offsets 3 and 5 belong to characters, those at 1 and 6 separate, so the directory
  // is the first seven bytes and the name is "x".
  const SplitCase cases[] = {
      {"a.asm", "", "a.asm", "a", true},
      {"/src/a.asm", "/src/", "a.asm", "a", true},
      {"C:\\src\\a.asm", "C:\\src\\", "a.asm", "a", true},
      {"src\\sub/a.asm", "src\\sub/", "a.asm", "a", true},
      {"a.b\\c", "a.b\\", "c", "c", false},
      {"a.b/c", "a.b/", "c", "c", false},
      {"dir/x.tar.gz", "dir/", "x.tar.gz", "x.tar", true},
      {"dir\\" HYO ".asm", "dir\\", HYO ".asm", HYO, true},
      {HYO "\\f.c", HYO "\\", "f.c", "f", true},
      {HYO, "", HYO, HYO, false},
      {"ab" SO, "", "ab" SO, "ab" SO, false},
      {"d\\" SO SO "\\x", "d\\" SO SO "\\", "x", "x", false},
      {DASH "\\", DASH "\\", "", "", false},
      {"/tmp/" A_UTF8 "/x.s", "/tmp/" A_UTF8 "/", "x.s", "x", true},
      {"dir/", "dir/", "", "", false},
      {"", "", "", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(plat::directory_of(c.path), c.dir);
    EXPECT_EQ(plat::name_of(c.path), c.name);
    EXPECT_EQ(plat::base_name_of(c.path), c.base);
    EXPECT_EQ(plat::has_extension(c.path), c.has_ext);
  }
}

// A separator of either kind is kept as it is, and one that is added is '/'. Empty text stays
// empty, because a '/' there would turn "no folder" into the root.
TEST(Paths, SeparatorAtEndIgnoresTrailBytes) {
  SjisNames sjis;
  struct Case {
    const char* text;
    bool ends;
    const char* with_sep;
  };
  const Case cases[] = {
      {"", false, ""},
      {"d", false, "d/"},
      {"d/", true, "d/"},
      {"d\\", true, "d\\"},
      {HYO, false, HYO "/"},
      {"x" SO, false, "x" SO "/"},
      {HYO "\\", true, HYO "\\"},
      {DASH "\\", true, DASH "\\"},
      {"/tmp/" A_UTF8 "/", true, "/tmp/" A_UTF8 "/"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(plat::ends_with_separator(c.text), c.ends);
    EXPECT_EQ(plat::with_trailing_separator(c.text), c.with_sep);
  }
}

// In a run in English names are bytes: UTF-8 "入力.obj" keeps the dot
// after its 0x9B, and a '\' after a lead-like byte separates.
TEST(Paths, UnicodeNamesAreBytesInEnglish) {
  // No SjisNames here: the test needs the kAscii code that the guard of an earlier test leaves
  // behind.
  const std::string input = "\xe5\x85\xa5\xe5\x8a\x9b";
  EXPECT_EQ(plat::base_name_of("d/" + input + ".obj"), input);
  EXPECT_EQ(plat::replace_extension(input + ".obj", ".abs"), input + ".abs");
  // The bytes are 78 95 5C 79. With SjisNames in force 95 5C would be one character and the whole
  // text a name; here the 5C separates, and the directory is the first three bytes.
  EXPECT_EQ(plat::name_of("x" HYO "y"), "y");
  EXPECT_EQ(plat::directory_of("x" HYO "y"), "x" HYO);
}

TEST(Paths, AbsoluteOnlyFromARootSeparator) {
  EXPECT_TRUE(plat::is_absolute("/x"));
  EXPECT_TRUE(plat::is_absolute("\\x"));
  // A drive letter does not make a path absolute, so make_absolute_dir puts the current folder in
  // front of such a path, as its test below expects.
  EXPECT_FALSE(plat::is_absolute("C:\\x"));
  EXPECT_FALSE(plat::is_absolute("x/y"));
  EXPECT_FALSE(plat::is_absolute(""));
}

TEST(Paths, JoinPutsOneSeparator) {
  SjisNames sjis;
  EXPECT_EQ(plat::join("", "a"), "a");
  EXPECT_EQ(plat::join("d", "a"), "d/a");
  EXPECT_EQ(plat::join("d/", "a"), "d/a");
  EXPECT_EQ(plat::join("d\\", "a"), "d\\a");
  // The last byte of HYO is 0x5C but no separator, so a '/' is still needed; taking the byte for
  // one would give HYO "a", a different name.
  EXPECT_EQ(plat::join(HYO, "a"), HYO "/a");
}

// Only the last extension of the name is exchanged, and a name without one gains it. An empty new
// extension changes nothing, so it cannot be used to strip the old one.
TEST(Paths, ReplaceExtension) {
  SjisNames sjis;
  struct Case {
    const char* path;
    const char* ext;
    const char* result;
  };
  const Case cases[] = {
      {"a.asm", ".obj", "a.obj"},
      {"a", ".obj", "a.obj"},
      {"a.b\\c", ".obj", "a.b\\c.obj"},
      {"d.x/a.b.c", ".o", "d.x/a.b.o"},
      {"d/" HYO ".c", ".o", "d/" HYO ".o"},
      {"a.asm", "", "a.asm"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(plat::replace_extension(c.path, c.ext), c.result);
  }
}

TEST(Paths, AddExtensionKeepsExistingAndRefusesLongResults) {
  EXPECT_EQ(plat::add_extension("a", ".obj"), "a.obj");
  EXPECT_EQ(plat::add_extension("a.asm", ".obj"), "a.asm");
  EXPECT_EQ(plat::add_extension("a.b\\c", ".obj"), "a.b\\c.obj");
  // The system's limit, not the original host's 260.
  const std::string p4091(4091, 'x');
  // The longest result allowed by default is 4095 characters: 4091 and the 4 of ".obj" just fit.
  EXPECT_EQ(plat::add_extension(p4091, ".obj"), p4091 + ".obj");  // 4095
  EXPECT_EQ(plat::add_extension(p4091 + "y", ".obj"), std::nullopt);  // would be 4096
  // The length is checked even when nothing would be added: this path has its extension already
  // and is refused all the same.
  EXPECT_EQ(plat::add_extension(std::string(4096, 'x') + ".asm", ".obj"), std::nullopt);
  EXPECT_EQ(plat::add_extension(std::string(300, 'x'), ".obj"), std::string(300, 'x') + ".obj");
  // The limit counts the terminating NUL. "abc.o" has 5 characters and needs 6, so 5 is refused
  // and 6 is enough.
  EXPECT_EQ(plat::add_extension("abc", ".o", 5), std::nullopt);
  EXPECT_EQ(plat::add_extension("abc", ".o", 6), "abc.o");
}

// A path without a directory is returned unchanged, not moved into dir. The last row depends on
// the name code: read as bytes, HYO ".c" would split after the 0x5C and give "/out/.c".
TEST(Paths, ReplaceDirectory) {
  SjisNames sjis;
  struct Case {
    const char* path;
    const char* dir;
    const char* result;
  };
  const Case cases[] = {
      {"C:\\src\\a.asm", "//TestMode//", "//TestMode//a.asm"},
      {"/src/a.asm", "//TestMode//", "//TestMode//a.asm"},
      {"d\\" HYO ".c", "//TestMode//", "//TestMode//" HYO ".c"},
      {"/src/a.asm", "/out", "/out/a.asm"},
      {"/src/a.asm", "/out/", "/out/a.asm"},
      {"a.asm", "/out", "a.asm"},
      {HYO ".c", "/out", HYO ".c"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(plat::replace_directory(c.path, c.dir), c.result);
  }
}

TEST(Paths, MakeAbsoluteDir) {
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  // One slash after the folder, started in / as anywhere else.
  const std::string here = std::string(cwd) + (std::string(cwd) == "/" ? "" : "/");
  // Only a missing final separator is added, so "\abs\" keeps its backslash. An empty text stands
  // for the current folder itself.
  EXPECT_EQ(plat::make_absolute_dir("/abs"), "/abs/");
  EXPECT_EQ(plat::make_absolute_dir("\\abs\\"), "\\abs\\");
  EXPECT_EQ(plat::make_absolute_dir("rel"), here + "rel/");
  EXPECT_EQ(plat::make_absolute_dir("C:\\t"), here + "C:\\t/");
  EXPECT_EQ(plat::make_absolute_dir(""), here);
}

TEST(Paths, FullPathTakesOutDotSteps) {
  char cwd[PATH_MAX];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  // Unlike in the test above, here carries no final slash, since the expected texts start with
  // their own; for the root folder it must therefore be empty, or "/" would become "//".
  const std::string here = std::string(cwd) == "/" ? "" : std::string(cwd);
  // out is a std::string because some results hold the current folder, known only at run time. A
  // last step of "." or ".." leaves a final slash, ".." at the root stays there, and a path that
  // starts with a backslash keeps its dot steps.
  const struct {
    const char* in;
    std::string out;
  } cases[] = {
      {"/a/b/./c", "/a/b/c"},
      {"/a/b/../c", "/a/c"},
      {"/a//b/", "/a/b/"},
      {"/a/b/.", "/a/b/"},
      {"/a/b/..", "/a/"},
      {"/../..", "/"},
      {"/", "/"},
      {".", here + "/"},
      {"x/../y.c", here + "/y.c"},
      {"\\abs\\.\\x", "\\abs\\.\\x"},
  };
  for (const auto& c : cases) EXPECT_EQ(plat::full_path(c.in), c.out) << c.in;
}

TEST(Paths, SearchPathListTakesFirstExistingFile) {
  plat_test::TestDir t;
  ASSERT_EQ(mkdir(t.file("one").c_str(), 0700), 0);
  ASSERT_EQ(mkdir(t.file("two").c_str(), 0700), 0);
  ASSERT_EQ(mkdir(t.file("three").c_str(), 0700), 0);
  ASSERT_EQ(mkdir(t.file("one/f.inc").c_str(), 0700), 0);  // a directory is no hit
  t.write("two/f.inc", "x");
  t.write("three/f.inc", "y");
  // The list has empty entries at its start and in its middle, which must not end the search. The
  // folder "one" is passed over because its f.inc is a directory, and "two" wins over "three" by
  // order alone.
  const std::string list = ";" + t.file("one") + ";;" + t.file("two") + ";" + t.file("three/");
  EXPECT_EQ(plat::search_path_list(list, "f.inc"), t.file("two") + "/f.inc");
  // An entry that already ends in a separator does not get a second one.
  EXPECT_EQ(plat::search_path_list(t.file("three/"), "f.inc"), t.file("three/f.inc"));
  EXPECT_EQ(plat::search_path_list(list, "g.inc"), std::nullopt);
  EXPECT_EQ(plat::search_path_list("", "f.inc"), std::nullopt);
}

// The read-only attribute binds whoever runs the program, root among
// them: no write bit at all is read-only although root may write it.
TEST(Paths, ReadOnlyFileIsNoWriteBitOrNoWriteAccess) {
  plat_test::TestDir t;
  t.write("rw.c", "x");
  t.write("ro.c", "x");
  ASSERT_EQ(chmod(t.file("ro.c").c_str(), 0444), 0);
  // The folder has no write bit either, so only its being no regular file makes the answer false
  // below.
  ASSERT_EQ(mkdir(t.file("dir").c_str(), 0555), 0);
  EXPECT_FALSE(plat::read_only_file(t.file("rw.c")));
  EXPECT_TRUE(plat::read_only_file(t.file("ro.c")));
  EXPECT_FALSE(plat::read_only_file(t.file("dir"))) << "no regular file";
  EXPECT_FALSE(plat::read_only_file(t.file("missing.c")));
  chmod(t.file("ro.c").c_str(), 0644);
  chmod(t.file("dir").c_str(), 0755);
}

TEST(Paths, FileExistsAndSize) {
  plat_test::TestDir t;
  t.write("f", "12345");
  t.write("empty", "");
  EXPECT_TRUE(plat::file_exists(t.file("f")));
  EXPECT_EQ(plat::file_size(t.file("f")), 5);
  EXPECT_EQ(plat::file_size(t.file("empty")), 0);
  EXPECT_FALSE(plat::file_exists(t.file("missing")));
  // -1 tells a missing file from an empty one, whose size is 0. A directory counts as no file in
  // both functions.
  EXPECT_EQ(plat::file_size(t.file("missing")), -1);
  EXPECT_FALSE(plat::file_exists(t.path()));
  EXPECT_EQ(plat::file_size(t.path()), -1);
}

TEST(Paths, PathFitsTheSystemsLimits) {
  EXPECT_TRUE(plat::path_fits(std::string(255, 'n')));
  EXPECT_FALSE(plat::path_fits(std::string(256, 'n')));
  // Each part of a path is held to the 255 bytes of a name, not just the last one.
  EXPECT_FALSE(plat::path_fits("dir/" + std::string(256, 'n') + "/x"));
  EXPECT_TRUE(plat::path_fits(std::string(200, '\\')));  // a byte of a name here
  // Every part is 199 bytes and a slash, well below the limit for a name, so the total length
  // alone decides: 4095 bytes fit and 4096 do not.
  std::string deep;
  while (deep.size() < 5000) deep += std::string(199, 'd') + "/";
  EXPECT_TRUE(plat::path_fits(deep.substr(0, 4095)));
  EXPECT_FALSE(plat::path_fits(deep.substr(0, 4096)));
}

// A FIFO without a writer would hold an open for ever: it is found
// readable without one.
TEST(Paths, InputStateOpensNothingThatWaits) {
  plat_test::TestDir t;
  t.write("f", "x");
  ASSERT_EQ(mkfifo(t.file("fifo").c_str(), 0600), 0);
  EXPECT_EQ(plat::input_state(t.file("f")), plat::InputState::kReadable);
  EXPECT_EQ(plat::input_state(t.file("fifo")), plat::InputState::kReadable);
  EXPECT_EQ(plat::input_state("/dev/null"), plat::InputState::kReadable);
  EXPECT_EQ(plat::input_state(t.path()), plat::InputState::kDirectory);
  EXPECT_EQ(plat::input_state(t.file("missing")), plat::InputState::kMissing);
  // file_exists takes in more than regular files: a FIFO counts, while a directory does not.
  EXPECT_TRUE(plat::file_exists(t.file("fifo")));
}

TEST(Paths, ListFilesMatchesExtensionWithoutCaseAndSorts) {
  plat_test::TestDir t;
  // "csv" has no dot, "x.csv.bak" ends in another extension and "d.csvx" only begins alike. The
  // folder sub.csv matches by name but is left out. b.csv and B.CSV are two files only where the
  // file system tells case apart.
  for (const char* name : {"b.csv", "B.CSV", "a.Csv", "c.txt", "csv", "x.csv.bak", "d.csvx"}) t.write(name, "");
  ASSERT_EQ(mkdir(t.file("sub.csv").c_str(), 0700), 0);
  const std::string dir = t.path().substr(0, t.path().size() - 1);  // no final separator
  // Case is ignored for the match but not for the order, which goes by byte: 'B' is 0x42, 'a' 0x61
  // and 'b' 0x62.
  const std::vector<std::string> want = {dir + "/B.CSV", dir + "/a.Csv", dir + "/b.csv"};
  EXPECT_EQ(plat::list_files_with_extension(dir, ".csv"), want);
  EXPECT_EQ(plat::list_files_with_extension(dir + "/", ".CSV"), want);
  EXPECT_TRUE(plat::list_files_with_extension(t.file("missing"), ".csv").empty());
}

// Keeps the LUMTRA of the surrounding environment over each test. TearDown also runs after a
// failed ASSERT, so a test may set or unset the variable freely.
class ToolRoot : public ::testing::Test {
 protected:
  void SetUp() override {
    // The text is copied, since a later setenv may change or free what getenv points to.
    if (const char* v = getenv("LUMTRA")) saved_ = v;
  }
  void TearDown() override {
    if (saved_) {
      setenv("LUMTRA", saved_->c_str(), 1);
    } else {
      unsetenv("LUMTRA");
    }
  }
  // Empty optional means the variable was unset, which TearDown restores as unset rather than as
  // an empty value.
  std::optional<std::string> saved_;
};

TEST_F(ToolRoot, ProgramDirHoldsTheRunningProgram) {
  const std::string dir = plat::program_dir();
  ASSERT_TRUE(plat::is_absolute(dir));
  ASSERT_TRUE(plat::ends_with_separator(dir));
  // Ties the test to its program's file name: the binary has to be called platform_tests. The name
  // can be appended directly because the folder ends in a separator.
  EXPECT_TRUE(plat::file_exists(dir + "platform_tests"));
}

TEST_F(ToolRoot, FromLumtra) {
  SjisNames sjis;
  struct Case {
    const char* value;
    const char* root;
  };
  const Case cases[] = {
      {"/opt/t", "/opt/t/"},
      {"/opt/t/", "/opt/t/"},
      {"C:\\T\\", "C:\\T\\"},
      {"/opt/" HYO, "/opt/" HYO "/"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    // Set anew for each row, so tool_root has to read the variable at every call; a value kept
    // from the first row would fail at the third.
    setenv("LUMTRA", c.value, 1);
    EXPECT_EQ(plat::tool_root(), c.root);
    EXPECT_EQ(plat::lib_dir(), std::string(c.root) + "lib/513/");
  }
}

TEST_F(ToolRoot, ParentOfProgramDirWhenLumtraUnsetOrEmpty) {
  const std::string dir = plat::program_dir();
  // dir ends in '/', so the search starts one character before it, and the + 1 keeps the parent's
  // slash. For "/b/bin/" it starts at offset 5, finds the '/' at 2 and gives "/b/".
  const std::string parent = dir.substr(0, dir.rfind('/', dir.size() - 2) + 1);
  unsetenv("LUMTRA");
  EXPECT_EQ(plat::tool_root(), parent);
  EXPECT_EQ(plat::lib_dir(), parent + "lib/513/");
  // An empty LUMTRA counts as unset here, although plat::env itself tells the two apart.
  setenv("LUMTRA", "", 1);
  EXPECT_EQ(plat::tool_root(), parent);
}

TEST(Paths, EnvTellsUnsetFromEmpty) {
  setenv("M513_PLATFORM_TEST_VAR", "", 1);
  // The result is an optional: an unset variable would compare unequal to "", so this line does
  // tell the two cases apart.
  EXPECT_EQ(plat::env("M513_PLATFORM_TEST_VAR"), "");
  setenv("M513_PLATFORM_TEST_VAR", "v", 1);
  EXPECT_EQ(plat::env("M513_PLATFORM_TEST_VAR"), "v");
  unsetenv("M513_PLATFORM_TEST_VAR");
  EXPECT_EQ(plat::env("M513_PLATFORM_TEST_VAR"), std::nullopt);
}

}  // namespace

// An output named by a link goes to the file the link names: a chain of
// links followed, a relative one from its own folder, a dangling one to
// what it names; a loop, or no link at all, leaves the name as it is.
TEST(Paths, ResolveLinksFollowsToTheFileNamed) {
  plat_test::TestDir t;
  ASSERT_EQ(mkdir(t.file("sub").c_str(), 0755), 0);
  t.write("sub/real.out", "x");
  ASSERT_EQ(symlink("real.out", t.file("sub/rel").c_str()), 0);
  // The chain takes two steps: "sub/rel" is read from the test folder, then "real.out" from sub,
  // where that second link lies. Read from the test folder, the second would name a file that is
  // not there.
  ASSERT_EQ(symlink("sub/rel", t.file("chain").c_str()), 0);
  // The folder "none" is never made, so the target cannot be looked up and its name has to come
  // from the link's text.
  ASSERT_EQ(symlink(t.file("none/new.out").c_str(), t.file("dangling").c_str()), 0);
  ASSERT_EQ(symlink("loop2", t.file("loop1").c_str()), 0);
  ASSERT_EQ(symlink("loop1", t.file("loop2").c_str()), 0);
  EXPECT_EQ(plat::resolve_links(t.file("chain")), t.file("sub/real.out"));
  EXPECT_EQ(plat::resolve_links(t.file("sub/rel")), t.file("sub/real.out"));
  EXPECT_EQ(plat::resolve_links(t.file("dangling")), t.file("none/new.out"));
  EXPECT_EQ(plat::resolve_links(t.file("loop1")), t.file("loop1"));
  EXPECT_EQ(plat::resolve_links(t.file("sub/real.out")), t.file("sub/real.out"));
  EXPECT_EQ(plat::resolve_links(t.file("missing")), t.file("missing"));
}
