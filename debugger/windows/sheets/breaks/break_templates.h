// The break-point sheet's templates, found by id with the dialogs' own.
#pragma once

#include <span>

#include "common/ui/model/dialog_template.h"

std::span<const ui::DialogSpec> DebBreakTemplates();
