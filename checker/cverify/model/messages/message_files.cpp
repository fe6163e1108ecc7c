/*
 * Moves the message list and the log between memory and files the user picks. Dialogs go through
 * the UI runner, while reading and writing the rows is left to the list, which reports its own
 * failures. An empty m_strMsgFile marks a list without a file: saving it turns into Save As, and
 * closing it asks first.
 */
#include "checker/cverify/model/messages/message_files.h"

#include <cstdio>

#include "checker/cverify/model/messages/message_ids.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "platform/output_file.h"
#include "platform/paths.h"

namespace cverify::messages {

std::string temp_message_file(const CheckerApp& app) { return plat::join(app.m_strTempDir, "~msgfile.cmg"); }

std::optional<std::string> ask_message_file(bool save, const std::string& initial) {
  ui::FileRequest r;
  r.save = save;
  r.default_ext = save ? "*" : "cmg";
  r.initial = initial.empty() ? "*.cmg" : initial;
  r.filter = std::string(ui::text(ids::kMessageFilter));
  r.overwrite_prompt = save;
  return ui::runner().file_dialog(r);
}

bool open_message_file(MessageList& list, const CheckerApp& app, const std::string& path) {
  if (!list.LoadMessageFile(path)) return false;
  list.m_strMsgFile = path;
  list.m_hiddenCodes.clear();
  list.m_bMsgModeAll = true;
  list.m_bMsgModeOnly = list.m_bMsgModeHide = false;
  // Needs the rows just loaded: they are written out again, unfiltered, as the copy the display
  // commands read.
  return list.SaveMessageList(temp_message_file(app));
}

void save_message_file_as(MessageList& list) {
  std::optional<std::string> path = ask_message_file(true, list.m_strMsgFile);
  if (!path) return;
  // "kept" becomes "kept.cmg"; "chosen.txt" stays as it is.
  if (!plat::has_extension(*path)) *path += ".cmg";
  list.m_strMsgFile = *path;
  list.SaveMessageList(*path);
}

void save_message_file(MessageList& list) {
  if (list.m_strMsgFile.empty())
    save_message_file_as(list);
  else
    list.SaveMessageList(list.m_strMsgFile);
}

void close_message_file(MessageList& list) {
  // The box comes last in the condition, so an empty list or one with a file closes without a
  // question.
  if (list.m_strMsgFile.empty() && list.count() > 0 &&
      ui::message_box(ui::text(ids::kSaveBeforeClose), ui::Icon::kQuestion, ui::Buttons::kYesNo) == ui::kYes)
    save_message_file_as(list);
  list.ClearMessages();
}

void save_log_file(const std::string& text) {
  ui::FileRequest r;
  r.save = true;
  r.default_ext = "log";
  r.initial = "*.log";
  r.filter = std::string(ui::text(ids::kLogFilter));
  r.overwrite_prompt = true;
  const std::optional<std::string> path = ui::runner().file_dialog(r);
  if (!path) return;
  plat::OutputFile out;
  bool ok = out.open(*path, "wb") && std::fwrite(text.data(), 1, text.size(), out.stream()) == text.size();
  // finish stands left of && so that it runs after a failed write too, told of the failure through
  // ok.
  ok = out.finish(ok) && ok;
  if (!ok) ui::message_box(ui::format_text(ids::kMessageFileUnwritable, *path), ui::Icon::kWarning, ui::Buttons::kOk);
}

}  // namespace cverify::messages
