// The tool message files of the linker, the librarian and the converters:
// one file holds the messages and the usage text of one or more tools.
//
// Layout (numbers big-endian): a 48-byte header with a shared count at 16
// and each tool's own count (linker 22, librarian 24, converters 26), and
// at 46 the place of the usage chain in units of 256 bytes; then the
// message records of the assembler's files, each marked with its tool's
// kind; then, at that place, the usage chain: items of a kind byte, a
// 16-bit length L and L bytes (a tool's usage text with its zero).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/msg/message_file.h"
#include "common/msg/sink.h"
#include "platform/kanji.h"

namespace msg {

// A tool's share of a file.
struct ToolKind {
  const char* name;      // as a message source names it
  uint8_t record_kind;   // the kind byte of its records
  size_t count_at;       // header offset of its own count
  uint8_t usage_kind;    // the kind of its usage item
  const char* stem;      // the file it reads: <stem>_a.msg or <stem>_e.msg
  const char* subdir;    // where that file lies under the tool root
};

inline constexpr ToolKind kLinkerMessages{"linker", 0x30, 22, 0xF3, "lkt513", "lib/513/"};
inline constexpr ToolKind kLibrarianMessages{"librarian", 0x40, 24, 0xF4, "lkt513", "lib/513/"};
inline constexpr ToolKind kConverterMessages{"converters", 0x50, 26, 0xF5, "lkt", "lib/"};
inline constexpr const ToolKind* kToolKinds[] = {&kLinkerMessages, &kLibrarianMessages, &kConverterMessages};

inline constexpr size_t kToolHeaderSize = 48;
inline constexpr size_t kToolSharedCountAt = 16;
inline constexpr size_t kToolUsageChainAt = 46;
inline constexpr size_t kUsageChainUnit = 256;

// What a tool takes from its file.
struct ToolMessages {
  MessageTable table;                // its records, by ascending number
  std::optional<std::string> usage;  // its usage text, none without an item
};

// Loads the records of the tool's kind (shared count + its own count of
// them; other kinds are passed over and not counted) and its usage text.
// With to_sjis every text is converted from EUC to Shift-JIS. -1 when the
// file cannot be opened (out is then empty), else 0. A file cut short
// keeps what was read whole; a usage item that runs past the end, or a
// chain that starts inside the header, gives no usage text.
int load_tool_messages(const std::string& path, const ToolKind& kind, bool to_sjis, ToolMessages& out);

// The record of this number; nullptr when there is none.
const Entry* find_tool_message(const ToolMessages& messages, uint16_t number);

// The path of a tool's message file under root (ending with a separator)
// in the language: its _e file for Japanese, its _a file for English.
std::string tool_message_path(const std::string& root, const ToolKind& kind, plat::TextCode language);

// The same load into a run's sink (its table) and usage text.
int load_tool_messages(const std::string& path, const ToolKind& kind, bool to_sjis, Sink& sink,
                       std::optional<std::string>& usage);

// One tool's part of a file to build.
struct ToolPart {
  const ToolKind* kind = nullptr;
  std::vector<Entry> entries;
  std::optional<std::string> usage;
};

// The longest record text and usage text a file can hold (each is stored
// with its terminating zero).
inline constexpr size_t kMaxToolText = 254;
inline constexpr size_t kMaxUsageText = 0xFFFE;

// The image of a file holding these parts: each part's records sorted by
// number, its count at its offset, the shared count 0, and the usage chain
// at the next 256-byte boundary after the records. Texts longer than the
// limits are cut.
std::string build_tool_message_file(const std::vector<ToolPart>& parts);

}  // namespace msg
