// The events the debugger object passes to its two set-up file records,
// in the order it asks them and whether they work on their stores.
#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>

enum class BroadcastOrder : uint8_t {
  kSetupFirst,        // the environment record only when the set-up record answered 0
  kEnvironmentFirst,  // the same, the other way round
  kSetupOnly,
};

struct BroadcastRow {
  std::string_view name;
  BroadcastOrder order;
  bool store_mode;  // both records on their profile stores for the calls
};

enum BroadcastId : int {
  kBroadcastReadRegistry,
  kBroadcastWriteRegistry,
  kBroadcastReadChangeFlag,
  kBroadcastLoad,
  kBroadcastApplyCommunication,
  kBroadcastReadInformation,
  kBroadcastLoadAfterTarget,
  kBroadcastBeginWriteIfFile,
  kBroadcastLoadExtra,
  kBroadcastSave,
  kBroadcastEmulatorRefresh,
  kBroadcastEmulatorReload,
  kBroadcastReset,
  kBroadcastSetDefaults,
  kBroadcastSessionEnd,
};

inline constexpr BroadcastRow kBroadcasts[] = {
    {"ReadRegistry", BroadcastOrder::kSetupFirst, false},
    {"WriteRegistry", BroadcastOrder::kSetupFirst, false},
    {"ReadChangeFlag", BroadcastOrder::kSetupFirst, false},
    {"Load", BroadcastOrder::kSetupFirst, false},
    {"ApplyCommunication", BroadcastOrder::kSetupOnly, false},
    {"ReadInformation", BroadcastOrder::kSetupFirst, false},
    {"LoadAfterTarget", BroadcastOrder::kEnvironmentFirst, false},
    {"BeginWriteIfFile", BroadcastOrder::kSetupFirst, true},
    {"LoadExtra", BroadcastOrder::kSetupFirst, false},
    {"Save", BroadcastOrder::kSetupFirst, false},
    {"EmulatorRefresh", BroadcastOrder::kSetupFirst, true},
    {"EmulatorReload", BroadcastOrder::kSetupFirst, true},
    {"Reset", BroadcastOrder::kSetupFirst, false},
    {"SetDefaults", BroadcastOrder::kSetupFirst, false},
    {"SessionEnd", BroadcastOrder::kSetupFirst, false},
};
static_assert(std::size(kBroadcasts) == kBroadcastSessionEnd + 1);
