/*
 * Turns an IDE project file into an analyser project: its member list, its CPU and the compile
 * options of one family. ImportIdeProject runs the steps in a fixed order, since the configuration
 * names the sections that are read, the CPU step may still change the family, and the chip's macro
 * goes into the option record. The steps share one Import, through which they read the project and
 * write to the common ImportResult. Missing CPU data falls back on the family's default chip,
 * while a missing option file only shows in the answer.
 */
#include "analyzer/cinspect/options/ide_import.h"

#include <algorithm>
#include <cerrno>

#include "analyzer/cinspect/app/ids.h"
#include "analyzer/cinspect/app/resources.h"
#include "analyzer/cinspect/app/paths.h"
#include "analyzer/cinspect/app/project_commands.h"
#include "analyzer/cinspect/app/whole_file.h"
#include "analyzer/cinspect/options/option_text.h"
#include "analyzer/cinspect/options/switch_converter.h"
#include "common/srcgui/model/details_box.h"
#include "common/srcgui/model/file_errors.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "ide/manager/store/ide_environment.h"
#include "ide/manager/store/ide_project_import.h"
#include "platform/paths.h"
#include "platform/profile_file.h"
#include "platform/registry_store.h"

namespace cinspect {

namespace {

using ide_project::IdeEnvironment;
using ide_project::IdeProject;

// Ties a chip name of a family to its core macro and sub kind. RQN16, RQN16H and RQN16L share one
// macro, so only sub_kind tells them apart.
struct ChipRow {
  int family;
  const char* chip;
  const char* macro;
  int sub_kind;
};
inline constexpr ChipRow kChipRows[] = {
    {FAMILY_513, "RQN16", "__CPU_16L__", 0},   {FAMILY_513, "RQN16H", "__CPU_16L__", 1},
    {FAMILY_513, "RQN16L", "__CPU_16L__", 2},  {FAMILY_513, "RQN16F", "__CPU_16F__", 3},
    {FAMILY_513, "RQN16LX", "__CPU_16LX__", 4}, {FAMILY_513, "RQN16FX", "__CPU_16FX__", 5},
    {FAMILY_318, "RQN8L", "__CPU_8L__", 0},    {FAMILY_318, "RQN8FX", "__CPU_8FX__", 1},
};

// The IDE's macro at the start of path expanded in value.
void expand_token(std::string& value, std::string_view path, const IdeEnvironment& env) {
  // Callers pass a path that is a view into value itself, so the view must not be used after the
  // call; an offset to where the path starts stays usable.
  ide_project::ExpandLeadingMacro(value, path, [&](const std::string& m) { return env.ExpandProjectMacros(m, ""); });
}

// What the steps of one import share.
struct Import {
  const std::string& path;
  const IdeProject& f;
  const ImportContext& cx;
  bool configs;
  ImportResult& r;
  std::string folder;
  // Section names carry the configuration when the project has any: "MEMBER" becomes
  // "MEMBER-Debug" for the configuration "Debug". The name is read from r at each call, so
  // r.configuration must be set before the first use.
  std::string section(const char* stem) const {
    return configs ? std::string(stem) + "-" + r.configuration : std::string(stem);
  }
};

// 6-10. The CPU and its chip family: from the chip list of the IDE's
// LUMTRA or of its settings, or one the user picks; the family's default
// when none tells.
std::string read_cpu(const Import& in, int& family, const IdeEnvironment& env, const plat::RegistryStore* ide_store) {
  ImportResult& r = in.r;
  std::string cpu = in.f.String(in.section("CPUTYPE"), "CpuName");
  // Replaces CPU and chip together, so that they match. It reads family by reference, at the
  // moment it is called.
  auto fall_back = [&] {
    cpu = ide_project::kDefaultChips[family].cpu;
    r.chip = ide_project::kDefaultChips[family].chip;
  };
  if (cpu.empty()) {
    ui::message_box(format_text(ids::kNoCpuName, in.path), ui::Icon::kInformation, ui::Buttons::kOk);
    // Set before fall_back, which then takes this family's default chip and not that of the
    // series. The caller sees the change too.
    family = FAMILY_742;
    fall_back();
    return cpu;
  }
  // The IDE's LUMTRA, else the tool root this program runs from: the IDE
  // need not have run in these settings for its chip list to be found.
  std::string csv_path = ide_project::FindChipList(in.f.String(in.section("CPUTYPE"), "CsvFile"),
                                                   env.entry_value("LUMTRA").value_or(""), in.cx.tool_root, ide_store);
  bool chosen_by_user = false;
  if (csv_path.empty()) {
    csv_path.clear();
    if (ui::message_box(ui::text(ids::kNoCpuInfoFile), ui::Icon::kQuestion, ui::Buttons::kOkCancel) == ui::kOk &&
        in.cx.choose_cpu_file) {
      // A cancelled choice leaves the path empty, which leads to the default chip without a
      // further message.
      csv_path = in.cx.choose_cpu_file().value_or("");
      chosen_by_user = true;
    }
  }
  std::string text;
  if (csv_path.empty() || !read_whole_file(csv_path, text)) {
    // Only a file the user picked is reported as unreadable; a list found by the search falls back
    // silently.
    if (chosen_by_user && !csv_path.empty())
      ui::message_box(format_text(ids::kCpuInfoUnreadable, csv_path), ui::Icon::kWarning, ui::Buttons::kOk);
    fall_back();
  } else if (r.chip = ide_project::ChipOfCpu(text, cpu); r.chip.empty()) {
    // Shown before fall_back, which overwrites the cpu named in the message.
    ui::message_box(format_text(ids::kCpuNotInInfoFile, cpu), ui::Icon::kInformation, ui::Buttons::kOk);
    fall_back();
  }
  return cpu;
}

// 15, 16. The members: "count type [field] path" from F0 on, each with
// its sub-entries "type path".
void read_members(const Import& in, CAnaProject& p, ProjectFiles& files, const IdeEnvironment& env) {
  // p.sources holds plain pointers to objects that files owns, so the lists are emptied together
  // and no pointer outlives its object.
  p.sources.clear();
  p.headers.clear();
  p.stack_files.clear();
  p.rp_stack_files.clear();
  files.clear();
  AcceptanceIndex index(files);
  std::vector<std::string> conflicts;
  bool cc_member = false;
  const std::string members = in.section("MEMBER");
  // Files one member by its type: "m" is dropped, "-" is a header, "c" a source, and other types
  // go among the sources as kKindOther. That includes "cc", which also sets the flag for one
  // message at the end.
  auto take_member = [&](std::string type, std::string member) {
    if (type == "cc") cc_member = true;
    if (type == "m") return;
    // Relative to the IDE project, whatever folder the analyser runs in.
    member = in.f.Resolve(member);
    if (type == "-") {
      // A repeated header is dropped without a message, whereas a source that fails the acceptance
      // test is still added and only listed as a conflict.
      if (FindPathInList(p.headers, member, true, nullptr) != nullptr) return;
      p.headers.push_back(member);
      files.push_back(std::make_unique<CProjectFile>(member, kKindHeader));
      return;
    }
    auto entry = std::make_unique<CProjectFile>(member, type == "c" ? kKindSource : kKindOther);
    // Tested before it is added, so the entry is compared with earlier ones and not with itself.
    if (index.test(*entry, nullptr) != kNewFile) conflicts.push_back(member);
    index.add(*entry);
    // The pointer is taken before the move, which leaves entry null. It stays valid when files
    // grows, because the vector moves the owning pointers and not the objects.
    p.sources.push_back(entry.get());
    files.push_back(std::move(entry));
  };
  for (int i = 0;; ++i) {
    std::string key(1, 'F');
    key += std::to_string(i);
    std::string value = in.f.String(members, key.c_str());
    // The first missing number ends the list: with F0, F1 and F3 present, F3 is not read.
    if (value.empty()) break;
    // "count type [field] path": the path is the rest of the line.
    const int fields = in.configs ? 3 : 2;
    size_t at = 0;
    bool whole = true;
    std::vector<std::string> head;
    // With configurations, "2 c 0 src\main.c" gives the head "2", "c", "0" and at = 6, where the
    // path starts. Blanks inside the path are kept, as only the leading fields are split off.
    for (int k = 0; k < fields; ++k) {
      const size_t blank = value.find(' ', at);
      if (blank == std::string::npos) {
        whole = false;
        break;
      }
      head.push_back(value.substr(at, blank - at));
      at = blank + 1;
    }
    // A line with too few fields is skipped along with its sub-entries, and the loop goes on to
    // the next number.
    if (!whole) continue;
    if (in.configs) expand_token(value, std::string_view(value).substr(at), env);
    take_member(head[1], value.substr(at));
    // Text that is not a number counts as 0, so no sub-entries are read.
    const int32_t subs = static_cast<int32_t>(std::strtol(head[0].c_str(), nullptr, 10));
    std::string sub_key = key;
    sub_key += '-';
    const size_t stem = sub_key.size();
    for (int32_t k = 1; k <= subs; ++k) {
      // Cut back to the stem "F0-" before each number, giving "F0-1", then "F0-2".
      sub_key.resize(stem);
      sub_key += std::to_string(k);
      const std::string sub = in.f.String(members, sub_key.c_str());
      const size_t blank = sub.find(' ');
      if (sub.empty() || blank == std::string::npos) break;
      take_member(sub.substr(0, blank), sub.substr(blank + 1));
    }
  }
  if (!conflicts.empty())
    srcgui::MessageBoxWithDetails(srcgui::kBoxAsterisk, ui::text(ids::kMemberConflicts), conflicts, nullptr);
  if (cc_member) ui::message_box(ui::text(ids::kCcMembers), ui::Icon::kInformation, ui::Buttons::kOk);
  p.source_count = static_cast<int>(p.sources.size());
  p.header_count = static_cast<int>(p.headers.size());
  p.stack_count = 0;
}

// 17-23. The compile-option file of the option folder, the default-option
// switch of the data file, the switches into the record. False when there
// is no option file to read.
bool read_options(const Import& in, int family, CCompOptSettings& s, const IdeEnvironment& env) {
  std::string opt = in.f.String(in.section("DirInfo"), "OPT");
  if (opt.empty()) return false;
  opt = in.f.Resolve(opt);
  const std::string opc = JoinPath(opt, plat::base_name_of(in.path) + ".opc");
  ide_project::OptionFile file;
  switch (ide_project::ReadOptionFile(opc, file)) {
    case ide_project::OptionFileState::kMissing:
      return false;
    case ide_project::OptionFileState::kUnreadable:
      // errno is read right after the failed read, before another call can change it.
      srcgui::ReportFileException(srcgui::FileException{srcgui::cause_of_failure(opc, errno), opc});
      return false;
    case ide_project::OptionFileState::kRead:
      break;
  }
  // 19, 20. Undefined names drop their definitions, the IDE's macros in
  // include folders are expanded.
  std::string text;
  for (std::string line : file.lines) {
    if (in.configs && line.find("-I ") != std::string::npos) {
      const size_t q1 = line.find('"');
      // The test for npos matters: npos + 1 wraps to 0 and would start the search again at the
      // beginning of the line.
      const size_t q2 = q1 == std::string::npos ? q1 : line.find('"', q1 + 1);
      if (q2 != std::string::npos) expand_token(line, std::string_view(line).substr(q1 + 1, q2 - q1 - 1), env);
    }
    if (line.find("-D") != std::string::npos && !file.undefined.empty()) {
      const size_t blank = line.find(' ');
      // For "-D DEBUG=1" the definition is "DEBUG=1" and the name "DEBUG"; the line is left out
      // when DEBUG is among the undefined names.
      const std::string def = blank == std::string::npos ? std::string() : line.substr(blank + 1);
      const size_t eq = def.find('=');
      const std::string name = eq == std::string::npos ? std::string() : def.substr(0, eq);
      if (std::find(file.undefined.begin(), file.undefined.end(), name) != file.undefined.end()) continue;
    }
    text += line + "\n";
  }
  // 21. The data file beside the project gives the default-option switch.
  if (const std::optional<bool> dof = ide_project::ReadDefaultOptionSwitch(RemoveExtensionMbcs(in.f.path()) + ".dat"))
    s.DefaultOptionFile = *dof ? 1 : 0;
  // 22, 23. The switches into the record, then its folders and macros.
  in.r.converted = ConvertOptionFile(family, opc, s) != 0;
  // Replaces the whole list by the one macro found for the chip, so r.cpu_macro must be set before
  // this step.
  s.PredefinedMacros = {in.r.cpu_macro};
  // Works on the edited text, with folders expanded and undefined names dropped, while
  // ConvertOptionFile above is given the option file's own path.
  ExtractOptionText(text, OptionTextMode::kIde, in.folder, in.cx.standard_includes, s);
  return true;
}

}  // namespace

ChipMacro chip_macro_of(int family, const std::string& chip) {
  if (family == FAMILY_742 || family == FAMILY_ANSI32) return {"__CPU_QT__", std::nullopt};
  for (const ChipRow& r : kChipRows)
    if (r.family == family && chip == r.chip) return {r.macro, r.sub_kind};
  // An unknown chip gets its family's basic macro and no sub kind, so the caller keeps the one
  // from the context.
  return {family == FAMILY_513 ? "__CPU_16L__" : "__CPU_8L__", std::nullopt};
}

ImportResult ImportIdeProject(const std::string& path, CAnaProject& p, ProjectFiles& files, const ImportContext& cx) {
  ImportResult r;
  r.chip_sub_kind = cx.chip_sub_kind;
  IdeProject f;
  if (!f.Load(path)) return r;
  Import in{f.path(), f, cx, f.HasConfigurations(), r, f.Folder()};

  // 1, 2. The configuration.
  if (in.configs) {
    const int32_t count = f.Int("PrjInfo", "Count", 0);
    if (count <= 0) return r;
    // A single configuration is taken without asking.
    if (count == 1) {
      r.configuration = f.String("PrjInfo", "PrjInfo-0");
    } else {
      CPrjConfigSelectDlg dialog(f.ReadConfigurations());
      // Without a callback the import ends as if the user had cancelled, with answer 2.
      const std::optional<std::string> chosen = cx.choose_configuration ? cx.choose_configuration(dialog) : std::nullopt;
      if (!chosen) {
        r.answer = 2;
        return r;
      }
      r.configuration = *chosen;
    }
    if (r.configuration.empty()) return r;
  }

  // 3-5. The series and the family; every record at its defaults.
  const std::string series = f.String("CPUTYPE", "CpuSerise", "742");
  plat::ProfileFile none("");
  // The first change to p: the returns above leave the project and its files as they were. All
  // families are reset, so no options of an earlier project remain in the others.
  for (int i = 0; i < kFamilyCount; ++i) LoadCompOptSettings(i, p.options[i], none, cx.japanese_interface);
  int family = ide_project::FamilyOfSeries(series);
  const plat::RegistryStore* ide_store = cx.ide_store ? cx.ide_store(series) : nullptr;
  const IdeEnvironment env(f.path(), f, in.configs ? r.configuration : std::string(), ide_store, cx.lumtra_setting,
                           cx.tool_root, cx.shift_jis);

  // May change family, so everything that depends on it, such as the macro and the choice of
  // option record, has to follow this call.
  const std::string cpu = read_cpu(in, family, env, ide_store);
  const ChipMacro cm = chip_macro_of(family, r.chip);
  r.cpu_macro = cm.macro;
  if (cm.sub_kind) r.chip_sub_kind = *cm.sub_kind;

  // 11-14. The analyses' settings, the calling form, the CPU list.
  p.analysis = AnalysisSettings{};
  p.family = family;
  // Set only for family 513 with a nonzero ABI entry.
  p.rp = family == FAMILY_513 && f.Int(in.section("BUILDMODE"), "ABI", 0) != 0 ? 1 : 0;
  CCompOptSettings& s = p.options[family];
  s.ChipSubKind = r.chip_sub_kind;
  s.Chip = r.chip;
  s.select_cpu(cpu);
  p.warning_level = 3;
  p.tavro = 0;
  p.default_view = 0;
  p.state = kImportedProjectFormat;
  p.project_file = f.path();
  p.output_folder = in.folder;

  read_members(in, p, files, env);
  s.StrictANSI = 0;
  // Answer 0 here still leaves the CPU and members imported; only the options were not read.
  r.answer = read_options(in, family, s, env) ? 1 : 0;
  return r;
}

}  // namespace cinspect
