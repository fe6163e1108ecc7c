/*
 * Ties an editor control to a document: opening, saving, reloading after a change on disk, and
 * reporting the cursor and tags. The title's " *" goes with the modified flag, so the methods that
 * change one see to the other. status_ remembers the file as last opened, saved or asked about,
 * and UpdateFile compares the disk with it. Controls older than kCurrentControlVersion take a
 * different path for loading and for the read-only state.
 */
#include "ide/common/editor/editor_doc.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "common/ui/model/prompts.h"
#include "ide/common/editor/editor_settings.h"
#include "ide/common/editor/file_checks.h"
#include "ide/common/shell/texts.h"
#include "platform/paths.h"

namespace cmn {
namespace {

constexpr const char* kMark = " *";

// The 2 is the length of kMark, and drop_mark cuts the same number; all three have to change
// together.
bool ends_with_mark(const std::string& t) { return t.size() >= 2 && t.compare(t.size() - 2, 2, kMark) == 0; }

// The old control reads the code with 0x100 added and takes no read-only
// switch of ours.
constexpr int16_t kOldControlCode = 0x100;

}  // namespace

// Gives nothing for an empty path or when stat fails. Seconds are widened to 64 bits before the
// multiplication: 5 s and 20 ns become 5000000020.
std::optional<FileStatus> file_status(const std::string& path) {
  struct stat st;
  if (path.empty() || ::stat(path.c_str(), &st) != 0) return std::nullopt;
  FileStatus s;
  s.mtime_ns = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  s.size = st.st_size;
  s.read_only = plat::read_only_file(path);
  return s;
}

// Reads digits from the start of the text: "12 5" gives 12 with end at 2, and a text without
// leading digits gives 0 with end at 0. A number too large stops at 0x7FFFFFFF, but its remaining
// digits are still passed over, so end lies behind the whole number.
int32_t leading_number(const std::string& text, size_t* end) {
  size_t i = 0;
  int64_t n = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    if (n < 0x7FFFFFFF) n = n * 10 + (text[i] - '0');
    ++i;
  }
  if (end) *end = i;
  return static_cast<int32_t>(n > 0x7FFFFFFF ? 0x7FFFFFFF : n);
}

CUxoEdDoc::~CUxoEdDoc() { ctrl_.Destroy(); }

void CUxoEdDoc::set_title(std::string title) {
  title_ = std::move(title);
  if (on_title) on_title();
}

void CUxoEdDoc::drop_mark() {
  if (ends_with_mark(title_)) set_title(title_.substr(0, title_.size() - 2));
}

// The title takes its mark from the modified flag, so a caller that wants a plain title clears the
// flag first, as on_open_document does.
void CUxoEdDoc::SetPathName(const std::string& path) {
  set_path_name(path);
  std::string t = plat::name_of(path);
  if (is_modified() && (t.empty() || t.back() != '*')) t += kMark;
  set_title(std::move(t));
}

bool CUxoEdDoc::on_new_document() { return ctrl_.exists(); }

bool CUxoEdDoc::load(const std::string& path) {
  uxo::DUxoEd2& c = ctrl_.d();
  const int16_t code = static_cast<int16_t>(store_.GetKanjiCode());
  if (store_.GetControlVersion() < kCurrentControlVersion)
    return c.LoadFileEx(path, static_cast<int16_t>(code + kOldControlCode), 0) != 0;
  const std::optional<FileStatus> now = file_status(path);
  read_only_ = now && now->read_only;
  if (c.LoadFileEx(path, code, read_only_ ? 1 : 0) == 0) return false;
  // The control has the last word: it may hold the text read-only even when the file's own state
  // did not ask for it.
  read_only_ = c.GetRDOnly() != 0;
  return true;
}

bool CUxoEdDoc::on_open_document(const std::string& path) {
  if (!ctrl_.exists()) return false;
  // The open only tests that the file can be read. O_NONBLOCK keeps it from waiting on a pipe
  // without a writer, and the directory test is needed because a directory can be opened read-only
  // too.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  struct stat st;
  const bool is_dir = fd >= 0 && ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
  if (fd >= 0) ::close(fd);
  if (fd < 0 || is_dir) {
    ui::message_box(text_with(kStrOpenFailed, path), ui::Icon::kWarning);
    return false;
  }
  // Taken before loading, so that a write from outside during the load still looks newer at the
  // next UpdateFile.
  if (const std::optional<FileStatus> s = file_status(path)) status_ = *s;
  if (!load(path)) return false;
  set_modified(false);
  SetPathName(path);
  return true;
}

