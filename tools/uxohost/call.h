// A member called by name with its arguments as words, the way a script
// or a command line names it: "DispNum 1", "KWResetEx DIR CKWFileEx.txt 1 1",
// "GetFileType", "TabNum 8" (a property with a value is put, without one got).
#pragma once

#include <string>

#include "ide/editor/control/member_table.h"

namespace uxohost {

struct CallResult {
  bool ok = false;
  std::string text;  // the result ("" for none), or why the call was refused
};

CallResult call_member(uxo::DUxoEd2& control, const std::string& line);

}  // namespace uxohost
