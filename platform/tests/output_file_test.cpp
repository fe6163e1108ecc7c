#include "platform/output_file.h"

#include <cerrno>
#include <gtest/gtest.h>

#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/paths.h"
#include "platform/run_inputs.h"
#include "platform/textfile.h"
#include "test_dir.h"

namespace {

std::vector<std::string> names_in(const std::string& dir) {
  std::vector<std::string> names;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d)) {
      std::string n = e->d_name;
      if (n != "." && n != "..") names.push_back(n);
    }
    closedir(d);
  }
  return names;
}

TEST(OutputFile, KeptItTakesTheTargetsNameWithAnOrdinaryMode) {
  plat_test::TestDir dir;
  dir.write("out.lst", "old contents");
  plat::OutputFile out;
  ASSERT_TRUE(out.open(dir.file("out.lst"), "w", {.buffer = 1 << 16}));
  EXPECT_EQ(out.work_name().rfind(dir.file("out.lst."), 0), 0u) << "beside its target";
  std::fputs("new", out.stream());
  std::string text;
  ASSERT_TRUE(plat::read_text_file(dir.file("out.lst"), text));
  EXPECT_EQ(text, "old contents") << "the target stays whole while the output is written";
  EXPECT_TRUE(out.finish(true));
  ASSERT_TRUE(plat::read_text_file(dir.file("out.lst"), text));
  EXPECT_EQ(text, "new");
  EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"out.lst"});
  struct stat st;
  ASSERT_EQ(stat(dir.file("out.lst").c_str(), &st), 0);
  EXPECT_NE(st.st_mode & 0044, 0u) << "not the work file's owner-only mode";
  EXPECT_TRUE(out.finish(true)) << "a closed output finishes at once";
}

TEST(OutputFile, NotKeptDiscardedOrDestroyedLeavesNothing) {
  plat_test::TestDir dir;
  {
    plat::OutputFile out;
    ASSERT_TRUE(out.open(dir.file("a.obj"), "wb"));
    EXPECT_TRUE(out.finish(false));
    ASSERT_TRUE(out.open(dir.file("b.obj"), "wb"));
    out.discard();
    EXPECT_FALSE(out.is_open());
    plat::OutputFile dropped;
    ASSERT_TRUE(dropped.open(dir.file("c.obj"), "wb"));
  }
  EXPECT_TRUE(names_in(dir.path()).empty());
}

TEST(OutputFile, CannotBeMadeWhereNoFileCanBe) {
  plat_test::TestDir dir;
  plat::OutputFile out;
  EXPECT_FALSE(out.open(dir.file("no/such/dir/a.obj"), "wb"));
  EXPECT_FALSE(out.open("", "wb"));
  EXPECT_FALSE(out.is_open());
}

TEST(OutputFile, AFailedWriteIsReportedAndLeavesNoTarget) {
  plat_test::TestDir dir;
  plat::OutputFile out;
  ASSERT_TRUE(out.open(dir.file("a.obj"), "rb"));   // a stream no write can go to
  std::fputc('x', out.stream());
  EXPECT_FALSE(out.finish(true));
  EXPECT_TRUE(names_in(dir.path()).empty());
}

// Three outputs, of which one is finished, and the exit of a fatal end.
[[noreturn]] void exit_with_outputs(const plat_test::TestDir& dir) {
  static plat::OutputFile gone, kept, done;
  gone.open(dir.file("gone.lst"), "w");
  plat::OutputFile::Options stay;
  stay.remove_unfinished = false;
  kept.open(dir.file("kept.lst"), "w", stay);
  done.open(dir.file("done.lst"), "w");
  done.finish(true);
  std::exit(3);
}

