// The listing entries of the directive value table: set at the start of
// the front end, and the .LIST switches put back before every walk after
// OSY, so each listing walk starts from the same controls.
#pragma once

#include <array>
#include <cstdint>

#include "toolchain/asm/option_ids.h"

namespace qasm {
namespace fe {
struct FeRun;
}
}

namespace qasm::fe {

struct DirectiveDefault {
  DirId id;
  int32_t value;
};

inline constexpr std::array<DirectiveDefault, 11> kListingDefaults = {{
    {kDirDebug, 1},
    {kDirFormLines, 60},
    {kDirFormColumns, 100},
    {kDirList, 1},
    {kDirListCond, 1},
    {kDirListStr, 1},
    {kDirListDef, 1},
    {kDirListExp, 2},
    {kDirListCall, 1},
    {kDirListInc, 1},
    {kDir14, 255},
}};

// Entries 0 and 2 to 14.
void set_listing_defaults(FeRun& run);
// The .LIST switches, entries 6 to 12.
void restore_list_switches(FeRun& run);

}  // namespace qasm::fe
