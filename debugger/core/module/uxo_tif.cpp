// The target-interface calls of the real-time kernel's awareness module:
// memory by blocks, registers by a described list, the target's run, breaks
// by typed id and the report of a break back to a function of the client.
#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "debugger/core/menu/run_menu.h"
#include "debugger/core/module/entry.h"
#include "debugger/core/module/module_exports.h"
#include "debugger/engine/breaks/breaks_by_number.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/engine/lookup/program_symbols.h"
#include "debugger/engine/memory/memory_access.h"
#include "debugger/engine/registers/register_cache.h"
#include "debugger/engine/target/target_queries.h"

namespace {

inline constexpr int32_t kDone = 0, kUnsupported = -137, kBadParameter = -145, kNoSuchBreak = -146,
                         kNoMemory = -161, kNoBreakLeft = -162, kNotMapped = -26, kRefused = -227;
inline constexpr uint32_t kErrNotMapped = 267, kErrRunning = 1028, kErrNoBreakLeft = 275;
inline constexpr uint32_t kPieceMost = 0xFFFF;
inline constexpr int32_t kCodeId = 0x10000, kDataId = 0x20000;
inline constexpr uint32_t kAttrRequired = 1u << 30, kAttrKindMask = 0xF, kAttrRefusedKind = 4;
inline constexpr uint32_t kAttrAccessMask = 0xF000000, kAttrSoftware = 0x1000000, kAttrRead = 0x1000000,
                          kAttrReadWrite = 0x3000000;
inline constexpr uint32_t kAttrWidthMask = 0xF00000;
inline constexpr int32_t kBreakKindCode = 1, kBreakKindData = 2;
inline constexpr int32_t kAccessRead = 1, kAccessWrite = 2;
inline constexpr size_t kSymbolTextMost = 2048;
inline constexpr int32_t kModeReset = 1;

struct TifBlock {
  uint32_t address;
  uint32_t length;  // low 16 bits
};
struct TifBlockList {
  uint32_t count;
  TifBlock blocks[1];
};
struct TifRegister {
  const char* name;
  uint32_t size;
  uint32_t offset;
};
struct TifRegisterList {
  uint32_t count;
  uint32_t unread;
  TifRegister registers[1];
};
struct TifBreakSpec {
  uint32_t kind;
  uint32_t address;
};

using BreakReport = int32_t (*)(int32_t id, int32_t word);
BreakReport g_break_report = nullptr;
void* g_poll_report = nullptr;
void* g_call_report = nullptr;
void* g_log_report = nullptr;

bool running() {
  CDebCore* core = DebGetCore();
  return core && core->IsTargetRunning();
}

// A short transfer's reason as the client's code.
int32_t transfer_failure() {
  const uint32_t error = err_number_at(0);
  err_clear();
  if (error == kErrNotMapped) return kNotMapped;
  if (error == kErrRunning) return kRefused;
  return kBadParameter;
}

int32_t transfer(uint8_t* buffer, uint32_t address, uint32_t size, bool write) {
  while (size > 0) {
    const uint16_t piece = static_cast<uint16_t>(size > kPieceMost ? kPieceMost : size);
    const deb_addr at{address, 0, 0};
    const uint16_t moved = write ? mem_write(&at, 1, piece, buffer) : mem_read(&at, 1, piece, buffer);
    if (moved < piece) return transfer_failure();
    address += piece;
    buffer += piece;
    size -= piece;
  }
  return kDone;
}

int32_t blocks(uint8_t* buffer, const TifBlockList* list, bool write) {
  if (!buffer || !list) return kBadParameter;
  for (uint32_t i = 0; i < list->count; ++i) {
    const uint32_t length = list->blocks[i].length & 0xFFFF;
    if (length == 0) return kBadParameter;
    if (int32_t r = transfer(buffer, list->blocks[i].address, length, write); r != kDone) return r;
    buffer += length;
  }
  return kDone;
}

void to_target(uint32_t value, uint8_t* bytes) {
  const bool big = tgt_big_endian() != 0;
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(value >> (8 * (big ? 3 - i : i)));
}
uint32_t from_target(const uint8_t* bytes, uint32_t size) {
  const bool big = tgt_big_endian() != 0;
  uint32_t value = 0;
  for (uint32_t i = 0; i < size; ++i) value |= static_cast<uint32_t>(bytes[i]) << (8 * (big ? size - 1 - i : i));
  return value;
}

int32_t data_width(uint32_t attributes) {
  switch (attributes & kAttrWidthMask) {
    case 0x100000: return 0;
    case 0x200000: return 1;
    case 0x300000: return 2;
    case 0x400000: return 3;
    default: return -1;
  }
}

int32_t set_failure() {
  const uint32_t error = err_number_at(0);
  err_clear();
  return error == kErrNoBreakLeft ? kNoBreakLeft : kRefused;
}

// The engine's hook at a break: the client hears the break's id.
int32_t report_break(int32_t address) {
  BreakReport report = g_break_report;
  if (!report) return 0;
  const deb_addr at{static_cast<uint32_t>(address), 0, 0};
  int32_t id = 0;
  if (int32_t n = brk_number_at(&at)) id = n | kCodeId;
  else if (int32_t d = brk_data_number_at(&at)) id = d | kDataId;
  err_clear();
  return report(id, 0);
}

void* resolve(void* client, const char* name) { return client && name ? dlsym(client, name) : nullptr; }

}  // namespace

