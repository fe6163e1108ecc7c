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
#include "common/srcgui/editor/ext_editor_settings.h"

namespace cinspect {

// The words of a template: blanks separate them, double quotes group
// (and go).
std::vector<std::string> split_template(std::string_view text);

// The external editor's argument vector: its program, then, with a file,
// the template's words ("%f" without one) each with "%f" to "%f::", "%%"
// to "%", "%l" to the line, "%x" to the project folder, "%f::" to the
// file replaced in that order. A path stays one argument whatever it
// holds.
std::vector<std::string> editor_arguments(const srcgui::ExtEditorEntry& editor, const std::string* file, long line,
                                          const std::string& project_folder);

// The path without the quotes around it ("\"a b.c\"" gives "a b.c").
std::string unquoted_path(std::string_view path);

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

// Starts a program from its argument vector (no shell), in the folder
// given (the caller's own folder never changes), in a process group of
// its own; false when it could not be started.
bool start_editor_program(const std::vector<std::string>& argv, const std::string& folder);

}  // namespace cinspect
