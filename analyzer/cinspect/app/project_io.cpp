/*
 * Turns a project in memory into a sectioned profile file and back. Saving loads the file that
 * stands at the path, composes the project's keys over its text and writes it out; reading loads
 * the file, settles version and family first, then fills the settings, the element lists and the
 * analysis options in that order, because later steps depend on the family chosen earlier. Writer
 * and reader share the section names and tables below, so a key changed on one side must change on
 * the other. Opening can itself rewrite the file, when a CPU key was missing or the project has
 * moved.
 */
#include "analyzer/cinspect/app/project_io.h"

#include <algorithm>
#include <cstdio>

#include "analyzer/cinspect/app/paths.h"
#include "analyzer/cinspect/app/whole_file.h"
#include "common/srcgui/model/file_errors.h"
#include "platform/nocase.h"
#include "platform/paths.h"
#include "platform/profile_file.h"

namespace cinspect {

namespace {

constexpr const char* kHeader = "Header";
constexpr const char* kNum = "Elements\\Num";
constexpr const char* kSrc = "Elements\\Src";
constexpr const char* kStk = "Elements\\Stk";
constexpr const char* kStkReg = "Elements\\StkREG";
constexpr const char* kHeaders = "Elements\\H";
constexpr const char* kOptInt = "Option\\Int";
constexpr const char* kOptStr = "Option\\Str";
constexpr const char* kDirect = "Direct";
// Indexed by family number; a null entry marks a family without a section of its own, and both the
// writer and the reader skip it.
constexpr std::array<const char*, 4> kDirectFamily = {nullptr, "Direct\\Qcc513", "Direct\\Qcc318", nullptr};
// The order matches the slots of AnalysisSettings::Candidate: the key at position i is stored from
// and read into Candidate[i], so reordering one alone would swap settings.
constexpr std::array<const char*, 6> kCandidateKeys = {"Structunion", "FarNear", "Const", "Pointer", "Array", "Default"};
constexpr int kDirectOptionLimit = 10;
// Entry counts past this are damage: a project of a million files is not
// one anybody made with this program.
constexpr int32_t kMaxEntries = 1000000;

// The chip families the 513 and 318 records tell apart.
struct ChipKind {
  int family;
  const char* chip;
  int sub_kind;
};
// Sub-kinds count from 0 within each family, so a number has a meaning only together with its
// family.
inline constexpr ChipKind kChipKinds[] = {
    {FAMILY_513, "RQN16", 0},  {FAMILY_513, "RQN16H", 1}, {FAMILY_513, "RQN16L", 2}, {FAMILY_513, "RQN16F", 3},
    {FAMILY_513, "RQN16LX", 4}, {FAMILY_513, "RQN16FX", 5}, {FAMILY_318, "RQN8L", 0},  {FAMILY_318, "RQN8FX", 1},
};

char kind_letter(int kind) { return kind == kKindNone ? 'p' : kind == kKindSource ? 'c' : 'x'; }

// Entries are numbered from 1 (File1, File2, ...). Entries left in the section by a longer earlier
// list are not removed here; the count stored under the element counts is what keeps the reader
// from picking them up, so list and count must be written together.
void write_files(plat::ProfileFile& f, const char* section, const std::vector<std::string>& list) {
  for (size_t i = 0; i < list.size(); ++i) f.set_string(section, "File" + std::to_string(i + 1), list[i]);
}

// Reads File1 up to the smallest of the stated count, the number of keys in the section and
// kMaxEntries. A count of 500 over a section of 3 keys reads File1 to File3; zero or a negative
// count gives an empty list.
std::vector<std::string> read_files(const plat::ProfileFile& f, const char* section, int32_t count) {
  std::vector<std::string> out;
  if (count <= 0) return out;
  // A count beyond the entries the section holds reads only those.
  const int32_t n = std::min<int32_t>(count, std::min<int32_t>(kMaxEntries, static_cast<int32_t>(
                                                 const_cast<plat::ProfileFile&>(f).text().keys(section).size())));
  for (int32_t i = 1; i <= n; ++i) out.push_back(f.get_string(section, "File" + std::to_string(i)));
  return out;
}

// Gives a stack file's path the .stk extension, replacing one that is there: both "main" and
// "main.abc" become "main.stk".
std::string with_stk(const std::string& path) {
  const std::string ext = GetExtensionMbcs(path);
  return ext.empty() ? path + ".stk" : RemoveExtensionMbcs(path) + ".stk";
}

}  // namespace

std::string project_version_text() {
  char text[64];
  std::snprintf(text, sizeof text, "V%ld.%ld.%ld.%ld", kProgramFileVersion[0], kProgramFileVersion[1],
                kProgramFileVersion[2], kProgramFileVersion[3]);
  return text;
}

// The extension is appended without a look at the name, so the name must come without it: "x.anp"
// would become "x.anp.anp".
std::string project_file_path(const std::string& folder, const std::string& name) {
  return JoinPath(folder, name + ".anp");
}

void compose_project_file(plat::ProfileFile& f, const CAnaProject& p) {
  // The family indexes p.options and kFamilies below, so a value out of range falls back to
  // FAMILY_742 for this write; p itself is not changed.
  const int family = p.family >= 0 && p.family < kFamilyCount ? p.family : FAMILY_742;
  f.set_string(kHeader, "OutputDir", p.output_folder);
  f.set_string(kHeader, "FullPathName", p.project_file);
  f.set_string(kHeader, "VersionInfo", project_version_text());
  f.set_int(kNum, "SrcNum", static_cast<int32_t>(p.sources.size()));
  f.set_int(kNum, "StkNum", static_cast<int32_t>(p.stack_files.size()));
  f.set_int(kNum, "StkREGNum", static_cast<int32_t>(p.rp_stack_files.size()));
  f.set_int(kNum, "HNum", static_cast<int32_t>(p.headers.size()));
  std::vector<std::string> sources;
  // The kind travels behind a star at the end of the path, as in "C:\a\main.c*c", and the reader
  // splits at the last star.
  for (const CProjectFile* s : p.sources) sources.push_back(s->path() + "*" + kind_letter(s->kind));
  write_files(f, kSrc, sources);
  write_files(f, kStk, p.stack_files);
  write_files(f, kStkReg, p.rp_stack_files);
  write_files(f, kHeaders, p.headers);
  const AnalysisSettings& a = p.analysis;
  f.set_string("Inline", "InlineOption", a.InlineOption);
  f.set_string("Inline", "InlineHeader", a.InlineHeader);
  for (int i = 0; i < kFamilyCount; ++i) {
    f.set_int(kFamilies[i].inline_section, "InlineSentence", a.InlineSentence[i]);
    f.set_int(kFamilies[i].inline_section, "InlineCalled", a.InlineCalled[i]);
  }
  f.set_int(kDirect, "DirectRead", a.DirectRead);
  f.set_string(kDirect, "DirectHeader", a.DirectHeader);
  f.set_string(kDirect, "DirectImport", a.DirectImport);
  for (size_t i = 0; i < a.DirectOption.size(); ++i)
    f.set_string(kDirect, "DirectOption" + std::to_string(i + 1), a.DirectOption[i]);
  // The list is read up to its first empty entry: an entry the file held
  // past a shorter list is ended there, not read back as one of the list.
  if (a.DirectOption.size() < static_cast<size_t>(kDirectOptionLimit))
    f.set_string(kDirect, "DirectOption" + std::to_string(a.DirectOption.size() + 1), "");
  for (int i = 0; i < kFamilyCount; ++i)
    if (kDirectFamily[i] != nullptr) {
      f.set_int(kDirectFamily[i], "DirectMaxSize", a.DirectMaxSize[i]);
      f.set_int(kDirectFamily[i], "DirectInvalidity", a.DirectInvalidity[i]);
    }
  for (size_t i = 0; i < kCandidateKeys.size(); ++i) f.set_int("Candidate", kCandidateKeys[i], a.Candidate[i]);
  f.set_int(kOptInt, "SelectedTool", family);
  f.set_int(kOptInt, "WarningLevel", p.warning_level);
  f.set_int(kOptInt, "b_TAVR", p.tavro);
  f.set_int(kOptInt, "DefaultView", p.default_view);
  f.set_string(kOptStr, "OptionC", p.option_text);
  // These three are written for FAMILY_513 alone, and the reader asks for them under the same
  // condition; for another family, values already in the file stay as they are.
  if (family == FAMILY_513) {
    f.set_int(kOptInt, "MemoryModel", p.memory_model);
    f.set_int(kOptInt, "RamConst", p.ramconst);
    f.set_int(kOptInt, "ABI", p.rp);
  }
  for (int i = 0; i < kFamilyCount; ++i) {
    const CCompOptSettings& s = p.options[i];
    f.set_string(kFamilies[i].common_section, "Chip", s.Chip);
    f.set_string(kFamilies[i].common_section, "CpuType", s.CpuType);
  }
  const CCompOptSettings& cur = p.options[family];
  int cpu = cur.CpuTypeIndex;
  // The adjustment is made on the local copy: for this chip, index 1 goes into the file as 0,
  // while the settings in memory keep 1.
  if (family == FAMILY_513 && cpu == 1 && cur.Chip == "KQ51304") cpu -= 1;
  f.set_int("KEYCPUPOS", "Cpu", cpu);
  // The current family's lists go to these common sections as well as through SaveCompOptSettings.
  // The reader falls back to them when the family's own count is 0, so an empty list must still
  // write its 0 here, or a list from an earlier save would come back. Entries count from 0 here,
  // unlike the File entries.
  f.set_int("KEYINCLUDE", "UsrIncludeCnt", static_cast<int32_t>(cur.IncludeList.size()));
  for (size_t i = 0; i < cur.IncludeList.size(); ++i)
    f.set_string("KEYINCLUDE", "IncludePath" + std::to_string(i), cur.IncludeList[i]);
  f.set_int("KEYMACRO", "MacroCnt", static_cast<int32_t>(cur.MacroList.size()));
  for (size_t i = 0; i < cur.MacroList.size(); ++i) f.set_string("KEYMACRO", "Macro" + std::to_string(i), cur.MacroList[i]);
  for (int i = 0; i < kFamilyCount; ++i) SaveCompOptSettings(i, p.options[i], f);
  f.set_int(kOptInt, "DoubleSlashAsComment", cur.PreproFlag);
  f.set_int(kOptInt, "StrictANSI", cur.StrictANSI);
}

// Loading first keeps the keys that composing doesn't set. A failed save is reported to the user
// here, so the caller needs just the false result.
bool save_project_file(const std::string& path, const CAnaProject& p) {
  plat::ProfileFile f(path);
  // A file that is not there is composed afresh; one that stands there but
  // cannot be read is not written over (the profile's save refuses it).
  f.load();
  compose_project_file(f, p);
  if (f.save()) return true;
  srcgui::ReportFileException(srcgui::FileException{srcgui::cause_of_failure(path, f.save_error()), path});
  return false;
}

ProjectReadResult read_project_file(const std::string& path, CAnaProject& p, ProjectFiles& files,
                                    const ProjectReadContext& context) {
  ProjectReadResult r;
  r.chip_sub_kind = context.chip_sub_kind;
  plat::ProfileFile f(path);
  if (!f.load()) return r;
  // A file with neither the header nor the element counts is no analysis
  // project (a damaged file, or one of another kind).
  if (f.text().keys(kHeader).empty() && f.text().keys(kNum).empty()) return r;
  bool changed = false;

  // 1. The version.
  const std::string version = f.get_string(kHeader, "VersionInfo");
  const std::string tag = version.size() > 1 ? version.substr(0, 2) : "V5";
  const bool current = plat::equal_nocase(tag, "V3");
  const bool short_version = version.size() <= 2;
  r.other_version = !current;

  // 2. The general options.
  const int32_t tool = f.get_int(kOptInt, "SelectedTool", 0);
  const bool tool4 = tool == 4;
  // Family, warning level, b_TAVR value and option text start from p's own values; with a
  // SelectedTool of 4 they are not read from the file and p keeps what it had.
  int family = p.family;
  int warning = p.warning_level, tavro = p.tavro;
  std::string option_text = p.option_text;
  if (!tool4) {
    // A number outside 0 to 3 (4 was dealt with above) falls back to FAMILY_742: both -1 and 7 end
    // there, which keeps the later table lookups in range.
    family = tool < 0 || tool > 3 ? FAMILY_742 : tool;
    warning = f.get_int(kOptInt, "WarningLevel", 0);
    tavro = f.get_int(kOptInt, "b_TAVR", 0);
    if (family == FAMILY_513) {
      p.memory_model = f.get_int(kOptInt, "MemoryModel", 0);
      p.ramconst = f.get_int(kOptInt, "RamConst", 0);
      p.rp = f.get_int(kOptInt, "ABI", 0) != 0 ? 1 : 0;
    } else {
      p.rp = 0;
    }
    option_text = f.get_string(kOptStr, "OptionC");
  }
  const int32_t view = f.get_int(kOptInt, "DefaultView", 0);
  // Views 0 and 1 are accepted; anything else opens as 0.
  p.default_view = view >= 2 || view < 0 ? 0 : view;

  // 3. The CPU of each family, written when the file has none.
  for (int i = 0; i < kFamilyCount; ++i) {
    const FamilyRow& fr = kFamilies[i];
    // The defaults go into the loaded text before the reads below, so LoadCompOptSettings and the
    // later gets see them, and changed makes sure they are offered to the file at the end.
    if (f.get_string(fr.common_section, "CpuType").empty()) {
      f.set_int("KEYCPUPOS", "Cpu", 0);
      f.set_string(fr.common_section, "Chip", fr.default_chip);
      f.set_string(fr.common_section, "CpuType", fr.default_cpu);
      changed = true;
    }
    CCompOptSettings& s = p.options[i];
    LoadCompOptSettings(i, s, f, context.japanese_interface);
    // Read after LoadCompOptSettings so that the file's values, or the family's defaults, decide
    // whatever that call left in these two fields.
    s.Chip = f.get_string(fr.common_section, "Chip", fr.default_chip);
    s.CpuType = f.get_string(fr.common_section, "CpuType", fr.default_cpu);
    // A CPU type the list doesn't know is put at its front, so the project's own type can be found
    // in the list.
    if (std::find(s.CpuTypeList.begin(), s.CpuTypeList.end(), s.CpuType) == s.CpuTypeList.end())
      s.CpuTypeList.insert(s.CpuTypeList.begin(), s.CpuType);
    // A chip not in the table leaves r.chip_sub_kind alone, so it carries on the context's value
    // or the one an earlier family's chip set during this loop.
    for (const ChipKind& k : kChipKinds)
      if (k.family == i && s.Chip == k.chip) r.chip_sub_kind = k.sub_kind;
    s.ChipSubKind = i == FAMILY_513 || i == FAMILY_318 ? r.chip_sub_kind : 0;
  }

  // 4, 5. The project's family and format.
  if (!tool4) {
    p.family = family;
    p.warning_level = warning;
    p.tavro = tavro;
    p.option_text = option_text;
  }
  p.state = current ? kCurrentProjectFormat : kOlderProjectFormat;
  // Only the choice of the settings block: with a SelectedTool of 4 the FAMILY_742 block stands
  // in, while p.family stays as it was.
  const int cur_family = tool4 ? FAMILY_742 : p.family;
  CCompOptSettings& cur = p.options[cur_family];
  cur.CpuTypeIndex = 0;

  // 6. A moved project names its new place.
  const std::string folder = TrimTrailingBackslashMbcs(plat::directory_of(path));
  p.project_file = path;
  p.output_folder = f.get_string(kHeader, "OutputDir", folder);
  // For a project saved as D:\a\x.anp and now opened from E:\b, the output folder becomes E:\b,
  // even if the file named a different one. Without this the outputs would still go to the old
  // place.
  if (!same_path(f.get_string(kHeader, "FullPathName"), path)) {
    f.set_string(kHeader, "FullPathName", path);
    f.set_string(kHeader, "OutputDir", folder);
    p.output_folder = folder;
    changed = true;
  }

  // 7-11. The elements.
  p.sources.clear();
  p.headers.clear();
  p.stack_files.clear();
  p.rp_stack_files.clear();
  files.clear();
  // Entries join files in the order sources, stack files, headers. Each is held by a unique_ptr,
  // so the pointer kept in p.sources stays valid when files grows.
  for (std::string v : read_files(f, kSrc, f.get_int(kNum, "SrcNum", 0))) {
    // The last star is taken and cut off before the path is normalized. A path without a star gets
    // its kind by extension; one that ends in a star with no letter is read as another file.
    const size_t star = v.rfind('*');
    int kind = kKindByExtension;
    if (star != std::string::npos) {
      // The letter the writer gives each kind: 'c' a C source, 'p' a
      // source of kind 0, anything else another file.
      const char letter = star + 1 < v.size() ? v[star + 1] : 'x';
      kind = letter == 'c' ? kKindSource : letter == 'p' ? kKindNone : kKindOther;
      v.resize(star);
    }
    NormalizePath(v);
    files.push_back(std::make_unique<CProjectFile>(v, kind));
    p.sources.push_back(files.back().get());
  }
  // Both stack lists are kept in p, so neither is lost at the next save, but only the one that
  // matches p.rp adds entries to files: this list for 0, the StkREG list below for 1.
  for (const std::string& v : read_files(f, kStk, f.get_int(kNum, "StkNum", 0))) {
    p.stack_files.push_back(with_stk(v));
    if (p.rp == 0) files.push_back(std::make_unique<CProjectFile>(p.stack_files.back(), kKindStack));
  }
  for (const std::string& v : read_files(f, kStkReg, f.get_int(kNum, "StkREGNum", 0))) {
    p.rp_stack_files.push_back(with_stk(v));
    if (p.rp == 1) files.push_back(std::make_unique<CProjectFile>(p.rp_stack_files.back(), kKindStack));
  }
  for (const std::string& v : read_files(f, kHeaders, f.get_int(kNum, "HNum", 0))) {
    p.headers.push_back(v);
    files.push_back(std::make_unique<CProjectFile>(v, kKindHeader));
  }
  p.source_count = static_cast<int>(p.sources.size());
  p.header_count = static_cast<int>(p.headers.size());
  p.stack_count = static_cast<int>(p.active_stack_list().size());

  if (!tool4) {
    // 13. The current family's include paths and macros, from the family's
    // section or, with a count of 0 there, from the older sections.
    const char* main = kFamilies[cur_family].main_section;
    // Replaces the current family's list with the one from the file and drops repeats, the first
    // one staying. Macros are compared by the name before "=", so of "SIZE=1" and "SIZE=2" the
    // first is kept; a macro without "=" is compared whole.
    auto take = [&](const char* count_key, const char* stem, const char* fallback, bool macros) {
      const bool own = f.get_int(main, count_key, 0) != 0;
      const std::vector<std::string> list = read_counted_list(f, own ? main : fallback, count_key, stem);
      std::vector<std::string>& out = macros ? cur.MacroList : cur.IncludeList;
      out.clear();
      for (const std::string& e : list) {
        if (macros) {
          const std::string name = e.substr(0, e.find('='));
          if (FindMacroByName(out, name, false, nullptr) != nullptr) continue;
        } else if (FindPathInList(out, e, true, nullptr) != nullptr) {
          continue;
        }
        out.push_back(e);
      }
    };
    take("UsrIncludeCnt", "IncludePath", "KEYINCLUDE", false);
    take("MacroCnt", "Macro", "KEYMACRO", true);
    // 14. The language options; an older version counted StrictANSI from 1.
    cur.PreproFlag = f.get_int(kOptInt, "DoubleSlashAsComment", 0);
    cur.StrictANSI = f.get_int(kOptInt, "StrictANSI", 0);
    // A stored 2 from "V2.10" becomes 1, and 0 stays 0. A version text of two characters or fewer
    // is too short to judge by, so its value is taken as it stands.
    if (!current && !short_version && cur.StrictANSI != 0) cur.StrictANSI -= 1;
    // Comes after the version's adjustment, so FAMILY_ANSI32 ends with 1 whatever the file says.
    if (cur_family == FAMILY_ANSI32) cur.StrictANSI = 1;
    // 15. The analyses' settings.
    AnalysisSettings& a = p.analysis;
    a.InlineOption = f.get_string("Inline", "InlineOption");
    a.InlineHeader = f.get_string("Inline", "InlineHeader");
    for (int i = 0; i < kFamilyCount; ++i) {
      a.InlineSentence[i] = f.get_int(kFamilies[i].inline_section, "InlineSentence", 3);
      a.InlineCalled[i] = f.get_int(kFamilies[i].inline_section, "InlineCalled", 1);
    }
    a.DirectRead = f.get_int(kDirect, "DirectRead", 0);
    a.DirectHeader = f.get_string(kDirect, "DirectHeader");
    a.DirectImport = f.get_string(kDirect, "DirectImport");
    // For D:\p\x.anp the default is D:\p\x_direct.dtf. It doesn't set changed, so it reaches the
    // file with the next save of the project.
    if (a.DirectImport.empty()) a.DirectImport = RemoveExtensionMbcs(path) + "_direct.dtf";
    a.DirectOption.clear();
    // The first empty entry ends the list, so an option behind a gap is not read; the writer
    // numbers its entries without gaps.
    for (int i = 1; i <= kDirectOptionLimit; ++i) {
      std::string v = f.get_string(kDirect, "DirectOption" + std::to_string(i));
      if (v.empty()) break;
      a.DirectOption.push_back(std::move(v));
    }
    for (int i = 0; i < kFamilyCount; ++i)
      if (kDirectFamily[i] != nullptr) {
        // A missing size reads as 256 for FAMILY_513 and 128 for the other family that has a
        // section; families without one keep the values already in p.
        a.DirectMaxSize[i] = f.get_int(kDirectFamily[i], "DirectMaxSize", i == FAMILY_513 ? 256 : 128);
        a.DirectInvalidity[i] = f.get_int(kDirectFamily[i], "DirectInvalidity", 0);
      }
    for (size_t i = 0; i < kCandidateKeys.size(); ++i) a.Candidate[i] = f.get_int("Candidate", kCandidateKeys[i], 0);
  }
  // The file is changed only for the CPU keys and a moved project; a file
  // that cannot be written keeps its old text and the project still opens.
  if (changed) r.rewritten = write_whole_file_quiet(path, f.text().serialize());
  // Cleared last and also when the rewrite failed: the defaults and the new place filled in above
  // don't count as the user's changes.
  p.modified = false;
  r.answer = 1;
  return r;
}

}  // namespace cinspect
