// The update pass over the menu commands: for each id the handler of the
// first update range that holds it sets the host's command-update record
// (enabled, checked, caption) and greys the host's pop-ups by position.
// It runs at idle time and whenever a menu opens, so it reads cached
// state only, but for the event mode of the trace status boxes and the
// real-time memory areas of a running emulator.
#pragma once

#include <cstdint>
#include <string>

#include "ide/shared/host_link.h"

enum class UpdateHandler : uint8_t { kWindow, kWatch1, kRun, kEvent, kSetup, kBar, kFile };

struct UpdateRange {
  uint16_t first, last;  // both included
  UpdateHandler handler;
};

// 1 when an update range holds the id (the record then set), else 0 with
// the record as it was.
int DebUpdateCommand(ide::CommandUpdate& update);
// The handler of the first range that holds the id; false when none does.
bool DebUpdateHandlerOf(int id, UpdateHandler* out);

// The menu item's text cut at its first tab, with a tab and the key text
// the host reports for the id appended; nothing while the command is not
// shown in a menu. The second takes the text to write.
void DebRefreshMenuCaption(ide::CommandUpdate& update);
void DebSetMenuCaption(ide::CommandUpdate& update, const std::string& text);
