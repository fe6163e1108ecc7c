/*
 * Carries out the user's commands around direct placement: it asks, warns, writes files and
 * records choices in the project, and leaves selection and text building to the model and the
 * builders. Header and option text go from the candidates through a builder to WriteOrSay, with
 * the project updated before the write. Reserve marks go the other way, from an option file
 * through ReadDirectOptionFile into the model. AddIncludeLines changes source files, so its checks
 * and its question come before the edit.
 */
#include "analyzer/cinspect/reports/globals/direct_commands.h"

#include <filesystem>

#include "analyzer/cinspect/reports/globals/direct_files.h"
#include "analyzer/cinspect/reports/report_file.h"
#include "analyzer/cinspect/reports/selection_dialogs.h"
#include "common/ui/model/resources.h"

namespace cinspect {

std::array<bool, kDirectColumnCount> ReadDirectColumns(const plat::AppProfile& profile) {
  std::array<bool, kDirectColumnCount> shown{};
  for (size_t k = 0; k < shown.size(); ++k) {
    const DirectColumnInfo& c = kDirectColumns[k];
    // The stored number must be exactly 1 to show a column; 0, 2 or -1 hides it.
    shown[k] = profile.get_int(kDirectColumnSection, c.key, c.shownByDefault ? 1 : 0) == 1;
  }
  return shown;
}

void WriteDirectColumns(plat::AppProfile& profile, const std::array<bool, kDirectColumnCount>& shown) {
  for (size_t k = 0; k < shown.size(); ++k) profile.write_int(kDirectColumnSection, kDirectColumns[k].key, shown[k] ? 1 : 0);
}

bool WriteDirectHeader(const std::string& chosen, const DirectCandidates& model, std::string_view projectTitle,
                       DirectProject& project, const EditorHolds& held) {
  const std::string path = WithDefaultExtension(TrimBlanks(chosen), "h");
  // The question and the build both come before project.header is set, so a refusal or a missing
  // declaration leaves the project as it was.
  if (!MayReplace(path, held, ui::Icon::kWarning)) return false;
  std::string text;
  if (!BuildDirectHeader(model, projectTitle, &text)) {
    ui::message_box(ui::text(kTextNoDeclaration), ui::Icon::kWarning);
    return false;
  }
  project.header = path;
  if (project.changed) project.changed();
  return WriteOrSay(text, path);
}

bool WriteDirectOptionFile(const std::string& chosen, const DirectCandidates& model, DirectProject& project) {
  const std::string path = TrimBlanks(chosen);
  if (path.empty()) return false;
  // The list changes before the write, so the path stays first even when the write fails.
  CSelectOptionDlg::PutFirst(project.optionFiles, path);
  if (project.changed) project.changed();
  return WriteOrSay(BuildDirectOptionFile(model, false, project.projectHeaders), path);
}

void ApplyReserveFile(DirectCandidates& model, const std::string& reserveFile) {
  if (!model.settings.directRead || !model.reserveMode()) return;
  std::vector<DirectOptionEntry> entries;
  if (!ReadDirectOptionFile(reserveFile, &entries))
    ui::message_box(ui::format_text(kTextDirectFileError, reserveFile), ui::Icon::kWarning);
  // A failed read leaves entries empty and this still runs, so marks from an earlier file do not
  // linger.
  model.ApplyReserve(entries);
}

bool SwitchReserveMode(DirectCandidates& model, const std::string& reserveFile) {
  if (!model.reserveMode() && model.settings.directRead &&
      ui::message_box(ui::text(kTextUseReserve), ui::Icon::kQuestion, ui::Buttons::kOkCancel) != ui::kOk)
    return false;
  // The mode must change before ApplyReserveFile, which returns at once while reserve mode is off;
  // switching off therefore only resets the directions.
  model.SetReserveMode(!model.reserveMode());
  model.ResetDirections();
  ApplyReserveFile(model, reserveFile);
  return true;
}

bool ChooseReserveFile(DirectCandidates& model, DirectProject& project) {
  ui::FileRequest r;
  r.title = std::string(ui::text(kTextReserveTitle));
  r.filter = std::string(ui::text(3886));
  r.initial = project.reserveFile;
  const std::optional<std::string> chosen = ui::runner().file_dialog(r);
  if (!chosen) return false;
  // The path and directRead are kept even when the question below is declined; the answer decides
  // only whether the marks are applied now.
  project.reserveFile = TrimBlanks(*chosen);
  model.settings.directRead = true;
  if (project.changed) project.changed();
  if (ui::message_box(ui::text(kTextUseReserve), ui::Icon::kQuestion, ui::Buttons::kOkCancel) != ui::kOk) return false;
  ApplyReserveFile(model, project.reserveFile);
  return true;
}

std::vector<std::string> IncludeSourcesOrSay(const DirectCandidates& model) {
  std::vector<std::string> paths = model.IncludeSources();
  if (paths.empty()) ui::message_box(ui::text(kTextNoIncludeSource), ui::Icon::kInformation);
  return paths;
}

IncludeOutcome AddIncludeLines(DependencyList& list, const std::vector<size_t>& rows, const IncludeAddContext& c) {
  const std::string headerName = FileNamePart(c.header);
  if (headerName.empty()) {
    ui::message_box(ui::text(kTextNoDirectHeader), ui::Icon::kWarning);
    return {};
  }
  // One chosen source held by the editor refuses the whole request, before any source is touched.
  if (!list.OpenInEditor(rows, c.held).empty()) {
    ui::message_box(ui::text(kTextFileOpen), ui::Icon::kWarning);
    return {};
  }
  if (ui::message_box(ui::text(kTextIncludeConfirm), ui::Icon::kQuestion, ui::Buttons::kOkCancel) != ui::kOk) return {};
  const IncludeOutcome out = list.AddInclude(rows, headerName);
  if (c.changed) c.changed(out);
  if (!out.ok) {
    ui::message_box(ui::format_text(kTextSourceError, out.failedPath), ui::Icon::kWarning);
    return out;
  }
  // A failure has already returned above, so the log follows only a run that succeeded and changed
  // at least one source.
  if (list.logName.empty() || out.changed.empty()) return out;
  const std::string log = (c.projectFolder.empty() ? std::string(".") : c.projectFolder) + "/" + list.logName;
  // Declining here gives up only the log: the sources are already changed, so their outcome is
  // still returned.
  if (std::filesystem::exists(log) &&
      ui::message_box(ui::text(kTextLogExists), ui::Icon::kQuestion, ui::Buttons::kOkCancel) != ui::kOk)
    return out;
  std::tm when{};
  if (c.now) {
    when = c.now();
  } else {
    const std::time_t t = std::time(nullptr);
    localtime_r(&t, &when);
  }
  WriteOrSay(DirectLogText(when, headerName, out), log);
  return out;
}

}  // namespace cinspect
