// The desktop's clipboard behind the debug windows' clipboard calls.
#pragma once

#include "debugger/windows/bases/services/clipboard.h"

class DebQtClipboard : public DebClipboard {
 public:
  bool set_text(std::string_view text) override;
  bool get_text(std::string& out) const override;
};

// Registers the one desktop clipboard (once a QApplication exists).
void DebInstallQtClipboard();
