#include "debugger/windows/dialogs/base/templates.h"

std::span<const ui::DialogSpec> DebMemoryTemplates() { return {}; }
