/*
 * Takes path texts apart, joins and resolves them, and asks the file system about the files and
 * folders they name. The text work rests on two helpers: one cuts a path into folder, name and
 * extension, the other walks its folder components. The listing, deleting, creating and searching
 * functions build on these and on each other, so a change to the splitting reaches them too. No
 * state is kept here between calls. Results are mostly 1 or 0, with the text handed back through a
 * reference, and several failures also show a message to the user.
 */
#include "ide/manager/util/paths.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "common/msg/language.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/messages.h"
#include "platform/child_environment.h"
#include "platform/node_kind.h"
#include "platform/paths.h"

namespace {

// The parts are views into the path given to split, so that text must outlive them. Joined in this
// order they give the path again.
struct PathParts {
  std::string_view folder, name, ext;
};

// Cuts after the last separator and before the last dot of what follows: "src/lib.tar.gz" gives
// "src/", "lib.tar" and ".gz". Without a separator the folder is empty.
PathParts split(std::string_view path) {
  const size_t sep = ManLastSeparator(path);
  const size_t name_at = sep == std::string_view::npos ? 0 : sep + 1;
  const std::string_view file = path.substr(name_at);
  // '.' is never the second byte of a pair: the last one is a character.
  size_t dot = file.rfind('.');
  // ".profile" is a hidden name, not an extension of an empty one.
  if (dot == 0) dot = std::string_view::npos;
  PathParts p;
  p.folder = path.substr(0, name_at);
  p.name = dot == std::string_view::npos ? file : file.substr(0, dot);
  p.ext = dot == std::string_view::npos ? std::string_view() : file.substr(dot);
  return p;
}

// Drops every double quote, wherever it stands, not just a pair around the whole path.
std::string without_quotes(std::string_view path) {
  std::string s;
  s.reserve(path.size());
  for (char c : path)
    if (c != '"') s += c;
  return s;
}

// stat follows symbolic links, so a link to a folder counts as a folder.
bool is_directory(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Why a component cannot name a folder: empty, "." or "..", or one that
// begins or ends with a blank or ends with a dot. A name that begins with
// a dot (a hidden folder) is a folder like any other.
bool bad_component(std::string_view c) {
  // The test for empty must come first, since front() and back() need a character. The test for a
  // final dot also catches "." and "..".
  return c.empty() || c.front() == ' ' || c.back() == ' ' || c.back() == '.';
}

// The root ("/" or "") and the components of a folder path, split at
// every separator.
struct FolderWalk {
  std::string root;
  // Views into the path given to walk_folders, which must stay alive and unchanged while they are
  // used.
  std::vector<std::string_view> components;
};

// "/a//b/" gives the root "/" and the components "a", "" and "b". The empty one is kept so that
// callers can refuse or skip it, while the separator at the end adds none.
FolderWalk walk_folders(std::string_view path) {
  FolderWalk w;
  size_t at = 0;
  if (!path.empty() && ManIsSeparator(path[0])) {
    w.root.assign(1, '/');
    at = 1;
  }
  size_t start = at;
  for (size_t i = at; i < path.size(); i += ManCharLen(path, i)) {
    // A backslash can be the second byte of a Shift-JIS pair. Only a character of one byte may
    // therefore count as a separator.
    if (ManCharLen(path, i) == 1 && ManIsSeparator(path[i])) {
      w.components.push_back(path.substr(start, i - start));
      start = i + 1;
    }
  }
  if (start < path.size()) w.components.push_back(path.substr(start));
  return w;
}

// Folds ASCII letters only; other bytes come back unchanged.
char fold(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// '*' any run, '?' one character (a pair is one), letters without case.
bool wildcard_match(std::string_view mask, std::string_view name) {
  // star is the mask position after the latest '*', resume the place in name where the text after
  // that star is being tried. With "*.c" and "a.b.c" the first dot matches but 'b' is not 'c', so
  // the star takes more until the last ".c" fits.
  size_t m = 0, n = 0, star = std::string_view::npos, resume = 0;
  while (n < name.size()) {
    const size_t len = ManCharLen(name, n);
    if (m < mask.size() && mask[m] == '*') {
      star = ++m;
      resume = n;
      continue;
    }
    if (m < mask.size()) {
      const size_t mlen = ManCharLen(mask, m);
      bool same = false;
      if (mask[m] == '?')
        same = true;
      else if (mlen == len)
        same = len == 1 ? fold(mask[m]) == fold(name[n]) : mask.compare(m, 2, name.substr(n, 2)) == 0;
      if (same) {
        m += mask[m] == '?' ? 1 : mlen;
        n += len;
        continue;
      }
    }
    // Without an earlier '*' there is nothing to retry, and the mismatch is final.
    if (star == std::string_view::npos) return false;
    m = star;
    // The star's run grows by one whole character, so a retry never begins inside a pair.
    resume += ManCharLen(name, resume);
    n = resume;
  }
  while (m < mask.size() && mask[m] == '*') ++m;
  // Mask left over after the trailing stars wants more characters than the name has: "a?" does not
  // match "a".
  return m == mask.size();
}

// A mask ending in ".*" also takes a name without an extension, as the
// system the masks were written for did ("*.*" is every file).
bool name_matches(std::string_view mask, std::string_view name) {
  // "read*.*" takes "readme" by way of "read*". A name that holds a dot must match the whole mask.
  if (wildcard_match(mask, name)) return true;
  return mask.size() >= 2 && mask.substr(mask.size() - 2) == ".*" && name.find('.') == std::string_view::npos &&
         wildcard_match(mask.substr(0, mask.size() - 2), name);
}

// Adds to out without clearing it. A folder that cannot be opened, or a pattern that ends in a
// separator, adds nothing.
void list_files(std::string_view pattern, std::vector<std::string>& out, bool with_folder) {
  if (pattern.empty() || pattern.size() >= plat::kPathMax) return;
  const PathParts p = split(pattern);
  const std::string folder(p.folder);
  // Wildcards count in the last part alone; the folder is opened literally.
  const std::string mask = std::string(p.name) + std::string(p.ext);
  if (mask.empty()) return;
  DIR* d = ::opendir(folder.empty() ? "." : folder.c_str());
  if (d == nullptr) return;
  std::vector<std::string> found;
  while (const dirent* e = ::readdir(d)) {
    const std::string_view name = e->d_name;
    if (name == "." || name == ".." || !name_matches(mask, name)) continue;
    struct stat st;
    const std::string full = folder + std::string(name);
    // A link to a regular file is listed, since stat follows it. Folders, devices, FIFOs and
    // dangling links are left out.
    if (::stat(full.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    found.emplace_back(name);
  }
  ::closedir(d);
  // The directory's own order differs from file system to file system.
  std::sort(found.begin(), found.end());
  for (std::string& name : found) out.push_back(with_folder ? folder + name : std::move(name));
}

// The result is empty when the time cannot be converted or the formatted text does not fit the
// buffer, as strftime then returns 0.
std::string local_time_text(time_t t, const char* format) {
  struct tm local;
  if (::localtime_r(&t, &local) == nullptr) return {};
  char text[128];
  const size_t n = std::strftime(text, sizeof text, format, &local);
  return std::string(text, n);
}

}  // namespace

std::string ManSplitPathParts(std::string_view path, int flags) {
  const PathParts p = split(path);
  std::string out;
  if (flags & kManPartFolder) out += p.folder;
  if (flags & kManPartName) out += p.name;
  if (flags & kManPartExt) out += p.ext;
  return out;
}

// The text brings its own dot: "a/b.c" with ".o" gives "a/b.o".
std::string ManPathWithNewName(std::string_view path, std::string_view text) {
  return ManSplitPathParts(path, kManPartsNoExt) + std::string(text);
}

std::string ManPathWithNewBaseName(std::string_view path, std::string_view name) {
  const PathParts p = split(path);
  return std::string(p.folder) + std::string(name) + std::string(p.ext);
}

// "a/ " becomes "a/", but "a " becomes "a /", because there the blank belongs to the name. An
// empty text stays empty and so does not turn into the root.
void ManEnsureTrailingBackslash(std::string& text) {
  if (text.empty() || ManEndsWithSeparator(text)) return;
  const std::string trimmed = ManTrimRight(text);
  if (trimmed.size() == text.size())
    text += '/';
  else if (ManEndsWithSeparator(trimmed))
    text = trimmed;
  else
    text += '/';
}

void ManRemoveTrailingBackslash(std::string& text) {
  if (text.size() > 1 && ManEndsWithSeparator(text)) text.pop_back();
}

// Only the complete path is looked up, after every component has passed. A malformed one thus
// gives -1 even below a folder that is missing.
int ManCheckDirectoryPath(std::string_view path_in) {
  std::string path = without_quotes(path_in);
  if (path.empty()) return -1;
  ManEnsureTrailingBackslash(path);
  const FolderWalk w = walk_folders(path);
  std::string prefix = w.root;
  for (std::string_view c : w.components) {
    if (bad_component(c)) return -1;
    prefix += c;
    prefix += '/';
  }
  return is_directory(prefix) ? 1 : 0;
}

// Works down from the root one level at a time. Levels made before a failure stay on disk.
int ManCreateDirectoryPath(std::string_view path_in) {
  std::string path = without_quotes(path_in);
  if (path.empty() || path.size() >= plat::kPathMax) {
    ManMessageBox(kManMsgBadFolderPath, {}, path_in);
    return 0;
  }
  ManEnsureTrailingBackslash(path);
  const FolderWalk w = walk_folders(path);
  std::string prefix = w.root;
  for (std::string_view c : w.components) {
    if (bad_component(c)) {
      ManMessageBox(kManMsgCannotMakeFolder, {}, prefix + std::string(c) + "/");
      return 0;
    }
    prefix += c;
    prefix += '/';
    struct stat st;
    if (::stat(prefix.c_str(), &st) == 0) {
      if (S_ISDIR(st.st_mode)) continue;
      ManMessageBox(kManMsgCannotMakeFolder, {}, prefix);
      return 0;
    }
    // Only a level reported as missing is made. Any other stat error, such as a file standing
    // where a folder is needed, goes straight to the message without a mkdir.
    if (errno != ENOENT || ::mkdir(prefix.c_str(), 0777) != 0) {
      ManMessageBox(kManMsgCannotMakeFolder, {}, prefix);
      return 0;
    }
  }
  return 1;
}

// A folder gives 0 without a message even when report is set. A dangling link counts as missing.
int ManCheckFileExists(std::string_view path_in, int report) {
  const std::string path = without_quotes(path_in);
  struct stat st;
  if (path.empty() || ::access(path.c_str(), F_OK) != 0 || ::stat(path.c_str(), &st) != 0) {
    if (report) ManMessageBox(kManMsgFileNotFound, {}, path);
    return 0;
  }
  return S_ISDIR(st.st_mode) ? 0 : 1;
}

bool ManIsReadOnly(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return false;
  // The owner's write bit is the file's read-only mark, which holds for
  // every user (root included, whom access() would let through).
  return (st.st_mode & S_IWUSR) == 0 || ::access(path.c_str(), W_OK) != 0;
}

// The open does not truncate, so a file that appears after the stat keeps its content. A file made
// here stays, even when the host then refuses the save.
int ManCheckFileWritable(const std::string& path) {
  if (path.empty()) return 0;
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0) return 0;
    ::close(fd);
  }
  return ManGetHost().can_save_file(path) == 0 ? 1 : 0;
}

// name changes only on success. Lists are tried in order and empty pieces are dropped: "bin;;lib"
// tries "bin/" and then "lib/", never the current folder for the gap.
int ManFindFileInFolders(std::string& name, const std::vector<std::string>& lists, std::string_view separators) {
  std::vector<std::string> folders;
  for (const std::string& list : lists) {
    folders.clear();
    ManSplitAtAny(list, separators, folders);
    for (std::string& folder : folders) {
      ManEnsureTrailingBackslash(folder);
      std::string candidate = folder + name;
      if (ManCheckFileExists(candidate, 0)) {
        name = std::move(candidate);
        return 1;
      }
    }
  }
  return 0;
}

void ManListFileNames(std::string_view pattern, std::vector<std::string>& names) {
  list_files(pattern, names, false);
}

void ManListFilePaths(std::string_view pattern, std::vector<std::string>& paths) { list_files(pattern, paths, true); }

// Files deleted before the first denied one stay deleted. A pattern that matches nothing gives 1.
int ManDeleteFiles(std::string_view pattern, int report) {
  std::vector<std::string> paths;
  ManListFilePaths(pattern, paths);
  for (const std::string& path : paths) {
    // Asked beforehand because unlink goes by the rights on the folder and would remove a
    // read-only file.
    bool denied = ManIsReadOnly(path);
    if (!denied && ::unlink(path.c_str()) != 0) denied = errno == EACCES || errno == EPERM;
    if (denied) {
      if (report) ManMessageBox(kManMsgCannotDelete, {}, ": " + path, 1);
      return 0;
    }
  }
  return 1;
}

// Base "/a/b/c" and path "/a/d/x.c" share "/a/". The remaining "b/c/" holds two separators, so the
// result is "../../d/x.c".
void ManMakeRelativePath(std::string_view path_in, std::string& out, std::string_view base_in) {
  out = std::string(path_in);
  if (path_in.empty() || base_in.empty()) return;
  const std::string path = ManSlashed(path_in);
  std::string base = ManSlashed(base_in);
  ManEnsureTrailingBackslash(base);
  size_t common = 0;
  size_t base_rest = 0, path_rest = 0;
  for (size_t i = 0; i < base.size() && i < path.size();) {
    const size_t n = ManCharLen(base, i);
    if (ManCharLen(path, i) != n || base.compare(i, n, path, i, n) != 0) break;
    if (n == 1 && base[i] == '/') {
      ++common;
      // The rests move only at a shared separator, so "/ab/" and "/ac/" have the root in common
      // and not the letter "a".
      base_rest = path_rest = i + 1;
    }
    i += n;
  }
  // The root's separator (or a relative path's first folder) must be
  // shared: otherwise the two begin in different places.
  if (common < 1) return;
  std::string rel;
  for (size_t i = base_rest; i < base.size(); i += ManCharLen(base, i))
    if (base[i] == '/') rel += "../";
  rel.append(path, path_rest, std::string::npos);
  out = std::move(rel);
}

int ManMakeFullPath(std::string_view path_in, std::string& out, std::string_view base_in) {
  out = std::string(path_in);
  std::string base = ManSlashed(base_in);
  if (base.empty()) return 0;
  ManEnsureTrailingBackslash(base);
  if (path_in.empty()) {
    out = base;
    return 1;
  }
  std::string path = ManSlashed(path_in);
  if (path[0] == '/') {
    // "../" contains "./", so this one search finds both kinds of component.
    if (ManFind(path, "./") == std::string::npos) return 1;
  } else {
    if (base[0] != '/') return 0;
    path = base + path;
  }
  // Every component but the last (the file name) is resolved; an empty
  // one ("//") is one separator, as the system reads it.
  const size_t last = ManLastSeparator(path);
  // A folder without an empty, "." or ".." component is resolved as it
  // stands. Neither '/' nor '.' is ever the second byte of a pair, so the
  // bytes are searched as they are.
  const std::string_view folder = std::string_view(path).substr(0, last + 1);
  if (folder.find("//") == std::string_view::npos && folder.find("/./") == std::string_view::npos &&
      folder.find("/../") == std::string_view::npos) {
    out = std::move(path);
    return 1;
  }
  // The components and resolved are views into path, which must not change until full is built.
  // For "/a/b/../c.h" the ".." removes "b", leaving "/a/" and then "c.h".
  const FolderWalk w = walk_folders(folder);
  std::vector<std::string_view> resolved;
  for (std::string_view c : w.components) {
    if (c.empty() || c == ".") continue;
    if (c == "..") {
      // A ".." at the root has nothing to remove and stays at the root.
      if (!resolved.empty()) resolved.pop_back();
      continue;
    }
    resolved.push_back(c);
  }
  std::string full = "/";
  for (std::string_view c : resolved) {
    full += c;
    full += '/';
  }
  full.append(path, last + 1, std::string::npos);
  out = std::move(full);
  return 1;
}

// Appends to pieces without clearing it, so a caller that reuses the vector must empty it first.
void ManSplitAtAny(std::string_view text, std::string_view separators, std::vector<std::string>& pieces) {
  size_t start = 0;
  for (size_t i = 0; i < text.size();) {
    const size_t n = ManCharLen(text, i);
    if (n == 1 && separators.find(text[i]) != std::string_view::npos) {
      if (i > start) pieces.emplace_back(text.substr(start, i - start));
      start = i + 1;
    }
    i += n;
  }
  if (start < text.size()) pieces.emplace_back(text.substr(start));
}

// 0 is a failure at the first byte, so compare the result with -1: "9x" gives 0 and "a-b" gives 1.
int ManCheckIdentifier(std::string_view text) {
  auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (!(letter(c) || (i > 0 && c >= '0' && c <= '9'))) return static_cast<int>(i);
  }
  return -1;
}

int ManGetFileSizeAndTime(const std::string& path, int64_t& size, std::string& time) {
  size = 0;
  time.clear();
  // O_NONBLOCK keeps the open of a FIFO from waiting for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return 0;
  struct stat st;
  if (::fstat(fd, &st) == 0) {
    size = S_ISREG(st.st_mode) ? static_cast<int64_t>(st.st_size) : 0;
    time = local_time_text(st.st_mtime, "%H:%M:%S %A, %B %d, %Y");
  }
  ::close(fd);
  return 1;
}

int ManGetFileTimeAndAttributes(const std::string& path, std::string& time, std::string& attributes) {
  time.clear();
  attributes.clear();
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return 0;
  time = local_time_text(st.st_mtime, "%c");
  std::string name = path;
  // Without its last separator a folder path still yields a name: "x/.git/" gives ".git" and so
  // the letter "H". With the separator the name would be empty.
  ManRemoveTrailingBackslash(name);
  name = ManSplitPathParts(name, kManPartsNameExt);
  if (ManIsReadOnly(path)) attributes += 'R';
  if (!name.empty() && name[0] == '.') attributes += 'H';
  if (S_ISDIR(st.st_mode)) attributes += 'D';
  return 1;
}

int ManAppendTextToFile(const std::string& path, std::string_view text) {
  // A FIFO's open would wait for a reader, a device's take the text: what
  // is no file is refused at once, and told for what it is.
  const plat::NodeKind kind = plat::node_kind(path);
  if (kind != plat::NodeKind::kRegular && kind != plat::NodeKind::kMissing) {
    // No call has failed yet, so errno says nothing here and a fitting code is passed instead.
    ManReportFileFault(kind == plat::NodeKind::kFolder ? EISDIR : EINVAL, path, 0, kManBoxOkCancel);
    return 0;
  }
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666);
  if (fd < 0) {
    ManReportFileFault(errno, path, 0, kManBoxOkCancel);
    return 0;
  }
  // write may take only part of the text, so the loop goes on from done; a call interrupted by a
  // signal is repeated.
  for (size_t done = 0; done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // The error is saved before close, which may change errno. A write that takes nothing sets
      // no errno and is reported as a full disk.
      const int error = n < 0 ? errno : ENOSPC;
      ::close(fd);
      ManReportFileException(ManFileCauseOfErrno(error), {}, path, 0, kManBoxOkCancel);
      return 0;
    }
    done += static_cast<size_t>(n);
  }
  // Some file systems report a failed write only at close, so its result decides success too.
  if (::close(fd) != 0) {
    ManReportFileException(ManFileCauseOfErrno(errno), {}, path, 0, kManBoxOkCancel);
    return 0;
  }
  return 1;
}

int ManGetEnvironmentVariable(std::string_view name, std::string& out) {
  if (std::optional<std::string> v = plat::child_env(name)) {
    out = std::move(*v);
    return 1;
  }
  // The default applies only when the lookup above found nothing, so a value that was set wins.
  if (ManEqualNoCase(name, msg::kLanguageVariable)) {
    out = ManGetHost().language_id() == kManLanguageJapanese ? "SJIS" : "ASCII";
    return 1;
  }
  out.clear();
  return 0;
}

// An unset variable gives an empty text, the same as an empty value.
std::string ManGetEnvironmentValue(std::string_view name) {
  std::string value;
  ManGetEnvironmentVariable(name, value);
  return value;
}

int ManFindToolProgram(const std::string& program) {
  // The program is first tried as given, so a bare name in the current folder wins over PATH. A
  // name with a '/' is not searched for further.
  if (ManCheckFileExists(program, 0)) return 1;
  if (program.find('/') != std::string::npos) return 0;
  // The search overwrites its argument with the path it finds, so it gets a copy.
  std::string name = program;
  return ManFindFileInFolders(name, {ManGetEnvironmentValue("PATH")}, ":");
}
