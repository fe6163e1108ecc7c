// One growable array of fixed-size records, for results of unknown count
// (a target call's arguments, the waiting-task lists of the real-time-OS
// readers); one collection at a time. It grows by 100 records at a time.
#pragma once

#include <cstddef>
#include <cstdint>

struct RecordBufferState {
  uint8_t* block = nullptr;
  size_t record_size = 0;
  size_t count = 0;
  bool with_progress = false;
  bool aborted = false;  // the last add failed because the user aborted
  bool asked = false;    // the growth asked the progress box at least once
};
RecordBufferState& record_buffer_state();

// Starts an empty collection; with progress the growth tests the
// progress box for an abort.
void recbuf_begin(size_t record_size, int with_progress);
// Appends a copy of the record: 0, or -1 when the size is 0, memory runs
// out or the user aborted.
int recbuf_add(const void* record);
// Hands the block to the caller, who frees it with std::free, and forgets
// it; with progress the progress box is closed, when the growth asked it:
// a collection read inside a listing leaves the listing's box (and the
// count of its abort checks) alone.
void* recbuf_take(size_t* count);
void recbuf_free();
