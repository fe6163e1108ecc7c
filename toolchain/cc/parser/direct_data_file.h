// The direct-area data file (-zfe=Sd<file>): per source file, the
// variables to be placed in the direct page, as the source analyser
// writes them for the compiler. Read after the unit has been lowered; its
// faults end the run.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <unordered_set>

namespace cc {

struct FrontRun;

// What the file says for one source: the names of the blocks that apply
// (the common block and the first file block naming the source).
struct DirectDataLists {
  bool ignore_direct = false;                       // every direct mark is cleared first
  std::unordered_set<std::string> externs;          // -de: external variables
  std::unordered_set<std::string> function_statics;  // -df: statics declared inside functions
  std::unordered_set<std::string> file_statics;      // -dp: statics at file level
};

// A fault of the file: the message's number (9008 to 9012, 0 for none)
// and, for an illegal format, the line.
struct DirectDataFault {
  uint16_t number = 0;
  std::string line;
};

// How a block's file name is matched with the source: as written, as a
// full path, or by its last component (the default).
enum class DataFileMatch : uint8_t { kFileName, kFullPath, kBare };

// The two-byte lead bytes of the source's character code, which keep the
// byte after them out of the case folding.
using LeadByteTest = bool (*)(unsigned char);

// Reads the open file for the source: the lists, or the fault.
DirectDataFault read_direct_data_file(std::FILE* in, std::string_view source_name, LeadByteTest lead_byte,
                                      DirectDataLists& lists);

// A name as the matching compares it: upper case folded to lower (not the
// second byte of a two-byte character), '/' made '\'.
std::string data_file_normal_name(std::string_view name, LeadByteTest lead_byte);
// The source's name for a block's mode, normalised.
std::string data_file_source_key(std::string_view source_name, DataFileMatch match, LeadByteTest lead_byte);

// Remembers the file of the Sd switch.
void direct_data_file_set(FrontRun& run, std::string name);
// Reads the file for the source and marks the unit's named variables
// direct; nothing without a file. A fault is fatal.
void direct_data_file_apply(FrontRun& run, std::string_view source_name);

}  // namespace cc
