/*
 * Reads CPU-information files, comma-separated text whose first line is a header carrying the
 * version and whose other lines each start with a chip and its family. Each query opens the file
 * anew and scans it from the top, keeping nothing between calls. Rows count only if their family
 * belongs to the series in use, which is the object's own or else the global one. Callers reach
 * the current object through a replaceable global pointer with a built-in fallback.
 */
#include "ide/manager/series/cpu_info_access.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "common/cpuinfo/cpuinfo.h"
#include "ide/manager/series/cpu_series_info.h"
#include "ide/manager/series/tool_paths.h"
#include "ide/manager/util/mbcs.h"
#include "platform/paths.h"
#include "platform/textfile.h"

namespace {

// Not owned; null selects the fallback object.
ManCpuInfoAccess* g_access = nullptr;

// A file's lines, whole however long, as the system wrote them (CR LF or
// LF); a Ctrl-Z is a byte like any other, as the tools read these files.
bool open_lines(const std::string& path, plat::TextReader& in) {
  if (path.empty()) return false;
  plat::TextReader::Options options;
  options.end_mark = plat::EndMark::kNone;
  options.final_cr = true;
  // A device or a FIFO named as a CPU-information file is not read.
  options.regular_only = true;
  in = plat::TextReader(options);
  return in.open(path);
}

std::string field(std::string_view line, char separator, int n) {
  const std::string trimmed = ManTrimRight(line);
  std::string_view out;
  // The result is a view into the local trimmed copy, so it must be copied out before returning. A
  // negative or absent field gives an empty string.
  if (n < 0 || !cpui::field_of(trimmed, separator, n, out)) return {};
  return std::string(out);
}

// atoi's reading: leading blanks, a sign, the digits; 0 for none.
int32_t leading_number(const std::string& text) {
  errno = 0;
  const long v = std::strtol(text.c_str(), nullptr, 10);
  // Clamped before the cast, as long may be wider than 32 bits: "3000000000" gives 2147483647, and
  // "12abc" gives 12.
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(v);
}

}  // namespace

CCpuSeriesBase& ManCpuInfoAccess::series() const { return series_ != nullptr ? *series_ : ManGetCpuSeries(); }

// Relies on GetFamilyName returning null past the last name; that is what ends the loop.
bool ManCpuInfoAccess::IsSeriesFamily(std::string_view family) const {
  const CCpuSeriesBase& s = series();
  for (int i = 0;; ++i) {
    const char* name = s.GetFamilyName(i);
    if (name == nullptr) return false;
    if (family == name) return true;
  }
}

std::string ManCpuInfoAccess::SplitCsvLine(std::string_view line, int n) { return field(line, ',', n); }

std::string ManCpuInfoAccess::SplitColonField(std::string_view text, int n) { return field(text, ':', n); }

// The version is written only when the result is usable. A header without a number in its second
// field still counts as usable, with version 0.
int ManCpuInfoAccess::ReadCpuInfoFileVersion(const std::string& path, int32_t& version) {
  plat::TextReader in;
  if (!open_lines(path, in)) return kManCpuInfoUnreadable;
  std::string line;
  // No first line means either a read error or an empty file; failed() tells them apart.
  if (!in.getline(line)) return in.failed() ? kManCpuInfoUnreadable : kManCpuInfoNoHeader;
  version = leading_number(SplitCsvLine(line, 1));
  return kManCpuInfoUsable;
}

int ManCpuInfoAccess::CheckCpuInfoFileVersion(const std::string& path) const {
  int32_t version = 0;
  if (const int read = ReadCpuInfoFileVersion(path, version); read != kManCpuInfoUsable) return read;
  // A file of exactly the required version is accepted.
  return version < series().GetRequiredCpuInfoVersion() ? kManCpuInfoTooOld : kManCpuInfoUsable;
}

// An empty result covers an unreadable file, an unknown chip and a chip of another series alike.
std::string ManCpuInfoAccess::GetCpuInfoRow(const std::string& path, std::string_view chip) const {
  plat::TextReader in;
  if (!open_lines(path, in)) return {};
  std::string line;
  // The header is passed over, so its text can never match as a chip.
  if (!in.getline(line)) return {};
  while (in.getline(line)) {
    if (SplitCsvLine(line, 0) != chip) continue;
    // Later rows of the chip are never looked at: the first decides.
    if (!IsSeriesFamily(SplitCsvLine(line, 1))) return {};
    return ManTrimRight(line);
  }
  return {};
}

// Adds to the list without clearing it, so families from several files can be gathered by repeated
// calls.
void ManCpuInfoAccess::ListCpuInfoFamilies(const std::string& path, std::vector<std::string>& list) const {
  plat::TextReader in;
  if (!open_lines(path, in)) return;
  std::string line;
  if (!in.getline(line)) return;
  while (in.getline(line)) {
    std::string family = SplitCsvLine(line, 1);
    if (!IsSeriesFamily(family)) continue;
    bool known = false;
    // Searched from the back, where a family is found at once when its rows stand together.
    for (auto it = list.rbegin(); it != list.rend() && !known; ++it) known = *it == family;
    if (!known) list.push_back(std::move(family));
  }
}

void ManCpuInfoAccess::ListCpuInfoChips(const std::string& path, std::string_view family,
                                        std::vector<std::string>& list) const {
  // A family outside the series adds nothing, and the file is not even opened.
  if (!IsSeriesFamily(family)) return;
  plat::TextReader in;
  if (!open_lines(path, in)) return;
  std::string line;
  if (!in.getline(line)) return;
  while (in.getline(line))
    if (SplitCsvLine(line, 1) == family) list.push_back(SplitCsvLine(line, 0));
}

// The default file comes first, listed without checking that it exists. The folder name is
// appended directly, so the install directory must end in a separator.
std::vector<std::string> ManCpuInfoAccess::ListSeriesFiles() {
  std::vector<std::string> files = {ManGetDefaultCpuInfoFile()};
  for (std::string& f : plat::list_files_with_extension(ManGetToolInstallDir() + "cpu_info/", ".csv"))
    files.push_back(std::move(f));
  return files;
}

ManCpuInfoAccess& ManGetCpuInfoAccess() {
  static ManCpuInfoAccess fallback;
  return g_access != nullptr ? *g_access : fallback;
}

// Returns the former pointer so that the caller can put it back. The new object must outlive its
// use here; references obtained earlier still refer to the old one.
ManCpuInfoAccess* ManSetCpuInfoAccess(ManCpuInfoAccess* access) {
  ManCpuInfoAccess* previous = g_access;
  g_access = access;
  return previous;
}
