/*
 * Runs the model side of the compile-option and analysis-option commands: it fills each dialog
 * from the project and takes the chosen values back into it. A command object lives as long as its
 * dialog: the constructor completes the records, builds the dialog and then takes a snapshot, and
 * finish compares against that snapshot to decide what has to be refreshed. Both commands work on
 * the records in app.project directly, and the compile dialog also holds pointers into the
 * application, so the application must outlive the command.
 */
#include "analyzer/cinspect/app/option_commands.h"

#include <algorithm>

#include "analyzer/cinspect/app/application.h"
#include "analyzer/cinspect/app/compile_run.h"
#include "analyzer/cinspect/app/main_frame.h"
#include "analyzer/cinspect/options/family_defaults.h"
#include "analyzer/cinspect/options/switches.h"
#include "common/ui/model/prompts.h"

namespace cinspect {

// The values are copied, so later edits of the project leave a snapshot as it was. The order must
// follow the members of OptionSnapshot: the first four are all ints, and a swapped pair would
// still compile.
OptionSnapshot take_snapshot(const CInspectApp& app) {
  return {app.project.family, app.project.rp, app.project.memory_model, app.project.ramconst, app.project.options};
}

void check_compiler_version(CInspectApp& app) {
  const VersionReport r = ReportCompilerVersion(CheckCompilerVersion(app.tool_envs[FAMILY_513]), app.project.rp);
  app.version_accepted = r.accepted ? 1 : 0;
  if (!r.warning.empty()) ui::message_box(r.warning, ui::Icon::kWarning, ui::Buttons::kOk);
}

void fill_family_lists(CCompOptSettings& record, int family) {
  const FamilyDefaults& d = family_defaults(family);
  // Only empty lists are filled. The record's own CPU type wins over the family's default and
  // becomes the single entry.
  if (record.CpuTypeList.empty()) record.CpuTypeList = {record.CpuType.empty() ? d.cpu_type : record.CpuType};
  if (!record.SeriesList.empty()) return;
  record.SeriesList.assign(d.series.begin(), d.series.end());
  const auto it = std::find(record.SeriesList.begin(), record.SeriesList.end(), record.Chip);
  // For a list A, B, C and the chip B the index is 1; a chip the list does not hold selects entry
  // 0. A record that came with a list has returned above and keeps its index.
  record.SeriesIndex = it != record.SeriesList.end() ? static_cast<int>(it - record.SeriesList.begin()) : 0;
}

CCompOptMainDlg::Host dialog_host(CInspectApp& app) {
  CCompOptMainDlg::Host h;
  // Every family is prepared, not just the current one, because the host hands the dialog a data
  // object for each.
  for (int f = 0; f < kFamilyCount; ++f) {
    fill_family_lists(app.project.options[static_cast<size_t>(f)], f);
    std::unique_ptr<CCompilerData>& d = app.compilers[static_cast<size_t>(f)];
    if (!d) {
      // A project opened without its data objects gets them from its records.
      d = std::make_unique<CCompilerData>(f);
      d->Load(app.project.options[static_cast<size_t>(f)], app.project_folder, app.project.memory_model);
    }
    // The host gets plain pointers; the application keeps the ownership. CloseProject resets these
    // objects, so no dialog may still use the host after it.
    h.data[static_cast<size_t>(f)] = d.get();
  }
  h.records = &app.project.options;
  h.envs = &app.tool_envs;
  h.english_messages = app.english_messages;
  h.japanese_system = app.japanese_system;
  h.project_rp = app.project.rp;
  h.version_accepted = &app.version_accepted;
  h.selected_family = &app.project.family;
  h.cpu_macro = &app.cpu_macro;
  h.series_text = &app.chip;
  h.check_version = [&app] { check_compiler_version(app); };
  return h;
}

CompileOptionsCommand::CompileOptionsCommand(CInspectApp& app, CMainFrame& frame)
    : app_(app), frame_(frame), previous_family_(app.project.family), previous_rp_(app.project.rp) {
  frame_.options_dialog = true;
  const int family = app.project.family;
  // Register passing is offered only by a compiler that knows it.
  if (family == FAMILY_513) check_compiler_version(app);
  const CCompOptSettings& record = app.project.options[static_cast<size_t>(family)];
  dialog_ = std::make_unique<CCompOptMainDlg>(dialog_host(app), family, record.CpuTypeIndex, record.SeriesIndex,
                                              app.project.memory_model, app.project.ramconst, app.project.rp);
  // Taken after dialog_host, which may fill empty lists in the records; an earlier snapshot would
  // report those fills as a change made by the user.
  before_ = take_snapshot(app);
}

CompileOptionsCommand::~CompileOptionsCommand() { frame_.options_dialog = false; }

void CompileOptionsCommand::cancel() {
  for (size_t family = 0; family < app_.compilers.size(); ++family)
    if (CCompilerData* d = app_.compilers[family].get()) d->Restore(app_.project.options[family], app_.project.memory_model);
}

void CompileOptionsCommand::finish() {
  const CompOptValues& v = dialog_->values;
  const int family = v.family;
  CInspectApp& app = app_;
  app.project.family = family;
  if (family == FAMILY_742 || family == FAMILY_ANSI32) {
    if (frame_.close_direct_views) frame_.close_direct_views();
  } else if (family == FAMILY_513) {
    app.project.memory_model = v.memory_model;
    app.project.ramconst = v.ramconst;
    // Set before WriteDataFile below, so that the object already holds the new model when its file
    // is written.
    app.compilers[FAMILY_513]->MemoryModel = v.memory_model;
  }
  CCompilerData& data = *app.compilers[static_cast<size_t>(family)];
  data.WriteDataFile();
  CCompOptSettings& record = app.project.options[static_cast<size_t>(family)];
  record.CpuTypeIndex = v.cpu_index;
  record.LanguageLevel = data.LanguageLevel;
  record.SeriesIndex = v.series_index;
  // The chip family chosen is the one the project file names.
  if (!v.series_text.empty()) record.Chip = v.series_text;
  app.english_messages = v.language != 0;
  set_message_language(app.tool_envs, app.english_messages);
  FillPredefinedCpuMacros(record, family, v.cpu_text, app.cpu_macro);
  // Register passing counts for the 513 family only. Going from that family with rp 1 to another
  // gives rp 0 here, and the family change makes the block below store it.
  const int rp = family == FAMILY_513 ? v.rp : 0;
  if (family != previous_family_ || rp != previous_rp_) {
    app.project.rp = rp;
    if (frame_.refresh_project_tree) frame_.refresh_project_tree();
  }
  // Catches changes inside the records too, such as another CPU index under the same family. The
  // library folder is then looked up again, with the override root in place of the tool root if
  // one is set.
  if (!(take_snapshot(app) == before_)) {
    if (frame_.refresh_project_tree) frame_.refresh_project_tree();
    GetCompilerLibDir(app.compiler_library_folder,
                      app.tool_root_override.empty() ? app.tool_root : app.tool_root_override, family);
  }
  app.project.modified = true;
}

AnalysisOptionsCommand::AnalysisOptionsCommand(CInspectApp& app, CMainFrame& frame)
    : app_(app), frame_(frame), previous_family_(app.project.family) {
  frame_.analysis_options_dialog = true;
  for (int f = 0; f < kFamilyCount; ++f) fill_family_lists(app.project.options[static_cast<size_t>(f)], f);
  const CAnaProject& p = app.project;
  const CCompOptSettings& record = p.options[static_cast<size_t>(p.family)];
  AnalysisOptValues v;
  v.family = p.family;
  v.option_text = p.option_text;
  v.tavro = p.tavro;
  v.language = record.StrictANSI != 0 ? 1 : 0;
  v.inline_sentence = p.analysis.InlineSentence;
  v.inline_called = p.analysis.InlineCalled;
  v.direct_max_size = p.analysis.DirectMaxSize;
  v.direct_off = p.analysis.DirectInvalidity;
  v.candidates = p.analysis.Candidate;
  v.series_index = record.SeriesIndex;
  v.cpu_index = record.CpuTypeIndex;
  v.warning = p.warning_level;
  v.memory_model = p.memory_model;
  v.ramconst = p.ramconst;
  dialog_ = std::make_unique<CCompileOptionDlg>(
      CCompileOptionDlg::Host{&app.project.options, &app.cpu_macro, &app.chip}, std::move(v));
  before_ = take_snapshot(app);
  // The snapshot has no analysis settings, so they are kept beside it for the comparison in
  // finish.
  analysis_before_ = p.analysis;
}

AnalysisOptionsCommand::~AnalysisOptionsCommand() { frame_.analysis_options_dialog = false; }

void AnalysisOptionsCommand::finish() {
  const AnalysisOptValues& v = dialog_->values;
  CInspectApp& app = app_;
  CAnaProject& p = app.project;
  const int family = v.family;
  bool changed = family != previous_family_;
  // Brought to one line before the comparison, so the text is compared in the form in which it is
  // stored.
  const std::string text = one_line(v.option_text);
  // Has to stand before the assignments below, which overwrite the old values.
  changed = changed || text != p.option_text || v.tavro != p.tavro || v.warning != p.warning_level;
  p.option_text = text;
  p.tavro = v.tavro;
  p.family = family;
  if (family == FAMILY_513) {
    // The tables are rebuilt only for a changed model, and the old model must be compared before
    // it is replaced below.
    if (v.memory_model != p.memory_model && app.compilers[FAMILY_513]) {
      app.compilers[FAMILY_513]->MemoryModel = v.memory_model;
      app.compilers[FAMILY_513]->BuildTables(p.options[FAMILY_513]);
    }
    p.memory_model = v.memory_model;
    p.ramconst = v.ramconst;
  }
  CCompOptSettings& record = p.options[static_cast<size_t>(family)];
  record.CpuTypeIndex = v.cpu_index;
  // A negative index is stored as 0: -1 becomes 0, 2 stays 2.
  record.SeriesIndex = std::max(v.series_index, 0);
  if (!v.series_text.empty()) record.Chip = v.series_text;
  if (v.language != record.StrictANSI) {
    record.StrictANSI = v.language;
    record.LanguageLevel = v.language;
    if (CCompilerData* d = app.compilers[static_cast<size_t>(family)].get()) {
      d->LanguageLevel = v.language;
      d->BuildTables(record);
    }
  }
  FillPredefinedCpuMacros(record, family, v.cpu_text, app.cpu_macro);
  p.analysis.InlineSentence = v.inline_sentence;
  p.analysis.InlineCalled = v.inline_called;
  p.analysis.DirectMaxSize = v.direct_max_size;
  p.analysis.DirectInvalidity = v.direct_off;
  p.analysis.Candidate = v.candidates;
  p.warning_level = v.warning;
  const AnalysisSettings& a = analysis_before_;
  changed = changed || a.InlineSentence != p.analysis.InlineSentence || a.InlineCalled != p.analysis.InlineCalled ||
            a.DirectMaxSize != p.analysis.DirectMaxSize || a.DirectInvalidity != p.analysis.DirectInvalidity ||
            a.Candidate != p.analysis.Candidate;
  // Only the 513 and 318 families place data directly.
  if (family != FAMILY_513 && family != FAMILY_318 && frame_.close_direct_views) frame_.close_direct_views();
  if (family != previous_family_ && frame_.refresh_project_tree) frame_.refresh_project_tree();
  if (!(take_snapshot(app) == before_)) {
    changed = true;
    if (frame_.refresh_project_tree) frame_.refresh_project_tree();
    GetCompilerLibDir(app.compiler_library_folder, app.tool_root_override.empty() ? app.tool_root : app.tool_root_override,
                      family);
  }
  // Unlike the compile command, OK with nothing changed does not mark the project as modified.
  if (changed) p.modified = true;
}

}  // namespace cinspect
