// The converters' message ids (generated from lib/messages/lkt_converters.msgtxt,
// shared with the HEX tools), and the numbers of the frame's own messages
// among them.
#pragma once

#include <cstdint>

#include "common/frame/run.h"
#include "lib/messages/lkt_converters_ids.h"

namespace convert {

inline constexpr frame::FrameMessages kFrameMessages = {
    .too_long = static_cast<uint16_t>(Msg::kTooLong),
    .unknown_option = static_cast<uint16_t>(Msg::kUnknownOption),
    .bad_parameter = static_cast<uint16_t>(Msg::kBadParameter),
    .no_input = static_cast<uint16_t>(Msg::kNoInput),
    .second_input = static_cast<uint16_t>(Msg::kSecondInput),
    .nested_option_file = static_cast<uint16_t>(Msg::kNestedOptionFile),
    .same_file = static_cast<uint16_t>(Msg::kSameFile),
    .cannot_open = static_cast<uint16_t>(Msg::kCannotOpen),
    .write_error = static_cast<uint16_t>(Msg::kWriteError),
    .read_error = static_cast<uint16_t>(Msg::kReadError),
    .close_error = static_cast<uint16_t>(Msg::kCloseError),
    .no_memory = static_cast<uint16_t>(Msg::kNoMemory),
};

}  // namespace convert