bool CUxoEdDoc::OnSaveDocument(const std::string& path) {
  if (!ctrl_.exists()) return false;
  // An unchanged document saved to its own path is already done. Under another path it is still
  // written.
  if (!is_modified() && !path_name().empty() && canonical_path(path) == canonical_path(path_name())) return true;
  const int cause = can_save_file(path.c_str());
  // A file that does not exist yet is no obstacle, since saving creates it.
  if (cause != kCauseNone && cause != kCauseNotFound) {
    ui::message_box(text_with(kStrSaveFailed, path), ui::Icon::kWarning);
    return false;
  }
  if (ctrl_.d().SaveFile(path, static_cast<int16_t>(store_.GetKanjiCode())) == 0) return false;
  drop_mark();
  set_modified(false);
  // Without the new time, UpdateFile would take our own save for a change from outside.
  if (const std::optional<FileStatus> s = file_status(path)) status_ = *s;
  return true;
}

void CUxoEdDoc::UpdateFile(const std::string& path) {
  if (path.empty() || !ctrl_.exists() || checking_) return;
  checking_ = true;
  // Lowers checking_ on each way out. While it is up, a call arriving during the question returns
  // at once instead of asking twice.
  struct Clear {
    bool& flag;
    ~Clear() { flag = false; }
  } clear{checking_};
  const std::optional<FileStatus> now = file_status(path);
  if (!now) return;
  uxo::DUxoEd2& c = ctrl_.d();
  if (now->mtime_ns > status_.mtime_ns && store_.values().AutoLoad != 0) {
    // The new time is kept before the question: a Cancel is not asked again.
    status_ = *now;
    if (ui::message_box(text_with(kStrReloadQuestion, path), ui::Icon::kQuestion, ui::Buttons::kOkCancel) ==
        ui::kOk) {
      drop_mark();
      set_modified(false);
      // Read before load replaces the text, so the cursor can go back to its line.
      const int32_t line = leading_number(c.GetCsrPos());
      if (load(path)) {
        if (line > 0) c.JumpLine(line);
      } else {
        // The control kept the text it had: the user's changes stay, marked.
        set_modified(true);
        if (!ends_with_mark(title_)) set_title(title_ + kMark);
        ui::message_box(text_with(kStrReloadFailed, path), ui::Icon::kWarning);
      }
      return;
    }
  }
  // Reached when there was nothing to reload or the user declined. A current control is asked for
  // its state; an older one is told the file's.
  if (store_.GetControlVersion() >= kCurrentControlVersion) {
    read_only_ = c.GetRDOnly() != 0;
  } else if (const std::optional<FileStatus> s = file_status(path)) {
    read_only_ = s->read_only;
    c.SetRDOnly(read_only_ ? 1 : 0);
  }
}

bool CUxoEdDoc::GetInfo(EditorInfo& info) {
  if (!ctrl_.exists()) return false;
  uxo::DUxoEd2& c = ctrl_.d();
  const std::string pos = c.GetCsrPos();
  size_t end = 0;
  info.path = path_name().c_str();
  info.line = leading_number(pos, &end);
  while (end < pos.size() && (pos[end] == ' ' || pos[end] == '\t')) ++end;
  info.column = leading_number(pos.substr(end));
  info.read_only = read_only_ ? 1 : 0;
  info.file_type = c.GetFileType();
  return true;
}

// The first number is the count and the line numbers follow: "2 10 20" gives 10 and 20. Anything
// but digits separates, and a list shorter than its count gives the lines it has.
std::vector<uint32_t> CUxoEdDoc::Tags() {
  std::vector<uint32_t> lines;
  if (!ctrl_.exists()) return lines;
  const std::string all = ctrl_.d().DispTagAll();
  size_t i = 0;
  auto next = [&](uint32_t& v) {
    while (i < all.size() && (all[i] < '0' || all[i] > '9')) ++i;
    if (i >= all.size()) return false;
    size_t used = 0;
    v = static_cast<uint32_t>(leading_number(all.substr(i), &used));
    i += used;
    return true;
  };
  uint32_t count = 0, line = 0;
  if (!next(count)) return lines;
  while (lines.size() < count && next(line)) lines.push_back(line);
  return lines;
}

void CUxoEdDoc::Change() {
  // Every change of the text takes the error marks away.
  if (ctrl_.exists() && !views().empty()) ctrl_.d().ResetErr();
  // Only the first change since a load or save marks the title, while on_change is called for each
  // one.
  if (!is_modified()) {
    set_modified(true);
    if (!ends_with_mark(title_)) set_title(title_ + kMark);
  }
  if (on_change) on_change();
}

void CUxoEdDoc::InsChange(int mode) {
  insert_mode_ = mode;
  if (on_insert_change) on_insert_change(mode);
}

void CUxoEdDoc::MouseUp(int16_t button, int16_t, int32_t, int32_t) {
  if (on_mouse_up) on_mouse_up(button);
}

}  // namespace cmn
