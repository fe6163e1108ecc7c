// The main frame's check commands and the run's way to the GUI thread.
#pragma once

#include <QObject>

#include "checker/gui/model/run/check_run.h"
#include "common/ui/model/command.h"

namespace cverify::qt {

// Calls of the worker, queued to the context's thread (dropped with it).
class QueuedSink final : public run::RunSink {
 public:
  explicit QueuedSink(QObject* context) : context_(context) {}
  void post(std::function<void()> call) override;

 private:
  QObject* context_;
};

// 32800, 32801, 32803 and 32804 with their enabling rules.
void add_check_commands(ui::CommandTarget& target, run::CheckRun& run);

}  // namespace cverify::qt
