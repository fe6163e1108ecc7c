// The commands of the test host that work on the simulated machine, each
// one export call (load: several) and one result line. Addresses, bytes
// and values are hexadecimal (a 0x prefix is allowed); counts, steps,
// width indexes and chip codes decimal:
//
//   map START END KIND        WvdiMapSet
//   mapclear 1                WvdiMapClear of everything
//   mapclear START END        WvdiMapClear of a range
//   mapread                   WvdiMapRead: every area with its kind
//   read ADDR COUNT [WIDTH]   WvdiMemRead of COUNT units (at most 1000) of
//                             the width index (0 bytes unless given)
//   write ADDR BYTE...        WvdiMemWrite of the bytes
//   fill START END BYTE...    WvdiMemFill with the bytes as the pattern
//   move START END DEST       WvdiMemMove
//   search START END STEP BYTE...   WvdiMemSearch
//   compare START END DEST    WvdiMemCompare
//   reg NAME [VALUE]          WvdiRegRead, or WvdiRegWrite and a read back
//   regs                      WvdiRegReadAll
//   reset                     WvdiExecResetMCU 0
//   chip N                    WvdiEnvSetChip of N; N one of the chip codes
//                             64, 66, 68, 70, 80 selects the argument that
//                             makes it the reported chip code
//   dasm ADDR BYTE...         WvdiDecodeDisasm of the bytes (exactly those
//                             available) at ADDR, code addresses through
//                             the --sym names:
//                             dasm ADDR = RESULT len=LENGTH "TEXT" err=[...]
//   inslen BYTE...            WvdiDecodeInsLen: inslen = LENGTH err=[...]
//   cpsave PATH / cprestore PATH    WvdiCPSave / WvdiCPRestore
//   load FILE ADDR            a raw image written at ADDR
//   load FILE                 an absolute module, or an object whose
//                             sections are all absolute, placed as the
//                             debugger's loader places it, its entry
//                             point into IP and its public symbols made
//                             the host's symbol texts
//
// NAME is a register name (A, PS, RW0, IP, ...) or a hexadecimal
// identifier.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/simrun/host.h"

namespace simrun {

// The result line of a machine command, or nullopt when the words name
// none; ok is false when the command could not run.
std::optional<std::string> machine_command(const TargetModule& module, const std::vector<std::string>& words,
                                           bool& ok);

// Loads a module file into the target (load FILE); the result line.
std::string load_module(const TargetModule& module, const std::string& path, bool& ok);

}  // namespace simrun
