// The compiler's message table: loaded from the binary "edcb" file that
// -zfe=Mb names (after compiling the text form -zfe=Mt names into it), and
// looked up by internal number before every diagnostic is printed.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "common/msg/hash_message_file.h"

namespace cc {

class Diagnostics;

struct MessageFiles {
  std::optional<std::string> binary_name;  // -zfe=Mb
  std::optional<std::string> text_name;    // -zfe=Mt
  bool dump = false;                       // -zfe=Md
  msg::HashMessageTable table;
  bool loaded = false;
};

// Loads the files the settings name. A file that cannot be opened is
// warning 7001 and leaves the built-in texts; F9003C, F9004C and F9005C end
// the run (exit 3).
void load_message_files(MessageFiles& files, Diagnostics& diag, bool sjis_pairs);

// The loaded text of a number, else the built-in one.
const char* msg_lookup(const MessageFiles& files, int32_t number, const char* builtin);

void dump_message_table(const MessageFiles& files, std::FILE* out);

}  // namespace cc
