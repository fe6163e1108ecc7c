// The optimiser's entry and option hand-over. The optimiser itself comes
// later: its option reader takes the kept -zmp=/-zmpa= texts then.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace cc {

struct CcRun;
struct CudRec;

inline constexpr size_t kMpsSize = 20480;
inline constexpr size_t kMpsGeneralPart = 904;

// The optimiser's state block from the perm pool: its general part first.
struct MpsBlock {
  uint16_t mode;  // bit 0 cleared on entry
  void* lists[2];
};
static_assert(sizeof(MpsBlock) <= kMpsGeneralPart);

// The root of the scratch-vector stack.
struct MpScratchNode {
  MpScratchNode* next;
  void* vector;
};

struct MpState {
  MpsBlock* mps = nullptr;
  CudRec* unit = nullptr;
  MpScratchNode* scratch = nullptr;  // during mp_entry only
  void* pending = nullptr;
  uint32_t counters[8] = {};
};

// One -zmp= or -zmpa= text, handed over before any phase runs: kept in
// order until the optimiser's own reader takes them.
void mp_option(CcRun& run, std::string_view text);

// The optimiser phase of a unit (mp_phase): prepares the state block and
// calls the optimiser proper when the unit's level is not 0.
void mp_entry(CcRun& run);
void mp_main(CcRun& run);

}  // namespace cc
