// The performance measurement's triggers: two pairs, pair n with trigger
// 2n at its start address and 2n + 1 at its end, set in the target and
// kept in the engine's own list.
#pragma once

#include <cstdint>
#include <vector>

#include "targets/iface/records.h"

inline constexpr int32_t kPfmPairs = 2;

struct PfmTrigger {
  int32_t number;
  deb_addr address;
  bool enabled;
};

struct PfmTriggerState {
  std::vector<PfmTrigger> triggers;  // by number
  bool changed = false;
};
PfmTriggerState& pfm_trigger_state();

int32_t trg_pfm_max();
int32_t trg_pfm_pairs();
// Every operation with a pair other than 0 or 1 gives error 6.
int trg_pfm_set(int32_t pair, const deb_addr* start, const deb_addr* end);
// 0 when both are listed, 1 when one is missing; enabled: the start's.
int trg_pfm_get(int32_t pair, deb_addr* start, deb_addr* end, int32_t* enabled);
int trg_pfm_enable(int32_t pair);
int trg_pfm_disable(int32_t pair);
// 1 when a cancel answered -1, else 0.
int trg_pfm_cancel(int32_t pair);
int trg_pfm_reset();
