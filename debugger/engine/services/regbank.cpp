/*
 * Holds the single register-bank state and sets its flags, either all to 1 or all to 0, from the
 * chip and the monitor model.
 */
#include "debugger/engine/services/regbank.h"

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"

namespace {
RegisterBankState g_banks;
inline constexpr int32_t kChipStackCheck = 66, kMonitor336 = 336;
}  // namespace

RegisterBankState& regbank_state() { return g_banks; }

void regbank_state_reset() {
  // The monitor model counts only on an emulator.
  const bool flagged = CallWvdiEnvGetChip() == kChipStackCheck ||
                       (DebInfoGetDebugType() == kDebugEmulator && CallWvdiEnvGetMonitorID() == kMonitor336);
  for (int32_t& f : g_banks.flag) f = flagged ? 1 : 0;
}
