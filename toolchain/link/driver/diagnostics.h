// The linker's numbered messages: the message file, the line, where it
// goes (the console, or the error stack while option messages wait for
// the banner), and what its severity raises.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/msg/builtin.h"
#include "lib/messages/lkt513_linker_ids.h"
#include "toolchain/link/driver/run_state.h"

namespace lnk {

// The arguments of a message: a number (a source line) and a text (its
// file), shown in file context, then the message's own texts, $1 and $2.
struct Slots {
  int32_t line = 0;
  std::string file;
  std::optional<std::string> first;
  std::optional<std::string> second;
};

// Issues the message: its line to the console, or to the error stack when
// queued, and to the message copy; what its severity raises. The severity,
// or nullopt when the warning level suppressed it. A fatal message that is
// not queued ends the run.
std::optional<msg::Severity> issue(LinkContext& run, uint16_t number, const Slots& slots, bool queued);

// The common form: texts a and b, or, without a text, n in decimal when
// it is not 0; queued while the queue is on. Its severity (kInfo when the
// warning level suppressed it). Ends the run after a message of memory
// exhaustion.
msg::Severity message(LinkContext& run, Msg number, std::optional<std::string_view> a = std::nullopt,
                      std::optional<std::string_view> b = std::nullopt, uint32_t n = 0);

// Message 999 as the answer to what an input holds, as message() gives it
// otherwise.
msg::Severity input_internal_error(LinkContext& run, std::optional<std::string_view> a, uint32_t n = 0);

// Memory held back from the start of the run for the clean-up after 936.
void hold_reserve(LinkContext& run);

// The message file of the language under $LUMTEST, else under the tool root;
// the queue is on from here.
void load_message_file(LinkContext& run);

// The path of the message file for these settings.
std::string message_file_path(const std::string& test_dir, const std::string& tool_root, plat::TextCode language);

// The usage text, as the file holds it.
void print_usage(const LinkContext& run);

// The queued messages to the console, the error stack removed; the queue
// is off from here.
void print_queued(LinkContext& run);

// The line the message would print (for the tests), with its severity
// (nullopt when the warning level suppresses it).
std::string compose_line(const LinkContext& run, uint16_t number, const Slots& slots, std::optional<msg::Severity>* severity);

}  // namespace lnk
