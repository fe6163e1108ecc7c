// The state of one run of the check: one module, one thread.
#pragma once

#include <cstdio>

#include "common/omf/module_reader.h"
#include "toolchain/stbycheck/image.h"
#include "toolchain/stbycheck/messages.h"
#include "toolchain/stbycheck/module_tables.h"

namespace stby {

enum class CheckMode : int { kFetchUnitOnly = 1, kBoth = 2 };

// The section the last body position record named.
struct CurrentSection {
  bool set = false;
  uint32_t module = 0;
  uint32_t section = 0;
  uint32_t start = 0;
  bool code = false;
};

struct StbyRun {
  explicit StbyRun(plat::TextCode lang = plat::kAscii) : messages(lang) {}

  Messages messages;
  CheckMode check_mode = CheckMode::kBoth;
  std::FILE* out = stdout;

  omf::OmfReader reader;   // its name pool holds the names the tables point to
  LoadInfo info;
  SectionImage image;
  CurrentSection current;
  WarningList warnings;
};

}  // namespace stby
