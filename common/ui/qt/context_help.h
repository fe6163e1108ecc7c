// The help mode of Shift+F1: the cursor becomes the help arrow until the
// next click, which does not act but asks the help on what it lands on.
// A menu item or a tool button gives its command's topic (0x10000 plus
// the command id); a window the topic of the first one among it and its
// parents whose object name ends in a number, its id (0x50000 plus the
// id); anything else the frame's topic. Escape or a right click leaves
// the mode without help.
#pragma once

#include <functional>

class QWidget;
class QObject;

namespace ui::qt {

inline constexpr unsigned kCommandHelpBase = 0x10000, kControlHelpBase = 0x50000;

// The topic a click on the widget (at the global point, for a menu's
// items) asks; frame_topic when nothing in it has one.
unsigned help_topic_at(QWidget* widget, int global_x, int global_y, unsigned frame_topic);

// Starts the mode; help gets the topic of the click that ends it.
void enter_context_help(unsigned frame_topic, std::function<void(unsigned topic)> help);
bool in_context_help();

}  // namespace ui::qt
