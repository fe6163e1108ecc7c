// The templates of the analysis set-up sheets' pages and dialogs.
#pragma once

#include <span>

#include "common/ui/model/dialog_template.h"

std::span<const ui::DialogSpec> DebAnalysisSetupTemplates();
