/*
 * Collects records in a single global block that is replaced by a larger one every 100 records. A
 * collection runs from recbuf_begin through recbuf_add to recbuf_take or recbuf_free; beginning
 * again frees a block that was not taken.
 */
#include "debugger/engine/text/record_buffer.h"

#include <cstdlib>
#include <cstring>

#include "debugger/engine/host_services.h"

namespace {

RecordBufferState g_records;
inline constexpr size_t kGrowth = 100;

void close_progress() {
  if (g_records.with_progress && g_records.asked) DebProgressEnd();
  g_records.asked = false;
}

}  // namespace

RecordBufferState& record_buffer_state() { return g_records; }

void recbuf_begin(size_t record_size, int with_progress) {
  std::free(g_records.block);
  g_records = RecordBufferState{nullptr, record_size, 0, with_progress != 0, false, false};
}

int recbuf_add(const void* record) {
  RecordBufferState& r = g_records;
  if (r.record_size == 0 || (r.count > 0 && !r.block)) return -1;
  // True at counts 0, 100, 200 and so on, when the block is full; the abort test skips the first
  // of these.
  if (r.count % kGrowth == 0) {
    if (r.with_progress && r.count > 0) {
      r.asked = true;
      if (DebProgressCheckAbort()) {
        r.aborted = true;
        return -1;
      }
    }
    // The old block is released only after the copy, so a failed allocation loses no records.
    auto* grown = static_cast<uint8_t*>(std::malloc((r.count + kGrowth) * r.record_size));
    if (!grown) return -1;
    if (r.count) std::memcpy(grown, r.block, r.count * r.record_size);
    std::free(r.block);
    r.block = grown;
  }
  std::memcpy(r.block + r.count * r.record_size, record, r.record_size);
  ++r.count;
  return 0;
}

void* recbuf_take(size_t* count) {
  void* block = g_records.block;
  if (count) *count = g_records.count;
  close_progress();
  // Forgetting the block keeps a later begin or free from releasing what the caller now owns.
  g_records.block = nullptr;
  g_records.count = 0;
  return block;
}

void recbuf_free() {
  close_progress();
  std::free(g_records.block);
  g_records.block = nullptr;
  g_records.count = 0;
}
