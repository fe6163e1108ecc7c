// A raw frame of the caller's exchanged with the emulator, as every
// emulator member offers it.
#include <algorithm>
#include <cstring>
#include <memory>

#include "targets/iface/exports.h"
#include "targets/transport/records.h"
#include "targets/transport/transport.h"

// The caller's bytes go out as they stand and the reply comes back
// unchecked; whatever happens the answer is 0, a failed exchange (or a
// length no frame can hold) leaving a length of 0.
extern "C" int32_t WvdiCommFrame(uint8_t* bytes, int32_t* length) {
  if (!length) return 0;
  const int32_t n = *length;
  *length = 0;
  if (!bytes || n < 0 || n > trans::kFrameBytes) return 0;
  auto frame = std::make_unique<TransFrame>();
  std::memcpy(frame->send, bytes, static_cast<size_t>(n));
  frame->send_length = n;
  frame->receive_length = trans::kFrameBytes;
  if (TransTransact(frame.get()) != 0) return 0;
  const int got = std::clamp(frame->receive_length, 0, trans::kFrameBytes);
  std::memcpy(bytes, frame->receive, static_cast<size_t>(got));
  *length = got;
  return 0;
}
