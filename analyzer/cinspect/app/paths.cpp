/*
 * Splits, trims and joins path texts by whole characters, and asks the file system about the
 * paths. chars_of cuts a text into characters, and last_char and the Mbcs functions look for
 * separators and dots only among those. CreateFolderTree combines the text functions with the
 * folder test, and LoadResourceString fetches a text by its id.
 */
#include "analyzer/cinspect/app/paths.h"

#include <sys/stat.h>

#include <cerrno>
#include <vector>

#include "analyzer/cinspect/database/project_file.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"

namespace cinspect {

namespace {

bool is_sep(const std::string& ch) { return ch == "/" || ch == "\\"; }

std::vector<std::string> chars_of(std::string_view text) {
  CMbcsChars split;
  split.SetText(text);
  const int n = split.Split();
  std::vector<std::string> out;
  out.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) out.push_back(split.GetAt(i));
  return out;
}

// Byte offset of the last character equal to one of the wanted ones
// (a separator, or a dot), or npos.
size_t last_char(std::string_view text, bool separator, bool dot) {
  size_t at = 0, found = std::string_view::npos;
  // at counts bytes while the loop goes by characters, so a double-byte character moves it by 2
  // and its trail byte is never compared alone.
  for (const std::string& c : chars_of(text)) {
    if ((separator && is_sep(c)) || (dot && c == ".")) found = at;
    at += c.size();
  }
  return found;
}

bool is_root(std::string_view path) { return path.size() == 1 && (path[0] == '/' || path[0] == '\\'); }

}  // namespace

std::string GetExtensionMbcs(std::string_view path) {
  const std::vector<std::string> chars = chars_of(path);
  std::string result;
  // Read from the end: a/b.tar.c gives c, while a.b/c meets the separator first and gives nothing.
  for (size_t i = chars.size(); i-- > 0;) {
    if (chars[i] == ".") return result;
    if (is_sep(chars[i])) return {};
    result.insert(0, chars[i]);
  }
  return {};
}

std::string RemoveExtensionMbcs(std::string_view path) {
  const std::string ext = GetExtensionMbcs(path);
  // A name that is nothing but an extension keeps its text: for .c the sizes are 1 + 1 and 2. A
  // name ending in a dot has an empty extension and stays whole too.
  if (ext.empty() || ext.size() + 1 >= path.size()) return std::string(path);
  return std::string(path.substr(0, path.size() - ext.size() - 1));
}

std::string GetFolderPartMbcs(std::string_view path) {
  const size_t at = last_char(path, true, false);
  return at == std::string_view::npos ? std::string() : std::string(path.substr(0, at + 1));
}

std::string GetFolderOfPathMbcs(std::string_view path) { return GetFolderPartMbcs(RemoveExtensionMbcs(path)); }

std::string TrimTrailingBackslashMbcs(std::string_view path) {
  if (path.empty() || is_root(path)) return std::string(path);
  const std::vector<std::string> chars = chars_of(path);
  if (is_sep(chars.back())) return std::string(path.substr(0, path.size() - 1));
  return std::string(path);
}

std::string GetFileNameMbcs(std::string_view path) {
  const std::string trimmed = TrimTrailingBackslashMbcs(path);
  const size_t at = last_char(trimmed, true, false);
  return at == std::string::npos ? trimmed : trimmed.substr(at + 1);
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  if (folder.empty()) return std::string(name);
  std::string out = TrimTrailingBackslashMbcs(folder);
  // The root already ends in a separator: / and x give /x, while a/ and x give a/x.
  if (!is_root(out)) out += '/';
  return out + std::string(name);
}

bool FolderExists(std::string_view folder) {
  if (folder.empty()) return false;
  struct stat st;
  return ::stat(std::string(folder).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool CreateFolderTree(std::string_view folder) {
  if (folder.empty()) return false;
  const std::string p = TrimTrailingBackslashMbcs(folder);
  const std::string parent = TrimTrailingBackslashMbcs(GetFolderOfPathMbcs(p));
  // Missing parents are made first: for /a/b/c with only /a there, the calls make /a/b and then
  // /a/b/c. The recursion ends at a folder that exists or at an empty text. A folder already there
  // gives false, as mkdir then fails.
  if (!FolderExists(parent) && !CreateFolderTree(parent)) return false;
  return ::mkdir(p.c_str(), 0777) == 0;
}

std::string GetFileExtension(std::string_view path) {
  // Does not stop at a separator, unlike GetExtensionMbcs: a.b/c gives b/c.
  const size_t at = last_char(path, false, true);
  return at == std::string_view::npos ? std::string() : std::string(path.substr(at + 1));
}

std::string ExtractFileName(std::string_view path) {
  const size_t at = last_char(path, true, false);
  return at == std::string_view::npos ? std::string(path) : std::string(path.substr(at + 1));
}

bool GetFileWriteTime(std::string_view path, FileTime& time) {
  struct stat st;
  // On failure time keeps its old value.
  if (path.empty() || ::stat(std::string(path).c_str(), &st) != 0) return false;
  time.seconds = st.st_mtim.tv_sec;
  time.nanoseconds = st.st_mtim.tv_nsec;
  return true;
}

bool IsRegularFile(std::string_view path) {
  struct stat st;
  return !path.empty() && ::stat(std::string(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::string> LoadResourceString(std::string& out, int id) {
  out.clear();
  if (!ui::has_text(id)) {
    ui::message_box("Error Loading String", ui::Icon::kNone, ui::Buttons::kOk);
    return std::nullopt;
  }
  out = std::string(ui::text(id));
  return out;
}

}  // namespace cinspect
