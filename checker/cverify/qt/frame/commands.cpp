/*
 * Fills the frame's command table with closures in pairs, one that carries a command out and one
 * that sets its state. The check commands leave both to the run, the message commands mostly wait
 * until no check or compile is going, and the log commands follow a flag of the app. QueuedSink
 * works the other way and brings a worker's calls to the thread of its context object. The
 * closures refer to the run, app, list and log without owning them, so these must outlive the
 * table's use.
 */
#include "checker/cverify/qt/frame/commands.h"

#include "checker/cverify/model/messages/message_files.h"
#include "checker/cverify/model/messages/message_ids.h"
#include "checker/cverify/model/run/run_ids.h"
#include "checker/cverify/qt/log/log_view.h"

namespace cverify::qt {

// The call is queued even when posted from the context's own thread, so it never runs inside
// post(). Calls from one thread run in the order they were posted.
void QueuedSink::post(std::function<void()> call) {
  QMetaObject::invokeMethod(context_, std::move(call), Qt::QueuedConnection);
}

void add_frame_commands(ui::CommandTarget& target, const FrameParts& p) {
  // These three are dereferenced at once and must be set; help, print and preview may be empty.
  run::CheckRun& run = *p.run;
  CheckerApp& app = *p.app;
  messages::MessageList& list = *p.list;
  // Captured by value below, as this local is gone when the closures are called.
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

  // The state is read afresh at each call. A run's thread counts as busy for as long as it exists,
  // whatever the two flags say.
  auto idle = [&app, &run] { return !run.thread_exists() && !app.m_bCheckRunning && !app.m_bCompileRunning; };
  target.on_command(
      kShowAllMessages, [&] { messages::ShowAllMessages(list, messages::temp_message_file(app)); },
      [&list, idle](ui::CommandState& s) { s.enabled = messages::can_show_all(list, idle()); });
  target.on_command(
      kShowOnlySelected, [&] { messages::ShowOnlySelected(list, messages::temp_message_file(app)); },
      [&list, idle](ui::CommandState& s) { s.enabled = messages::can_show_only(list, idle()); });
  target.on_command(
      kHideSelected, [&] { messages::HideSelected(list, messages::temp_message_file(app)); },
      [&list, idle](ui::CommandState& s) { s.enabled = messages::can_hide(list, idle()); });
  // The code is cleared after use, even with no help set, so the command stays grey until a
  // message code is selected again.
  target.on_command(
      kMessageHelp,
      [&list, help = p.help] {
        if (list.m_nSelMsgCode != 0 && help) help(list.m_nSelMsgCode);
        list.m_nSelMsgCode = 0;
      },
      [&list, idle](ui::CommandState& s) { s.enabled = idle() && list.m_bMsgListed && list.m_nSelMsgCode != 0; });

  auto save_as = [&list] { messages::save_message_file_as(list); };
  auto can_save = [&list, idle](ui::CommandState& s) { s.enabled = idle() && list.m_bMsgListed; };
  target.on_command(kSaveMessageFileAs, save_as, can_save);
  target.on_command(kSaveMessageFile, [&list] { messages::save_message_file(list); }, can_save);
  // Opening needs no listed messages, only that no run thread exists. Without a path from the user
  // the list stays as it is.
  target.on_command(
      kOpenMessageFile,
      [&list, &app] {
        if (const std::optional<std::string> path = messages::ask_message_file(false, ""))
          messages::open_message_file(list, app, *path);
      },
      [&run](ui::CommandState& s) { s.enabled = !run.thread_exists(); });
  target.on_command(kCloseMessageFile, [&list] { messages::close_message_file(list); }, can_save);

  auto can_print = [&list, idle](ui::CommandState& s) { s.enabled = idle() && list.m_bMsgListed && list.count() > 0; };
  // Without a callback the command is not entered in the table at all, rather than entered and
  // greyed.
  if (p.print) target.on_command(kPrint, p.print, can_print);
  if (p.preview) target.on_command(kPrintPreview, p.preview, can_print);

  LogView* log = p.log;
  auto has_lines = [&app](ui::CommandState& s) { s.enabled = app.m_bLogHasLines != 0; };
  // The text and the flag are cleared together: has_lines looks at the flag alone and would
  // otherwise keep both log commands enabled on an empty log.
  target.on_command(
      kClearLog,
      [log, &app] {
        log->clear();
        app.m_bLogHasLines = 0;
      },
      has_lines);
  target.on_command(kSaveLog, [log] { messages::save_log_file(log->text()); }, has_lines);
}

}  // namespace cverify::qt
