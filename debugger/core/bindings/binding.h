// The binding of the target module: every name of the interface looked
// up once, when the module is bound, into one slot each; the copies of
// the module's two information records; and the callback record handed
// to it. The debugger reaches the target only through the guarded calls
// of call_wvdi.h, which answer 0 (or do nothing) while no module is bound
// or the module lacks the name. Loading the module by name is the host's:
// it hands the binder a lookup of its exports.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "targets/iface/catalogue.h"
#include "targets/iface/records.h"

namespace dbg {

// The interface's names the debugger binds: all but the fast simulators'
// own services.
inline constexpr size_t kBoundExportCount = 425;

struct TargetBindingState {
  bool bound = false;
  // By catalogue position; the services the debugger never binds stay null.
  void* slots[wvdi::kExportCount] = {};
  WvdiArchInformation arch{};
  WvdiDebInformation deb{-1, 0, {}, {}};
};
extern TargetBindingState g_binding;

// The address of the module's export at a catalogue position, or null.
using ExportLookup = std::function<void*(size_t position)>;

}  // namespace dbg

// Binds the module: fills the slots, reads the architecture and debug
// information into the copies, fills the callback record and hands it
// over with WvdiDllInitialize (whose answer is not examined).
void WvdiWrapBind(const dbg::ExportLookup& lookup);
// Reads the architecture information again: a target may number its
// external interrupts by the chip it was set to.
void WvdiWrapRefreshArchInformation();
// Forgets the module: the current binder destroyed, no slot, debug type
// -1.
void WvdiWrapUnbind();
// Before the module is freed: debug type -1 and every slot emptied (the
// binder's own too, when one is current).
void WvdiWrapReset();
void DebInfoResetDebugType();

// Word 0 of the debug information: 0 emulator, 1 simulator, 2 monitor;
// -1 while no module is bound.
int32_t DebInfoGetDebugType();
// Words of the architecture information; 0 while no module is bound.
int32_t ArchInfoGetCpuLevel();         // word 3
int32_t ArchInfoGetRegisterCount();    // word 4: the highest external-interrupt entry
int32_t ArchInfoGetWord6();            // word 6: a count of 7-byte items
int32_t ArchInfoGetFirstExtInt();      // word 8: the first external-interrupt number
int32_t ArchInfoGetBigEndian();        // word 9: most significant byte first
int32_t ArchInfoGetBitLsbFirst();      // word 10
int32_t ArchInfoGetBitfieldLsbFirst(); // word 11

// Debug types.
inline constexpr int32_t kDebugEmulator = 0;
inline constexpr int32_t kDebugSimulator = 1;
inline constexpr int32_t kDebugMonitor = 2;