int32_t UxoDebugger_tif_alc_mbh(void** out, int32_t size, int32_t) {
  return DebEntry(kBadParameter, [&] {
    if (!out || size <= 0) return kBadParameter;
    *out = std::malloc(static_cast<size_t>(size));
    return *out ? kDone : kNoMemory;
  });
}

int32_t UxoDebugger_tif_fre_mbh(void* block, int32_t) {
  return DebEntry(kBadParameter, [&] {
    if (!block) return kBadParameter;
    std::free(block);
    return kDone;
  });
}

int32_t UxoDebugger_tif_alc_mbt(void*, int32_t, int32_t) { return kUnsupported; }
int32_t UxoDebugger_tif_fre_mbt(void*, int32_t) { return kUnsupported; }

// The entry lock is the wait: a monitoring refresh holds it to its end.
int32_t UxoDebugger_tif_get_mem(void* buffer, uint32_t address, uint32_t size, int32_t) {
  return DebEntry(kBadParameter, [&] {
    if (!buffer || address == 0 || size == 0) return kBadParameter;
    return transfer(static_cast<uint8_t*>(buffer), address, size, false);
  });
}

int32_t UxoDebugger_tif_set_mem(const char* buffer, uint32_t address, uint32_t size, int32_t) {
  return DebEntry(kBadParameter, [&] {
    if (!buffer || address == 0 || size == 0) return kBadParameter;
    return transfer(reinterpret_cast<uint8_t*>(const_cast<char*>(buffer)), address, size, true);
  });
}

int32_t UxoDebugger_tif_get_bls(void* buffer, const void* list, int32_t) {
  return DebEntry(kBadParameter, [&] {
    return blocks(static_cast<uint8_t*>(buffer), static_cast<const TifBlockList*>(list), false);
  });
}

int32_t UxoDebugger_tif_set_bls(const void* buffer, const void* list, int32_t) {
  return DebEntry(kBadParameter, [&] {
    return blocks(static_cast<uint8_t*>(const_cast<void*>(buffer)), static_cast<const TifBlockList*>(list), true);
  });
}

int32_t UxoDebugger_tif_get_reg(char* buffer, const void* list, int32_t) {
  return DebEntry(kBadParameter, [&] {
    const auto* regs = static_cast<const TifRegisterList*>(list);
    if (!buffer || !regs) return kBadParameter;
    for (uint32_t i = 0; i < regs->count; ++i) {
      const TifRegister& r = regs->registers[i];
      if (!r.name || r.size > 4) return kBadParameter;
      const uint32_t id = reg_id_of_name(r.name);
      uint32_t value = 0;
      if (id == kRegEndId || reg_read(id, &value) != 0) {
        err_clear();
        return kRefused;
      }
      uint8_t bytes[4];
      to_target(value, bytes);
      std::memcpy(buffer + r.offset, bytes, r.size);
    }
    return kDone;
  });
}

int32_t UxoDebugger_tif_set_reg(const char* buffer, const void* list, int32_t) {
  return DebEntry(kBadParameter, [&] {
    if (running()) return kRefused;
    const auto* regs = static_cast<const TifRegisterList*>(list);
    if (!buffer || !regs) return kBadParameter;
    for (uint32_t i = 0; i < regs->count; ++i) {
      const TifRegister& r = regs->registers[i];
      if (!r.name || !*r.name || r.size > 4) return kBadParameter;
      const uint32_t id = reg_id_of_name(r.name);
      uint8_t bytes[4] = {};
      std::memcpy(bytes, buffer + r.offset, r.size);
      if (id == kRegEndId || reg_write(id, from_target(bytes, r.size)) != 0) {
        err_clear();
        return kRefused;
      }
    }
    return kDone;
  });
}

int32_t UxoDebugger_tif_sta_tgt(uint32_t address, int32_t mode) {
  return DebEntry(kRefused, [&] {
    if (running()) return kRefused;
    if (mode == kModeReset) {
      DebCmdRunReset(nullptr);
      return kDone;
    }
    if (address == 0) return kBadParameter;
    if (reg_write(reg_id_of_name("PC"), address) != 0) {
      err_clear();
      return kRefused;
    }
    DebCmdRunGo(nullptr);
    return kDone;
  });
}

int32_t UxoDebugger_tif_stp_tgt(int32_t) {
  return DebEntry(kDone, [] {
    DebCmdRunStop(nullptr);
    return kDone;
  });
}

int32_t UxoDebugger_tif_cnt_tgt(int32_t) {
  return DebEntry(kRefused, [] {
    if (running()) return kRefused;
    DebCmdRunGo(nullptr);
    return kDone;
  });
}

