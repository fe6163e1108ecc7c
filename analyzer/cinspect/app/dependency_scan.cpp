/*
 * Runs the analyser driver over the C sources one at a time, leaving a .dea list of included files
 * for each, and reads such lists back. Run stops at the first source that scanOne fails. scanOne
 * builds the command, passes the driver's output on as message lines, checks that the list was
 * really written and only then puts the source's path in front. ReadDependencyFile relies on that
 * first line: without it, the first include would be taken for the source.
 */
#include "analyzer/cinspect/app/dependency_scan.h"

#include <cerrno>
#include <sstream>

#include "analyzer/cinspect/app/analyzer_run.h"
#include "analyzer/cinspect/app/compile_run.h"
#include "analyzer/cinspect/app/paths.h"
#include "analyzer/cinspect/app/whole_file.h"
#include "analyzer/cinspect/database/project_file.h"
#include "analyzer/cinspect/options/switches.h"
#include "platform/output_file.h"
#include "platform/spawn_request.h"

namespace cinspect {

namespace {

constexpr const char* kSeries[] = {"742", "513", "318", "ANSI"};

std::string with_insert(std::string t, std::string_view insert) {
  if (const size_t at = t.find("%s"); at != std::string::npos) t.replace(at, 2, insert);
  return t;
}

}  // namespace

std::string DependencyFilePath(std::string_view outputFolder, std::string_view sourcePath) {
  std::string q = BuildDatabasePath(outputFolder, sourcePath);
  // Swaps the last two characters of the database path for the new ending, whatever they are. The
  // path must have at least two, as the unsigned subtraction would wrap otherwise.
  q.replace(q.size() - 2, 2, ".dea");
  return q;
}

std::vector<std::string> DependencyScanCommand(const DependencyScanSetup& s, const std::string& source) {
  std::string root = s.toolRoot;
  if (root.empty() || root.back() != '/') root += '/';
  // A family outside 0 to 3 falls back to 1, which keeps the index inside kSeries: 3 gives
  // -arc=ANSI, 7 gives -arc=513.
  const int family = s.family >= 0 && s.family <= 3 ? s.family : 1;
  std::vector<std::string> w{root + "bin/anadrv", std::string("-arc=") + kSeries[family], "-$",
                             "-Hf=" + DependencyFilePath(s.outputFolder, source)};
  w.insert(w.end(), s.includeSwitches.begin(), s.includeSwitches.end());
  w.insert(w.end(), s.macroSwitches.begin(), s.macroSwitches.end());
  if (s.bSwitch) w.emplace_back("-B");
  for (std::string& o : SplitOptionWords(s.optionText)) w.push_back(std::move(o));
  w.push_back(source);
  return w;
}

// Rewrites the list with plain "\n" line ends: "a.h\r\nb.h" with source m.c becomes
// "m.c\na.h\nb.h\n". It does not look whether the source is there already, so a second call on one
// file would add it twice.
bool PutSourceInFront(const std::string& dependencyFile, const std::string& source) {
  std::string whole;
  if (!read_whole_file(dependencyFile, whole)) return false;
  std::istringstream in(whole);
  std::string text = source + "\n", line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    text += line + "\n";
  }
  plat::OutputFile out;
  return out.open(dependencyFile, "wb") && std::fwrite(text.data(), 1, text.size(), out.stream()) == text.size() &&
         out.finish(true);
}

CDependencyScanRunner::CDependencyScanRunner(DependencyScanSetup setup, std::vector<const CProjectFile*> files,
                                             Lines lines)
    : setup_(std::move(setup)), files_(std::move(files)), lines_(std::move(lines)) {}

bool CDependencyScanRunner::scanOne(const CProjectFile& f) {
  const std::vector<std::string> words = DependencyScanCommand(setup_, f.path());
  const std::string dea = DependencyFilePath(setup_.outputFolder, f.path());
  CompilerOutput out;
  auto show = [&](std::vector<MessageLine> l) {
    if (!l.empty() && lines_) lines_(l);
  };
  show(out.append(with_insert(setup_.scanningText, f.name()) + "\n", false));
  if (setup_.echo) show(out.append(shown_command(words) + "\n", false));
  // Taken before the driver starts, to tell a fresh list from one left by an earlier scan.
  FileTime before;
  const bool existed = GetFileWriteTime(dea, before);
  plat::SpawnRequest r;
  r.args = words;
  r.program = words.front();
  r.stderr_to_stdout = true;
  r.process_group = plat::SpawnRequest::kOwnGroup;
  if (!setup_.environment.empty()) r.environment = setup_.environment;
  out.clear();
  const plat::ProgramEnd end =
      plat::run_with_output(std::move(r), [&](std::string_view piece) { show(out.append(piece, true)); });
  // Output that ends without a newline is still pending here; the added newline brings out that
  // last line.
  if (!out.pending().empty()) show(out.append("\n", false));
  if (end.how == plat::ProgramEnd::How::kNotStarted || !end.succeeded()) return false;
  // A file the driver did not make, or did not write again, is no scan.
  FileTime after;
  if (!GetFileWriteTime(dea, after) || (existed && after == before)) return false;
  // Must follow the time check: this call writes the file itself, and a list left from an earlier
  // scan already begins with its source, which would then be listed as its own include.
  return PutSourceInFront(dea, f.path());
}

int CDependencyScanRunner::Run() {
  failed_ = false;
  for (const CProjectFile* f : files_) {
    if (f == nullptr || f->kind != kKindSource) continue;
    if (!scanOne(*f)) {
      CompilerOutput out;
      if (lines_) lines_(out.append(setup_.failedText + "\n", false));
      failed_ = true;
      return 0;
    }
  }
  return 1;
}

std::string DependencyHeading(std::string_view formatted) {
  std::string h(formatted);
  // The last character goes whatever it is. "abc\n" gives "abc", 75 dashes and a newline; a text
  // longer than 78 is not cut.
  if (!h.empty()) h.pop_back();
  if (h.size() < 78) h.append(78 - h.size(), '-');
  return h + "\n";
}

bool ReadDependencyFile(const std::string& path, DependencyRecord& record, std::string* shown) {
  // A dependency file is a list of names; nothing else under its name is
  // read, nor waited for.
  std::string whole;
  if (!read_whole_file(path, whole)) return false;
  std::istringstream in(whole);
  // Cleared only after the read succeeded, so a failed read leaves the caller's record as it was.
  // An empty file gives an empty record and true.
  record = {};
  std::string line;
  if (!std::getline(in, line)) return true;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  record.source = line;
  int i = 0;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    // Counted before the duplicate test, so shown numbers can have gaps: a.h, b.h, a.h, c.h are
    // shown as #1, #2 and #4. Blank lines take no number.
    ++i;
    if (std::find(record.included.begin(), record.included.end(), line) != record.included.end()) continue;
    record.included.push_back(line);
    if (shown) *shown += "   [#" + std::to_string(i) + "]" + line + "\n";
  }
  return true;
}

}  // namespace cinspect
