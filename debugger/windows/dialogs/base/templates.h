// The templates of the debugger's dialogs and pages, one table a family
// of dialogs, found by id.
#pragma once

#include <span>
#include <vector>

#include "common/ui/model/dialog_template.h"

std::span<const ui::DialogSpec> DebVariableTemplates();
std::span<const ui::DialogSpec> DebPropertyTemplates();
std::span<const ui::DialogSpec> DebBookmarkTemplates();
std::span<const ui::DialogSpec> DebMemoryTemplates();
std::span<const ui::DialogSpec> DebLandedTemplates();
std::span<const ui::DialogSpec> DebEnvironmentTemplates();
std::span<const ui::DialogSpec> DebPortTemplates();
std::span<const ui::DialogSpec> DebCommandTemplates();
std::span<const ui::DialogSpec> DebSimulationTemplates();
// The emulator's vector, option, system-call and real-time memory dialogs.
std::span<const ui::DialogSpec> DebVectorTemplates();
std::span<const ui::DialogSpec> DebOptionTemplates();
std::span<const ui::DialogSpec> DebSysCallTemplates();
std::span<const ui::DialogSpec> DebRMemTemplates();
std::span<const ui::DialogSpec> DebRamCheckTemplates();

// Every template of the families above and of the sheets'.
std::vector<const ui::DialogSpec*> DebAllDialogTemplates();

// The template of an id; a model asks for its own, which always exists.
const ui::DialogSpec& DebTemplate(int id);
