/*
 * Keeps a list of source files, orders it for display and can append an include line to the files
 * themselves. entries_ stays in the order it was given, while rows_ holds indexes into it in
 * display order; selections arrive as display positions and pass through rows_. AddInclude backs
 * up each source before rewriting it and marks the entry, which CanAdd, OpenInEditor and later
 * runs then skip. DirectLogText turns its outcome into the log.
 */
#include "analyzer/cinspect/reports/globals/include_dependency.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <unordered_set>

#include "analyzer/cinspect/reports/function_list.h"
#include "analyzer/cinspect/reports/globals/reference_list.h"
#include "platform/output_file.h"

namespace cinspect {

std::string FileNamePart(std::string_view path) {
  const size_t slash = path.find_last_of("/\\");
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string FolderPart(std::string_view path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash));
}

void DependencyList::SetFileList(const std::vector<std::string>& paths) {
  entries_.clear();
  rows_.clear();
  for (const std::string& p : paths) {
    entries_.push_back({p, FileNamePart(p), FolderPart(p), 0});
    // The size before the push is the index of the entry just added, so the display order starts
    // out as the list order.
    rows_.push_back(rows_.size());
  }
}

void DependencyList::ColumnClick(int column) {
  if (column < 0 || column > 1) return;
  const size_t c = static_cast<size_t>(column);
  // Column 1 gives 16 on its first click and 17 on its second; a click on column 0 in between
  // takes it back to 16.
  const int parameter = column * 16 + direction_[c];
  direction_[1 - c] = 0;
  direction_[c] = !direction_[c];
  std::stable_sort(rows_.begin(), rows_.end(), [this, parameter](size_t a, size_t b) {
    const DependencyEntry &x = entries_[a], &y = entries_[b];
    int r = (parameter >> 4) == 0 ? CompareFolded(x.fileName, y.fileName) : CompareFolded(x.folder, y.folder);
    if (parameter & 1) r = -r;
    return r < 0;
  });
}

bool DependencyList::CanAdd(const std::vector<size_t>& displayRows) const {
  for (size_t d : displayRows)
    if (d < rows_.size() && !row(d).added) return true;
  return false;
}

std::string DependencyList::OpenInEditor(const std::vector<size_t>& displayRows,
                                         const std::function<bool(const std::string&)>& isOpen) const {
  for (size_t d : displayRows)
    if (d < rows_.size() && !row(d).added && isOpen && isOpen(row(d).path)) return row(d).path;
  return {};
}

std::string WithInclude(std::string_view source, std::string_view headerName) {
  // The file's own line end: CR LF when its first line uses it.
  const size_t nl = source.find('\n');
  // The test nl > 0 keeps the look at the preceding byte inside the text when the file opens with
  // an empty line.
  const std::string eol = nl != std::string_view::npos && nl > 0 && source[nl - 1] == '\r' ? "\r\n" : "\n";
  std::string s(source);
  // An unfinished last line is ended first, since the directive would otherwise join it and no
  // longer start a line.
  if (!s.empty() && s.back() != '\n') s += eol;
  s += "#include \"" + std::string(headerName) + "\"" + eol;
  return s;
}

namespace {

bool read_whole(const std::string& path, std::string* text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  text->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool write_whole(const std::string& path, std::string_view text, int mode) {
  plat::OutputFile out;
  plat::OutputFile::Options o;
  o.mode = mode;
  o.may_replace_input = true;
  if (!out.open(path, "wb", o)) return false;
  const bool ok = std::fwrite(text.data(), 1, text.size(), out.stream()) == text.size();
  // finish stands first so that it is called after a short write as well, and is told of the
  // failure.
  return out.finish(ok) && ok;
}

std::string stem_backup(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  const size_t dot = path.rfind('.');
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash + 1)) return path.substr(0, dot) + ".org";
  return path + ".org";
}

}  // namespace

IncludeOutcome DependencyList::AddInclude(const std::vector<size_t>& displayRows, std::string_view headerName) {
  IncludeOutcome out;
  std::vector<size_t> chosen;
  for (size_t d : displayRows)
    if (d < rows_.size() && !row(d).added) chosen.push_back(rows_[d]);
  // Back to list order, so that the display sort does not decide which of a.c and a.h gets the
  // shorter backup name.
  std::sort(chosen.begin(), chosen.end());
  std::unordered_set<std::string> madeNow;
  for (size_t i : chosen) {
    DependencyEntry& e = entries_[i];
    std::string original;
    struct stat st {};
    // Only a regular file is read. st also supplies the permission bits that are passed on for the
    // backup and the rewritten source.
    const bool readable = ::stat(e.path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && read_whole(e.path, &original);
    // a.c and a.h share "a.org": the second keeps its whole name so the
    // first one's original is not lost.
    std::string backup = stem_backup(e.path);
    if (madeNow.count(backup)) backup = e.path + ".org";
    // The backup has to be written before the source is opened for writing; when reading or
    // backing up fails, the source is left as it was.
    if (!readable || !write_whole(backup, original, static_cast<int>(st.st_mode & 07777))) {
      out.ok = false;
      out.failedPath = readable ? backup : e.path;
      return out;
    }
    madeNow.insert(backup);
    if (!write_whole(e.path, WithInclude(original, headerName), static_cast<int>(st.st_mode & 07777))) {
      out.ok = false;
      out.failedPath = e.path;
      return out;
    }
    // Reached only when both writes succeeded, so changed and backups match index by index.
    e.added = 1;
    out.changed.push_back(e.path);
    out.backups.push_back(backup);
  }
  return out;
}

std::string DependencyList::CsvText(std::string_view title, const std::array<std::string, 2>& titles) const {
  std::string s = std::string(title) + "\n" + titles[0] + "," + titles[1] + "\n";
  for (size_t d = 0; d < rows_.size(); ++d) s += CsvCell(row(d).fileName) + "," + CsvCell(row(d).folder) + "\n";
  return s;
}

std::string DirectLogText(const std::tm& when, std::string_view headerName, const IncludeOutcome& done) {
  char stamp[64];
  // tm counts years from 1900 and months from 0, hence the two additions.
  std::snprintf(stamp, sizeof stamp, "%4d.%02d.%02d %02d:%02d", when.tm_year + 1900, when.tm_mon + 1, when.tm_mday,
                when.tm_hour, when.tm_min);
  std::string s(1, '[');
  s += stamp;
  s += ' ';
  s += headerName;
  s += "]\n\n";
  for (const std::string& p : done.changed) s += p + "\n";
  if (!done.backups.empty()) s += "\n";
  for (const std::string& p : done.backups) s += p + "\n";
  return s;
}

}  // namespace cinspect
