// Find in files: the search runs in the active source window's editor
// control, which writes its hits into a file of the private scratch
// folder; the hits go into the log, one a line, the oldest third dropped
// when the log passes 9,000 lines. The three histories are the
// application's.
#pragma once

#include <functional>
#include <string>

#include "checker/gui/model/checker_app.h"
#include "common/srcgui/editor/editor_control.h"

class QWidget;

namespace cverify::qt {

inline constexpr int kFindInFilesCommand = 32910;
inline constexpr int kFindInFilesDialog = 835;
inline constexpr int kFindHeader = 65387;
inline constexpr size_t kMaxLogLines = 9000;

struct FindRequest {
  std::string text, folder, types;
  bool whole_word = false, match_case = false;
};

struct FindLog {
  std::function<void()> clear;
  std::function<void(const std::string&)> add;
  std::function<size_t()> count;
  std::function<void(size_t n)> drop_first;
};

// The hits of one search into the log; the number of hits, -1 when the
// control wrote no result.
long find_in_files(CheckerApp& app, srcgui::CUxoEd2& control, const FindRequest& r, const FindLog& log);

// The modal dialog 835 over the active control; initial is its selection.
void run_find_in_files_dialog(CheckerApp& app, srcgui::CUxoEd2& control, const std::string& initial,
                              const std::string& project_folder, const FindLog& log, QWidget* parent);

}  // namespace cverify::qt
