#include "checker/gui/qt/frame/commands.h"

#include "checker/gui/model/run/run_ids.h"

namespace cverify::qt {

void QueuedSink::post(std::function<void()> call) {
  QMetaObject::invokeMethod(context_, std::move(call), Qt::QueuedConnection);
}

void add_check_commands(ui::CommandTarget& target, run::CheckRun& run) {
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
}

}  // namespace cverify::qt
