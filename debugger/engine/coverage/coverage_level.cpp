// How far the target supports coverage files and the coverage commands.
#include <array>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/analysis/run_mode.h"
#include "debugger/engine/coverage/coverage_files.h"

namespace {

enum class ModelMatch { kAny, kIs };

struct LevelRow {
  int32_t debug_type;
  ModelMatch match;
  int32_t model;       // for kIs
  bool needs_memory;   // the target's coverage memory mode must be on
  int level;
};

// The first row that fits decides; none fits: 0.
inline constexpr std::array<LevelRow, 4> kLevels{{
    {.debug_type = kDebugSimulator, .match = ModelMatch::kAny, .model = 0, .needs_memory = true, .level = 3},
    {.debug_type = kDebugEmulator, .match = ModelMatch::kIs, .model = 328, .needs_memory = false, .level = 2},
    {.debug_type = kDebugEmulator, .match = ModelMatch::kIs, .model = 320, .needs_memory = false, .level = 0},
    {.debug_type = kDebugEmulator, .match = ModelMatch::kAny, .model = 0, .needs_memory = false, .level = 1},
}};

bool fits(const LevelRow& row, int32_t type, int32_t model) {
  if (row.debug_type != type) return false;
  if (row.match == ModelMatch::kIs && model != row.model) return false;
  int32_t mode = 0;
  return !row.needs_memory || (cov_mem_mode_quiet(&mode) && mode > 0);
}

}  // namespace

int cov_feature_level() {
  const int32_t type = DebInfoGetDebugType(), model = CallWvdiEnvGetMonitorID();
  for (const LevelRow& row : kLevels)
    if (fits(row, type, model)) return row.level;
  return 0;
}
