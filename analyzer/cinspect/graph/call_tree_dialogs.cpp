/*
 * Builds the lines shown for a function's callers and callees and turns a selected line number
 * back into its function. make_list fills both vectors of a list in step, and the Select methods
 * depend on that equal indexing.
 */
#include "analyzer/cinspect/graph/call_tree_dialogs.h"

namespace cinspect {

namespace {

RelationList make_list(const std::vector<DbFunction*>& fns, const DbFunction* current, bool withExternal) {
  RelationList list;
  for (DbFunction* f : fns) {
    if (f->external() && !withExternal) continue;
    list.lines.push_back(RelationLine(f, current));
    list.functions.push_back(f);
  }
  return list;
}

}  // namespace

// Earlier tests win: flags 6 gives [U], since bit 4 is tested before bit 2. For `current` itself
// bits 4 and 8 are not looked at.
std::string RelationLine(const DbFunction* f, const DbFunction* current) {
  std::string line = f->name + "  ";
  if (f == current) return line + ((f->flags & 2) ? "[CR]" : "[FR]");
  if (f->flags & 4) return line + "[U]";
  if (f->flags & 8) return line + "[B]";
  if (f->flags & 2) return line + "[C]";
  if (f->flags & 1) return line + "[F]";
  return line + " ";
}

CCallTreeSelectDlg::CCallTreeSelectDlg(DbFunction* current)
    : name_(current->name), callers_(make_list(current->callers, current, true)) {}

void CCallTreeSelectDlg::Select(int line) {
  // The line's own function: a name with a blank or a bracket is found too.
  const bool valid = line >= 0 && static_cast<size_t>(line) < callers_.functions.size();
  callers_.selected = valid ? line : -1;
  selectedFunction_ = valid ? callers_.functions[static_cast<size_t>(line)] : nullptr;
}

CCallTreeRelationsDlg::CCallTreeRelationsDlg(DbFunction* current, bool withExternal)
    : name_(current->name),
      lists_{make_list(current->callees, current, withExternal), make_list(current->callers, current, true)} {}

// Clears the other list first, so at most one line is selected over both. A line out of range,
// such as -1, leaves no function and disables OK.
void CCallTreeRelationsDlg::Select(int list, int line) {
  RelationList& chosen = lists_[list == 0 ? 0 : 1];
  lists_[list == 0 ? 1 : 0].selected = -1;
  const bool valid = line >= 0 && static_cast<size_t>(line) < chosen.functions.size();
  chosen.selected = valid ? line : -1;
  selectedFunction_ = valid ? chosen.functions[static_cast<size_t>(line)] : nullptr;
}

}  // namespace cinspect
