// The records the IDE and the structogram editor send each other as
// copied data: a 76-byte head (all numbers 32-bit little-endian) and, for
// the source file and the break list, data after it.
//   0 signature "EasyAddInData", NUL-padded to 32 bytes
//  32 sender's handle  36 sender's process id  40 sender's thread id
//  44 answer-cell token  48 type  52..64 parameters 1-4  68 size field
//  72 data (zero in a 76-byte record)
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace easycode {

inline constexpr size_t kHeadSize = 76;
inline constexpr size_t kDataOffset = 72;
inline constexpr const char* kSignature = "EasyAddInData";
// Larger records are not the editor's: nothing it sends needs more than a
// path.
inline constexpr size_t kRecordLimit = 1024 * 1024;

// Records the IDE sends.
inline constexpr uint32_t kEnd = 0x80000001, kSourceFile = 0x80000002, kExecutionLine = 0x80000003,
                          kBreakList = 0x80000005, kLineQuery = 0x80000008;
// Records the editor sends.
inline constexpr uint32_t kPartnerWindow = 1, kPartnerEnds = 2, kCurrentFile = 3, kLineChanged = 4, kCommand = 5,
                          kBreakListWanted = 6;

struct Record {
  uint32_t sender = 0;
  uint32_t pid = 0;
  uint32_t thread = 0;
  uint32_t cell = 0;
  uint32_t type = 0;
  uint32_t param1 = 0, param2 = 0, param3 = 0, param4 = 0;
  uint32_t size = 0;
  std::string data;  // the bytes after the size field (at least 4)
};

std::string encode(const Record& r);
// The head and data of bytes that hold at least a head with the right
// signature; nothing else.
std::optional<Record> decode(std::string_view bytes);

// The records the IDE builds.
Record source_file_record(std::string_view path);
Record break_list_record(const std::vector<int32_t>& lines);
Record execution_line_record(int32_t line);

// The text of a record's data up to its NUL, at most limit bytes.
std::string data_text(const Record& r, size_t limit);
// The break list's lines (the size field's count of words that are there).
std::vector<int32_t> data_lines(const Record& r);

}  // namespace easycode
