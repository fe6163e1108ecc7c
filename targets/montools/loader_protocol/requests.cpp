#include "targets/montools/loader_protocol/requests.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "targets/montools/loader_protocol/commands.h"

namespace loader {
namespace {

// The head of a request with room for `more` bytes after it.
Bytes head(std::initializer_list<uint8_t> bytes, size_t more) {
  Bytes out(bytes);
  out.reserve(bytes.size() + more);
  return out;
}

void put16(Bytes& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v >> 8));
  out.push_back(static_cast<uint8_t>(v));
}

void put32(Bytes& out, uint32_t v) {
  put16(out, v >> 16);
  put16(out, v & 0xFFFF);
}

void append(Bytes& out, std::span<const uint8_t> data) { out.insert(out.end(), data.begin(), data.end()); }

void append_entry(Bytes& out, const FileInfoEntry& e) {
  std::string text = registered_text(e);
  out.push_back(e.area);
  out.push_back(static_cast<uint8_t>(text.size()));
  uint8_t field[kFileInfoNameField] = {};
  std::copy_n(e.name.begin(), std::min(e.name.size(), kFileInfoNameField), field);
  out.insert(out.end(), field, field + kFileInfoNameField);
  out.push_back(e.port);
  out.insert(out.end(), text.begin(), text.end());
}

}  // namespace

Bytes select_monitor(uint16_t id) {
  Bytes out{kCmdSelectMonitor, 0};
  put16(out, id);
  return out;
}

Bytes image_data(uint8_t seq, uint8_t area, uint32_t address, std::span<const uint8_t> data) {
  Bytes out = head({kCmdImageData, 0, seq, area}, 6 + data.size());
  put32(out, address);
  put16(out, static_cast<uint32_t>(data.size()));
  append(out, data);
  return out;
}

Bytes binary_block(uint8_t seq, uint8_t area, std::span<const uint8_t> data) {
  Bytes out = head({kCmdBinaryBlock, 0, seq, area}, 2 + data.size());
  put16(out, static_cast<uint32_t>(data.size()));
  append(out, data);
  return out;
}

Bytes identify() { return {kCmdIdentify, 0}; }
Bytes area_list() { return {kCmdAreaList, 0}; }

Bytes erase(uint8_t what, std::span<const uint16_t> ids, std::span<const uint8_t> areas) {
  Bytes out = head({kCmdErase, 0, what, static_cast<uint8_t>(ids.size()), static_cast<uint8_t>(areas.size())},
                   2 * ids.size() + areas.size());
  for (uint16_t id : ids) put16(out, id);
  append(out, areas);
  return out;
}

Bytes set_interface(bool option_a, bool option_b, uint8_t interface_byte) {
  uint8_t option = static_cast<uint8_t>((option_a ? 0x80 : 0x40) + (option_b ? 2 : 1));
  return {kCmdSetInterface, 0, option, interface_byte};
}

Bytes configure(std::span<const uint8_t> areas) {
  Bytes out = head({kCmdConfigure, 0, static_cast<uint8_t>(areas.size())}, areas.size());
  append(out, areas);
  return out;
}

Bytes erase_monitor_areas(std::span<const uint8_t> areas) {
  Bytes out = head({kCmdEraseMonitorAreas, 0, static_cast<uint8_t>(areas.empty() ? 2 : 4),
                    static_cast<uint8_t>(areas.size()), 0},
                   2 * areas.size());
  for (uint8_t a : areas) {
    out.push_back(0);
    out.push_back(a);
  }
  return out;
}

std::string registered_text(const FileInfoEntry& e) {
  char head[32];
  std::snprintf(head, sizeof head, "%d %08X %08X ", e.port, e.time_low, e.time_high);
  std::string text(head);
  text.append(e.name);
  // The length byte promises the name plus 20; a port of two digits
  // would otherwise run past it.
  text.resize(std::min<size_t>(text.size(), e.name.size() + 20));
  return text;
}

Bytes register_file_info_one(const FileInfoEntry& entry) {
  Bytes out = head({kCmdRegisterFileInfo, 0, 1}, 64 + entry.name.size());
  append_entry(out, entry);
  out.push_back(0);
  return out;
}

Bytes register_file_info(std::span<const FileInfoEntry> entries) {
  Bytes out = head({kCmdRegisterFileInfo, 0, static_cast<uint8_t>(entries.size())}, 64 * entries.size());
  for (const FileInfoEntry& e : entries) append_entry(out, e);
  return out;
}

Bytes old_hex_data(uint8_t command, uint16_t offset, std::span<const uint8_t> data) {
  Bytes out = head({command}, 4 + data.size());
  put16(out, offset);
  put16(out, static_cast<uint32_t>(data.size()));
  append(out, data);
  return out;
}

Bytes old_srecord_data(uint32_t address, std::span<const uint8_t> data) {
  Bytes out = head({kOldSrecordData}, 6 + data.size());
  put32(out, address);
  put16(out, static_cast<uint32_t>(data.size()));
  append(out, data);
  return out;
}

Bytes old_binary_block(uint8_t seq, std::span<const uint8_t> data) {
  Bytes out = head({kOldBinaryBlock, seq}, 2 + data.size());
  put16(out, static_cast<uint32_t>(data.size()));
  append(out, data);
  return out;
}

Bytes old_file_name(uint8_t command, std::string_view name) {
  Bytes out = head({command}, name.size());
  out.insert(out.end(), name.begin(), name.end());
  return out;
}

Bytes old_patch_byte(uint32_t address, uint8_t value) {
  Bytes out = head({kOldPatchByte}, 8);
  put32(out, address);
  out.insert(out.end(), {0, 0, 1, value});
  return out;
}

Bytes old_single(uint8_t command) { return {command}; }

}  // namespace loader
