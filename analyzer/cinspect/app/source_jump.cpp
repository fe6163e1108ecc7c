/*
 * Shows a source at a line by one of two routes: the active external editor when there is one,
 * otherwise the built-in editor's documents. A given path is checked on disk before either route
 * is taken. The context supplies the settings, the documents and the callbacks, and each of these
 * is tested before use.
 */
#include "analyzer/cinspect/app/source_jump.h"

#include <sys/stat.h>

#include "analyzer/cinspect/app/ids.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"

namespace cinspect {

namespace {

// A leading quote is taken to mean that the path is quoted already, so it is not wrapped twice.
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

void OpenSourceAtLine(const SourceJumpContext& c, const std::string* path, long line, int kind) {
  if (path != nullptr) {
    struct stat st;
    // Quotes would be looked up as part of the file name, so they are taken off first. A null path
    // skips the check, as it names no file.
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
    const bool started = c.start && c.start(argv, editor->dir);
    if (c.echo) {
      if (started) {
        std::string command;
        // Quotes go round words with a blank for the echo only; the editor was given argv word by
        // word.
        for (const std::string& a : argv) command += (command.empty() ? "" : " ") + (a.find(' ') != std::string::npos ? quoted(a) : a);
        say(std::string(ui::text(ids::kEditorEcho)) + " " + editor->name + "\n" + command + "\n");
      } else {
        say(std::string(ui::text(ids::kEditorNotStarted)) + "\n");
      }
    }
    // The external route ends here even when the editor did not start; the built-in one is not
    // tried instead.
    return;
  }
  if (c.echo) say(std::string(ui::text(ids::kBuiltInEcho)) + (path ? quoted(*path) : std::string(ui::text(ids::kNoSourceEcho))) + "\n");
  if (c.documents == nullptr) return;
  if (path == nullptr) {
    c.documents->open_new();
    return;
  }
  const std::string full = unquoted_path(*path);
  srcgui::CIntEditorView* view = c.documents->find(full);
  if (view != nullptr) {
    view->Activate();
  } else {
    view = c.documents->open(full);
    if (view == nullptr) return;
    // Only a document opened just now gets the mark. A reused one takes the other branch, so the
    // title does not gather a second " *".
    if (view->document().modified()) view->document().SetTitle(view->document().title() + " *");
  }
  if (kind == 1) view->TagLine(line);
  else view->ShowLine(line, c.error_jump);
}

}  // namespace cinspect
