#include "ide/manager/util/messages.h"

#include <cerrno>
#include <cstdio>

#include "ide/manager/util/host.h"
#include "ide/manager/util/message_table.h"
#include "platform/node_kind.h"

namespace {

struct CauseRow {
  int cause;
  uint32_t message;
};

// Any other cause is a file that could not be made (8053).
constexpr CauseRow kCauseMessages[] = {
    {kManCauseNotFound, 8057},         {kManCauseBadPath, 8041},       {kManCauseTooManyOpen, 8034},
    {kManCauseAccessDenied, 8029},     {kManCauseInvalidFile, 8012},   {kManCauseRemoveCurrentDir, 8045},
    {kManCauseDirectoryFull, 8042},    {kManCauseBadSeek, 8060},       {kManCauseHardIO, 8040},
    {kManCauseSharingViolation, 8061}, {kManCauseLockViolation, 8062}, {kManCauseDiskFull, 8044},
};

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string joined(uint32_t id, std::string_view head, std::string_view tail) {
  std::string text(head);
  if (id != 0) text += ManLoadString(id);
  text += tail;
  return text;
}

}  // namespace

int ManMessageIcon(std::string_view text, int style) {
  if (style & kManIconInformation) return kManIconInformation;
  if (style == kManIconExclamation) return kManIconExclamation;
  if (style == kManIconStop) return kManIconStop;
  const char a = text.size() > 0 ? upper(text[0]) : '\0';
  const char b = text.size() > 1 ? text[1] : '\0';
  if ((a == 'I' && b == '0') || (a == 'W' && b == '1')) return kManIconInformation;
  if (a == 'F' && b == '9') return kManIconStop;
  return kManIconExclamation;
}

int ManMessageBox(uint32_t id, std::string_view head, std::string_view tail, int to_output, int style) {
  const std::string text = joined(id, head, tail);
  ManHost& host = ManGetHost();
  if (to_output) {
    host.output_line(text);
    return 0;
  }
  ManBoxRequest box;
  box.icon = ManMessageIcon(text, style);
  // The icon the rule chose replaces any the style named.
  box.style = (style & ~kManIconMask) | box.icon;
  box.help_id = id >= kManFirstHelpId && id <= kManLastHelpId ? id : 0;
  box.text = text;
  return host.message_box(box);
}

int ManFileCauseOfErrno(int error) {
  switch (error) {
    case 0: return kManCauseNone;
    case ENOENT: return kManCauseNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EINVAL: return kManCauseBadPath;
    case EMFILE:
    case ENFILE: return kManCauseTooManyOpen;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return kManCauseAccessDenied;
    case EBADF: return kManCauseInvalidFile;
    case EBUSY: return kManCauseRemoveCurrentDir;
    case EMLINK: return kManCauseDirectoryFull;
    case ESPIPE: return kManCauseBadSeek;
    case EIO:
    case ENXIO: return kManCauseHardIO;
    case ETXTBSY: return kManCauseSharingViolation;
    case EDEADLK:
    case ENOLCK: return kManCauseLockViolation;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return kManCauseDiskFull;
    default: return kManCauseGeneric;
  }
}

uint32_t ManFileCauseMessage(int cause) {
  for (const CauseRow& r : kCauseMessages)
    if (r.cause == cause) return r.message;
  return kManMsgCannotMakeFile;
}

int ManReportFileException(int cause, std::string_view head, std::string_view tail, int to_output, int style) {
  return ManMessageBox(ManFileCauseMessage(cause), head, tail, to_output, style);
}

int ManReportFileFault(int error, std::string_view path, int to_output, int style) {
  const std::string name(path);
  const plat::NodeKind kind = plat::node_kind(name);
  std::string tail = name;
  if (kind != plat::NodeKind::kRegular && kind != plat::NodeKind::kMissing)
    tail.append(" (").append(plat::node_kind_reason(kind)).append(")");
  return ManReportFileException(ManFileCauseOfErrno(error), {}, tail, to_output, style);
}

int ManReportReadFault(plat::InputFault fault, int error, std::string_view path, int to_output, int style) {
  switch (fault) {
    case plat::InputFault::kDirectory:
    case plat::InputFault::kNotRegular:
    case plat::InputFault::kTooLarge:
    case plat::InputFault::kAborted:
      return ManMessageBox(kManMsgCannotReadFile, {}, path, to_output, style);
    case plat::InputFault::kMissing:
      return ManReportFileException(kManCauseNotFound, {}, path, to_output, style);
    default:
      return ManReportFileException(ManFileCauseOfErrno(error != 0 ? error : EIO), {}, path, to_output, style);
  }
}

void ManOutputMessage(uint32_t id, std::string_view head, std::string_view tail, int colored, uint32_t color) {
  const std::string text = joined(id, head, tail);
  if (colored)
    ManGetHost().output_color_line(text, color);
  else
    ManGetHost().output_line(text);
}

void ManEchoTextFile(const std::string& path) {
  // A tool's text file; a device or a FIFO under its name is skipped too.
  std::string text;
  if (plat::read_user_file(path, text, size_t{64} << 20) != plat::InputFault::kNone) return;
  // A final Ctrl-Z of an old text file is no text.
  if (!text.empty() && text.back() == '\x1a') text.pop_back();
  ManHost& host = ManGetHost();
  size_t from = 0;
  while (from < text.size()) {
    size_t end = text.find('\n', from);
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + from, end - from);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    host.output_line(line);
    from = end + 1;
  }
}
