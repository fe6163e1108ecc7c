// Find in files: the search runs in the active source window's editor
// control, which writes its hits into a file of the private scratch
// folder; the hits go into the log, one a line, the oldest third dropped
// when the log passes 9,000 lines. The three histories are the
// application's.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "checker/cverify/model/checker_app.h"
#include "common/srcgui/editor/editor_control.h"
#include "common/srcgui/model/find_in_files_dialog.h"

namespace cverify {

inline constexpr int kFindInFilesCommand = 32910;
inline constexpr int kFindInFilesDialog = 835;
inline constexpr int kFindHeader = 65387;
// The folder browser's title, and the name of the file the control writes
// its hits into.
inline constexpr int kFindFolderTitle = 65385;
inline constexpr int kFindResultsFile = 65386;
inline constexpr size_t kMaxLogLines = 9000;

inline constexpr srcgui::FindInFilesLayout kFindInFilesLayout = {
    {kFindInFilesDialog, 440, 438, 439, 436, 435, 437, 441, kFindFolderTitle},
    {"Find in Files", "Fi&nd what:", "F&older:", "File &types:", "Match &case", "Match &whole word", "&Find",
     "&Browse...", "Close"},
    50};
inline constexpr auto kFindInFilesControls = srcgui::find_in_files_controls(kFindInFilesLayout);
inline constexpr ui::DialogSpec kFindInFilesSpec = srcgui::find_in_files_spec(kFindInFilesLayout, kFindInFilesControls);

struct FindLog {
  std::function<void()> clear;
  std::function<void(const std::string&)> add;
  std::function<size_t()> count;
  std::function<void(size_t n)> drop_first;
};

// The lines of the control's results file as the log shows them: blanks,
// tabs and line ends cut from their ends, empty lines left out; none when
// the control wrote no file.
std::optional<std::vector<std::string>> read_find_results(const std::string& path);
// Adds a line, the log's oldest third dropped first when it is full.
void add_log_line(const FindLog& log, const std::string& line);

// The hits of one search into the log under its header; the number of
// hits, -1 when the control wrote no result. The results file is gone
// after.
long find_in_files(CheckerApp& app, srcgui::CUxoEd2& control, const srcgui::FindInFilesRequest& r,
                   const FindLog& log);

// The dialog's histories are the application's, loaded when it opens and
// saved after a search in its profile; the search goes through control.
srcgui::FindInFilesHost find_in_files_host(CheckerApp& app, srcgui::CUxoEd2& control, FindLog log);
// An empty folder field starts at the project's folder, else the current
// one.
std::string find_in_files_folder(const std::string& project_folder);

}  // namespace cverify
