#include "targets/emu/reply_check.h"

#include <cstdio>

#include "common/bytes/byte_reader.h"
#include "targets/emu/emulator_errors.h"
#include "targets/emu/transport_errors.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/layer.h"
#include "targets/transport/monitor_protocol.h"

namespace emu {
namespace {

inline constexpr int kNotRepliedCode = 42;  // the reply's own communication error
inline constexpr uint8_t kNotRepliedMark = 0xF2;

ErrorEntry read_seven(const uint8_t* e) {
  return {e[0], bytes::get_be2(e + 1) != 0, bytes::get_be4(e + 3) & wvdi::kAddressMask};
}

const ErrorListFormat* g_format = &kSevenByteEntries;

int decode_error_list(const uint8_t* reply, int length) {
  int count = static_cast<int8_t>(reply[0]);
  const int size = g_format->entry_size;
  for (int i = 0; i < count; ++i) {
    const int end = 1 + (i + 1) * size;
    if (end > length) {
      wvdi::cb::err_push(kErrCommunication);
      break;
    }
    ErrorEntry e = g_format->read(reply + 1 + i * size);
    uint32_t error = g_format->error_of(e.code);
    if (error == kEndsDecoding) {
      wvdi::cb::err_push(kErrHardware);
      break;
    }
    if (error == 0) continue;
    if (e.has_address) {
      deb_addr a{e.address, 0, 0};
      wvdi::cb::err_push_value(error, &a);
    } else {
      wvdi::cb::err_push(error);
    }
  }
  return -1;
}

}  // namespace

const ErrorListFormat kSevenByteEntries{7, read_seven, emulator_error_of};

namespace {

// The monitor protocol's short commands (a session's end, a trace clear,
// the protocol and format switches) are checked as every other command
// is, so that their failures reach the debugger's error stack: installed
// at load, before any command can be sent, in every module of the layer.
bool install_reply_check() {
  trans::set_reply_check(CheckReply);
  return true;
}
[[maybe_unused]] const bool g_reply_check_installed = install_reply_check();

}  // namespace

void set_error_list_format(const ErrorListFormat* format) { g_format = format ? format : &kSevenByteEntries; }

}  // namespace emu

int PushTransError(int result) {
  uint16_t error = emu::transport_error_of(result);
  if (error == 0) return 0;
  char text[16];
  std::snprintf(text, sizeof text, "(%d)", result);
  return wvdi::cb::err_push_text(error, text);
}

int PushUnsupported() {
  wvdi::not_available();
  return -1;
}

int CheckReply(int result, const uint8_t* reply, int length) {
  if (result != 0) {
    PushTransError(result);
    return -1;
  }
  if (reply[0] == 0) return 0;
  if (reply[1] == emu::kNotRepliedMark) {
    PushTransError(emu::kNotRepliedCode);
    return -1;
  }
  return emu::decode_error_list(reply, length);
}
