// The active code window as the core asks it when a step follows the
// windows: a source window steps by lines while it shows the source only,
// else by instructions; the disassembly window steps by instructions;
// any other window (or none) does not answer.
#pragma once

#include <functional>
#include <utility>

#include "ide/shared/host_link.h"

class CCmnDoc;

class CCodeViewQuery : public ide::ActiveViewQuery {
 public:
  // The document of the active MDI child, null when none is.
  using ActiveDocument = std::function<CCmnDoc*()>;
  explicit CCodeViewQuery(ActiveDocument active) : active_(std::move(active)) {}
  int query(ide::ViewRequest& request) override;

 private:
  ActiveDocument active_;
};
