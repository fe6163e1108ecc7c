#include "debugger/windows/dialogs/base/templates.h"

std::span<const ui::DialogSpec> DebBookmarkTemplates() { return {}; }
