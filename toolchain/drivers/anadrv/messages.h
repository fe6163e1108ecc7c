// anadrv's messages on standard output (built in from messages/
// anadrv.msgtxt): each the prefix "anadrv: ", a text and a line end. The
// message file anadrv0 may replace the texts of its numbers (common/msg's
// reader of such files takes only sound ones).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolchain/drivers/anadrv/messages/anadrv_ids.h"

namespace anadrv {

inline constexpr const char* kProgramName = "anadrv";
inline constexpr const char* kMessageFileName = "anadrv0";

// Whether the message file may give the message's text.
bool file_may_replace(Msg id);

// The message file's image: the texts it may hold, by their numbers.
std::string message_file_image();

// The run's message file, <directory>/anadrv0 (read once at the start; one
// that cannot be read leaves the built-in texts).
void load_messages(const std::string& directory);

// The format of a message: the file's text or the built-in one.
std::string_view message_format(Msg id);

// The line of a message, its %s conversions filled with texts in order,
// without its line end.
std::string message_line(Msg id, const std::vector<std::string>& texts = {});

// Prints the message, its %s conversions filled with texts in order, and
// flushes standard output.
void report(Msg id, const std::vector<std::string>& texts = {});

// Messages 3 and 4: the name and the system's text of the error.
void report_system_error(Msg id, std::string_view name, int error);

}  // namespace anadrv
