// The register-bank state of the register displays: six entries, reset at
// every session start.
#pragma once

#include <cstdint>

inline constexpr int kRegisterBankEntries = 6;

struct RegisterBankState {
  int32_t flag[kRegisterBankEntries] = {};
};
RegisterBankState& regbank_state();

// The entries cleared; chip 66 and the emulator of model 336 set their flags.
void regbank_state_reset();
