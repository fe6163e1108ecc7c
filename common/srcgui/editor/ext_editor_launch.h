// Starting the user's external editor on a file at a line, never through
// a shell: the entry's command-line template is split into words first,
// so a path with blanks or quotes stays one argument and adds none.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/srcgui/editor/ext_editor_settings.h"

namespace srcgui {

// The words of a template: blanks separate them, double quotes group
// (and go).
std::vector<std::string> split_template(std::string_view text);

// The external editor's argument vector: its program, then, with a file,
// the template's words ("%f" without one) each with "%f" to "%f::", "%%"
// to "%", "%l" to the line, "%x" to the project folder, "%f::" to the
// file replaced in that order. A path stays one argument whatever it
// holds.
std::vector<std::string> editor_arguments(const ExtEditorEntry& editor, const std::string* file, long line,
                                          const std::string& project_folder);

// The path without the quotes around it ("\"a b.c\"" gives "a b.c").
std::string unquoted_path(std::string_view path);

// Starts a program from its argument vector (no shell), in the folder
// given (the caller's own folder never changes), in a process group of
// its own; false when it could not be started (*error the errno).
bool start_editor_program(const std::vector<std::string>& argv, const std::string& folder, int* error = nullptr);

}  // namespace srcgui
