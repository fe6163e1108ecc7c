// What the trace set-up pages ask of the bound target again wherever they
// need it (they keep none of it): the model, the FPGA bit, the event mode.
#pragma once

#include <cstdint>
#include <string>

#include "common/ui/model/property_sheet.h"

namespace trcset {

inline constexpr int32_t kModeMultiTrace = 1;
inline constexpr uint32_t kErrParameter = 6, kErrNoMemory = 264, kErrTooMany = 295, kAskApplyChanges = 8360;

int32_t monitor();
// Model 320, 328 or 336.
bool family();
bool fpga();
// The event mode, -1 when it cannot be read (its message dropped).
int32_t event_mode();
bool running();
// The engine's messages, printed.
void output();
void refresh_windows();
// The page's sheet refreshes every debug window when it goes.
void mark_applied(ui::PropertyPage& page);
// A failing apply shows its page.
void make_active(ui::PropertyPage& page);
// The address word in the lists' literal form.
std::string address_text(uint32_t word);
// "%4s/%5s" of read and write.
std::string attribute_text(int32_t access);

}  // namespace trcset
