// The driver's names for the shared CPU family codes.
#pragma once

#include "common/cpuinfo/family_code.h"

namespace qcc {

using cpui::CodeRule;
using cpui::family_code;
using cpui::family_row;
using cpui::FamilyColumn;
using cpui::FamilyRow;
using cpui::kFamilyColumns;
using cpui::kFamilyRows;
using cpui::kLxSixChips;

}  // namespace qcc
