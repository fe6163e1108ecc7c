// Whether the program has work under way that a person waits for before
// going on (a debug run, a build): a program with such work tells it
// through a probe, and the UI script's until-idle waits for it to end.
#pragma once

#include <functional>

namespace ui {

// The probe replaces the one before; an empty one says never busy.
void set_busy_probe(std::function<bool()> probe);
bool program_busy();

}  // namespace ui
