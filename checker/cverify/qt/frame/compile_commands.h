// The main frame's compile commands and the compiler environment.
#pragma once

#include "checker/cverify/model/checker_app.h"
#include "checker/cverify/model/run/compile_run.h"
#include "common/ui/model/command.h"

class QWidget;

namespace cverify::qt {

void add_compile_commands(ui::CommandTarget& target, run::CompileRun& run, CheckerApp& app, QWidget* window);

}  // namespace cverify::qt
