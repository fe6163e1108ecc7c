// The coverage areas and measured flags in a binary file that a later
// session loads again, the rates of the program, its modules and their
// functions as a comma-separated report, and the level of file support
// the target offers.
#pragma once

#include <cstdint>

inline constexpr uint32_t kCovHeaderSize = 512;
inline constexpr uint8_t kCovFormatMark[4] = {0x00, 0x02, 0x01, 0x01};
// Data of every area is padded to whole blocks of this size.
inline constexpr uint32_t kCovDataBlock = 512;

// 0 on success; else the failure (its errors pushed).
int cov_file_load(const char* name);
int cov_file_save(const char* name);
// module null or empty: the whole-program report.
int cov_file_save_csv(const char* name, const char* module);

// The bodies the coverage commands and menus call: the name with ".cov"
// or ".csv" added when it has none. Their messages stay on the error
// stack for the caller to print.
int cov_cmd_load(const char* name);
int cov_cmd_save(const char* name);
int cov_cmd_save_csv(const char* name, const char* module);

// What the target offers: 3 simulator with coverage memory, 2 emulator
// model 328, 1 any other emulator but model 320, 0 none. The coverage
// commands call the same value their coverage kind.
int cov_feature_level();
