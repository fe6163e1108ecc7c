// The frame listings of SHOW TRACE: frame by frame on the simulator and
// the emulator models but 336, and model 336's data frames and code runs,
// each a page at a time or whole, into the window or the listing file.
#pragma once

#include <cstdint>

#include "debugger/engine/commands/core_operations.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/trace/trace_access.h"

namespace trccmd {

inline constexpr int kFormData = 0, kFormInstr = 1, kFormSource = 2, kFormRaw = 3;
inline constexpr int kFrameSlots = 8;

// Where the lines go: the command window, or only the listing file.
struct Sink {
  bool file = false;
  void line(const char* text) const {
    if (file) DebListLine(text);
    else DebPrintText(text);
  }
};

struct Listing {
  int form = kFormInstr;
  int32_t from = 0, to = 0;
  bool paged = true;
  bool one_frame = false;
  bool continuing = false;  // no frame argument: the stored position goes on
  Sink sink;
};

int read_frame(int form, int32_t n, TraceFrame* f);
int header_of(int form, char* out);
// Between frames: the progress of a file, then the user's abort.
bool aborted(const Sink& sink);

// Each sets the listing position and prints "Not found" when it listed
// nothing; 0, -2 on an abort, or a failing reader's result.
int list_frames(const Listing& l);
int list_336_data(const Listing& l);
int list_336_instr(const Listing& l);

}  // namespace trccmd
