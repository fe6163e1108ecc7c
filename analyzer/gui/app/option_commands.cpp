/*
 * Carries the compile options between the project and their dialog. The constructor hands the
 * dialog pointers into the application's state through dialog_host, and records the family, the
 * calling form and a snapshot of the options. After that either finish copies the dialog's values
 * back into the project, or cancel has the data objects read their files again. finish compares
 * against the recorded state to decide whether the project tree and the library folder must
 * follow.
 */
#include "analyzer/gui/app/option_commands.h"

#include <algorithm>

#include "analyzer/gui/app/application.h"
#include "analyzer/gui/app/compile_run.h"
#include "analyzer/gui/app/main_frame.h"
#include "analyzer/gui/options/family_defaults.h"
#include "analyzer/gui/options/switches.h"
#include "common/ui/model/prompts.h"

namespace cinspect {

OptionSnapshot take_snapshot(const CInspectApp& app) {
  return {app.project.family, app.project.rp, app.project.memory_model, app.project.ramconst, app.project.options};
}

// Asks the compiler of FAMILY_513 whatever family is selected. The answer is kept as 1 or 0 in
// version_accepted, which the dialog sees through a pointer, and a warning is shown only when the
// report carries one.
void check_compiler_version(CInspectApp& app) {
  const VersionReport r = ReportCompilerVersion(CheckCompilerVersion(app.tool_envs[FAMILY_513]), app.project.rp);
  app.version_accepted = r.accepted ? 1 : 0;
  if (!r.warning.empty()) ui::message_box(r.warning, ui::Icon::kWarning, ui::Buttons::kOk);
}

// Fills only what is empty, so lists already in the record stay as they are. The CPU list gets a
// single entry, the record's own type or else the family's default.
void fill_family_lists(CCompOptSettings& record, int family) {
  const FamilyDefaults& d = family_defaults(family);
  if (record.CpuTypeList.empty()) record.CpuTypeList = {record.CpuType.empty() ? d.cpu_type : record.CpuType};
  if (!record.SeriesList.empty()) return;
  record.SeriesList.assign(d.series.begin(), d.series.end());
  // The index follows the chip: with series A, B, C and chip B it becomes 1. A chip that is not
  // listed gives 0, the first entry.
  const auto it = std::find(record.SeriesList.begin(), record.SeriesList.end(), record.Chip);
  record.SeriesIndex = it != record.SeriesList.end() ? static_cast<int>(it - record.SeriesList.begin()) : 0;
}

CCompOptMainDlg::Host dialog_host(CInspectApp& app) {
  CCompOptMainDlg::Host h;
  for (int f = 0; f < kFamilyCount; ++f) {
    fill_family_lists(app.project.options[static_cast<size_t>(f)], f);
    std::unique_ptr<CCompilerData>& d = app.compilers[static_cast<size_t>(f)];
    if (!d) {
      // A project opened without its data objects gets them from its records.
      d = std::make_unique<CCompilerData>(f);
      d->Load(app.project.options[static_cast<size_t>(f)], app.project_folder, app.project.memory_model);
    }
    // The host gets plain pointers; app.compilers keeps the ownership, so its objects must not be
    // replaced while the dialog is in use.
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
  // Taken after dialog_host, which may fill empty lists in the option records. Taken earlier, that
  // filling could pass for a change made by the user.
  before_ = take_snapshot(app);
}

CompileOptionsCommand::~CompileOptionsCommand() { frame_.options_dialog = false; }

// Goes through the data objects of all families, because the dialog was given every one of them
// and not just the selected family's.
void CompileOptionsCommand::cancel() {
  for (std::unique_ptr<CCompilerData>& d : app_.compilers)
    if (d) d->ReadDataFile();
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
    app.compilers[FAMILY_513]->MemoryModel = v.memory_model;
  }
  // The slot cannot be null here: dialog_host made the missing objects for every family when the
  // command was constructed.
  CCompilerData& data = *app.compilers[static_cast<size_t>(family)];
  data.WriteDataFile();
  CCompOptSettings& record = app.project.options[static_cast<size_t>(family)];
  record.CpuTypeIndex = v.cpu_index;
  record.LanguageLevel = data.LanguageLevel;
  record.SeriesIndex = v.series_index;
  app.english_messages = v.language != 0;
  set_message_language(app.tool_envs, app.english_messages);
  FillPredefinedCpuMacros(record, family, v.cpu_text, app.cpu_macro);
  // Only FAMILY_513 has a calling form to choose. Going from it with rp 1 to another family
  // therefore gives rp 0, which is stored below.
  const int rp = family == FAMILY_513 ? v.rp : 0;
  if (family != previous_family_ || rp != previous_rp_) {
    app.project.rp = rp;
    if (frame_.refresh_project_tree) frame_.refresh_project_tree();
  }
  if (!(take_snapshot(app) == before_)) {
    if (frame_.refresh_project_tree) frame_.refresh_project_tree();
    // A tool root set as override wins over the normal one whenever it is not empty.
    GetCompilerLibDir(app.compiler_library_folder,
                      app.tool_root_override.empty() ? app.tool_root : app.tool_root_override, family);
  }
  app.project.modified = true;
}

}  // namespace cinspect
