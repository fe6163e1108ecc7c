// The register file of LOAD and SAVE (".rgt"): the format version, the
// register-set index of the session, then one register value per line in
// the order of the set's list. Lines are written with a carriage return
// and a line feed; when read, a carriage return before the line feed is
// ignored.
#pragma once

#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string_view>

// The registers a set saves. Sets 0-3 save the common 19, set 4 the
// stack-check limits too, set 5 TBR too.
inline constexpr std::string_view kSavedCommon[] = {"A",   "USP", "SSP", "PS",  "PC",  "DPR", "PCB",
                                                    "DTB", "USB", "SSB", "ADB", "RW0", "RW1", "RW2",
                                                    "RW3", "RW4", "RW5", "RW6", "RW7"};
inline constexpr std::string_view kSavedStackCheck[] = {"USPCU", "SSPCU", "USPCL", "SSPCL"};
inline constexpr std::string_view kSavedTableBase[] = {"TBR"};
static_assert(std::size(kSavedCommon) == 19 && std::size(kSavedStackCheck) == 4);

inline constexpr int kRegisterSets = 6;
inline constexpr int kRegisterFileVersion = 1;

struct RegisterFileState {
  int32_t set_index = 0;  // the session's register set, 0-5
};
RegisterFileState& register_file_state();

// The session's register-set index.
int DebGetRegisterSetIndex();
void DebSetRegisterSetIndex(int index);

// The codes the set saves, in file order; their count.
int reg_saved_list(int set_index, uint16_t* codes);

// Reads the whole file, then writes the values in list order: 0; 521 for
// a line that cannot be read or is longer than 9 characters, 520 for a
// version other than 1 or a line that is no number of its radix (nothing
// written); notice 4611 when the file holds another set, whose values then
// load by set 0's list; else the first failing write's result.
int reg_file_load(std::FILE* file);
// Reads every register of the session's list first; 0 or the first failure.
int reg_file_save(std::FILE* file);
// By name (".rgt" added when it has none): 515 with the name when it
// cannot be opened; a save appears only when whole, 514 when it cannot be
// finished.
int reg_file_load_named(const char* name);
int reg_file_save_named(const char* name);
