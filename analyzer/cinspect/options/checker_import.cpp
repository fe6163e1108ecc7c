/*
 * Turns a project file of the checker into an analysis project. It reads the settings of every
 * compiler family, picks the project's family, rebuilds the lists of sources and headers, and last
 * takes over the checker's own option file if there is one. The project is filled in place, while
 * the result carries the chip, the CPU macro and whether the option file was used. The family
 * comes before the later steps because they write into that family's record.
 */
#include "analyzer/cinspect/options/checker_import.h"

#include <algorithm>
#include <cerrno>

#include "analyzer/cinspect/app/ids.h"
#include "analyzer/cinspect/app/paths.h"
#include "analyzer/cinspect/app/whole_file.h"
#include "analyzer/cinspect/options/option_text.h"
#include "common/srcgui/model/file_errors.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "platform/nocase.h"
#include "platform/paths.h"
#include "platform/profile_file.h"

namespace cinspect {

namespace {

// Indexed by family number, so the order must follow the family constants.
inline constexpr std::array<const char*, kFamilyCount> kCheckerFiles = {"QCC742CHK.opt", "QCC513CHK.opt",
                                                                       "QCC318CHK.opt", "ANSI32CHK.opt"};
// Entry counts past this are damage, not a project.
constexpr int32_t kMaxEntries = 1000000;

// A negative count becomes 0, so the loops that use it simply do not run.
int32_t bounded(int32_t count) { return std::clamp<int32_t>(count, 0, kMaxEntries); }

}  // namespace

std::string checker_option_file(int family, bool current_version) {
  // The family must be a valid index, as nothing is checked here. The first entry gives
  // QCC742CHK.opt for the current version and PQCC742CHK.opt otherwise.
  return std::string(current_version ? "" : "P") + kCheckerFiles[family];
}

ImportResult ImportCheckerProject(const std::string& path, CAnaProject& p, ProjectFiles& files,
                                  const ImportContext& cx) {
  ImportResult r;
  r.chip_sub_kind = cx.chip_sub_kind;
  plat::ProfileFile f(path);
  // A file that cannot be loaded ends the import before the project or the file list is touched.
  if (!f.load()) return r;
  const std::string folder = TrimTrailingBackslashMbcs(plat::directory_of(path));
  const std::string version = f.get_string("BaseSection", "Version");
  const bool current = version.find("V3") != std::string::npos;

  // 1, 2. Each family's record and CPU; a project without CPU keys takes
  // the family's defaults (the checker's file stays as it is).
  for (int i = 0; i < kFamilyCount; ++i) {
    const FamilyRow& fr = kFamilies[i];
    CCompOptSettings& s = p.options[i];
    LoadCompOptSettings(i, s, f, cx.japanese_interface);
    s.Chip = f.get_string(fr.common_section, "Chip", fr.default_chip);
    const std::string cpu = f.get_string(fr.common_section, "CpuType", fr.default_cpu);
    // A CPU key that is present but empty also falls back on the family's default.
    s.select_cpu(cpu.empty() ? fr.default_cpu : cpu);
    if (i == FAMILY_513 || i == FAMILY_318) {
      // The sub-kind is carried along: a chip without one of its own takes the value left by the
      // family before it, or at first the one from the context.
      if (const ChipMacro cm = chip_macro_of(i, s.Chip); cm.sub_kind) r.chip_sub_kind = *cm.sub_kind;
      s.ChipSubKind = r.chip_sub_kind;
    } else {
      s.ChipSubKind = 0;
    }
  }

  // 3-6. The family and the project's values.
  int family = current ? f.get_int("Options", "Target", 0) : FAMILY_742;
  if (family < 0 || family >= kFamilyCount) family = FAMILY_742;
  p.family = family;
  p.warning_level = 3;
  p.tavro = 0;
  p.default_view = 0;
  p.state = kImportedProjectFormat;
  p.analysis = AnalysisSettings{};
  p.rp = family == FAMILY_513 && f.get_int("Options\\CompOptQcc513", "FunctionInterface", 0) != 0 ? 1 : 0;
  p.project_file = path;
  p.output_folder = folder;
  // From here on s is the record of the chosen family; the two flags are set to 0 whatever was
  // loaded above.
  CCompOptSettings& s = p.options[family];
  s.PreproFlag = 0;
  s.StrictANSI = 0;
  r.chip = s.Chip;
  r.cpu_macro = chip_macro_of(family, s.Chip).macro;

  // 7, 8. Sources and headers.
  p.sources.clear();
  p.headers.clear();
  p.stack_files.clear();
  p.rp_stack_files.clear();
  // This destroys the file objects that p.sources pointed to, which is why that list is emptied
  // along with it.
  files.clear();
  bool kind_p = false;
  const int32_t sources = bounded(f.get_int("CSourceFile", "CFileCnt", 0));
  for (int32_t j = 0; j < sources; ++j) {
    const std::string section = "CSourceFile\\CFile" + std::to_string(j);
    if (f.text().keys(section).empty()) continue;  // a count past the entries
    std::string source = f.get_string(section, "CLongName");
    NormalizePath(source);
    const std::string z = f.get_string(section, "ZOpt");
    if (plat::equal_nocase(z, "p")) kind_p = true;
    // No ZOpt leaves the kind to the extension, "c" in either case makes a source, and anything
    // else, "p" included, is other.
    const int kind = z.empty() ? kKindByExtension : plat::equal_nocase(z, "c") ? kKindSource : kKindOther;
    // The list owns the object and the project keeps a plain pointer. The pointer stays good as
    // the list grows, because only the unique_ptr moves.
    files.push_back(std::make_unique<CProjectFile>(source, kind));
    p.sources.push_back(files.back().get());
  }
  // Shown after the loop, so that many such members give one message.
  if (kind_p) ui::message_box(ui::text(ids::kCcMembers), ui::Icon::kInformation, ui::Buttons::kOk);
  const int32_t headers = bounded(f.get_int("HSourceFile", "HFileCnt", 0));
  for (int32_t j = 0; j < headers; ++j) {
    const std::string section = "HSourceFile\\HFile" + std::to_string(j);
    if (f.text().keys(section).empty()) continue;
    // The project keeps a header by name; its file object is held by the file list alone.
    p.headers.push_back(f.get_string(section, "HLongName"));
    files.push_back(std::make_unique<CProjectFile>(p.headers.back(), kKindHeader));
  }
  p.source_count = static_cast<int>(p.sources.size());
  p.header_count = static_cast<int>(p.headers.size());
  p.stack_count = 0;

  // 9. Other options: the 742 family's alone.
  p.option_text.clear();
  s.OtherOption.clear();
  if (family == FAMILY_742)
    for (int i = 0;; ++i) {
      std::string v = f.get_string("Options\\CompOptQcc742", "OtherOption" + std::to_string(i));
      // The numbering has to be unbroken: with OtherOption0 and OtherOption2 but no OtherOption1,
      // only the first is taken.
      if (v.empty()) break;
      s.OtherOption.push_back(std::move(v));
    }
  s.OtherOptCnt = static_cast<int>(s.OtherOption.size());

  // 10, 11. The checker's option file.
  r.answer = 0;
  const std::string opt = JoinPath(folder, checker_option_file(family, current));
  const plat::InputState state = plat::input_state(opt);
  // The option file may be absent; the import is then complete with answer 0. A file that exists
  // but cannot be read gives the same answer after a message.
  if (state == plat::InputState::kMissing || state == plat::InputState::kDirectory) return r;
  std::string text;
  if (!read_whole_file(opt, text)) {
    // errno still belongs to the failed read here, so no other call may come in between.
    srcgui::ReportFileException(srcgui::FileException{srcgui::cause_of_failure(opt, errno), opt});
    return r;
  }
  // The list is reset to the CPU macro alone before ExtractOptionText works on the same record.
  s.PredefinedMacros = {r.cpu_macro};
  ExtractOptionText(text, OptionTextMode::kChecker, folder, cx.standard_includes, s);
  r.answer = 1;
  return r;
}

}  // namespace cinspect
