// Fuzz target of the analyzer driver's argument scan (libFuzzer): the
// input is an argument file named with "@" (which may name itself, and so
// nest until the limit), then the tools' lists are completed and every
// command line built. No tool runs. Inputs with a path separator are
// skipped, so no name leaves the fuzz folder. Every word of every list
// must be one (no empty word), and every database name end in ".q".
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tests/fuzz/tool_fuzz.h"
#include "toolchain/drivers/anadrv/arguments.h"
#include "toolchain/drivers/anadrv/tool_lists.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (text.find('/') != std::string_view::npos || text.find('\\') != std::string_view::npos) return 0;
  m513_fuzz::write_input("in.arg", data, size);
  anadrv::AnadrvSettings s;
  s.message_directory = "msg";
  for (const anadrv::ToolName& tool : anadrv::kToolNames) s.tools[tool.slot].program = tool.program;
  if (anadrv::read_arguments(s, {"-c", "@in.arg"})) return 0;
  anadrv::complete_lists(s, {"T0", "T1", "T2", "T3", "T4", "T5"}, s.family == 513);
  for (const anadrv::Source& source : s.sources)
    if (!source.q_file.ends_with(".q")) std::abort();
  for (size_t slot = 0; slot < anadrv::kSlots; ++slot) {
    for (const std::string& word : anadrv::command_words(s, static_cast<anadrv::Slot>(slot), {"in.c", "out.i"}))
      if (word.empty()) std::abort();
    (void)anadrv::shown_command(s.tools[slot].words);
  }
  return 0;
}
