/*
 * Binds the frame's commands for checking, for the message list and for the log to the objects
 * that carry them out, each with a rule that sets its enabled state. The handlers stay in the
 * command target and refer to the run, the application and the list, so these must live as long as
 * the commands can be called. Saving, closing and printing the list wait until neither a check nor
 * a compile runs, by a shared idle test. QueuedSink brings calls from another thread into the
 * context's thread, and open_message_file replaces the list by a file's content with all filters
 * reset.
 */
#include "checker/gui/qt/frame/commands.h"

#include <cstdio>

#include "checker/gui/model/messages/message_ids.h"
#include "checker/gui/model/run/run_ids.h"
#include "checker/gui/qt/log/log_view.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "platform/output_file.h"
#include "platform/paths.h"

namespace cverify::qt {

void QueuedSink::post(std::function<void()> call) {
  // Queued even if the caller is already in the context's thread: post returns at once and the
  // call runs later from the event loop. It must therefore own what it captures, or refer to
  // things that live until then.
  QMetaObject::invokeMethod(context_, std::move(call), Qt::QueuedConnection);
}

namespace {

// One fixed name, so that show all, show only, hide and open all work with the same scratch file.
std::string temp_message_file(const CheckerApp& app) { return plat::join(app.m_strTempDir, "~msgfile.cmg"); }

std::optional<std::string> ask_message_file(bool save, const std::string& initial) {
  ui::FileRequest r;
  r.save = save;
  r.default_ext = save ? "*" : "cmg";
  r.initial = initial.empty() ? "*.cmg" : initial;
  r.filter = std::string(ui::text(messages::ids::kMessageFilter));
  r.overwrite_prompt = save;
  return ui::runner().file_dialog(r);
}

}  // namespace

bool open_message_file(messages::MessageList& list, const CheckerApp& app, const std::string& path) {
  // A file that cannot be loaded leaves the name and the filters as they were. Past this point the
  // new list is in place, even if false is returned because the scratch copy could not be written.
  if (!list.LoadMessageFile(path)) return false;
  list.m_strMsgFile = path;
  list.m_hiddenCodes.clear();
  list.m_bMsgModeAll = true;
  list.m_bMsgModeOnly = list.m_bMsgModeHide = false;
  return list.SaveMessageList(temp_message_file(app));
}

// run, app and list must not be null, as they are dereferenced at once. The callbacks help, print
// and preview may be empty: help is tested at each call, and without print or preview that command
// is not bound.
void add_frame_commands(ui::CommandTarget& target, const FrameParts& p) {
  run::CheckRun& run = *p.run;
  CheckerApp& app = *p.app;
  messages::MessageList& list = *p.list;
  auto look = [](run::CommandLook l, ui::CommandState& s) {
    s.enabled = l.enabled;
    s.checked = l.pressed;
  };
  target.on_command(
      run::ids::kCheckCurrent, [&run] { run.OnCheckCurrent(); },
      [&run, look](ui::CommandState& s) { look(run.OnUpdateCheckCurrent(), s); });
  target.on_command(
      run::ids::kCheckAll, [&run] { run.OnCheckAll(); },
      [&run, look](ui::CommandState& s) { look(run.OnUpdateCheckAll(), s); });
  target.on_command(
      run::ids::kCheckMarked, [&run] { run.OnCheckMarked(); },
      [&run, look](ui::CommandState& s) { look(run.OnUpdateCheckMarked(), s); });
  target.on_command(
      run::ids::kCheckAbort, [&run] { run.OnCheckAbort(); },
      [&run, look](ui::CommandState& s) { look(run.OnUpdateCheckAbort(), s); });

  // Holds references, so each update of a command sees the present state. The rules below take
  // their own copy of it, since the lambda itself is a local.
  auto idle = [&app, &run] { return !run.thread_exists() && !app.m_bCheckRunning && !app.m_bCompileRunning; };
  target.on_command(
      kShowAllMessages, [&] { messages::ShowAllMessages(list, temp_message_file(app)); },
      [&list, idle](ui::CommandState& s) { s.enabled = messages::can_show_all(list, idle()); });
  target.on_command(
      kShowOnlySelected, [&] { messages::ShowOnlySelected(list, temp_message_file(app)); },
      [&list, idle](ui::CommandState& s) { s.enabled = messages::can_show_only(list, idle()); });
  target.on_command(
      kHideSelected, [&] { messages::HideSelected(list, temp_message_file(app)); },
      [&list, idle](ui::CommandState& s) { s.enabled = messages::can_hide(list, idle()); });
  target.on_command(
      kMessageHelp,
      [&list, help = p.help] {
        // Code 0 stands for no message selected. It is set again after the help is shown, which
        // disables the command until another message is selected.
        if (list.m_nSelMsgCode != 0 && help) help(list.m_nSelMsgCode);
        list.m_nSelMsgCode = 0;
      },
      [&list, idle](ui::CommandState& s) { s.enabled = idle() && list.m_bMsgListed && list.m_nSelMsgCode != 0; });

  auto save_as = [&list] {
    std::optional<std::string> path = ask_message_file(true, list.m_strMsgFile);
    if (!path) return;
    // "report" becomes "report.cmg", while "report.txt" is kept as typed.
    if (!plat::has_extension(*path)) *path += ".cmg";
    // The name is remembered, so that a later plain save writes there without asking.
    list.m_strMsgFile = *path;
    list.SaveMessageList(*path);
  };
  auto can_save = [&list, idle](ui::CommandState& s) { s.enabled = idle() && list.m_bMsgListed; };
  target.on_command(kSaveMessageFileAs, save_as, can_save);
  target.on_command(
      kSaveMessageFile,
      [&list, save_as] {
        // A list without a file name has nowhere to go yet, so saving it acts as Save As.
        if (list.m_strMsgFile.empty())
          save_as();
        else
          list.SaveMessageList(list.m_strMsgFile);
      },
      can_save);
  // Unlike saving, this does not ask for a listed message, so a file can be opened while the list
  // is still empty.
  target.on_command(
      kOpenMessageFile,
      [&list, &app] {
        if (const std::optional<std::string> path = ask_message_file(false, "")) open_message_file(list, app, *path);
      },
      [&run](ui::CommandState& s) { s.enabled = !run.thread_exists(); });
  target.on_command(
      kCloseMessageFile,
      [&list, save_as] {
        // A list never saved is offered for saving before it goes.
        if (list.m_strMsgFile.empty() && list.count() > 0 &&
            ui::message_box(ui::text(messages::ids::kSaveBeforeClose), ui::Icon::kQuestion, ui::Buttons::kYesNo) ==
                ui::kYes)
          save_as();
        list.ClearMessages();
      },
      can_save);

  auto can_print = [&list, idle](ui::CommandState& s) { s.enabled = idle() && list.m_bMsgListed && list.count() > 0; };
  if (p.print) target.on_command(kPrint, p.print, can_print);
  if (p.preview) target.on_command(kPrintPreview, p.preview, can_print);

  LogView* log = p.log;
  // The flag is kept apart from the log itself: code that fills or empties the log must set it
  // too, as the clear command below and find_in_files do.
  auto has_lines = [&app](ui::CommandState& s) { s.enabled = app.m_bLogHasLines != 0; };
  target.on_command(
      kClearLog,
      [log, &app] {
        log->clear();
        app.m_bLogHasLines = 0;
      },
      has_lines);
  target.on_command(
      kSaveLog,
      [log] {
        ui::FileRequest r;
        r.save = true;
        r.default_ext = "log";
        r.initial = "*.log";
        r.filter = "Log files (*.log)|*.log|All files (*)|*||";
        r.overwrite_prompt = true;
        const std::optional<std::string> path = ui::runner().file_dialog(r);
        if (!path) return;
        plat::OutputFile out;
        const std::string text = log->text();
        // Binary mode writes the line ends just as LogView::text() made them. A short write counts
        // as a failure.
        bool ok = out.open(*path, "wb") && std::fwrite(text.data(), 1, text.size(), out.stream()) == text.size();
        // finish must stand on the left: with ok first, a failed open or write would skip the
        // call. Its own result counts too, so an error found only at the end is still reported.
        ok = out.finish(ok) && ok;
        if (!ok)
          ui::message_box(ui::format_text(messages::ids::kMessageFileUnwritable, *path), ui::Icon::kWarning,
                          ui::Buttons::kOk);
      },
      has_lines);
}

}  // namespace cverify::qt
