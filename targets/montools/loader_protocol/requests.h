// Request builders of the monitor-loader protocol. Each answers the
// request bytes; the engines copy them into their transport frame.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace loader {

using Bytes = std::vector<uint8_t>;

// Flash-monitor models.
Bytes select_monitor(uint16_t id);
Bytes image_data(uint8_t seq, uint8_t area, uint32_t address, std::span<const uint8_t> data);
Bytes binary_block(uint8_t seq, uint8_t area, std::span<const uint8_t> data);
Bytes identify();
Bytes area_list();
Bytes erase(uint8_t what, std::span<const uint16_t> ids, std::span<const uint8_t> areas);
// option_a / option_b are the module's two set-up options.
Bytes set_interface(bool option_a, bool option_b, uint8_t interface_byte);
Bytes configure(std::span<const uint8_t> areas);
Bytes erase_monitor_areas(std::span<const uint8_t> areas);

// One file of a register-file-information request.
struct FileInfoEntry {
  uint8_t area = 0;
  uint8_t port = 0;
  std::string_view name;
  uint32_t time_low = 0;   // the last-write time as a Windows file time
  uint32_t time_high = 0;
};

// The registered text of an entry: "%d %08X %08X name", L = name + 20 bytes.
std::string registered_text(const FileInfoEntry& entry);
// The program's form: one entry and a closing NUL (name length + 59 bytes).
Bytes register_file_info_one(const FileInfoEntry& entry);
// The module's form: one entry a file, no closing NUL.
Bytes register_file_info(std::span<const FileInfoEntry> entries);

// Older models.
Bytes old_hex_data(uint8_t command, uint16_t offset, std::span<const uint8_t> data);
Bytes old_srecord_data(uint32_t address, std::span<const uint8_t> data);
Bytes old_binary_block(uint8_t seq, std::span<const uint8_t> data);
Bytes old_file_name(uint8_t command, std::string_view name);
Bytes old_patch_byte(uint32_t address, uint8_t value);
Bytes old_single(uint8_t command);

}  // namespace loader
