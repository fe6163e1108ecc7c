// The memory counts every emulator member answers alike: reads and writes
// as one frame carries them, the rest fixed.
#include <algorithm>

#include "targets/emu/e2/memory_limits.h"
#include "targets/iface/exports.h"
#include "targets/iface/settings.h"

namespace emu {
namespace {
inline constexpr int kCommandRoom = 32;
}  // namespace

int read_limit() { return std::max(wvdi::receive_length(), kCommandRoom + 4) - kCommandRoom; }
int write_limit() { return std::max(wvdi::send_length(), kCommandRoom + 4) - kCommandRoom; }

}  // namespace emu

using emu::read_limit;
using emu::write_limit;

extern "C" int32_t WvdiMemGetReadCnt() { return read_limit(); }
extern "C" int32_t WvdiMemGetReadMonCnt() { return read_limit(); }
extern "C" int32_t WvdiMemGetWriteCnt() { return write_limit(); }
extern "C" int32_t WvdiMemGetWriteMonCnt() { return write_limit(); }
extern "C" int32_t WvdiMemGetCompareCnt() { return 1024; }
extern "C" int32_t WvdiMemGetMoveCnt() { return 1024; }
extern "C" int32_t WvdiMemGetSearchCnt() { return 1024; }
extern "C" int32_t WvdiMemGetFillCnt() { return 3072; }
