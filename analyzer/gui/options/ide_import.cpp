#include "analyzer/gui/options/ide_import.h"

#include <cerrno>

#include "analyzer/gui/app/ids.h"
#include "analyzer/gui/app/resources.h"
#include "analyzer/gui/app/paths.h"
#include "analyzer/gui/app/project_commands.h"
#include "analyzer/gui/app/whole_file.h"
#include "analyzer/gui/options/ide_environment.h"
#include "analyzer/gui/options/option_text.h"
#include "analyzer/gui/options/switch_converter.h"
#include "common/srcgui/model/details_box.h"
#include "common/srcgui/model/file_errors.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "platform/paths.h"
#include "platform/profile_file.h"
#include "platform/registry_store.h"

namespace cinspect {

namespace {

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
// The default CPU of each family, with its chip family.
struct DefaultCpu {
  const char* cpu;
  const char* chip;
};
inline constexpr DefaultCpu kDefaultCpus[] = {{"KQ62101", "QT"}, {"KQ51304", "RQN16"}, {"KQ47121", "RQN8L"},
                                              {"KQ62101", "QT"}};

bool is_absolute(std::string_view p) { return !p.empty() && (p.front() == '/' || p.front() == '\\'); }

std::string slashed(std::string p) {
  for (char& c : p)
    if (c == '\\') c = '/';
  return p;
}

std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> out;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    out.push_back(line);
    at = end + 1;
  }
  return out;
}

// A macro token at the start of a value ("%(OBJPATH)\x") expanded in place.
void expand_token(std::string& value, std::string_view path, const IdeEnvironment& env) {
  if (path.empty() || path.front() != '%') return;
  const std::string token(path.substr(0, path.find_first_of("/\\")));
  const std::string expanded = env.ExpandProjectMacros(token, "");
  if (expanded.empty() || expanded == token) return;
  for (size_t at = value.find(token); at != std::string::npos; at = value.find(token, at + expanded.size()))
    value.replace(at, token.size(), expanded);
}

}  // namespace

ChipMacro chip_macro_of(int family, const std::string& chip) {
  if (family == FAMILY_742 || family == FAMILY_ANSI32) return {"__CPU_QT__", std::nullopt};
  for (const ChipRow& r : kChipRows)
    if (r.family == family && chip == r.chip) return {r.macro, r.sub_kind};
  return {family == FAMILY_513 ? "__CPU_16L__" : "__CPU_8L__", std::nullopt};
}

std::string chip_of_cpu(std::string_view text, const std::string& cpu) {
  for (std::string_view line : lines_of(text)) {
    const size_t comma = line.find(',');
    if (line.substr(0, comma) != cpu) continue;
    if (comma == std::string_view::npos) return {};
    const size_t second = line.find(',', comma + 1);
    if (second == std::string_view::npos) return {};
    return std::string(line.substr(comma + 1, second - comma - 1));
  }
  return {};
}

