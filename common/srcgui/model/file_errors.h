// File errors told in plain words naming the file: a failure's errno
// becomes one of the fifteen causes of a file exception (or, for a name
// that stands for a folder, a device, a FIFO or a socket, that), each with its
// text (a format with the file's name) for a file that could not be
// opened or made, and another for one that failed while it was read or
// written. Also the reading of a byte range of an open file into a new
// zero-terminated buffer.
#pragma once

#include <sys/types.h>

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace srcgui {

enum FileCause : int {
  kCauseNone = 0,
  kCauseGeneric = 1,
  kCauseFileNotFound = 2,
  kCauseBadPath = 3,
  kCauseTooManyOpenFiles = 4,
  kCauseAccessDenied = 5,
  kCauseInvalidFile = 6,
  kCauseRemoveCurrentDir = 7,
  kCauseDirectoryFull = 8,
  kCauseBadSeek = 9,
  kCauseHardIo = 10,
  kCauseSharingViolation = 11,
  kCauseLockViolation = 12,
  kCauseDiskFull = 13,
  kCauseEndOfFile = 14,
  // The name stands for no file but for a folder, a device, a FIFO or a
  // socket (a program refuses to write over one, or to read it as a file).
  kCauseIsFolder = 15,
  kCauseIsDevice = 16,
  kCauseIsFifo = 17,
  kCauseIsSocket = 18,
};
inline constexpr int kCauseCount = 19;

// The errno value of a read that ended before its length: no errno means it.
inline constexpr int kEarlyEnd = -1;
int cause_of_errno(int err);
// The cause of a failure on the file path: what stands at the name when
// it is no regular file, else the errno's cause.
int cause_of_failure(const std::string& path, int err);

struct FileException {
  int cause = kCauseGeneric;
  std::string file;
};

// The string ids of the texts by cause: one table for open and create
// failures, one for failures while reading or writing.
struct FileErrorTexts {
  std::array<int, kCauseCount> report;
  std::array<int, kCauseCount> archive;
};
inline constexpr FileErrorTexts kAnalyserFileErrorTexts = {
    {3237, 3238, 3239, 3240, 3241, 3242, 3243, 3244, 3245, 3246, 3247, 3248, 3249, 3250, 3251, 3380, 3381, 3382, 3383},
    {3357, 3358, 3366, 3367, 3368, 3369, 3370, 3371, 3372, 3373, 3359, 3360, 3361, 3362, 3363, 3384, 3385, 3386, 3387},
};
// The program's table (the analyser's until a program sets its own).
void set_file_error_texts(const FileErrorTexts& texts);

// The text a report shows; out is emptied first. A null exception leaves
// out as it is.
const std::string& GetFileExceptionText(const FileException* e, std::string& out);
std::string archive_exception_text(const FileException& e);
// A warning box with the text; nothing for a null exception.
void ReportFileException(const FileException* e);
void ReportArchiveException(const FileException* e);
inline void ReportFileException(const FileException& e) { ReportFileException(&e); }
inline void ReportArchiveException(const FileException& e) { ReportArchiveException(&e); }

// length bytes of an open descriptor from offset (from where it stands
// when offset is 0) into a new buffer of length + 1 zeroed bytes. A file
// shorter than that gives what it holds (size tells how much); a read
// that fails gives nullopt, never a buffer half filled.
struct FileBlock {
  std::unique_ptr<char[]> data;  // zero-terminated after size bytes
  size_t size = 0;
};
std::optional<FileBlock> ReadFileBlock(size_t length, int fd, off_t offset);

}  // namespace srcgui
