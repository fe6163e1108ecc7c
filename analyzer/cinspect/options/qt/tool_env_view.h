// The compiler environment dialog (620) on the UI layer's dialog base.
#pragma once

#include <functional>
#include <string>

#include "analyzer/cinspect/options/tool_env_dialog.h"

class QWidget;

namespace cinspect {

// True once the dialog stored the folder and the lists into env.
bool run_tool_env_dialog(CCompilerEnvDlg& model, CompilerToolEnv& env,
                         const std::function<void(const std::string& folder)>& check_version, QWidget* parent);

}  // namespace cinspect
