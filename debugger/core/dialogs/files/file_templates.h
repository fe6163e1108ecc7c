// The extra controls the debugger's file choosers show below the file
// list, as templates keyed by their ids: the address range of a binary
// save, the load options of a load module, the start address of a binary
// load, the run option of a procedure file and the frame range of a trace
// save.
#pragma once

#include "common/ui/model/dialog_template.h"

inline constexpr int kTemplateSaveBinary = 2100, kTemplateLoadModule = 2105, kTemplateLoadBinary = 2107,
                     kTemplateProcedure = 2110, kTemplateSaveTrace = 2112;

// Controls of the templates.
inline constexpr int kSaveStartLabel = 2608, kSaveStartEdit = 2609, kSaveEndLabel = 2610, kSaveEndEdit = 2611;
inline constexpr int kCheckDebugInfoOnly = 2618, kCheckAutomaticMap = 2619, kCheckOnDemand = 2623;
inline constexpr int kLoadStartLabel = 2620, kLoadStartEdit = 2621;
inline constexpr int kCheckRunMinimised = 2622;
inline constexpr int kFrameStartLabel = 2624, kFrameStartEdit = 2625, kFrameEndLabel = 2626, kFrameEndEdit = 2627;

// The template of an id, null for an id without one.
const ui::DialogSpec* DebFileTemplate(int id);
