/*
 * Builds an argument vector from an editor entry and starts the program with it. The template is
 * split before its placeholders are filled in, so blanks or quotes in a substituted path cannot
 * create further arguments.
 */
#include "common/srcgui/editor/ext_editor_launch.h"

#include <thread>

#include "platform/spawn_request.h"

namespace srcgui {

std::vector<std::string> split_template(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  bool in_word = false, in_quotes = false;
  for (char c : text) {
    if (c == '"') {
      in_quotes = !in_quotes;
      // A quote alone begins a word, so "" yields an empty argument.
      in_word = true;
      continue;
    }
    if ((c == ' ' || c == '\t') && !in_quotes) {
      if (in_word) words.push_back(word);
      word.clear();
      in_word = false;
      continue;
    }
    word += c;
    in_word = true;
  }
  if (in_word) words.push_back(word);
  return words;
}

std::string unquoted_path(std::string_view path) {
  if (path.empty() || path.front() != '"') return std::string(path);
  path.remove_prefix(1);
  // Without a closing quote, everything after the opening one is kept.
  const size_t last = path.rfind('"');
  return std::string(last == std::string_view::npos ? path : path.substr(0, last));
}

std::vector<std::string> editor_arguments(const ExtEditorEntry& editor, const std::string* file, long line,
                                          const std::string& project_folder) {
  std::vector<std::string> argv{editor.path};
  if (file == nullptr) return argv;
  const std::string plain = unquoted_path(*file);
  for (const std::string& w : split_template(editor.command_line.empty() ? "%f" : editor.command_line)) {
    std::string a = replace_all(w, "%f", "%f::");
    a = replace_all(a, "%%", "%");
    a = replace_all(a, "%l", std::to_string(line));
    a = replace_all(a, "%x", project_folder);
    argv.push_back(replace_all(a, "%f::", plain));
  }
  return argv;
}

bool start_editor_program(const std::vector<std::string>& argv, const std::string& folder, int* error_out) {
  // An empty vector fails before a start is tried and leaves *error_out untouched.
  if (argv.empty()) return false;
  plat::SpawnRequest r;
  r.program = argv[0];
  r.args = argv;
  r.working_folder = folder;
  // A group of its own, as a program started from the desktop.
  r.process_group = plat::SpawnRequest::kOwnGroup;
  int error = 0;
  // The call returns without waiting for the editor to end; a detached thread holding its own copy
  // of the pid does that.
  const pid_t pid = plat::start_program(r, &error);
  if (error_out != nullptr) *error_out = error;
  if (pid < 0) return false;
  // Collected when it ends, so no zombie stays behind the program.
  std::thread([pid] { plat::wait_program(pid); }).detach();
  return true;
}

}  // namespace srcgui
