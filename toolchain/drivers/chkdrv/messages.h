// chkdrv's own messages (built in from messages/chkdrv.msgtxt), printed on
// standard output through the run's sink.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/kanji.h"
#include "toolchain/drivers/chkdrv/messages/chkdrv_ids.h"

namespace chkdrv {

// The texts of the language: English, or the Japanese ones as stored.
void set_message_language(plat::TextCode language);

// The line of a message with its strings ($1, $2) and numbers (#0), without
// its line end.
std::string message_line(Msg id, const std::vector<std::string>& texts = {}, const std::vector<int32_t>& numbers = {});

// Prints the line and flushes standard output.
void report(Msg id, const std::vector<std::string>& texts = {}, const std::vector<int32_t>& numbers = {});

}  // namespace chkdrv
