// Raw binary images: a file's bytes written into target memory in units
// of a width (a unit cut by the start or the end padded with 0xFF), and a
// memory range written out as it is.
#include <algorithm>
#include <vector>

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/bindings/checked_writes.h"
#include "debugger/engine/debug_info/loader.h"
#include "debugger/engine/debug_info/loader_state.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/load/download_notice.h"
#include "debugger/engine/load/load_files.h"
#include "debugger/engine/load/load_open.h"
#include "debugger/engine/load/load_state.h"
#include "debugger/engine/memory/memory_access.h"
#include "debugger/engine/target/target_env.h"

namespace {

inline constexpr uint32_t kAddressTop = 0xFFFFFF;
inline constexpr uint32_t kLoadNoMemory = 264, kErrPastTop = 267, kErrBadParameter = 6;
inline constexpr int32_t kHighSpeedPlain = 0x1000, kHighSpeedWidthMode = 16;
inline constexpr uint32_t kSendReserve = 32;

int pushed(int r) { return r == 0 || r == -1 ? r : err_push(uint32_t(r)); }

struct ImageLoad {
  std::FILE* file;
  uint32_t address;
  uint32_t remaining;
  int width;
  int32_t code;
  bool adapter;
  bool high_speed;
  uint32_t checked_block;  // bytes one checked write may carry

  // Writes units at address; whole_block says the high-speed path may carry it.
  int write(uint32_t at, const uint8_t* data, uint32_t units, bool whole_block) {
    const uint32_t bytes = units * uint32_t(width);
    if (adapter) {
      deb_addr a{at & kAddressTop, 0, 0};
      return pushed(prl_write_mem(&a, code, int32_t(units), data, 0));
    }
    if (high_speed && whole_block) {
      deb_addr a{at & kAddressTop, 0, 0};
      const int32_t mode = (loader_state().highspeed_mode == uint32_t(kHighSpeedPlain) ? 0 : kHighSpeedWidthMode) | code;
      int32_t count[2] = {0, int32_t(bytes)};
      return pushed(CallWvdiMemWriteHighSpeed(&a, mode, count, data));
    }
    for (uint32_t done = 0; done < bytes;) {
      const uint32_t n = std::min(bytes - done, checked_block);
      deb_addr a{(at + done) & kAddressTop, 0, 0};
      if (int r = DebWriteMemoryChecked(&a, code, uint16_t(n / uint32_t(width)), data + done)) return pushed(r);
      done += n;
    }
    return 0;
  }

  // A unit cut by the start or the end: 0xFF around what the file gives.
  // 513 when the file gives nothing.
  int padded_unit(uint32_t unit_start, uint32_t lead, uint32_t take) {
    uint8_t unit[8];
    std::fill(std::begin(unit), std::end(unit), 0xFF);
    const size_t n = std::fread(unit + lead, 1, take, file);
    if (n == 0) return err_push(kLoadCannotRead);
    if (int r = write(unit_start, unit, 1, false)) return r;
    remaining -= uint32_t(n);
    address = unit_start + uint32_t(width);
    return n < take ? 1 : 0;
  }

  int run(uint32_t block) {
    std::vector<uint8_t> buffer;
    try {
      buffer.resize(block);
    } catch (const std::bad_alloc&) {
      return err_push(kLoadNoMemory);
    }
    load_state().byte_count = 0;
    if (const uint32_t lead = address % uint32_t(width); lead && remaining) {
      const int r = padded_unit(address - lead, lead, std::min(uint32_t(width) - lead, remaining));
      if (r < 0) return r;
      if (r > 0) return ended();
    }
    uint32_t last = 0;
    while (remaining >= uint32_t(width)) {
      DebProgressStep(int32_t(last));
      if (DebProgressCheckAbort()) return 0;
      const uint32_t want = std::min(block, remaining - remaining % uint32_t(width));
      const size_t n = std::fread(buffer.data(), 1, want, file);
      if (n && address + uint32_t(n) - 1 > kAddressTop) return err_push(kErrPastTop);
      const uint32_t units = uint32_t(n) / uint32_t(width);
      if (units) {
        if (int r = write(address, buffer.data(), units, n == want)) return r;
        last = units * uint32_t(width);
        load_state().byte_count += last;
        address += last;
        remaining -= last;
      }
      if (n < want) {
        const uint32_t left = uint32_t(n) % uint32_t(width);
        if (left) {
          uint8_t unit[8];
          std::fill(std::begin(unit), std::end(unit), 0xFF);
          std::copy_n(buffer.data() + last, left, unit);
          if (int r = write(address, unit, 1, false)) return r;
        }
        return ended();
      }
    }
    if (remaining) {
      const int r = padded_unit(address, 0, remaining);
      if (r < 0) return r;
    }
    return ended();
  }

