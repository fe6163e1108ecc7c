// The font and colour choosers behind the debugger's font and colour
// commands, through the one modal runner (a test answers them), and the
// small value helpers the windows share.
#pragma once

#include <cstdint>
#include <string>

#include "debugger/core/state/font_items.h"

// The font dialog with one of the two flag words of the window kinds:
// the size in tenths of a point and the face are updated on OK; Cancel
// empties the face (the size stays), telling the caller nothing was
// chosen.
void DebChooseFontWithFlags(uint32_t flags, int& size_tenths, std::string& face);
void DebChooseFont(int& size_tenths, std::string& face);
void DebChooseFixedFont(int& size_tenths, std::string& face);
// The colour dialog, starting from black; OK puts the colour into the
// record's first word, Cancel leaves it.
void DebChooseColor(uint32_t* record);
// The window font command's dialog by its name (a request of the face in
// texts[0], the size in tenths and the kind's flag word in values[0] and
// values[1]) shown as the font chooser; OK hands the face and size back.
// Registered with the views: without them the host is asked.
void DebRegisterFontDialog();

// Copies the three words of an address or 64-bit value record.
void i64_copy(const uint32_t* source, uint32_t* destination);
