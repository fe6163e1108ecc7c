// The two choices the call tree asks for: a caller of a function (622),
// and a callee or caller of it (623). Each list line is the function's
// name, two blanks and a mark; the line chosen gives its function.
#pragma once

#include <string>
#include <vector>

#include "analyzer/cinspect/database/analysis_db.h"

namespace cinspect {

inline constexpr int kCallTreeSelectDialog = 622;
inline constexpr int kCallTreeRelationsDialog = 623;

// The line of `f` in a list opened for `current`.
std::string RelationLine(const DbFunction* f, const DbFunction* current);

struct RelationList {
  std::vector<std::string> lines;
  std::vector<DbFunction*> functions;  // the function of each line
  int selected = -1;
};

class CCallTreeSelectDlg {
 public:
  explicit CCallTreeSelectDlg(DbFunction* current);
  const std::string& nameText() const { return name_; }
  const RelationList& list() const { return callers_; }
  // A line selected (or -1 for none); OK is enabled with a line.
  void Select(int line);
  bool okEnabled() const { return selectedFunction_ != nullptr; }
  DbFunction* selected() const { return selectedFunction_; }

 private:
  std::string name_;
  RelationList callers_;
  DbFunction* selectedFunction_ = nullptr;
};

class CCallTreeRelationsDlg {
 public:
  // withExternal: the functions defined nowhere among the callees too.
  CCallTreeRelationsDlg(DbFunction* current, bool withExternal);
  const std::string& nameText() const { return name_; }
  const RelationList& callees() const { return lists_[0]; }  // list 1015
  const RelationList& callers() const { return lists_[1]; }  // list 1014
  // A line of one list selected clears the other's selection.
  void Select(int list, int line);
  bool okEnabled() const { return selectedFunction_ != nullptr; }
  DbFunction* selected() const { return selectedFunction_; }

 private:
  std::string name_;
  RelationList lists_[2];
  DbFunction* selectedFunction_ = nullptr;
};

}  // namespace cinspect
