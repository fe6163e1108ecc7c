// Reply check and bounded reply parsers of the monitor-loader protocol.
// Every parser reads only within the bytes received and keeps to the
// caller's table sizes.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace loader {

// What one exchange came to.
struct ReplyCheck {
  enum Kind { kOk, kTransport, kEmulator, kShort } kind = kOk;
  int transport_code = 0;  // kTransport
  uint8_t emulator_code = 0;  // kEmulator: reply byte 1
};

// transport_result is TransTransact's answer. Byte 0 of 0 is success; a
// non-zero byte 0 with byte 1 of 0 is success too, as the emulators have
// it. A reply too short to hold its status is kShort.
ReplyCheck check_reply(int transport_result, std::span<const uint8_t> reply);

struct MonVersionRecord {
  int32_t major = 0;
  int32_t minor = 0;
  int32_t patch = 0;
  uint16_t id = 0;
  int32_t area = 0;
};

struct IdentifyReply {
  uint16_t emulator_type = 0;
  uint8_t flag = 0;
  MonVersionRecord loader, common, sub;
  uint8_t condition[3] = {};  // reply bytes 19-21
  std::vector<MonVersionRecord> monitors;
};

// The offset of the monitor count: 22 for the flash-monitor models, 19
// where the module meets any other model.
inline constexpr size_t kMonitorCountOffset = 22;
inline constexpr size_t kMonitorCountOffsetOther = 19;

// False when the reply ends before its monitor count. Monitors beyond
// monitor_limit or past the received bytes are neither stored nor counted.
bool parse_identify(std::span<const uint8_t> reply, size_t count_offset, size_t monitor_limit,
                    IdentifyReply& out);

struct AreaEntry {
  int32_t number = 0;
  int32_t text_length = 0;
  int32_t port = 0;         // the port digit; -1 when the text holds none
  uint32_t time_low = 0;
  uint32_t time_high = 0;
  std::string name;         // at most 254 characters
};

struct AreaListReply {
  uint8_t byte1 = 0;
  uint32_t configured_mask = 0;
  std::vector<AreaEntry> areas;
};

// False when the reply ends before its area count. Areas beyond
// area_limit or cut by the end of the reply are neither stored nor
// counted. A text of 20 bytes or less holds no file name and no times
// (its port digit is kept when the text is not empty).
bool parse_area_list(std::span<const uint8_t> reply, size_t area_limit, AreaListReply& out);

}  // namespace loader
