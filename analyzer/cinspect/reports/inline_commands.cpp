/*
 * Lists the ids of the inline view's commands and the order of its menu, and works out from the
 * chosen rows and the last written paths whether a command can run now, without running it.
 */
#include "analyzer/cinspect/reports/inline_commands.h"

namespace cinspect {

namespace {

using namespace inline_ids;

constexpr int kCommands[] = {kOpenSource, kMark, kUnmark, kWriteOption, kWriteHeader,
                             kEditOption, kEditHeader, kExportCsv, kColumns};
constexpr int kMenu[] = {kOpenSource,  kSeparator,   kMark,       kUnmark,   kSeparator, kWriteOption,
                         kWriteHeader, kEditOption,  kEditHeader, kSeparator, kColumns,  kExportCsv};

}  // namespace

std::span<const int> InlineCommands() { return kCommands; }
std::span<const int> InlineMenu() { return kMenu; }

ui::CommandState InlineCommandState(int id, const InlineCandidates& model, const std::vector<size_t>& chosen,
                                    const std::string& optionFile, const std::string& headerFile) {
  ui::CommandState s;
  switch (id) {
    // Opening needs one place to go to, so no row and several rows both turn it off.
    case kOpenSource: s.enabled = chosen.size() == 1; break;
    case kMark: s.enabled = model.CanMark(chosen); break;
    case kUnmark: s.enabled = model.CanUnmark(chosen); break;
    case kEditOption: s.enabled = !optionFile.empty(); break;
    case kEditHeader: s.enabled = !headerFile.empty(); break;
    // These four keep the state a new CommandState starts with: neither the chosen rows nor a path
    // bears on them.
    case kWriteOption:
    case kWriteHeader:
    case kExportCsv:
    case kColumns: break;
    default: s.enabled = false; break;
  }
  return s;
}

}  // namespace cinspect
