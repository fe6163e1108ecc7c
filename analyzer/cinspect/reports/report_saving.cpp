/*
 * Takes a report from a proposed path through the save dialog and the overwrite question to the
 * written file. The two plain write functions replace without asking, so their callers must have
 * settled that before, while WriteReplacing runs the whole sequence itself.
 */
#include "analyzer/cinspect/reports/report_saving.h"

#include <filesystem>

#include "analyzer/cinspect/reports/globals/direct_files.h"
#include "analyzer/cinspect/reports/inline_candidates.h"
#include "analyzer/cinspect/reports/report_file.h"
#include "common/srcgui/model/file_errors.h"
#include "common/ui/model/resources.h"

namespace cinspect {

std::string ProjectFilePath(const std::string& folder, const std::string& title, const std::string& suffix) {
  return (folder.empty() ? std::string() : folder + "/") + title + suffix;
}

std::optional<std::string> AskReportPath(int title, int filter, const std::string& initial, bool overwritePrompt) {
  ui::FileRequest r;
  r.save = true;
  r.title = std::string(ui::text(title));
  r.filter = std::string(ui::text(filter));
  r.default_ext.push_back('*');  // no extension of its own
  r.initial = initial;
  r.overwrite_prompt = overwritePrompt;
  std::optional<std::string> path = ui::runner().file_dialog(r);
  if (path) *path = TrimBlanks(*path);
  // A name of blanks only is empty after trimming and counts as cancelled.
  if (path && path->empty()) return std::nullopt;
  return path;
}

// The editor is asked first, so a file it holds is refused without offering to overwrite it. An
// empty `held` skips that check.
bool MayReplace(const std::string& path, const EditorHolds& held, ui::Icon heldIcon) {
  if (!std::filesystem::exists(path)) return true;
  if (held && held(path)) {
    ui::message_box(ui::text(kTextFileInEditor), heldIcon, ui::Buttons::kOk);
    return false;
  }
  return ui::message_box(ui::format_text(kTextOverwrite, path), ui::Icon::kQuestion, ui::Buttons::kOkCancel) == ui::kOk;
}

bool WriteOrReport(std::string_view text, const std::string& path) {
  srcgui::FileException e;
  if (WriteReportFile(text, path, &e)) return true;
  srcgui::ReportArchiveException(e);
  return false;
}

// Names only the path in its message; the cause collected in `e` is not shown.
bool WriteOrSay(std::string_view text, const std::string& path) {
  srcgui::FileException e;
  if (WriteReportFile(text, path, &e)) return true;
  ui::message_box(ui::format_text(kTextDirectFileError, path), ui::Icon::kWarning);
  return false;
}

bool WriteReplacing(const std::string& chosen, std::string_view ext, std::string_view text, const EditorHolds& held,
                    std::string* written) {
  // The extension is added before the check, so the question is about the file that will really be
  // written: "list" with "opt" asks about "list.opt".
  const std::string path = WithDefaultExtension(TrimBlanks(chosen), ext);
  if (!MayReplace(path, held, ui::Icon::kNone)) return false;
  if (written) *written = path;
  return WriteOrReport(text, path);
}

}  // namespace cinspect