int32_t UxoDebugger_tif_brk_tgt(int32_t) { return kUnsupported; }

int32_t UxoDebugger_tif_set_brk(int32_t, const void* spec_record, int32_t attribute_word) {
  return DebEntry(kRefused, [&] {
    if (running()) return kRefused;
    const auto* spec = static_cast<const TifBreakSpec*>(spec_record);
    if (!spec) return kBadParameter;
    const uint32_t attributes = static_cast<uint32_t>(attribute_word);
    if ((attributes & kAttrKindMask) == kAttrRefusedKind || !(attributes & kAttrRequired)) return kUnsupported;
    const int32_t kind = static_cast<int32_t>(spec->kind & 0xF);
    const deb_addr at{spec->address, 0, 0};
    int32_t id = 0;
    if (kind == kBreakKindCode) {
      const uint32_t access = attributes & kAttrAccessMask;
      if (access != 0 && access != kAttrSoftware) return kBadParameter;
      if (UxoDebuggerSetBreak(spec->address, access == 0 ? 1 : 0) != 0) return set_failure();
      id = brk_number_at(&at) | kCodeId;
    } else if (kind == kBreakKindData) {
      const uint32_t access = attributes & kAttrAccessMask;
      DebDataBreakSpec data{};
      data.width = data_width(attributes);
      const int32_t how = access == kAttrRead ? kAccessRead : access == kAttrReadWrite ? kAccessRead | kAccessWrite
                                                                                         : kAccessWrite;
      if (UxoDebuggerSetDataBreak(spec->address, how, &data) != 0) return set_failure();
      id = brk_data_number_at(&at) | kDataId;
    } else {
      return kUnsupported;
    }
    if ((id & 0xFFFF) == 0) {
      err_clear();
      return kRefused;
    }
    brk_report_enable();
    return id;
  });
}

int32_t UxoDebugger_tif_del_brk(int32_t id, int32_t) {
  return DebEntry(kNoSuchBreak, [&] {
    if (running()) return kRefused;
    const int32_t kind = id >> 16;
    BreakRecord found{};
    int r = -1;
    if (kind == kBreakKindCode && brk_by_number(id & 0xFFFF, &found) == 0) r = brk_cancel_rec(&found);
    else if (kind == kBreakKindData && brk_data_by_number(id & 0xFFFF, &found) == 0) r = brk_cancel_data(&found);
    if (r != 0) {
      err_clear();
      return kNoSuchBreak;
    }
    if (CDebCore* core = DebGetCore()) core->window_list().RefreshAll(0);
    return kDone;
  });
}

int32_t UxoDebugger_tif_ref_sym(uint32_t* out, const char* name, int32_t) {
  return DebEntry(kBadParameter, [&] {
    if (!out || !name) return kBadParameter;
    if (UxoDebuggerGlobalSymbolToAdrress(out, name) != 0) {
      err_clear();
      return kRefused;
    }
    return kDone;
  });
}

int32_t UxoDebugger_tif_rrf_sym(char* buffer, uint32_t size, uint32_t address, int32_t) {
  return DebEntry(kBadParameter, [&] {
    if (!buffer || size == 0) return kBadParameter;
    char text[kSymbolTextMost + 1] = {};
    const deb_addr at{address, 0, 0};
    if (program_symbol_text(&at, text, sizeof text) != 1) {
      err_clear();
      return kRefused;
    }
    const size_t n = std::min<size_t>(std::strlen(text), size - 1);
    std::memcpy(buffer, text, n);
    buffer[n] = 0;
    return kDone;
  });
}

int32_t UxoDebugger_tif_set_log(void*, void*, void*) { return kUnsupported; }
int32_t UxoDebugger_tif_del_log(void*, void*) { return kUnsupported; }
int32_t UxoDebugger_tif_sta_log(void*, void*) { return kUnsupported; }
int32_t UxoDebugger_tif_stp_log(void*, void*) { return kUnsupported; }
int32_t UxoDebugger_tif_get_log(void*, void*, void*) { return kUnsupported; }
int32_t UxoDebugger_tif_set_pol(void*, void*, void*, void*, void*) { return kUnsupported; }
int32_t UxoDebugger_tif_del_pol(void*, void*) { return kUnsupported; }

void UxoDebuggerSetCallbackReport_tif_rep_brk(void* client, const char* name) {
  DebEntry([&] {
    g_break_report = reinterpret_cast<BreakReport>(resolve(client, name));
    brk_report_set_callback(report_break);
  });
}

void UxoDebuggerSetCallbackReport_tif_rep_pol(void* client, const char* name) {
  DebEntry([&] { g_poll_report = resolve(client, name); });
}
void UxoDebuggerSetCallbackReport_tif_rep_cal(void* client, const char* name) {
  DebEntry([&] { g_call_report = resolve(client, name); });
}
void UxoDebuggerSetCallbackReport_tif_rep_log(void* client, const char* name) {
  DebEntry([&] { g_log_report = resolve(client, name); });
}
