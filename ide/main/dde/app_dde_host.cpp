/*
 * Carries the DDE server's requests to the main frame's notice sink and to the debugger's binder
 * calls, fetching the frame anew each time because there may be none.
 */
#include "ide/main/dde/app_dde_host.h"

#include "ide/main/app/ide_app.h"
#include "ide/main/frame/main_frame.h"
#include "ide/main/modules/binders/debugger_binder.h"

namespace hq {

bool AppDdeHost::PostExecute() {
  MainFrame* frame = app_.frame();
  // Without a frame the command could not be run; false makes the server drop it and answer busy.
  if (!frame) return false;
  ide::HostNotice n;
  n.message = kHostDdeExecute;
  return frame->sink().post(std::move(n));
}

void AppDdeHost::ServeWhileWaiting() {
  // Calling an empty std::function would throw.
  if (serve_) serve_();
  if (MainFrame* frame = app_.frame()) frame->sink().pump();
}

void AppDdeHost::EndWaiting() {
  if (MainFrame* frame = app_.frame()) frame->ReleaseHeldNotices();
}

bool AppDdeHost::Debugging() { return CallUxDebCheckDebug() != 0; }
bool AppDdeHost::DebuggerExecuting() { return CallUxDebDDECheckExecCommand() != 0; }
int AppDdeHost::Execute(const std::string& line) { return CallUxDebDDESetExecCommand(line.c_str()); }
void AppDdeHost::ClearAbort() { CallUxDebDDEClearAbortCommand(); }

}  // namespace hq
