// The function list's commands: its context menu, which command each
// entry runs and when it is enabled, checked or named for the chosen
// function. The window runs them.
#pragma once

#include <span>

#include "analyzer/cinspect/app/ids.h"
#include "analyzer/cinspect/reports/function_list.h"
#include "common/ui/model/command.h"

namespace cinspect {

namespace list_ids {
inline constexpr int kFocusCallers = 33568;  // the call graph's focus on the function's callers
inline constexpr int kFocusCallees = 33569;  // and on its callees
inline constexpr int kShowAll = 33570;
inline constexpr int kUncalledOnly = 33571;
inline constexpr int kOpenSource = 33574;
inline constexpr int kFlowChart = 33446;
inline constexpr int kExportCsv = 33611;
inline constexpr int kPrint = 57607;
inline constexpr int kPrintPreview = 57609;
inline constexpr int kSeparator = ids::kMenuSeparator;
}  // namespace list_ids

// Every command the list answers.
std::span<const int> FunctionListCommands();
// The context menu's entries in order (kSeparator between groups): while
// no call graph is open it goes without the graph's focus commands.
std::span<const int> FunctionListMenu(bool graphOpen);

// The state of a command over the list, the chosen row (null for none)
// and whether a call graph is open. The graph's focus commands carry the
// chosen function's name in their text.
ui::CommandState FunctionListCommandState(int id, const FunctionList& list, const FunctionListItem* chosen,
                                          bool graphOpen);

}  // namespace cinspect
