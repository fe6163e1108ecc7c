/*
 * Moves the file lists of an analysis project between its profile file and the project object.
 * Each list is a section of numbered keys, File1 onwards, with its length kept apart in one shared
 * count section. Reading also builds the application's list of file objects, which owns the
 * sources that the project merely points to. Writing replaces the four lists and their counts.
 */
#include "analyzer/gui/app/project_lists.h"

#include "platform/paths.h"
#include "platform/profile_file.h"

namespace cinspect {

namespace {

constexpr const char* kNum = "Elements\\Num";
constexpr const char* kSrc = "Elements\\Src";
constexpr const char* kStk = "Elements\\Stk";
constexpr const char* kStkReg = "Elements\\StkREG";
constexpr const char* kHeaders = "Elements\\H";
// Counts past this are a damaged file, not a project.
constexpr int32_t kMaxEntries = 100000;

// The count decides how far the keys are read, and a missing or negative count gives an empty
// list. Empty entries are dropped: a count of 3 with File2 missing gives two strings.
std::vector<std::string> read_list(const plat::ProfileFile& f, const char* section, const char* count_key) {
  std::vector<std::string> out;
  const int32_t n = f.get_int(kNum, count_key, 0);
  for (int32_t i = 1; i <= n && i <= kMaxEntries; ++i) {
    const std::string v = f.get_string(section, "File" + std::to_string(i));
    if (!v.empty()) out.push_back(v);
  }
  return out;
}

void write_list(plat::ProfileFile& f, const char* section, const char* count_key, const std::vector<std::string>& list) {
  // Removing the section first clears keys a longer list left behind. Going from three entries to
  // two would otherwise keep the old File3.
  f.remove_section(section);
  f.set_int(kNum, count_key, static_cast<int32_t>(list.size()));
  for (size_t i = 0; i < list.size(); ++i) f.set_string(section, "File" + std::to_string(i + 1), list[i]);
}

char kind_letter(int kind) { return kind == kKindNone ? 'p' : kind == kKindSource ? 'c' : 'x'; }

}  // namespace

bool read_project_lists(const std::string& path, CAnaProject& p, ProjectFiles& files) {
  plat::ProfileFile f(path);
  // Nothing in the project or the file list has been touched yet, so a failed load leaves both as
  // they were.
  if (!f.load()) return false;
  p.project_file = path;
  p.output_folder = f.get_string("Header", "OutputDir", plat::directory_of(path));
  p.family = f.get_int("Option\\Int", "SelectedTool", p.family);
  p.tavro = f.get_int("Option\\Int", "b_TAVR", 0);
  // Depends on the family read just above: the calling form counts only for family 1 and is 0 for
  // the others.
  p.rp = p.family == 1 ? f.get_int("Option\\Int", "ABI", 0) : 0;
  // The pointers go before the objects they point to, which files owns and destroys in the next
  // step.
  p.sources.clear();
  files.clear();
  for (const std::string& v : read_list(f, kSrc, "SrcNum")) {
    // "path*k": the kind letter after the last '*'.
    const size_t star = v.rfind('*');
    const std::string file = star == std::string::npos ? v : v.substr(0, star);
    // "/p/b.s*p" gives the path "/p/b.s" and the letter p. An entry without a star, or with
    // nothing after it, is taken as a C source.
    const char letter = star == std::string::npos || star + 1 >= v.size() ? 'c' : v[star + 1];
    const int kind = letter == 'p' ? kKindNone : letter == 'c' ? kKindSource : kKindOther;
    files.push_back(std::make_unique<CProjectFile>(file, kind));
    p.sources.push_back(files.back().get());
  }
  p.headers = read_list(f, kHeaders, "HNum");
  for (const std::string& h : p.headers) files.push_back(std::make_unique<CProjectFile>(h, kKindHeader));
  p.stack_files = read_list(f, kStk, "StkNum");
  p.rp_stack_files = read_list(f, kStkReg, "StkREGNum");
  // Which of the two stack lists is active is asked only after both lists and the calling form
  // have been set.
  for (const std::string& s : p.active_stack_list()) files.push_back(std::make_unique<CProjectFile>(s, kKindStack));
  p.source_count = static_cast<int>(p.sources.size());
  p.header_count = static_cast<int>(p.headers.size());
  p.stack_count = static_cast<int>(p.active_stack_list().size());
  p.modified = false;
  return true;
}

bool write_project_lists(const std::string& path, const CAnaProject& p, const ProjectFiles&) {
  plat::ProfileFile f(path);
  // The existing content is loaded first so that the sections not rewritten here survive the save.
  f.load();
  std::vector<std::string> sources;
  for (const CProjectFile* s : p.sources) sources.push_back(s->path() + "*" + kind_letter(s->kind));
  write_list(f, kSrc, "SrcNum", sources);
  write_list(f, kStk, "StkNum", p.stack_files);
  write_list(f, kStkReg, "StkREGNum", p.rp_stack_files);
  write_list(f, kHeaders, "HNum", p.headers);
  return f.save();
}

}  // namespace cinspect
