// The checker's source windows: the source tools' editor windows in the
// main window's middle, with the checker's editor settings (section
// Editor of the customize sheet) and the jumps of the message list and
// the log to a finding's line with its error mark.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "checker/cverify/model/checker_app.h"
#include "checker/cverify/model/run/check_run.h"
#include "checker/cverify/model/source_check.h"
#include "common/srcgui/editor/display_settings.h"
#include "common/srcgui/editor/qt/editor_window.h"

class QMdiArea;
class QMenu;
class QWidget;

namespace cverify::qt {

class SourceWindows {
 public:
  SourceWindows(CheckerApp& app, QMdiArea* area);

  srcgui::qt::EditorTemplate& editors() { return editors_; }
  // The file in its window (an open one reused), at the line, with the
  // error mark when asked; null when it cannot be read.
  srcgui::qt::EditorWindow* open_at(const std::string& path, long line, bool error);
  // The active window's document for Check Current.
  std::optional<run::ActiveSource> active_source();
  // Before closing: each changed source asks on its own.
  bool save_modified() { return editors_.save_all_modified(); }
  // Before a run over the project's files: one question names them all.
  bool save_modified_before_run();
  // The open documents with the times their files had when read, for the
  // check of sources changed by another program.
  std::vector<OpenSource> open_sources() const;
  // Closes the file's window without asking (its edits dropped); false
  // when no window shows it.
  bool discard(const std::string& path);
  // After the customize sheet's OK.
  void apply_settings();
  // The editor's Find in Files command.
  std::function<void()> find_in_files;
  // Save As of a window: the name chosen (the name of another window's
  // file refused) and the text saved there; false when cancelled or
  // failed.
  bool save_as(srcgui::qt::EditorWindow& w);
  // A source opened from its file or saved under a chosen name heads the
  // recent files; the frame's menu follows.
  void remember(const std::string& path);
  std::function<void()> recent_changed;
  // The windows' pop-up menu (110), which the frame's commands build.
  std::function<QMenu*(QWidget* parent)> popup_menu;

 private:
  CheckerApp& app_;
  srcgui::EditorDisplaySettings display_;
  srcgui::qt::EditorTemplate editors_;
};

}  // namespace cverify::qt
