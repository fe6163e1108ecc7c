// The inline candidates' commands: the context menu, which command each
// entry runs and when it is enabled. The window runs them.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "analyzer/cinspect/app/ids.h"
#include "analyzer/cinspect/reports/inline_candidates.h"
#include "common/ui/model/command.h"

namespace cinspect {

namespace inline_ids {
inline constexpr int kOpenSource = 33574;
inline constexpr int kMark = 33613;
inline constexpr int kUnmark = 33614;
inline constexpr int kWriteOption = 33615;
inline constexpr int kWriteHeader = 33616;
inline constexpr int kEditOption = 33617;
inline constexpr int kEditHeader = 33618;
inline constexpr int kExportCsv = 33619;
inline constexpr int kColumns = 33620;
inline constexpr int kSeparator = ids::kMenuSeparator;
}  // namespace inline_ids

// Every command the view answers, and its context menu (kSeparator
// between groups).
std::span<const int> InlineCommands();
std::span<const int> InlineMenu();

// The state of a command over the rows, the chosen ones (indices into
// rows()) and the option file and header last written.
ui::CommandState InlineCommandState(int id, const InlineCandidates& model, const std::vector<size_t>& chosen,
                                    const std::string& optionFile, const std::string& headerFile);

}  // namespace cinspect
