/*
 * Holds the logic of the option file dialog apart from its drawing. SetTitle comes first because
 * it picks the mode that Start, KeyDown and Ok branch on; Start then fills the list and proposes a
 * path in `file`. Ok normalises and checks that path and tells the caller whether to close, and
 * PutFirst afterwards records it in the recent list.
 */
#include "analyzer/cinspect/reports/selection_dialogs.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "analyzer/cinspect/reports/report_file.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"

namespace cinspect {

void CSelectOptionDlg::SetTitle(int textId) {
  title = std::string(ui::text(textId));
  // Any other id changes the caption only and leaves the mode as it was.
  if (textId == kTextWriteOptionTitle) mode = kOptionWrite;
  else if (textId == kTextChooseOptionTitle) mode = kOptionChoose;
  else if (textId == kTextReserveTitle) mode = kOptionReserve;
}

void CSelectOptionDlg::Start(const std::vector<std::string>& recent, const std::string& directImport,
                             const std::string& projectFile) {
  choices.clear();
  for (const std::string& r : recent)
    if (!r.empty()) choices.push_back(r);
  if (mode == kOptionReserve) {
    file = directImport;
  } else if (!choices.empty()) {
    file = choices.front();
  } else {
    const size_t slash = projectFile.find_last_of('/');
    const size_t dot = projectFile.rfind('.');
    // A dot counts as an extension only after the last slash: "/p/app.prj" proposes
    // "/p/app_direct.dtf", while "/p/v1.2/app" keeps its whole name and gives
    // "/p/v1.2/app_direct.dtf".
    const bool hasExt = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    file = (hasExt ? projectFile.substr(0, dot) : projectFile) + "_direct.dtf";
  }
  readBoxShown = mode == kOptionReserve;
  commonBoxShown = false;
}

void CSelectOptionDlg::KeyDown(bool shift, bool ctrl, bool f2) {
  if (mode == kOptionWrite && shift && ctrl && f2) commonBoxShown = !commonBoxShown;
}

void CSelectOptionDlg::TakeBrowsed(const std::string& path) { file = WithDefaultExtension(TrimBlanks(path), "dtf"); }

CSelectOptionDlg::Outcome CSelectOptionDlg::Ok(const std::function<bool(const std::string&)>& openInEditor) {
  // The result is written back to `file`, so the caller sees the completed path even when a later
  // check keeps the dialog open.
  file = WithDefaultExtension(TrimBlanks(file), "dtf");
  const size_t cut = file.find_last_of("/\\");
  const std::string folder = cut == std::string::npos ? std::string() : file.substr(0, cut);
  const std::string name = cut == std::string::npos ? file : file.substr(cut + 1);
  // A colon is refused in the name but not in the folder: "c:/x/a.dtf" passes this test, "c:a.dtf"
  // has no separator and fails.
  if (name.empty() || name.find_first_of("/*?\"<>|\\:") != std::string::npos) {
    ui::message_box(ui::text(kTextBadFileName), ui::Icon::kNone, ui::Buttons::kOk);
    return Outcome::kStayOpen;
  }
  if (folder.find_first_of("*?\"<>|") != std::string::npos || folder.find("//") != std::string::npos ||
      folder.find("\\\\") != std::string::npos) {
    ui::message_box(ui::text(kTextBadFolder), ui::Icon::kNone, ui::Buttons::kOk);
    return Outcome::kStayOpen;
  }
  // Passing an error_code keeps the filesystem calls from throwing on a path they can't examine;
  // the decisions rest on their results, not on ec.
  std::error_code ec;
  if (mode == kOptionWrite) {
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
      std::filesystem::create_directories(folder, ec);
      // Success is judged by looking for the folder again, not by the return value of
      // create_directories, which only says whether something new was made.
      if (!std::filesystem::is_directory(folder, ec)) {
        ui::message_box(ui::format_text(kTextFolderNotMade, folder), ui::Icon::kWarning);
        return Outcome::kStayOpen;
      }
    }
    if (std::filesystem::exists(file, ec)) {
      // A file held by the editor ends the dialog as cancelled, before the overwrite question is
      // put. An empty callback skips this test.
      if (openInEditor && openInEditor(file)) {
        ui::message_box(ui::text(3914), ui::Icon::kNone, ui::Buttons::kOk);
        return Outcome::kCancelled;
      }
      if (ui::message_box(ui::format_text(3647, file), ui::Icon::kQuestion, ui::Buttons::kOkCancel) != ui::kOk)
        return Outcome::kStayOpen;
    }
  } else if (!std::filesystem::exists(file, ec)) {
    ui::message_box(ui::format_text(kTextOptionMissing, "\"" + file + "\""), ui::Icon::kWarning);
    return Outcome::kStayOpen;
  }
  return Outcome::kOk;
}

void CSelectOptionDlg::PutFirst(std::vector<std::string>& recent, const std::string& path) {
  auto it = std::find(recent.begin(), recent.end(), path);
  if (it != recent.end()) {
    // Moves the found path to the front and shifts those before it down by one: a, b, c with c
    // chosen becomes c, a, b. The length stays the same, so no trimming is needed.
    std::rotate(recent.begin(), it, it + 1);
    return;
  }
  recent.insert(recent.begin(), path);
  // Only an insertion can pass the limit; an eleventh path drops the oldest one at the end.
  if (recent.size() > kRecentOptionFiles) recent.resize(kRecentOptionFiles);
}

}  // namespace cinspect
