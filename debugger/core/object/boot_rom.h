// The boot-ROM image the simulator of chip 0x50 needs in its memory: found
// by the MCU's name in the boot-ROM folder and loaded through the target
// file loader, again after each map clear took it away.
#pragma once

#include <string>

// The image is looked for under this name on a simulator.
std::string DebGetBootRomChipName();
void DebSetBootRomChipName(const std::string& name);
// The image tried last (the one loaded after a success).
std::string DebGetBootRomFileName();
// 0, or the answer of the error pushed.
int DebLoadBootRom();
// As DebLoadBootRom, with the messages printed on a failure (-1).
int DebReloadBootRom();
