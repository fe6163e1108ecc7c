// The viewer's dialog templates: the controls of each in their order and
// places (dialog units of the template's font).
#pragma once

#include <QFont>

#include "common/ui/model/dialog_template.h"

namespace ramview::templates {

extern const ui::DialogSpec kAbout;        // 100
extern const ui::DialogSpec kChannel;      // 102
extern const ui::DialogSpec kViewMode;     // 103
extern const ui::DialogSpec kFind;         // 104
extern const ui::DialogSpec kColour;       // 105
extern const ui::DialogSpec kPane;         // 106
extern const ui::DialogSpec kStrip;        // 107
extern const ui::DialogSpec kProgress;     // 108
extern const ui::DialogSpec kBitName;      // 141
extern const ui::DialogSpec kSave;         // 142

// The font of the pane and time strip templates (106, 107): "Courier New" 8.
QFont pane_font();

}  // namespace ramview::templates
