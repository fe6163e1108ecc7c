// The templates of the trace set-up sheet's pages and dialogs.
#pragma once

#include <span>

#include "common/ui/model/dialog_template.h"

std::span<const ui::DialogSpec> DebTraceSetupTemplates();
