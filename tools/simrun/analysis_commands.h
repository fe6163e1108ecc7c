// The commands of the test host for an emulator's analysis records that
// a call line cannot show: the event record, the performance result and
// the RAM checker's sample block. Addresses and masks are hexadecimal,
// numbers decimal.
//
//   event code|data N ADDR [FLAG...]
//                             Wvdi16EvtSet / Wvdi16EvtSetDataEvent of an
//                             event record; flags: off (not enabled), seq
//                             (may be bound to a level), trigger, word,
//                             compare, not, count=C, access=A (bit 0 read,
//                             bit 1 write), amask=HEX, data=HEX, dmask=HEX,
//                             text="..."
//   event read code|data N    Wvdi16EvtRead / Wvdi16EvtReadDataEvent
//   pfm time E                Wvdi16PfmReadTime: maximum, minimum, total,
//                             count and discarded count
//   ramchk data               WvdiRamChkGetData: the length, the head and
//                             the first bytes of the block
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/simrun/host.h"

namespace simrun {

std::optional<std::string> analysis_command(const TargetModule& module, const std::vector<std::string>& words,
                                            bool& ok);

}  // namespace simrun
