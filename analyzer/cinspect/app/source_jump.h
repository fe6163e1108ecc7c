// The one way every window of CINSPECT shows a C source at a line: the
// user's external editor when external editing is on, else the built-in
// editor (an open document of the same path reused).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/srcgui/editor/editor_document.h"
#include "common/srcgui/editor/ext_editor_launch.h"
#include "common/srcgui/editor/ext_editor_settings.h"

namespace cinspect {

// How an external editor is started is the source tools' shared rule.
using srcgui::editor_arguments;
using srcgui::split_template;
using srcgui::start_editor_program;
using srcgui::unquoted_path;

// The built-in editor's documents as the jump sees them.
class EditorDocuments {
 public:
  virtual ~EditorDocuments() = default;
  virtual srcgui::CIntEditorView* find(const std::string& full_path) = 0;
  virtual srcgui::CIntEditorView* open(const std::string& full_path) = 0;
  virtual void open_new() = 0;
};

struct SourceJumpContext {
  const srcgui::CExtEditorSettings* editors = nullptr;
  EditorDocuments* documents = nullptr;
  bool echo = false;        // the command echo
  bool error_jump = false;  // set while the message bar jumps from a message line
  std::string project_folder;
  // A line for the message bar (with its end).
  std::function<void(const std::string&)> message;
  // Starts the editor; false when it could not be started.
  std::function<bool(const std::vector<std::string>& argv, const std::string& folder)> start;
};

// path null starts the editor without a file; kind 1 tags the line.
void OpenSourceAtLine(const SourceJumpContext& context, const std::string* path, long line, int kind);

}  // namespace cinspect
