// Messages shown once a run: the address warnings 141 and 142 share one
// latch, so only the first of them appears.
#pragma once

#include <cstdint>

#include "common/frame/run.h"
#include "toolchain/convert/frame_messages.h"

namespace convert {

struct WarningLatch {
  bool shown = false;

  void show(frame::Run& run, Msg id, uint32_t address) {
    if (shown) return;
    shown = true;
    frame::Slots s;
    s.number1 = static_cast<int32_t>(address);
    frame::message(run, static_cast<uint16_t>(id), s);
  }
};

// A message naming the input file.
inline void input_message(frame::Run& run, Msg id) {
  frame::message(run, static_cast<uint16_t>(id), frame::with_text(run.input ? *run.input : std::string()));
}

}  // namespace convert