// Whatever name reaches one of the run's inputs, no output replaces it:
// refused at the open, or at the finish for an input read meanwhile.
TEST(OutputFile, NeverReplacesAnInputOfTheRun) {
  plat_test::TestDir dir;
  dir.write("src.asm", "source");
  dir.write("inc.h", "include");
  ASSERT_EQ(symlink("src.asm", dir.file("link.asm").c_str()), 0);
  ASSERT_TRUE(plat::note_input(dir.file("src.asm")));
  EXPECT_FALSE(plat::note_input(dir.file("missing")));
  plat::OutputFile out;
  for (const std::string& name : {dir.file("src.asm"), dir.file("link.asm"), dir.path() + "/./src.asm"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(out.open(name, "w"));
    EXPECT_EQ(out.error(), plat::OutputFile::Error::kIsInput);
  }
  ASSERT_TRUE(out.open(dir.file("inc.h"), "w"));
  std::fputs("output", out.stream());
  ASSERT_TRUE(plat::note_input(dir.file("inc.h")));
  EXPECT_FALSE(out.finish(true));
  EXPECT_EQ(out.error(), plat::OutputFile::Error::kIsInput);
  plat::OutputFile::Options rewrite;
  rewrite.may_replace_input = true;
  ASSERT_TRUE(out.open(dir.file("inc.h"), "w", rewrite));
  std::fputs("rewritten", out.stream());
  EXPECT_TRUE(out.finish(true));
  plat::forget_inputs();
  std::string text;
  ASSERT_TRUE(plat::read_text_file(dir.file("src.asm"), text));
  EXPECT_EQ(text, "source");
  ASSERT_TRUE(plat::read_text_file(dir.file("inc.h"), text));
  EXPECT_EQ(text, "rewritten");
  EXPECT_EQ(names_in(dir.path()).size(), 3u) << "no work file left";
}

// A process that outlives its inputs: an input deleted frees its inode for
// the next file made, which is no input; a relative name stays the input
// after the process changes its folder.
TEST(OutputFile, AnInputGoneFromItsNameNoLongerGuardsItsInode) {
  plat_test::TestDir dir;
  dir.write("setup.sup", "[S]\n");
  dir.write("kept.c", "source");
  struct stat st;
  ASSERT_EQ(::stat(dir.file("setup.sup").c_str(), &st), 0);
  // As if a deleted program's inode had been given to the set-up file.
  plat::note_input_identity(dir.file("deleted.abs"), st.st_dev, st.st_ino);
  plat::OutputFile out;
  ASSERT_TRUE(out.open(dir.file("setup.sup"), "w"));
  EXPECT_TRUE(out.finish(true));
  char cwd[4096];
  ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
  ASSERT_EQ(::chdir(dir.path().c_str()), 0);
  ASSERT_TRUE(plat::note_input("kept.c"));
  ASSERT_EQ(::chdir("/"), 0);
  EXPECT_FALSE(out.open(dir.file("kept.c"), "w"));
  EXPECT_EQ(out.error(), plat::OutputFile::Error::kIsInput);
  ASSERT_EQ(::chdir(cwd), 0);
  plat::forget_inputs();
}

// A target at the file-name limit still has a work name beside it.
TEST(OutputFile, WorkNameFitsTheNameLimit) {
  plat_test::TestDir dir;
  for (size_t length : {size_t{248}, size_t{249}, size_t{255}}) {
    SCOPED_TRACE(length);
    const std::string target = dir.file(std::string(length, 'n'));
    plat::OutputFile out;
    ASSERT_TRUE(out.open(target, "w"));
    const std::string work = out.work_name();
    EXPECT_LE(work.size() - work.rfind('/') - 1, 255u);
    EXPECT_EQ(work.rfind(target.substr(0, target.size() - (length > 248 ? length - 248 : 0)), 0), 0u);
    EXPECT_TRUE(out.finish(true));
    EXPECT_TRUE(plat_test::exists(target));
  }
  EXPECT_EQ(names_in(dir.path()).size(), 3u);
}

// A closed output waits, whole, under its work name until it is committed;
// discarded (or at the exit) it goes, and the old target stays.
TEST(OutputFile, ClosedItWaitsForItsName) {
  plat_test::TestDir dir;
  dir.write("m.obj", "old");
  plat::OutputFile out;
  ASSERT_TRUE(out.open(dir.file("m.obj"), "w"));
  std::fputs("new", out.stream());
  ASSERT_TRUE(out.close());
  EXPECT_TRUE(out.closed());
  std::string text;
  ASSERT_TRUE(plat::read_text_file(dir.file("m.obj"), text));
  EXPECT_EQ(text, "old");
  EXPECT_EQ(names_in(dir.path()).size(), 2u);
  out.discard();
  EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"m.obj"});

  ASSERT_TRUE(out.open(dir.file("m.obj"), "w"));
  std::fputs("new", out.stream());
  ASSERT_TRUE(out.close());
  EXPECT_TRUE(out.commit());
  EXPECT_FALSE(out.closed());
  ASSERT_TRUE(plat::read_text_file(dir.file("m.obj"), text));
  EXPECT_EQ(text, "new");
  EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"m.obj"});
}

