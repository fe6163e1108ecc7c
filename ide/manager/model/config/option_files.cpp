// The option files a configuration writes for its tools: named by the
// option objects, expanded for the configuration and the member, written
// whole or not at all.
#include <climits>
#include <cerrno>
#include <cstdio>

#include "ide/manager/model/config/config.h"
#include "ide/manager/model/member/file_member.h"
#include "ide/manager/model/project/by_name.h"
#include "ide/manager/model/project/project.h"
#include "ide/manager/options/series_options.h"
#include "ide/manager/options/tool_option.h"
#include "ide/manager/profile/macros.h"
#include "ide/manager/series/cpu_series_info.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"

namespace {

void replace_all(std::string& text, std::string_view what, std::string_view with) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

}  // namespace

namespace {

// A path as one quoted argument of a response line; false for a path
// that holds a double quote, which no quoting keeps whole.
bool quote_into(std::string& out, std::string_view prefix, const std::string& path) {
  if (path.find('"') != std::string::npos) return false;
  out.append(prefix).append("\"").append(path).append("\"\r\n");
  return true;
}

// The linked configuration of each sub-project of kind, the link made to
// its current configuration when there is none yet. A new link to a
// module or library below a project that is no library dates the
// linker's options, so that the next make links again.
std::vector<std::string> sub_project_targets(CManConfig& config, int kind) {
  std::vector<std::string> targets;
  CManProject* project = config.GetProject();
  bool relink = false;
  for (ManPos p = project->GetFirstChildProjectPos(); p != nullptr;) {
    CManProject* sub = project->GetNextChildProject(p);
    if (sub == nullptr || sub->GetKind() != kind) continue;
    CManConfig* linked = config.GetSubProjectConfig(sub);
    if (linked == nullptr) {
      linked = sub->GetCurrentConfig();
      if (linked == nullptr) continue;
      ManLinkConfigToSubProjectConfig(&config, linked, 0);
      if (project->GetKind() != kManProjectLibrary) relink = true;
    }
    const std::string target = linked->GetLoadModulePath(0);
    if (!target.empty()) targets.push_back(target);
  }
  // The text being expanded already holds the new link: only the stamp
  // is left to renew.
  if (relink) config.UpdateOptionTimestamps(kManEntriesConfig, kManToolLinker, nullptr);
  return targets;
}

std::string switch_prefix(int kind, int index) {
  std::string s(1, '-');
  s += ManGetToolSwitchName(kind, index);
  s += ' ';
  return s;
}

// The lines of one list macro; false when a path cannot be quoted.
bool list_lines(std::string_view macro, CManConfig& config, std::string& out) {
  const int index = config.GetConfigIndex();
  const bool objfiles = macro == "%(OBJFILES)", objdata = macro == "%(OBJDATA)";
  // "-switch ", the librarian's input switch or the linker's library one.
  const std::string sw = objdata                 ? switch_prefix(kManToolLibrarian, 0)
                         : macro == "%(LIBDATA)" ? switch_prefix(kManToolLinker, 18)
                                                 : std::string();
  std::vector<std::string> held;
  for (ManPos p = config.GetFirstMemberPos(); p != nullptr;) {
    CManFileMember* m = config.GetNextMember(p);
    if (m == nullptr || !m->GetBuildFlag(index)) continue;
    const bool library = m->GetKind() == kManKindLibrary;
    if ((objfiles || objdata) == library) continue;
    const std::string file = m->GetBuildFileName(&config, kManBuildObject);
    if (file.empty()) continue;
    if (objfiles && m->GetKind() == kManKindKernelObject) {
      held.push_back(file);
      continue;
    }
    if (!quote_into(out, sw, file)) return false;
  }
  if (objdata) return true;
  for (const std::string& t : sub_project_targets(config, objfiles ? kManProjectRelocatable : kManProjectLibrary))
    if (!quote_into(out, sw, t)) return false;
  for (const std::string& f : held)
    if (!quote_into(out, sw, f)) return false;
  return true;
}

}  // namespace

int ManExpandResponseMacros(std::string_view text, std::string& out, CManConfig* config, CManPrjMember* member) {
  if (config == nullptr || config->GetProject() == nullptr) {
    out = std::string(text);
    return 0;
  }
  std::string t(text);
  replace_all(t, "%(MCU)", config->GetChipName());
  const std::string outname = member != nullptr ? member->GetOutputBaseName() : std::string();
  replace_all(t, "%(OUTNAME)", !outname.empty() ? outname : ManSplitPathParts(config->GetProject()->GetName(), kManPartName));
  // The member's path is made only for a text that names it: the object
  // and option names of every member name none.
  const bool names_file = member != nullptr && ManFind(t, "%(FILE") != std::string::npos;
  ManExpandMacros(t, out, names_file ? member->GetFullPath() : std::string(), nullptr, config, nullptr);
  for (const char* macro : {"%(OBJFILES)", "%(OBJDATA)", "%(LIBDATA)"}) {
    if (out.find(macro) == std::string::npos) continue;
    std::string lines;
    if (!list_lines(macro, *config, lines)) {
      out.clear();
      return -1;
    }
    // A template line around the list ("%s\r\n") ends it once more.
    replace_all(out, std::string(macro) + "\r\n", lines);
    replace_all(out, macro, lines);
  }
  return 1;
}

int CManConfigOptions::GetToolFileName(CToolOption* option, CManPrjMember* member, std::string& out, int which) {
  out.clear();
  if (option == nullptr) return 0;
  std::string pattern;
  // A member without an entry of its own reads the configuration's file.
  const int project_level =
      member == nullptr || FindToolOptionEntryExact(member, option->GetToolKind()) == nullptr ? 1 : 0;
  if (!option->GetFileName(pattern, kManNameBuffer, which, project_level) || pattern.empty()) return 0;
  ManExpandResponseMacros(pattern, out, static_cast<CManConfig*>(this), member);
  if (out.empty() || out.size() >= static_cast<size_t>(PATH_MAX)) {
    out.clear();
    return 0;
  }
  return 1;
}

