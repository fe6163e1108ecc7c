// The checker option files: one line of items, each followed by one
// blank, with no line end, which the check run hands to chkdrv with --f.
// The four families share the layout and differ only in a row of
// constants.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "checker/cverify/model/check_options/check_store.h"

namespace cverify::chkopt {

struct CheckFileRow {
  const char* compiler;                       // the --cc word
  std::array<const char*, 2> predefined;      // null past the list
  std::span<const compopt::ChipMacro> chips;  // empty: no core macro
  const char* default_cpu_macro;              // null: no CPU macro at all
};

inline constexpr std::array<CheckFileRow, kFamilies> kCheckFileRows = {{
    {"qcc742", {"__COMPILER_QCC742__", "__CPU_QT__"}, {}, "__CPU_KQ62101__"},
    {"qcc513", {"__COMPILER_QCC513__", nullptr}, compopt::kChips513, "__CPU_KQ51304__"},
    {"qcc318", {"__COMPILER_QCC318__", nullptr}, compopt::kChips318, "__CPU_KQ47121__"},
    {"ansi-32", {"__COMPILER_QCC742__", nullptr}, {}, nullptr},
}};

// The porting-mode part for a CheckPortingModeType (empty outside 0-5).
std::string_view porting_mode_text(int32_t type);

// The family's file as the keys say; install names the standard folder.
std::string compose_check_option_text(compopt::OptionKeys& keys, int family, std::string_view install);

// Writes the family's file under a work name renamed when whole, and
// makes it the current one; false (reported) when it cannot, the old
// file staying then.
bool WriteCheckOpt(CheckHost& host, int family);
inline bool WriteCheckOpt742(CheckHost& h) { return WriteCheckOpt(h, k742); }
inline bool WriteCheckOpt513(CheckHost& h) { return WriteCheckOpt(h, k513); }
inline bool WriteCheckOpt318(CheckHost& h) { return WriteCheckOpt(h, k318); }
inline bool WriteCheckOptAnsi32(CheckHost& h) { return WriteCheckOpt(h, kAnsi32); }

// After the check-option sheet: the four checker files, then the four
// compile files from their options. False when any could not be written.
bool RewriteAllOptionFiles(CheckHost& host);

// Each family whose checker file is missing or empty gets a first one and
// its first check kinds in the store. The number of families so made.
int ensure_first_check_options(CheckHost& host);

}  // namespace cverify::chkopt
