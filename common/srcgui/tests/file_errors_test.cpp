/*
 * Checks the path from a failed file operation to the text the user reads: an errno becomes a
 * cause number, and the cause selects a report or archive text with the file name filled in. The
 * kind of file behind a name can override the errno. The last test covers reading a range of bytes
 * into a zero-terminated buffer. The text test registers its own strings first, so its results do
 * not depend on the real wording.
 */
#include "common/srcgui/model/file_errors.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "common/ui/model/answers.h"
#include "common/ui/model/resources.h"
#include "tests/scratch.h"

namespace srcgui {
namespace {

TEST(FileErrors, EveryCauseFromErrnoAndItsText) {
  struct Case {
    int err;
    int cause;
  };
  const Case cases[] = {
      {0, 0},          {EIO, 10},        {ENOENT, 2},    {ENOTDIR, 3},  {ENAMETOOLONG, 3}, {ELOOP, 3},
      {EMFILE, 4},     {ENFILE, 4},      {EACCES, 5},    {EPERM, 5},    {EROFS, 5},        {EISDIR, 15},
      {EINVAL, 6},     {EBUSY, 7},       {ESPIPE, 9},    {ETXTBSY, 11}, {ENOSPC, 13},      {EDQUOT, 13},
      {kEarlyEnd, 14}, {EAGAIN, 1},      {ECONNRESET, 1},
  };
  // Several errno values share one cause, for example EACCES, EPERM and EROFS all give 5. Values
  // with no cause of their own, such as EAGAIN, give 1.
  for (const Case& c : cases) EXPECT_EQ(cause_of_errno(c.err), c.cause) << c.err;

  // A text per cause, each naming the file.
  std::vector<ui::StringEntry> texts;
  // The registered entries hold raw pointers into these strings, so the vector is static to
  // outlive the test. It is filled completely before any pointer is taken, because growth can move
  // the strings.
  static std::vector<std::string> keep;
  keep.clear();
  keep.reserve(30);
  for (int i = 0; i < kCauseCount; ++i) {
    keep.push_back("report " + std::to_string(i) + ": %s.");
    keep.push_back("archive " + std::to_string(i) + ": %s.");
  }
  // Report texts sit at even places and archive texts at odd ones, so cause 2 takes places 4 and
  // 5.
  for (int i = 0; i < kCauseCount; ++i) {
    texts.push_back({kAnalyserFileErrorTexts.report[static_cast<size_t>(i)], keep[2 * static_cast<size_t>(i)].c_str(), nullptr});
    texts.push_back({kAnalyserFileErrorTexts.archive[static_cast<size_t>(i)], keep[2 * static_cast<size_t>(i) + 1].c_str(), nullptr});
  }
  ui::register_strings(texts);
  for (int cause = 0; cause < kCauseCount; ++cause) {
    std::string text = "old";
    FileException e{cause, "/a/b.txt"};
    EXPECT_EQ(GetFileExceptionText(&e, text), "report " + std::to_string(cause) + ": /a/b.txt.");
    EXPECT_EQ(archive_exception_text(e), "archive " + std::to_string(cause) + ": /a/b.txt.");
  }
  std::string untouched = "kept";
  GetFileExceptionText(nullptr, untouched);
  EXPECT_EQ(untouched, "kept");

  ui::TestAnswers answers;
  answers.message(ui::kOk);
  answers.message(ui::kOk);
  ReportFileException(FileException{kCauseFileNotFound, "/x/a.txt"});
  ReportArchiveException(FileException{kCauseFileNotFound, "/x/a.txt"});
  // A null exception shows nothing, which is why only two messages are expected below.
  ReportFileException(nullptr);
  EXPECT_EQ(answers.messages(), (std::vector<std::string>{"report 2: /x/a.txt.", "archive 2: /x/a.txt."}));
}

// A name that stands for a folder, a device or a FIFO is told for what it
// is, whatever the errno of the failure; a file is told by its errno.
TEST(FileErrors, ANameThatIsNoFileIsToldForWhatItIs) {
  const auto dir = m513_test::unique_dir("srcgui_kinds");
  const std::string fifo = (dir / "pipe").string(), file = (dir / "f.txt").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::ofstream(file) << "x";
  // EIO alone would give cause 10; the folder is recognised first and wins.
  EXPECT_EQ(cause_of_failure(dir.string(), EIO), kCauseIsFolder);
  EXPECT_EQ(cause_of_failure(fifo, EINVAL), kCauseIsFifo);
  EXPECT_EQ(cause_of_failure("/dev/null", 0), kCauseIsDevice);
  EXPECT_EQ(cause_of_failure(file, EACCES), kCauseAccessDenied);
  // Nothing exists under this name to be classified, so the errno decides.
  EXPECT_EQ(cause_of_failure((dir / "none").string(), ENOENT), kCauseFileNotFound);
}

TEST(FileErrors, ReadFileBlockReadsARangeOrNothing) {
  const auto dir = m513_test::unique_dir("srcgui_block");
  const std::string path = (dir / "data.bin").string();
  std::ofstream(path) << "0123456789";
  const int fd = ::open(path.c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  // The arguments are length, descriptor and offset: four bytes from offset 3 are "3456". Building
  // a string from the bare pointer relies on the terminating zero.
  auto block = ReadFileBlock(4, fd, 3);
  ASSERT_TRUE(block);
  EXPECT_EQ(std::string(block->data.get()), "3456");
  // Longer than the file: what is there.
  block = ReadFileBlock(100, fd, 8);
  ASSERT_TRUE(block);
  // The size counts the bytes really read, without the terminator: 100 asked at offset 8 of a
  // 10-byte file leaves 2.
  EXPECT_EQ(block->size, 2u);
  EXPECT_EQ(std::string(block->data.get()), "89");
  // A length of zero still gives a buffer holding just the terminator, so it differs from a failed
  // read.
  block = ReadFileBlock(0, fd, 0);
  ASSERT_TRUE(block);
  EXPECT_EQ(block->data[0], '\0');
  ::close(fd);
  // A descriptor that cannot be read gives no buffer.
  const int dir_fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  // Opening a folder for reading succeeds, and it is the read itself that fails.
  EXPECT_FALSE(ReadFileBlock(4, dir_fd, 0));
  ::close(dir_fd);
  EXPECT_FALSE(ReadFileBlock(4, -1, 0));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace srcgui
