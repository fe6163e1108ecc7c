/*
 * Checks how input files are read whole into memory and which things are refused, with a fault
 * code telling why. Each test lays out what it needs, such as files, folders, FIFOs and links, and
 * reads it through InputFile or through the helpers for users' documents, which fill a caller's
 * string. A read can also note its file in a list kept for the whole process, which input_at
 * searches and forget_inputs empties.
 */
#include "platform/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/run_inputs.h"
#include "platform/textfile.h"
#include "test_dir.h"

namespace {

using plat::InputFault;
using plat::InputFile;
using plat::InputFileOptions;

TEST(InputFile, ReadsARegularFileWholeAndNotesIt) {
  plat_test::TestDir dir;
  const std::string bytes(100000, 'x');
  dir.write("a.obj", bytes);
  // The list of inputs outlives a test, so it is emptied before the read and again at the end.
  plat::forget_inputs();
  InputFile in;
  ASSERT_EQ(in.read(dir.file("a.obj")), InputFault::kNone);
  EXPECT_EQ(std::string(in.bytes().begin(), in.bytes().end()), bytes);
  // The name asked for has a "./" that the name read did not, so comparing the strings alone would
  // not find it.
  EXPECT_TRUE(plat::input_at(dir.path() + "./a.obj").has_value());
  plat::forget_inputs();
}

TEST(InputFile, RefusesWhatIsNotARegularFile) {
  plat_test::TestDir dir;
  ASSERT_EQ(::mkdir(dir.file("d").c_str(), 0700), 0);
  ASSERT_EQ(::mkfifo(dir.file("f").c_str(), 0600), 0);
  ASSERT_EQ(::symlink("/dev/zero", dir.file("z").c_str()), 0);
  InputFile in;
  EXPECT_EQ(in.read(dir.file("missing")), InputFault::kMissing);
  EXPECT_EQ(in.read(dir.file("d")), InputFault::kDirectory);
  // Neither waits for a writer nor reads for ever.
  EXPECT_EQ(in.read(dir.file("f")), InputFault::kNotRegular);
  EXPECT_EQ(in.read(dir.file("z")), InputFault::kNotRegular);
  // A refused read leaves no bytes behind.
  EXPECT_EQ(in.size(), 0u);
}

TEST(InputFile, AStreamIsReadUpToItsBound) {
  InputFile in;
  InputFileOptions options;
  options.streams = true;
  options.note = false;
  options.max = 1 << 20;
  // /dev/zero never ends, so only the bound of 1048576 bytes stops the read. /dev/null ends at
  // once, and an empty input is no fault.
  EXPECT_EQ(in.read("/dev/zero", options), InputFault::kTooLarge);
  EXPECT_EQ(in.read("/dev/null", options), InputFault::kNone);
  EXPECT_EQ(in.size(), 0u);
}

TEST(InputFile, ARegularFileOverItsBoundIsRefused) {
  plat_test::TestDir dir;
  dir.write("big", std::string(4096, 'b'));
  InputFile in;
  InputFileOptions options;
  // The bound is inclusive: 4096 bytes fail at 4095 and pass at 4096, read by the same object that
  // has just refused them.
  options.max = 4095;
  EXPECT_EQ(in.read(dir.file("big"), options), InputFault::kTooLarge);
  options.max = 4096;
  EXPECT_EQ(in.read(dir.file("big"), options), InputFault::kNone);
}

// Read by an ordinary user: in a child of a run as root, as nobody.
TEST(InputFile, AFileThatCannotBeOpenedIsUnreadable) {
  plat_test::TestDir dir;
  dir.write("locked", "x");
  ASSERT_EQ(::chmod(dir.file("locked").c_str(), 0), 0);
  // Giving up root cannot be undone, so it happens in a child and the test process keeps its user.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The group goes first, because after setuid the process may no longer change it. Exit code 3
    // sets a failure here apart from a wrong result, which exits with 1.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
    InputFile in;
    const bool refused = in.read(dir.file("locked")) == InputFault::kUnreadable && in.error_number() != 0;
    ::_exit(refused ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "exit " << WEXITSTATUS(status);
}

// A user's document is a regular file of its kind's size: every other
// thing under its name is refused at once, without waiting or reading.
TEST(InputFile, AUsersFileIsARegularFileWithinItsBound) {
  plat_test::TestDir dir;
  dir.write("doc", "a\r\nb\r\n\x1a tail");
  dir.write("big", std::string(5000, '['));
  ASSERT_EQ(::mkdir(dir.file("d").c_str(), 0700), 0);
  ASSERT_EQ(::mkfifo(dir.file("f").c_str(), 0600), 0);
  ASSERT_EQ(::symlink("/dev/zero", dir.file("z").c_str()), 0);
  struct Case {
    const char* name;
    InputFault fault;
    const char* reason;
  };
  const Case cases[] = {
      {"doc", InputFault::kNone, ""},
      {"missing", InputFault::kMissing, "No such file or directory"},
      {"d", InputFault::kDirectory, "Is a directory"},
      {"f", InputFault::kNotRegular, "Not a regular file"},
      {"z", InputFault::kNotRegular, "Not a regular file"},
      {"big", InputFault::kTooLarge, "File too large"},
  };
  for (const Case& c : cases) {
    // The string starts with old contents to show that a refusal empties it.
    std::string out = "old";
    int error = -1;
    EXPECT_EQ(plat::read_user_file(dir.file(c.name), out, 4096, &error), c.fault) << c.name;
    EXPECT_EQ(plat::input_fault_reason(c.fault, error), c.reason) << c.name;
    if (c.fault != InputFault::kNone) {
      EXPECT_EQ(out, "") << c.name;
    }
  }
  std::string out;
  ASSERT_EQ(plat::read_user_file(dir.file("doc"), out, 4096), InputFault::kNone);
  EXPECT_EQ(out, "a\r\nb\r\n\x1a tail") << "the bytes as they are";
  // As text, each CR LF becomes a newline and the 0x1A ends the document, so " tail" is dropped;
  // the read of plain bytes above keeps both.
  ASSERT_EQ(plat::read_user_text(dir.file("doc"), out, 4096), InputFault::kNone);
  EXPECT_EQ(out, "a\nb\n") << "as text";
  EXPECT_FALSE(plat::input_at(dir.file("doc"))) << "a document is no input of a tool's run";
}

}  // namespace
