/*
 * Turns the filter, the chosen row and whether a call graph is open into menu entries and command
 * states. FunctionListMenu hands out a view of a constant table, and FunctionListCommandState
 * works out one command at a time. Nothing is kept between calls, so a state has to be asked for
 * again after the selection, the filter or the graph changes.
 */
#include "analyzer/cinspect/reports/function_list_commands.h"

#include <string>

#include "analyzer/cinspect/app/ids.h"
#include "analyzer/cinspect/graph/name_format.h"
#include "common/ui/model/resources.h"

namespace cinspect {

namespace {

using namespace list_ids;

constexpr int kCommands[] = {kFocusCallers, kFocusCallees, kShowAll,  kUncalledOnly, kOpenSource,
                             kFlowChart,    kExportCsv,    kPrint,    kPrintPreview};
// The focus commands and their separator come first.
constexpr int kMenu[] = {kFocusCallers, kFocusCallees, kSeparator, kFlowChart, kOpenSource, kSeparator,
                         kShowAll,      kUncalledOnly, kSeparator, kExportCsv, kPrint};
// Covers the two focus commands and the separator behind them, which subspan cuts off; it must
// change together with the head of kMenu.
constexpr size_t kGraphEntries = 3;

}  // namespace

std::span<const int> FunctionListCommands() { return kCommands; }

std::span<const int> FunctionListMenu(bool graphOpen) {
  const std::span<const int> all = kMenu;
  return graphOpen ? all : all.subspan(kGraphEntries);
}

ui::CommandState FunctionListCommandState(int id, const FunctionList& list, const FunctionListItem* chosen,
                                          bool graphOpen) {
  ui::CommandState s;
  switch (id) {
    case kFocusCallers:
    case kFocusCallees: {
      s.enabled = graphOpen && chosen != nullptr;
      std::string text(ui::text(id + ids::kMenuTextBase));
      // Without a chosen function the command keeps its plain menu text.
      if (chosen != nullptr && chosen->function != nullptr) {
        std::string name;
        FormatQualifiedName(name, chosen->function->name, 100);
        text += "(" + name + ")";
      }
      s.text = std::move(text);
      break;
    }
    case kShowAll: s.checked = !list.uncalledOnly(); break;
    case kUncalledOnly: s.checked = list.uncalledOnly(); break;
    case kOpenSource:
    case kFlowChart: s.enabled = chosen != nullptr; break;
    case kExportCsv:
    case kPrint:
    case kPrintPreview: break;
    default: s.enabled = false; break;
  }
  return s;
}

}  // namespace cinspect
