// The request a command body may be given in place of asking the user:
// the menus give none, the exported calls, the command language and a few
// handlers fill the fields they pass and set their flags. A body reads
// only the fields it names.
#pragma once

#include <cstdint>

#include "targets/iface/records.h"

inline constexpr uint32_t kRequestText = 0x01, kRequestValue = 0x02, kRequestRecord = 0x04,
                          kRequestAddress = 0x08, kRequestRange = 0x10, kRequestValue2 = 0x20,
                          kRequestValue3 = 0x40;

struct DebCmdRequest {
  uint32_t flags = 0;
  const char* text = nullptr;    // with kRequestText
  int32_t value = 0;             // with kRequestValue
  const void* record = nullptr;  // a second text or a record, with kRequestRecord
  deb_addr address{};            // with kRequestAddress, or the start of a range
  uint32_t end = 0;              // the range's end, with kRequestRange
  int32_t value2 = 0;            // with kRequestValue2
  int32_t value3 = 0;            // with kRequestValue3

  bool has(uint32_t flag) const { return (flags & flag) != 0; }
};

inline bool request_has(const DebCmdRequest* r, uint32_t flag) { return r && r->has(flag); }
