// The emulator copies user memory into emulation memory, and compares the
// two, in slices of the size it announces; the user may abort between
// slices.
#include <algorithm>

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/ports/port_services.h"

namespace {

inline constexpr uint32_t kErrBadAddress = 13, kErrNotUsable = 287;

// The slice count the emulator gives; 0 (error pushed) when it gives none
// that would end the walk.
uint32_t slice_of(int32_t count) {
  if (count < 1) {
    err_push(kErrNotUsable);
    return 0;
  }
  return static_cast<uint32_t>(count);
}

}  // namespace

int umem_copy(const umem_range* r) {
  if (r->end < r->start.address) return err_push(kErrBadAddress);
  const uint32_t slice = slice_of(CallWvdiMemGetMoveCnt());
  if (!slice) return -1;
  uint64_t remaining = uint64_t{r->end} - r->start.address + 1;
  for (uint32_t first = r->start.address;; first += slice) {
    const uint32_t last = remaining > slice ? first + slice - 1 : r->end;
    const deb_addr_range range{{first, 0, 0}, {last, 0, 0}};
    const deb_addr to{first, 0, 0};
    if (int32_t e = CallWvdi16MemCopyUserMemory(&range, &to, 0); e != 0) return e;
    if (DebProgressCheckAbort()) return -1;
    if (remaining <= slice) return 0;
    remaining -= slice;
  }
}

int umem_compare(umem_compare_record* r) {
  if (r->source_end < r->source.address) return err_push(kErrBadAddress);
  const uint32_t slice = slice_of(CallWvdiMemGetCompareCnt());
  if (!slice) return -1;
  uint64_t remaining = uint64_t{r->source_end} - r->source.address + 1;
  umem_compare_record work{};
  int result = 0;
  for (uint32_t i = 0;; ++i) {
    const uint32_t first = r->source.address + i * slice;
    work = umem_compare_record{};
    work.source = {first, 0, 0};
    work.source_end = remaining > slice ? first + slice - 1 : r->source_end;
    work.destination = {r->destination.address + i * slice, 0, 0};
    work.source_byte = r->source_byte;
    if (int32_t e = CallWvdi16MemCompareUserMemory(&work, 0); e != 0) {
      // A difference is named inside the slice asked for; an answer outside
      // it is kept at the slice's edge, so a caller going on after it
      // always moves forward instead of asking again forever.
      if (e == 1) work.source.address = std::clamp(work.source.address, first, work.source_end);
      result = e;
      break;
    }
    if (DebProgressCheckAbort()) {
      result = -1;
      break;
    }
    if (remaining <= slice) break;
    remaining -= slice;
  }
  r->source = work.source;
  r->destination = work.destination;
  r->source_byte = work.source_byte;
  r->destination_byte = work.destination_byte;
  return result;
}
