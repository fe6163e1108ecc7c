// The compiler environment dialog (832) as Qt shows it, over its model.
#pragma once

#include "checker/cverify/model/compile_options/compiler_env.h"

class QWidget;

namespace cverify {
class CheckerApp;
}

namespace cverify::compopt {

// Shows the dialog over the model through the runner; true for OK.
bool run_compiler_environment(CompilerEnvironment& model, QWidget* parent);
// The dialog for the program's state (command 32904).
bool run_compiler_environment(CheckerApp& app, QWidget* parent);

}  // namespace cverify::compopt
