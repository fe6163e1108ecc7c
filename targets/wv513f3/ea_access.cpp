// EaAccessTable: the generated routines of operand_routines.h, one for
// every cell that owns a routine under the sharing rules.
#include "targets/wv513f3/ea_access.h"

#include "targets/wv513f3/operand_routines.h"

namespace wv513f3 {

constinit const std::array<SimOperandAccess, kEaEntries> EaAccessTable = operand_table<OperandForms>();

}  // namespace wv513f3
