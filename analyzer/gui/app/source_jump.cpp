/*
 * Shows a source at a line, either in an external editor or in the built-in one. OpenSourceAtLine
 * first checks that the file exists, then chooses the way by whether an external editor is active.
 * For that one the template is split into words and filled in to make an argument vector, which
 * the context's start function receives. Otherwise a document is found or opened, and its view
 * moved to the line. Paths may arrive in quotes and are stripped before use.
 */
#include "analyzer/gui/app/source_jump.h"

#include <sys/stat.h>

#include <thread>

#include "analyzer/gui/app/ids.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "platform/spawn_request.h"

namespace cinspect {

namespace {

// Serves the echoed text only; a path that already begins with a quote is returned unchanged.
std::string quoted(std::string_view path) {
  if (!path.empty() && path.front() == '"') return std::string(path);
  std::string q;
  q.reserve(path.size() + 2);
  q += '"';
  q.append(path);
  q += '"';
  return q;
}

}  // namespace

std::vector<std::string> split_template(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  bool in_word = false, in_quotes = false;
  for (char c : text) {
    if (c == '"') {
      in_quotes = !in_quotes;
      // A quote starts a word even if nothing follows, so "" gives an empty argument. For example,
      // -n "a b" gives the two words -n and a b. A quote left open runs to the end of the text.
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
  // Cuts at the last quote, so quotes inside the path are kept. Without a closing quote,
  // everything after the first one is returned.
  const size_t last = path.rfind('"');
  return std::string(last == std::string_view::npos ? path : path.substr(0, last));
}

std::vector<std::string> editor_arguments(const srcgui::ExtEditorEntry& editor, const std::string* file, long line,
                                          const std::string& project_folder) {
  std::vector<std::string> argv{editor.path};
  if (file == nullptr) return argv;
  const std::string plain = unquoted_path(*file);
  for (const std::string& w : split_template(editor.command_line.empty() ? "%f" : editor.command_line)) {
    std::string a = srcgui::replace_all(w, "%f", "%f::");
    a = srcgui::replace_all(a, "%%", "%");
    a = srcgui::replace_all(a, "%l", std::to_string(line));
    a = srcgui::replace_all(a, "%x", project_folder);
    // The file goes in last, so a percent sign in its name is not taken for a placeholder.
    argv.push_back(srcgui::replace_all(a, "%f::", plain));
  }
  return argv;
}

bool start_editor_program(const std::vector<std::string>& argv, const std::string& folder) {
  if (argv.empty()) return false;
  plat::SpawnRequest r;
  r.program = argv[0];
  // The arguments include the program itself as the first one.
  r.args = argv;
  r.working_folder = folder;
  // A group of its own, as a program started from the desktop.
  r.process_group = plat::SpawnRequest::kOwnGroup;
  int error = 0;
  const pid_t pid = plat::start_program(r, &error);
  if (pid < 0) return false;
  // Collected when it ends, so no zombie stays behind the program.
  std::thread([pid] { plat::wait_program(pid); }).detach();
  return true;
}

void OpenSourceAtLine(const SourceJumpContext& c, const std::string* path, long line, int kind) {
  if (path != nullptr) {
    struct stat st;
    // A missing file ends the jump here with a warning, before either editor is tried. A null path
    // skips the check.
    if (::stat(unquoted_path(*path).c_str(), &st) != 0) {
      ui::message_box(ui::format_text(ids::kSourceMissing, unquoted_path(*path)), ui::Icon::kWarning, ui::Buttons::kOk);
      return;
    }
  }
  auto say = [&c](const std::string& text) {
    if (c.message) c.message(text);
  };
  if (const srcgui::ExtEditorEntry* editor = c.editors != nullptr ? c.editors->active() : nullptr) {
    const std::vector<std::string> argv = editor_arguments(*editor, path, line, c.project_folder);
    // A context without a start function counts as a failed start. This branch returns in either
    // case, so the built-in editor does not step in.
    const bool started = c.start && c.start(argv, editor->dir);
    if (c.echo) {
      if (started) {
        std::string command;
        // Quotes are added for reading only; the started program got its arguments without them.
        for (const std::string& a : argv) command += (command.empty() ? "" : " ") + (a.find(' ') != std::string::npos ? quoted(a) : a);
        say(std::string(ui::text(ids::kEditorEcho)) + " " + editor->name + "\n" + command + "\n");
      } else {
        say(std::string(ui::text(ids::kEditorNotStarted)) + "\n");
      }
    }
    return;
  }
  if (c.echo) say(std::string(ui::text(ids::kBuiltInEcho)) + (path ? quoted(*path) : std::string(ui::text(ids::kNoSourceEcho))) + "\n");
  if (c.documents == nullptr) return;
  if (path == nullptr) {
    c.documents->open_new();
    return;
  }
  const std::string full = unquoted_path(*path);
  // Looked up by the stripped path, the form in which open receives it too, so an open document is
  // found again.
  srcgui::CIntEditorView* view = c.documents->find(full);
  if (view != nullptr) {
    view->Activate();
  } else {
    view = c.documents->open(full);
    if (view == nullptr) return;
    // The star is added only when the document has just been opened; a reused view keeps its
    // title, so repeated jumps do not pile up stars.
    if (view->document().modified()) view->document().SetTitle(view->document().title() + " *");
  }
  if (kind == 1) view->TagLine(line);
  else view->ShowLine(line, c.error_jump);
}

}  // namespace cinspect