ImportResult ImportIdeProject(const std::string& path, CAnaProject& p, ProjectFiles& files, const ImportContext& cx) {
  ImportResult r;
  r.chip_sub_kind = cx.chip_sub_kind;
  plat::ProfileFile f(path);
  if (!f.load()) return r;
  const std::string folder = TrimTrailingBackslashMbcs(plat::directory_of(path));
  const std::string title = plat::base_name_of(path);

  // 1, 2. The configuration.
  const int32_t version = f.get_int("Version", "PRJVer", 0);
  const int32_t count = f.get_int("PrjInfo", "Count", 0);
  const bool configs = version >= 1;
  if (configs) {
    if (count <= 0) return r;
    if (count == 1) {
      r.configuration = f.get_string("PrjInfo", "PrjInfo-0");
    } else {
      CPrjConfigSelectDlg dialog(f);
      const std::optional<std::string> chosen = cx.choose_configuration ? cx.choose_configuration(dialog) : std::nullopt;
      if (!chosen) {
        r.answer = 2;
        return r;
      }
      r.configuration = *chosen;
    }
    if (r.configuration.empty()) return r;
  }
  auto section = [&](const char* stem) { return configs ? std::string(stem) + "-" + r.configuration : std::string(stem); };

  // 3-5. The series and the family; every record at its defaults.
  const std::string series = f.get_string("CPUTYPE", "CpuSerise", "742");
  plat::ProfileFile none("");
  for (int i = 0; i < kFamilyCount; ++i) LoadCompOptSettings(i, p.options[i], none, cx.japanese_interface);
  int family = FAMILY_742;
  if (series.find("513") != std::string::npos) family = FAMILY_513;
  if (series.find("318") != std::string::npos) family = FAMILY_318;
  const plat::RegistryStore* ide_store = cx.ide_store ? cx.ide_store(series) : nullptr;
  const IdeEnvironment env(path, f, configs ? r.configuration : std::string(), ide_store, cx.lumtra_setting, cx.tool_root,
                           cx.shift_jis);

  // 6-10. The CPU and its chip family.
  std::string cpu = f.get_string(section("CPUTYPE"), "CpuName");
  if (cpu.empty()) {
    ui::message_box(format_text(ids::kNoCpuName, path), ui::Icon::kInformation, ui::Buttons::kOk);
    family = FAMILY_742;
    cpu = kDefaultCpus[FAMILY_742].cpu;
    r.chip = kDefaultCpus[FAMILY_742].chip;
  } else {
    const std::string csv = f.get_string(section("CPUTYPE"), "CsvFile");
    std::string csv_path;
    if (const std::optional<std::string> lumtra = env.entry_value("LUMTRA"); lumtra && !csv.empty() && !lumtra->empty())
      csv_path = JoinPath(slashed(*lumtra), csv);
    if (plat::input_state(csv_path) != plat::InputState::kReadable && ide_store != nullptr)
      csv_path = slashed(ide_store->get_string("Manager", "csvfile").value_or(""));
    bool chosen_by_user = false;
    if (plat::input_state(csv_path) != plat::InputState::kReadable) {
      csv_path.clear();
      if (ui::message_box(ui::text(ids::kNoCpuInfoFile), ui::Icon::kQuestion, ui::Buttons::kOkCancel) == ui::kOk &&
          cx.choose_cpu_file) {
        csv_path = cx.choose_cpu_file().value_or("");
        chosen_by_user = true;
      }
    }
    std::string text;
    if (csv_path.empty() || !read_whole_file(csv_path, text)) {
      if (chosen_by_user && !csv_path.empty())
        ui::message_box(format_text(ids::kCpuInfoUnreadable, csv_path), ui::Icon::kWarning, ui::Buttons::kOk);
      cpu = kDefaultCpus[family].cpu;
      r.chip = kDefaultCpus[family].chip;
    } else if (r.chip = chip_of_cpu(text, cpu); r.chip.empty()) {
      ui::message_box(format_text(ids::kCpuNotInInfoFile, cpu), ui::Icon::kInformation, ui::Buttons::kOk);
      cpu = kDefaultCpus[family].cpu;
      r.chip = kDefaultCpus[family].chip;
    }
  }
  const ChipMacro cm = chip_macro_of(family, r.chip);
  r.cpu_macro = cm.macro;
  if (cm.sub_kind) r.chip_sub_kind = *cm.sub_kind;

  // 11-14. The analyses' settings, the calling form, the CPU list.
  p.analysis = AnalysisSettings{};
  p.family = family;
  p.rp = family == FAMILY_513 && f.get_int(section("BUILDMODE"), "ABI", 0) != 0 ? 1 : 0;
  CCompOptSettings& s = p.options[family];
  s.ChipSubKind = r.chip_sub_kind;
  s.Chip = r.chip;
  s.select_cpu(cpu);
  p.warning_level = 3;
  p.tavro = 0;
  p.default_view = 0;
  p.state = kImportedProjectFormat;
  p.project_file = path;
  p.output_folder = folder;

  // 15, 16. The members.
  p.sources.clear();
  p.headers.clear();
  p.stack_files.clear();
  p.rp_stack_files.clear();
  files.clear();
  AcceptanceIndex index(files);
  std::vector<std::string> conflicts;
  bool cc_member = false;
  const std::string members = section("MEMBER");
  auto take_member = [&](std::string type, std::string member) {
    if (type == "cc") cc_member = true;
    if (type == "m") return;
    if (plat::input_state(slashed(member)) != plat::InputState::kReadable && !is_absolute(member)) {
      if (member.compare(0, 2, ".\\") == 0 || member.compare(0, 2, "./") == 0) member.erase(0, 2);
      member = JoinPath(folder, slashed(member));
    }
    member = slashed(member);
    NormalizePath(member);
    if (type == "-") {
      if (FindPathInList(p.headers, member, true, nullptr) != nullptr) return;
      p.headers.push_back(member);
      files.push_back(std::make_unique<CProjectFile>(member, kKindHeader));
      return;
    }
    auto entry = std::make_unique<CProjectFile>(member, type == "c" ? kKindSource : kKindOther);
    if (index.test(*entry, nullptr) != kNewFile) conflicts.push_back(member);
    index.add(*entry);
    p.sources.push_back(entry.get());
    files.push_back(std::move(entry));
  };
  for (int i = 0;; ++i) {
    std::string key(1, 'F');
    key += std::to_string(i);
    std::string value = f.get_string(members, key);
    if (value.empty()) break;
    // "count type [field] path": the path is the rest of the line.
    const int fields = configs ? 3 : 2;
    size_t at = 0;
    bool whole = true;
    std::vector<std::string> head;
    for (int k = 0; k < fields; ++k) {
      const size_t blank = value.find(' ', at);
      if (blank == std::string::npos) {
        whole = false;
        break;
      }
      head.push_back(value.substr(at, blank - at));
      at = blank + 1;
    }
    if (!whole) continue;
    if (configs) {
      expand_token(value, std::string_view(value).substr(at), env);
    }
    take_member(head[1], value.substr(at));
    const int32_t subs = static_cast<int32_t>(std::strtol(head[0].c_str(), nullptr, 10));
    std::string sub_key = key;
    sub_key += '-';
    const size_t stem = sub_key.size();
    for (int32_t k = 1; k <= subs; ++k) {
      sub_key.resize(stem);
      sub_key += std::to_string(k);
      const std::string sub = f.get_string(members, sub_key);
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
  s.StrictANSI = 0;

  // 17, 18. The compile-option file of the option folder.
  std::string opt = slashed(f.get_string(section("DirInfo"), "OPT"));
  r.answer = 0;
  if (opt.empty()) return r;
  if (!is_absolute(opt)) opt = JoinPath(folder, opt);
  const std::string opc = JoinPath(opt, title + ".opc");
  if (plat::input_state(opc) == plat::InputState::kMissing || plat::input_state(opc) == plat::InputState::kDirectory)
    return r;
  std::string opc_text;
  if (!read_whole_file(opc, opc_text)) {
    srcgui::ReportFileException(srcgui::FileException{srcgui::cause_of_errno(errno), opc});
    return r;
  }
  // 19, 20. The option text: undefined names drop their definitions, the
  // IDE's macros in include folders are expanded.
  const std::vector<std::string_view> lines = lines_of(opc_text);
  std::vector<std::string> undefined;
  for (std::string_view line : lines)
    if (line.find("-U") != std::string_view::npos) {
      const size_t blank = line.find(' ');
      if (blank != std::string_view::npos) undefined.emplace_back(line.substr(blank + 1));
    }
  std::string text;
  for (std::string_view l : lines) {
    std::string line(l);
    if (configs && line.find("-I ") != std::string::npos) {
      const size_t q1 = line.find('"');
      const size_t q2 = q1 == std::string::npos ? q1 : line.find('"', q1 + 1);
      if (q2 != std::string::npos) expand_token(line, std::string_view(line).substr(q1 + 1, q2 - q1 - 1), env);
    }
    if (line.find("-D") != std::string::npos && !undefined.empty()) {
      const size_t blank = line.find(' ');
      const std::string def = blank == std::string::npos ? std::string() : line.substr(blank + 1);
      const size_t eq = def.find('=');
      const std::string name = eq == std::string::npos ? std::string() : def.substr(0, eq);
      if (std::find(undefined.begin(), undefined.end(), name) != undefined.end()) continue;
    }
    text += line + "\n";
  }
  // 21. The data file beside the project gives the default-option switch.
  std::string dat;
  if (read_whole_file(RemoveExtensionMbcs(path) + ".dat", dat)) {
    std::string options;
    bool in = false;
    for (std::string_view line : lines_of(dat)) {
      if (!in) {
        in = line == "$0";
        continue;
      }
      options.append(line);
      if (line == "$end") break;
    }
    s.DefaultOptionFile = options.find("-Xdof") != std::string::npos ? 1 : 0;
  }
  // 22, 23. The switches into the record, then its folders and macros.
  r.converted = ConvertOptionFile(family, opc, s) != 0;
  s.PredefinedMacros = {r.cpu_macro};
  ExtractOptionText(text, OptionTextMode::kIde, folder, cx.standard_includes, s);
  r.answer = 1;
  return r;
}

}  // namespace cinspect