  int ended() { return std::ferror(file) ? err_push(kLoadCannotRead) : 0; }
};

int transfer(const char* name, const deb_addr* start, uint32_t offset, uint32_t length, int width, int32_t code) {
  const std::string path = load_path_with_ext(name, ".bin");
  std::FILE* f = load_open_read(path, "rb");
  if (!f) return -1;
  if (std::fseek(f, long(offset), SEEK_SET) != 0) {
    std::fclose(f);
    return err_push_text(kLoadCannotOpen, path.c_str());
  }
  const bool high_speed = dbg_highspeed_available() != 0;
  const int32_t write_count = CallWvdiMemGetWriteCnt() - int32_t(kSendReserve);
  uint32_t checked = write_count > 0 ? uint32_t(write_count) : 1;
  checked = std::max<uint32_t>(checked - checked % uint32_t(width), uint32_t(width));
  uint32_t block = high_speed ? loader_state().highspeed_block : checked;
  block = std::max<uint32_t>(block - block % uint32_t(width), uint32_t(width));
  const bool adapter = load_option_get() != 0;
  if (adapter) {
    if (int r = prl_check_adapter(); r != 0) return std::fclose(f), pushed(r);
    if (int r = prl_init(0); r != 0) return std::fclose(f), pushed(r);
  }
  ImageLoad load{f, start->address, length, width, code, adapter, high_speed, checked};
  const int r = load.run(block);
  if (adapter) prl_close();
  std::fclose(f);
  return r;
}

}  // namespace

int load_binary(const char* path, const deb_addr* start, uint32_t file_offset, uint32_t length, int width) {
  const int32_t code = width == 1 || width == 2 || width == 4 || width == 8 ? width_code(width) : -1;
  if (code < 0 || !start) return err_push(kErrBadParameter);
  if (load_download_start(kDownloadBinary, load_in_rom_flag(start->address)) != 0) return -1;
  const int r = transfer(path, start, file_offset, length, width, code);
  if (load_download_end(r) != 0) return -1;
  return r;
}

int save_binary(const char* name, const deb_addr_range* range) {
  if (!range || range->end.address < range->start.address) return err_push(kErrBadParameter);
  const int32_t read_count = CallWvdiMemGetReadCnt() - int32_t(kSendReserve);
  const uint32_t block = read_count > 0 ? uint32_t(read_count) & 0xFFFF : 1;
  std::vector<uint8_t> buffer;
  try {
    buffer.resize(block ? block : 1);
  } catch (const std::bad_alloc&) {
    return err_push(kLoadNoMemory);
  }
  const std::string path = load_path_with_ext(name, ".bin");
  plat::OutputFile out;
  if (!save_open(out, path, "wb")) return -1;
  int r = 0;
  for (uint32_t at = range->start.address;;) {
    const uint32_t n = std::min<uint32_t>(uint32_t(buffer.size()), range->end.address - at + 1);
    deb_addr a{at, 0, 0};
    if (mem_read(&a, 1, uint16_t(n), buffer.data()) != n) {
      r = err_count() ? -1 : err_push(kLoadCannotRead);
      break;
    }
    if (std::fwrite(buffer.data(), 1, n, out.stream()) != n) {
      r = err_push(kLoadCannotWrite);
      break;
    }
    DebProgressStep(int32_t(n));
    if (DebProgressCheckAbort()) break;
    if (at + n - 1 >= range->end.address || at + n > kAddressTop) break;
    at += n;
  }
  return save_close(out, r);
}