std::string CManConfigOptions::RenderOptionText(CToolOption* option, CManPrjMember* member, int a, int b, int c) {
  std::string out;
  RenderOptionTextChecked(option, member, a, b, c, out);
  return out;
}

int CManConfigOptions::RenderOptionTextChecked(CToolOption* option, CManPrjMember* member, int a, int b, int c,
                                               std::string& out) {
  out.clear();
  if (option == nullptr) return 0;
  return ManExpandResponseMacros(option->RenderOptions(a, b, c), out, static_cast<CManConfig*>(this), member) >= 0;
}

int CManConfigOptions::WriteOptionFiles(int mode, int kind, CManPrjMember* member) {
  if (!entries_) return 0;
  int result = 0;
  for (ManPos p = entries_->GetHeadPosition(); p != nullptr;) {
    CManToolOptionEntry* e = entries_->GetNext(p);
    if (kind != kManToolAll && e->GetKind() != kind) continue;
    if (mode == kManEntriesConfig && e->GetMember() != nullptr) continue;
    if (mode == kManEntriesMember && e->GetMember() != member) continue;
    if (mode == kManEntriesMembers && e->GetMember() == nullptr) continue;
    std::unique_ptr<CToolOption> option = GetToolOption(e->GetKind(), e->GetMember(), 1);
    if (!option) continue;
    std::string file;
    if (!GetToolFileName(option.get(), e->GetMember(), file, kManFileOption)) {
      // A kind whose tool reads no option file has nothing to write.
      std::string pattern;
      if (option->GetFileName(pattern, kManNameBuffer, kManFileOption, e->GetMember() == nullptr ? 1 : 0)) result = -1;
      continue;
    }
    std::string text;
    if (!RenderOptionTextChecked(option.get(), e->GetMember(), 0, 0, 0, text)) {
      // Half a list would hand the tool other files than the project's.
      result = -1;
      continue;
    }
    while (CToolOption::WriteTextFile(file, text) == kManAnswerRetry) {
    }
  }
  return result;
}

namespace {

// The compiler's listing that is the assembler source it made.
constexpr int kCompilerAsmListing = 2;
constexpr int kMostListings = 16;

bool expand_name(const std::string& pattern, CManConfigOptions& config, CManPrjMember* member, std::string& out) {
  out.clear();
  if (pattern.empty()) return false;
  ManExpandResponseMacros(pattern, out, static_cast<CManConfig*>(&config), member);
  if (out.size() >= static_cast<size_t>(PATH_MAX)) out.clear();
  return !out.empty();
}

// A listing on disk in other letter case (the linker writes NAME.ALS where
// the name asks for NAME.als) is the file the name stands for.
std::string as_on_disk(const std::string& name) {
  if (ManCheckFileExists(name, 0) || name.find_first_of("*?") != std::string::npos) return name;
  std::vector<std::string> found;
  ManListFilePaths(name, found);
  return found.empty() ? name : found.front();
}

}  // namespace

std::vector<std::string> CManConfigOptions::GetOutputFileNames(CManPrjMember* member, bool lists) {
  std::vector<std::string> names;
  const int kind = member != nullptr ? member->GetKind() : kManKindTarget;
  int tool = -1;
  if (ManIsCSource(kind)) tool = kManToolCompiler;
  else if (kind == kManKindAsm) tool = kManToolAssembler;
  else if (kind == kManKindTarget) tool = GetProject() != nullptr && GetProject()->GetKind() == kManProjectLibrary
                                              ? kManToolLibrarian
                                              : kManToolLinker;
  if (tool < 0) return names;
  CManPrjMember* named = kind == kManKindTarget ? nullptr : member;
  if (lists) {
    std::unique_ptr<CToolOption> option = GetToolOption(tool, named, 1);
    if (!option) return names;
    std::string pattern, name;
    for (int i = 0; i < kMostListings && option->GetListFileName(pattern, kManNameBuffer, i); ++i)
      if (expand_name(pattern, *this, named, name)) names.push_back(as_on_disk(name));
    return names;
  }
  if (kind != kManKindTarget || tool == kManToolLibrarian) return names;
  std::unique_ptr<CToolOption> converter = GetToolOption(kManToolConverter, nullptr, 1);
  std::string image;
  if (converter && GetToolFileName(converter.get(), nullptr, image, kManFileConverted) &&
      (GetConvertAfterLink() != 0 || ManCheckFileExists(image, 0)))
    names.push_back(image);
  return names;
}

int CManConfigOptions::GetCompilerAsmName(CManPrjMember* member, std::string& out) {
  out.clear();
  if (member == nullptr || !ManIsCSource(member->GetKind())) return 0;
  std::unique_ptr<CToolOption> option = GetToolOption(kManToolCompiler, member, 1);
  std::string pattern;
  if (!option || !option->GetListFileName(pattern, kManNameBuffer, kCompilerAsmListing)) return 0;
  return expand_name(pattern, *this, member, out) ? 1 : 0;
}

void CManConfigOptions::DeleteOptionFiles(int kind) {
  for (int k = 0; k < kManToolKindCount; ++k) {
    if (kind != kManToolAll && k != kind) continue;
    std::unique_ptr<CToolOption> option = ManSeriesToolOption(k);
    if (!option) continue;
    std::string file;
    if (GetToolFileName(option.get(), nullptr, file, kManFileOption)) ManDeleteFiles(file, 0);
  }
}
