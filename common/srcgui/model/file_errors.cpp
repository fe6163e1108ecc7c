/*
 * Turns a failed file operation into a message: the errno or the kind of node at the path gives a
 * cause, the cause picks a text id, and the file's name goes into that text. The block reader
 * stands apart and signals failure by nullopt, without choosing a cause.
 */
#include "common/srcgui/model/file_errors.h"

#include <unistd.h>

#include <cerrno>
#include <new>

#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "platform/node_kind.h"

namespace srcgui {

namespace {

struct ErrnoCause {
  int err;
  int cause;
};
// Searched from the top; an errno outside the table becomes kCauseGeneric. kEarlyEnd is negative,
// so it cannot collide with a real errno.
inline constexpr std::array<ErrnoCause, 19> kErrnoCauses = {{
    {0, kCauseNone},
    {ENOENT, kCauseFileNotFound},
    {ENOTDIR, kCauseBadPath},
    {ENAMETOOLONG, kCauseBadPath},
    {ELOOP, kCauseBadPath},
    {EMFILE, kCauseTooManyOpenFiles},
    {ENFILE, kCauseTooManyOpenFiles},
    {EACCES, kCauseAccessDenied},
    {EPERM, kCauseAccessDenied},
    {EROFS, kCauseAccessDenied},
    {EISDIR, kCauseIsFolder},
    {EINVAL, kCauseInvalidFile},
    {EBUSY, kCauseRemoveCurrentDir},
    {ESPIPE, kCauseBadSeek},
    {EIO, kCauseHardIo},
    {ETXTBSY, kCauseSharingViolation},
    {ENOSPC, kCauseDiskFull},
    {EDQUOT, kCauseDiskFull},
    {kEarlyEnd, kCauseEndOfFile},
}};

FileErrorTexts g_texts = kAnalyserFileErrorTexts;

// The result indexes the text tables, so a cause outside 0 to 18 must not get through: 19 or -1
// becomes 1.
int checked_cause(int cause) { return cause >= 0 && cause < kCauseCount ? cause : kCauseGeneric; }

// The format's one insertion is the file's name.
std::string format_with(int text_id, const std::string& file) {
  const std::string_view f = ui::text(text_id);
  std::string out;
  // The name is spliced in and not formatted, so a percent sign in it stays as it is; a text
  // without %s is returned whole.
  const size_t at = f.find("%s");
  if (at == std::string_view::npos) return std::string(f);
  out.append(f.substr(0, at));
  out.append(file);
  out.append(f.substr(at + 2));
  return out;
}

}  // namespace

int cause_of_errno(int err) {
  for (const ErrnoCause& e : kErrnoCauses)
    if (e.err == err) return e.cause;
  return kCauseGeneric;
}

int cause_of_failure(const std::string& path, int err) {
  // What stands at the path is asked before the errno, so a folder that failed with EACCES is
  // still reported as a folder.
  switch (plat::node_kind(path)) {
    case plat::NodeKind::kFolder: return kCauseIsFolder;
    case plat::NodeKind::kDevice: return kCauseIsDevice;
    case plat::NodeKind::kFifo: return kCauseIsFifo;
    case plat::NodeKind::kSocket: return kCauseIsSocket;
    case plat::NodeKind::kMissing:
    case plat::NodeKind::kRegular:
    case plat::NodeKind::kOther: break;
  }
  return cause_of_errno(err);
}

void set_file_error_texts(const FileErrorTexts& texts) { g_texts = texts; }

const std::string& GetFileExceptionText(const FileException* e, std::string& out) {
  if (e == nullptr) return out;
  out.clear();
  out = format_with(g_texts.report[static_cast<size_t>(checked_cause(e->cause))], e->file);
  return out;
}

std::string archive_exception_text(const FileException& e) {
  return format_with(g_texts.archive[static_cast<size_t>(checked_cause(e.cause))], e.file);
}

void ReportFileException(const FileException* e) {
  if (e == nullptr) return;
  std::string text;
  ui::message_box(GetFileExceptionText(e, text), ui::Icon::kWarning, ui::Buttons::kOk);
}

void ReportArchiveException(const FileException* e) {
  if (e == nullptr) return;
  ui::message_box(archive_exception_text(*e), ui::Icon::kWarning, ui::Buttons::kOk);
}

std::optional<FileBlock> ReadFileBlock(size_t length, int fd, off_t offset) {
  FileBlock block;
  // The extra zeroed byte keeps the data terminated even when all length bytes are read.
  block.data.reset(new (std::nothrow) char[length + 1]());
  if (!block.data) return std::nullopt;
  if (offset != 0 && ::lseek(fd, offset, SEEK_SET) < 0) return std::nullopt;
  // One read may give fewer bytes than asked, so the loop runs until length or the end of the
  // file: with length 10 and reads of 4, 3 and 0, size is 7 and data[7] is 0.
  while (block.size < length) {
    const ssize_t n = ::read(fd, block.data.get() + block.size, length - block.size);
    // A signal that came before any byte was read is no failure, so the same read is tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    block.size += static_cast<size_t>(n);
  }
  return block;
}

}  // namespace srcgui
