#include "tools/ccrun/layout.h"

#include <cstdio>

namespace ccrun {

// Bank 0: I/O at 0x0000-0x00FF, the register banks at 0x0180-0x037F, the
// simulator's own registers at 0x039A-0x039B (TBR) and 0x040C (software
// reset), the direct page 0x0500-0x05FF (the start-up code sets DPR to
// 5), near RAM from 0x0600 (the near data, its initialised copies, the
// start-up code's console and stack), and from 0xA000 the near constants and the
// images and tables the start-up code reads, so that near pointers reach
// them with DTB 0. Bank 1 holds the far data, bank 0xFE the far code and
// constants, bank 0xFF the near code and the vectors. A program whose far
// sections do not fit bank 0xFE spreads them over banks 0xF0-0xFE: no
// `-sc` places them, and the allocation by type (-AL 2) puts each into the
// first of those banks with room, from 0xFE down; every other section is
// placed as before.
std::vector<std::string> layout_linker_arguments(FarCode far_code) {
  std::vector<std::string> args = {"-Xset_rora", "-ra", "NEAR_RAM=0x0500/0x9FFF,FAR_RAM=0x010000/0x01FFFF"};
  if (far_code == FarCode::kOneBank) {
    args.insert(args.end(), {"-ro", "NEAR_ROM=0xA000/0xFFFF,FAR_ROM=0xFE0000/0xFEFFFF,CODE_ROM=0xFF0000/0xFFFFFF"});
  } else {
    std::string areas;
    for (int bank = 0xFE; bank >= 0xF0; --bank) {
      char area[48];
      std::snprintf(area, sizeof area, "FAR_ROM_%02X=0x%02X0000/0x%02XFFFF,", bank, bank, bank);
      areas += area;
    }
    areas += "NEAR_ROM=0xA000/0xFFFF,CODE_ROM=0xFF0000/0xFFFFFF";
    args.insert(args.end(), {"-AL", "2", "-ro", areas});
  }
  args.insert(args.end(), {
                              "-sc", "DIRDATA+DIRINIT=0x0500",
                              "-sc", "DATA+INIT+CINIT+STACK=0x0600",
                              "-sc", "CONST+DCONST+DIRCONST+DTRANS+DCLEAR=0xA000",
                              "-sc", "DATA_*+INIT_*+CINIT_*=0x010000",
                          });
  if (far_code == FarCode::kOneBank) args.insert(args.end(), {"-sc", "CODE_*+CONST_*+DCONST_*=0xFE0000"});
  args.insert(args.end(), {"-sc", "CODE=0xFF0000", "-e", "__start"});
  return args;
}

std::vector<std::string> layout_map_commands(FarCode far_code) {
  return {"map 0 FFFF 3", "map 10000 1FFFF 3",
          far_code == FarCode::kOneBank ? "map FE0000 FFFFFF 7" : "map F00000 FFFFFF 7"};
}

}  // namespace ccrun
