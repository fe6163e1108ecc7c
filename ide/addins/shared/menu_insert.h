// The add-in modules hang their pop-up into one of the main menu's
// pop-ups: a separator the first time, so the module's items stand apart
// from the host's, then the pop-up itself under its title.
#pragma once

#include "ide/shared/host_link.h"

namespace addins {

class MenuInsertion {
 public:
  // Appends the pop-up to pop-up `position` of the host's menu bar and
  // redraws the bar; false when the host has no menu or no such pop-up.
  bool insert(const ide::MenuEntry& popup, size_t position);
  bool separator_added() const { return separator_added_; }

 private:
  bool separator_added_ = false;
};

}  // namespace addins
