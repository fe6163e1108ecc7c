// The map queries every member with the layer's map answers alike,
// whether it keeps a map or not.
#include "targets/iface/exports.h"

namespace {

inline constexpr int32_t kMemoryCheckAnswer = 7;

}  // namespace

extern "C" int32_t WvdiMapSch(WvdiMapRecord*) { return 0; }
extern "C" int32_t WvdiMapMemChk(const deb_addr*) { return kMemoryCheckAnswer; }
