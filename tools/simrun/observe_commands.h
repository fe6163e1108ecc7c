// The commands of the test host that read what the target observed of a
// run: the instruction trace, coverage and the port watches. Addresses,
// masks and bytes are hexadecimal; indexes and counts decimal.
//
//   trace on|off              Wvdi16TrcSetControl 0 / 1
//   trace clear               Wvdi16TrcClear
//   trace status              Wvdi16TrcReadStatus and Wvdi16TrcReadControl:
//                             whether there are frames, the oldest index
//                             (N - 1 of N instructions), the control
//   trace read FIRST COUNT    Wvdi16TrcRead: the address, bytes and length
//                             of each frame read
//   trace insn FRAME          Wvdi16TrcReadInstruction of one frame: the
//                             address, opcode bytes and count, the
//                             instruction and complete flags and the time
//   trace search ADDR MASK [MAX]
//                             Wvdi16TrcSearch of the whole trace for
//                             instructions at ADDR under MASK, at most MAX
//                             hits (64 when not given)
//   trace full on|off         Wvdi16TrcSetBufferFullMode 1 / 0
//   cov clear START END       Wvdi16CovClearData
//   cov read START END        Wvdi16CovReadData: the packed bytes
//   cov count START END       Wvdi16CovReadCount
//   cov write START END BYTE...
//                             Wvdi16CovWriteData of the packed bytes
//   port set|clear ADDR KIND EXPONENT
//                             WvdiEnvSetPortAddr / WvdiEnvClrPortAddr
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/simrun/host.h"

namespace simrun {

std::optional<std::string> observe_command(const TargetModule& module, const std::vector<std::string>& words,
                                           bool& ok);

}  // namespace simrun
