#include "tools/ccrun/layout.h"

namespace ccrun {

// Bank 0: I/O at 0x0000-0x00FF, the register banks at 0x0180-0x037F, the
// simulator's own registers at 0x039A-0x039B (TBR) and 0x040C (software
// reset), the direct page 0x0500-0x05FF (the start-up code sets DPR to
// 5), near RAM from 0x0600 (the near data, its initialised copies, the
// start-up code's console and stack), and from 0xA000 the near constants and the
// images and tables the start-up code reads, so that near pointers reach
// them with DTB 0. Bank 1 holds the far data, bank 0xFE the far code and
// constants, bank 0xFF the near code and the vectors.
std::vector<std::string> layout_linker_arguments() {
  return {
      "-Xset_rora",
      "-ra", "NEAR_RAM=0x0500/0x9FFF,FAR_RAM=0x010000/0x01FFFF",
      "-ro", "NEAR_ROM=0xA000/0xFFFF,FAR_ROM=0xFE0000/0xFEFFFF,CODE_ROM=0xFF0000/0xFFFFFF",
      "-sc", "DIRDATA+DIRINIT=0x0500",
      "-sc", "DATA+INIT+CINIT+STACK=0x0600",
      "-sc", "CONST+DCONST+DIRCONST+DTRANS+DCLEAR=0xA000",
      "-sc", "DATA_*+INIT_*+CINIT_*=0x010000",
      "-sc", "CODE_*+CONST_*+DCONST_*=0xFE0000",
      "-sc", "CODE=0xFF0000",
      "-e", "__start",
  };
}

std::vector<std::string> layout_map_commands() {
  return {"map 0 FFFF 3", "map 10000 1FFFF 3", "map FE0000 FFFFFF 7"};
}

}  // namespace ccrun
