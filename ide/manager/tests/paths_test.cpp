/*
 * Runs the path and file helpers of paths.h against text tables and against real files made below
 * `dir`, the test folder that already ends in a separator. The text cases loop over a table; the
 * file cases first build what they need, then compare the return value, the text handed back and
 * what the recording host was shown. Boxes and lines pile up in `host`, so a test clears it before
 * it counts afresh. Several tests use a Shift-JIS name with a 0x5C trail byte, which a search by
 * single bytes would take for a backslash.
 */
#include "ide/manager/util/paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include "ide/manager/tests/manager_fixture.h"
#include "ide/manager/util/mbcs.h"

namespace {

class ManPaths : public ManagerTest {};

// A Shift-JIS name whose second byte is 0x5C ("ソ" is 0x83 0x5C): the
// byte is never a separator.
const std::string kSo = "\x83\x5C";

// The extension starts at the last dot of the name, so "a.b.asm" has the base name "a.b". A dot in
// a folder name ("/x.d/file") does not count, and ".profile", whose one dot comes first, is all
// base name. The folder part keeps its closing separator of either kind and is empty for a bare
// name.
TEST_F(ManPaths, PartsOfAPath) {
  struct Case {
    std::string path;
    int flags;
    std::string expected;
  } cases[] = {
      {"/home/u/src/main.c", kManPartsDriveFolder, "/home/u/src/"},
      {"/home/u/src/main.c", kManPartName, "main"},
      {"/home/u/src/main.c", kManPartExt, ".c"},
      {"/home/u/src/main.c", kManPartsNameExt, "main.c"},
      {"/home/u/src/main.c", kManPartsNoExt, "/home/u/src/main"},
      {"main.c", kManPartsDriveFolder, ""},
      {"C:\\proj\\a.b.asm", kManPartsDriveFolder, "C:\\proj\\"},
      {"C:\\proj\\a.b.asm", kManPartName, "a.b"},
      {"/home/u/.profile", kManPartName, ".profile"},
      {"/home/u/.profile", kManPartExt, ""},
      {"/x.d/file", kManPartExt, ""},
      {"/a/" + kSo + "/" + kSo + ".c", kManPartsDriveFolder, "/a/" + kSo + "/"},
      {"/a/" + kSo + ".c", kManPartName, kSo},
      {"/a/b\\" + kSo + "\\c.h", kManPartsDriveFolder, "/a/b\\" + kSo + "\\"},
      {"/a/" + kSo + kSo + "x.h", kManPartsNameExt, kSo + kSo + "x.h"},
  };
  for (const Case& c : cases) EXPECT_EQ(ManSplitPathParts(c.path, c.flags), c.expected) << c.path << " " << c.flags;
  // The first call changes the extension and keeps folder and base name; the second changes the
  // base name and keeps folder and extension.
  EXPECT_EQ(ManPathWithNewName("/p/main.c", ".opc"), "/p/main.opc");
  EXPECT_EQ(ManPathWithNewBaseName("/p/main.c", "util"), "/p/util.c");
}

// Ensuring drops blanks behind a closing separator, but blanks behind a name belong to the name
// and the separator goes after them. Removing looks at the last character alone, so blanks behind
// a separator keep it in place. The root "/" is not cut down to an empty path.
TEST_F(ManPaths, TrailingSeparators) {
  struct Case {
    std::string text, ensured, removed;
  } cases[] = {
      {"", "", ""},
      {"/a/b", "/a/b/", "/a/b"},
      {"/a/b/", "/a/b/", "/a/b"},
      {"a\\b\\", "a\\b\\", "a\\b"},
      {"/a/b/  ", "/a/b/", "/a/b/  "},
      {"/a/b  ", "/a/b  /", "/a/b  "},
      {"/", "/", "/"},
      {"/a/" + kSo, "/a/" + kSo + "/", "/a/" + kSo},
  };
  for (const Case& c : cases) {
    // Both functions edit their argument in place, so each gets its own copy.
    std::string e = c.text, r = c.text;
    ManEnsureTrailingBackslash(e);
    ManRemoveTrailingBackslash(r);
    EXPECT_EQ(e, c.ensured) << c.text;
    EXPECT_EQ(r, c.removed) << c.text;
  }
}

// Folders are compared as whole names: from "/home/u/pro" the folder "project" is a sibling behind
// one "../". Each base folder below the shared part costs one "../"; "/opt/lib/x.lib" shares
// nothing with the three folders of "/home/u/proj", hence three.
TEST_F(ManPaths, RelativeAndFullPaths) {
  struct Rel {
    std::string path, base, expected;
  } rels[] = {
      {"/home/u/proj/src/a.c", "/home/u/proj", "src/a.c"},
      {"/home/u/proj/a.c", "/home/u/proj/", "a.c"},
      {"/home/u/other/a.c", "/home/u/proj", "../other/a.c"},
      {"/home/u/project/a.c", "/home/u/pro", "../project/a.c"},
      {"/opt/lib/x.lib", "/home/u/proj", "../../../opt/lib/x.lib"},
      {"\\home\\u\\proj\\src\\a.c", "/home/u/proj", "src/a.c"},
      // A relative path and one with a drive share no root with the base.
      {"src/a.c", "/home/u/proj", "src/a.c"},
      {"C:\\proj\\a.c", "/home/u/proj", "C:\\proj\\a.c"},
      // Folders of another case are other folders here.
      {"/home/U/proj/a.c", "/home/u/proj", "../../U/proj/a.c"},
      {"/d/" + kSo + "/a.c", "/d/" + kSo, "a.c"},
      {"", "/home", ""},
  };
  for (const Rel& r : rels) {
    // The old text shows that the output is replaced even when the result is empty.
    std::string out = "stale";
    ManMakeRelativePath(r.path, out, r.base);
    EXPECT_EQ(out, r.expected) << r.path << " from " << r.base;
  }
  // The result is 1 when a full path came out, and 0 when the base is empty or relative; then the
  // path comes back as it was. Climbing stops at the root, so five "../" from three folders deep
  // give "/etc/x". Only the whole names "." and ".." are folded, while "x." and "..x" are ordinary
  // names.
  struct Full {
    std::string path, base;
    int result;
    std::string expected;
  } fulls[] = {
      {"src/a.c", "/home/u/proj", 1, "/home/u/proj/src/a.c"},
      {"../lib/./x.lib", "/home/u/proj/", 1, "/home/u/lib/x.lib"},
      {"../../../../../etc/x", "/home/u/proj", 1, "/etc/x"},
      {"sub//a.c", "/home/u/proj/", 1, "/home/u/proj/sub/a.c"},
      {"/abs/a.c", "/home", 1, "/abs/a.c"},
      {"/abs/./b/../a.c", "/home", 1, "/abs/a.c"},
      {"", "/home/u", 1, "/home/u/"},
      {"a.c", "", 0, "a.c"},
      {"a.c", "relative/base", 0, "a.c"},
      {"src\\" + kSo + "\\a.c", "/p", 1, "/p/src/" + kSo + "/a.c"},
      {"src\\" + kSo + "\\..\\a.c", "/p", 1, "/p/src/a.c"},
      {"\\abs\\x.\\a.c", "/home", 1, "/abs/x./a.c"},
      {".hidden/..x/a.c", "/p", 1, "/p/.hidden/..x/a.c"},
  };
  for (const Full& f : fulls) {
    std::string out;
    EXPECT_EQ(ManMakeFullPath(f.path, out, f.base), f.result) << f.path;
    EXPECT_EQ(out, f.expected) << f.path;
  }
}

// The check gives 1 for an existing folder, 0 for a well-formed path that is missing, and -1 for a
// path refused by its form: empty, a doubled separator, a level "." or "..", or a level that
// begins with a blank or ends in a blank or dot. Quotes around the path and one closing separator
// are accepted.
TEST_F(ManPaths, FolderChecksAndMaking) {
  mkdir("there/.hidden");
  struct Case {
    std::string path;
    int result;
  } cases[] = {
      {dir + "there", 1},
      {"\"" + dir + "there\"", 1},
      {dir + "there/.hidden/", 1},
      {dir + "missing", 0},
      {dir + "there/./x", -1},
      {dir + "there/../x", -1},
      {dir + "there/ x", -1},
      {dir + "there/x ", -1},
      {dir + "there/x.", -1},
      {dir + "there//x", -1},
      {"", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(ManCheckDirectoryPath(c.path), c.result) << c.path;

  // Levels missing on the way are made too, and success shows no box.
  EXPECT_EQ(ManCreateDirectoryPath(dir + "made/one/two"), 1);
  EXPECT_EQ(ManCheckDirectoryPath(dir + "made/one/two"), 1);
  EXPECT_TRUE(host.boxes.empty());

  // The box names the path up to and including the level that was refused, not the whole path
  // asked for.
  EXPECT_EQ(ManCreateDirectoryPath(dir + "made/bad./x"), 0);
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.box_codes()[0], "E4123W");
  EXPECT_NE(host.boxes[0].text.find(dir + "made/bad./"), std::string::npos);
  EXPECT_EQ(ManCheckDirectoryPath(dir + "made/bad"), 0) << "nothing made before the bad level";

  host.clear();
  // A plain file standing where a folder level is needed gives the same code as a malformed level;
  // the empty path below has its own.
  const std::string file = write("plain.txt", "x");
  EXPECT_EQ(ManCreateDirectoryPath(file + "/sub"), 0);
  EXPECT_EQ(host.box_codes(), std::vector<std::string>({"E4123W"}));
  host.clear();
  EXPECT_EQ(ManCreateDirectoryPath(""), 0);
  EXPECT_EQ(host.box_codes(), std::vector<std::string>({"E4122W"}));
}

TEST_F(ManPaths, FileExistsAndWritable) {
  const std::string file = write("f.txt", "x");
  mkdir("folder");
  // The second argument asks for a box when the file is missing. It has no effect on a folder of
  // that name, which gives 0 in silence.
  EXPECT_EQ(ManCheckFileExists(file, 1), 1);
  EXPECT_EQ(ManCheckFileExists("\"" + file + "\"", 1), 1);
  EXPECT_EQ(ManCheckFileExists(dir + "folder", 1), 0);
  EXPECT_TRUE(host.boxes.empty()) << "a folder is no file, and no message";
  EXPECT_EQ(ManCheckFileExists(dir + "none.c", 0), 0);
  EXPECT_TRUE(host.boxes.empty());
  EXPECT_EQ(ManCheckFileExists(dir + "none.c", 1), 0);
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.box_codes()[0], "E4138W");
  EXPECT_NE(host.boxes[0].text.find(dir + "none.c"), std::string::npos);

  // A missing file in a writable folder is made, empty.
  EXPECT_EQ(ManCheckFileWritable(dir + "new.opc"), 1);
  EXPECT_EQ(read(dir + "new.opc"), "");
  EXPECT_EQ(ManCheckFileWritable(file), 1);
  // Mode 0444 takes the write permission from the owner as well.
  ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
  EXPECT_EQ(ManCheckFileWritable(file), 0);
  // The check makes a missing file but not the folders above it.
  EXPECT_EQ(ManCheckFileWritable(dir + "no/such/folder/x"), 0);
}

// Names come in byte order, so "A.C" (0x41) precedes "b.c" (0x62). The pattern has to fit the
// whole name, which keeps "d.c.bak" out of "*.c", and the folder "dir.c" is left out although its
// name fits.
TEST_F(ManPaths, ListingsAreSortedAndMatchExtensionsWithoutCase) {
  for (const char* name : {"b.c", "A.C", "c.asm", "d.c.bak", "e"}) write(std::string("src/") + name);
  mkdir("src/dir.c");
  std::vector<std::string> names;
  ManListFileNames(dir + "src/*.c", names);
  EXPECT_EQ(names, std::vector<std::string>({"A.C", "b.c"}));
  std::vector<std::string> paths;
  // This variant puts the folder of the pattern in front of each name.
  ManListFilePaths(dir + "src/?.ASM", paths);
  EXPECT_EQ(paths, std::vector<std::string>({dir + "src/c.asm"}));
  names.clear();
  // "*.*" also takes "e", which has no dot.
  ManListFileNames(dir + "src/*.*", names);
  EXPECT_EQ(names, std::vector<std::string>({"A.C", "b.c", "c.asm", "d.c.bak", "e"}));
  names.clear();
  // An empty pattern, one of 5000 characters and one in a missing folder each add nothing.
  ManListFileNames("", names);
  ManListFileNames(std::string(5000, 'x'), names);
  ManListFileNames(dir + "nowhere/*.c", names);
  EXPECT_TRUE(names.empty());
}

TEST_F(ManPaths, DeletingStopsAtAReadOnlyFileAndSaysSoOnce) {
  for (const char* name : {"a.tmp", "b.tmp", "c.tmp", "keep.c"}) write(std::string("w/") + name);
  // POSIX unlink goes by the permissions of the folder, not of the file, so the refusal has to
  // come from a check that ManDeleteFiles makes itself.
  ASSERT_EQ(::chmod((dir + "w/b.tmp").c_str(), 0444), 0);
  EXPECT_EQ(ManDeleteFiles(dir + "w/*.tmp", 1), 0);
  ASSERT_EQ(host.lines.size(), 1u);
  // rfind with position 0 can match only at the start, so this tests the prefix.
  EXPECT_EQ(host.lines[0].text.rfind("E4135W: ", 0), 0u) << host.lines[0].text;
  EXPECT_NE(host.lines[0].text.find(": " + dir + "w/b.tmp"), std::string::npos);
  EXPECT_TRUE(host.boxes.empty());
  EXPECT_NE(::access((dir + "w/a.tmp").c_str(), F_OK), 0);
  EXPECT_EQ(::access((dir + "w/b.tmp").c_str(), F_OK), 0);
  EXPECT_EQ(::access((dir + "w/c.tmp").c_str(), F_OK), 0) << "the deleting stops at the first refusal";
  EXPECT_EQ(::access((dir + "w/keep.c").c_str(), F_OK), 0);
  host.clear();
  // With 0 as the second argument the failure is still returned, but no line is written.
  EXPECT_EQ(ManDeleteFiles(dir + "w/*.tmp", 0), 0);
  EXPECT_TRUE(host.lines.empty());
  ASSERT_EQ(::chmod((dir + "w/b.tmp").c_str(), 0644), 0);
  EXPECT_EQ(ManDeleteFiles(dir + "w/*.tmp", 1), 1);
  EXPECT_NE(::access((dir + "w/c.tmp").c_str(), F_OK), 0);
}

TEST_F(ManPaths, MultibyteNamesWithABackslashTrailByte) {
  const std::string folder = "mb/" + kSo + "/";
  const std::string file = write(folder + kSo + ".c", "x");
  EXPECT_EQ(ManCheckDirectoryPath(dir + folder), 1);
  EXPECT_EQ(ManCheckFileExists(file, 0), 1);
  std::vector<std::string> names;
  ManListFileNames(dir + folder + "*.C", names);
  EXPECT_EQ(names, std::vector<std::string>({kSo + ".c"}));
  std::string rel;
  ManMakeRelativePath(file, rel, dir + "mb");
  EXPECT_EQ(rel, kSo + "/" + kSo + ".c");
  std::vector<std::string> pieces;
  // The first 0x5C belongs to the pair and the second is a separator. The empty piece between that
  // one and the ';' is dropped.
  ManSplitAtAny("a;" + kSo + "\\;b", "\\;", pieces);
  EXPECT_EQ(pieces, std::vector<std::string>({"a", kSo, "b"}));
}

TEST_F(ManPaths, SearchesMatchOnlyWhereACharacterStarts) {
  // 0x40 and '[' (0x5B) are trail bytes of pairs here; '%', '(' and ')' never are.
  const std::string text = "\x81\x40%(A)\x81\x5b[B]";
  constexpr size_t npos = std::string::npos;
  // The bytes by offset are 0-1 a pair, 2 '%', 3 '(', 4 'A', 5 ')', 6-7 a pair, 8 '['. A plain
  // byte search would find '[' at 7 and '@' (0x40) at 1.
  EXPECT_EQ(ManFind(text, "%("), 2u);
  EXPECT_EQ(ManFind(text, ")"), 5u);
  EXPECT_EQ(ManFind(text, "["), 8u);
  EXPECT_EQ(ManFind(text, "@"), npos);
  EXPECT_EQ(ManFind(text, "%(", 3), npos);
  EXPECT_EQ(ManFind(text, ")", 100), npos);
  EXPECT_EQ(ManSplitPathParts("d/\x81\x40.x.c", kManPartExt), ".c");
}

TEST_F(ManPaths, FindingAFileAlongFolderLists) {
  const std::string a = mkdir("a"), b = mkdir("b");
  write("b/tool");
  std::string name = "tool";
  // Each element is itself a list, split at ';' unless another separator is given. Folders that
  // are missing or lack the file are passed over, and a closing separator is not doubled in the
  // result.
  EXPECT_EQ(ManFindFileInFolders(name, {dir + "none;" + a, dir + "x;" + b + "/"}), 1);
  EXPECT_EQ(name, b + "/tool");
  std::string other = "tool";
  EXPECT_EQ(ManFindFileInFolders(other, {a + ":" + b}, ":"), 1);
  EXPECT_EQ(other, b + "/tool");
  std::string missing = "nothing";
  // A failed search leaves the name as it was, so the caller can still use it.
  EXPECT_EQ(ManFindFileInFolders(missing, {a + ";" + b}), 0);
  EXPECT_EQ(missing, "nothing");
}

// The identifier check gives -1 for a good text, otherwise the zero-based position of the first
// character that does not fit: "ab-c" gives 2. An empty text counts as good.
TEST_F(ManPaths, IdentifiersAndSplitting) {
  struct Case {
    std::string text;
    int result;
  } cases[] = {{"", -1}, {"_a1", -1}, {"Name", -1}, {"1abc", 0}, {"ab-c", 2}, {"a b", 1}, {"a\x83\x40", 1}};
  for (const Case& c : cases) EXPECT_EQ(ManCheckIdentifier(c.text), c.result) << c.text;
  std::vector<std::string> pieces;
  // Empty pieces are dropped, but blanks are kept, hence " b".
  ManSplitAtAny(";;a, b;;c;", ";,", pieces);
  EXPECT_EQ(pieces, std::vector<std::string>({"a", " b", "c"}));
}

TEST_F(ManPaths, SizesTimesAttributesAndAppending) {
  const std::string file = write("data.bin", "12345");
  int64_t size = -1;
  std::string time;
  EXPECT_EQ(ManGetFileSizeAndTime(file, size, time), 1);
  EXPECT_EQ(size, 5);
  EXPECT_NE(time.find(", "), std::string::npos) << time;
  // A failure resets both outputs, so values of an earlier file cannot be taken for this one's.
  EXPECT_EQ(ManGetFileSizeAndTime(dir + "none", size, time), 0);
  EXPECT_EQ(size, 0);
  EXPECT_EQ(time, "");

  std::string attributes;
  EXPECT_EQ(ManGetFileTimeAndAttributes(file, time, attributes), 1);
  EXPECT_EQ(attributes, "");
  EXPECT_FALSE(time.empty());
  ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
  EXPECT_EQ(ManGetFileTimeAndAttributes(file, time, attributes), 1);
  EXPECT_EQ(attributes, "R");
  // The leading dot of the name gives the H, the folder itself the D.
  EXPECT_EQ(ManGetFileTimeAndAttributes(mkdir(".cache"), time, attributes), 1);
  EXPECT_EQ(attributes, "HD");
  EXPECT_EQ(ManGetFileTimeAndAttributes(dir + "none", time, attributes), 0);

  const std::string log = dir + "log.txt";
  EXPECT_EQ(ManAppendTextToFile(log, "one\n"), 1);
  EXPECT_EQ(ManAppendTextToFile(log, "two\n"), 1);
  EXPECT_EQ(read(log), "one\ntwo\n");
  // Appending makes a missing file but no missing folder; the failure is shown in a box with OK
  // and Cancel.
  EXPECT_EQ(ManAppendTextToFile(dir + "no/such/dir/x", "z"), 0);
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.box_codes()[0], "E4138W");
  EXPECT_EQ(host.boxes[0].style & kManButtonMask, kManBoxOkCancel);
}

TEST_F(ManPaths, TheToolsVariablesComeBeforeTheProcessOnes) {
  const char* home = std::getenv("HOME");
  // Stops here on null, since the comparison below needs a real string.
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(ManGetEnvironmentValue("HOME"), home);
  ASSERT_TRUE(plat::set_child_variable("HOME", "/settings/home"));
  EXPECT_EQ(ManGetEnvironmentValue("HOME"), "/settings/home");
  std::string out = "stale";
  // An unset variable gives 0 and empties the output.
  EXPECT_EQ(ManGetEnvironmentVariable("M513_NEVER_SET", out), 0);
  EXPECT_EQ(out, "");
}

}  // namespace