TEST(OutputFileDeathTest, AnExitRemovesTheUnfinishedUnlessTheyAreToStay) {
  plat_test::TestDir dir;
  EXPECT_EXIT(exit_with_outputs(dir), ::testing::ExitedWithCode(3), "");
  std::vector<std::string> names = names_in(dir.path());
  ASSERT_EQ(names.size(), 2u);
  EXPECT_TRUE(plat_test::exists(dir.file("done.lst")));
  const std::string other = names[0] == "done.lst" ? names[1] : names[0];
  EXPECT_EQ(other.rfind("kept.lst.", 0), 0u) << other;
}

}  // namespace

// A target that is a symbolic link is written through it: the file the
// link names is replaced and the link stays, with no work file left.
TEST(OutputFile, WritesThroughALink) {
  plat_test::TestDir t;
  ASSERT_EQ(mkdir(t.file("real").c_str(), 0755), 0);
  t.write("real/a.out", "old");
  ASSERT_EQ(symlink("real/a.out", t.file("link.out").c_str()), 0);
  plat::OutputFile out;
  ASSERT_TRUE(out.open(t.file("link.out"), "wb"));
  EXPECT_EQ(plat::directory_of(out.work_name()), t.file("real/")) << "the work file beside the file named";
  std::fputs("new", out.stream());
  ASSERT_TRUE(out.finish(true));
  struct stat st;
  ASSERT_EQ(lstat(t.file("link.out").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  std::string text;
  ASSERT_TRUE(plat::read_text_file(t.file("real/a.out"), text));
  EXPECT_EQ(text, "new");
  size_t entries = 0;
  if (DIR* d = opendir(t.file("real").c_str())) {
    while (const dirent* e = readdir(d))
      if (e->d_name[0] != '.') ++entries;
    closedir(d);
  }
  EXPECT_EQ(entries, 1u) << "no work file left";
}

// Renaming a work file over a device, a FIFO or a directory would put a
// plain file in its place (as root, over /dev/null itself): such a target
// is refused, directly or through a link, and nothing is written or left.
// A FIFO of the test's own stands for a device, so that a fault replaces
// nothing else.
TEST(OutputFile, ASpecialFileIsRefused) {
  plat_test::TestDir t;
  const std::string fifo = t.file("pipe");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  ASSERT_EQ(symlink("pipe", t.file("link.out").c_str()), 0);
  ASSERT_EQ(mkdir(t.file("dir").c_str(), 0700), 0);
  // What stands there is told, and errno names it for a caller that
  // tells errno.
  struct Case {
    std::string target;
    plat::NodeKind kind;
    int error;
    const char* reason;  // as a tool's message of the refusal tells it
  };
  for (const Case& c : {Case{fifo, plat::NodeKind::kFifo, EINVAL, "Is a FIFO"},
                        Case{t.file("link.out"), plat::NodeKind::kFifo, EINVAL, "Is a FIFO"},
                        Case{t.file("dir"), plat::NodeKind::kFolder, EISDIR, "Is a folder"},
                        Case{"/dev/null", plat::NodeKind::kDevice, EINVAL, "Is a device"}}) {
    plat::OutputFile out;
    errno = 0;
    EXPECT_FALSE(out.open(c.target, "w")) << c.target;
    EXPECT_EQ(errno, c.error) << c.target;
    EXPECT_EQ(plat::why_not_opened(out, errno), c.reason) << c.target;
    // A tool that opens a file itself tells the same of the name.
    EXPECT_EQ(plat::open_failure_reason(c.target, EACCES), c.reason) << c.target;
    EXPECT_EQ(out.error(), plat::OutputFile::Error::kNotRegular) << c.target;
    EXPECT_EQ(out.in_the_way(), c.kind) << c.target;
    EXPECT_FALSE(out.is_open());
  }
  EXPECT_EQ(plat::open_failure_reason(t.file("none"), ENOENT), std::strerror(ENOENT));
  EXPECT_STREQ(plat::node_kind_words(plat::NodeKind::kFolder), "a folder");
  EXPECT_STREQ(plat::node_kind_words(plat::NodeKind::kDevice), "a device");
  EXPECT_STREQ(plat::node_kind_words(plat::NodeKind::kFifo), "a FIFO");
  struct stat st;
  ASSERT_EQ(lstat(fifo.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  ASSERT_EQ(lstat(t.file("link.out").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(names_in(t.file("")).size(), 3u) << "the FIFO, the link and the folder alone";
}
