// The simulators' I/O ports, external interrupts and time-out timers, as
// the session keeps them and the target calls them.
#pragma once

#include <cstdint>

class CDebSetup;

class CDebIOPort {
 public:
  int Init(int32_t port_count);
  int Exit();

  // The "Simulation Environment" and "Access Width" sections.
  int ReadSetup(CDebSetup& setup);
  int WriteSetup(CDebSetup& setup);
  int ReadAccessWidths(CDebSetup& setup);
  int WriteAccessWidths(CDebSetup& setup);
};
