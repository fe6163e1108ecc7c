// S-format and Intel HEX downloads: the records read line by line into a
// few write buffers that gather neighbouring bytes, so the target gets
// few large writes however the converter cut its records.
#include <cstring>
#include <string>
#include <vector>

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/bindings/checked_writes.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/load/download_notice.h"
#include "debugger/engine/load/load_files.h"
#include "debugger/engine/load/load_open.h"
#include "debugger/engine/load/load_state.h"
#include "debugger/engine/registers/register_derived.h"
#include "debugger/engine/target/target_env.h"

namespace {

inline constexpr uint32_t kErrNoBufferMemory = 269;
inline constexpr uint32_t kRegProgramCounter = 0x4006;
inline constexpr size_t kLineRoom = 2048;
inline constexpr int kBufferCount = 10;
inline constexpr int kFreshAge = 100;
inline constexpr uint32_t kAddressTop = 0xFFFFFF;

struct WriteBuffer {
  uint32_t start = 0;
  uint16_t fill = 0;
  int age = 0;
  uint8_t* bytes = nullptr;
};

class WriteBuffers {
 public:
  bool set_up() {
    const int32_t send = CallWvdiEnvGetSendLength() - 32;
    size_ = send > 0 ? uint16_t(send > 0xFFFF ? 0xFFFF : send) : 1;
    try {
      block_.resize(size_t(size_) * kBufferCount);
    } catch (const std::bad_alloc&) {
      return false;
    }
    for (int i = 0; i < kBufferCount; ++i) buffers_[i].bytes = block_.data() + size_t(i) * size_;
    return true;
  }

  int write(uint32_t address, const uint8_t* data, size_t n) {
    int r = 0;
    for (WriteBuffer& b : buffers_)
      if (b.fill && --b.age <= 0) r |= flush(b);
    WriteBuffer* into = nullptr;
    for (WriteBuffer& b : buffers_)
      if (b.fill && b.start + b.fill == address) into = &b;
    if (!into) {
      into = &buffers_[0];
      for (WriteBuffer& b : buffers_)
        if (b.age < into->age) into = &b;
      r |= flush(*into);
      into->start = address;
    }
    for (size_t i = 0; i < n; ++i) {
      if (into->fill == size_) {
        const uint32_t next = into->start + into->fill;
        r |= flush(*into);
        into->start = next;
      }
      into->bytes[into->fill++] = data[i];
    }
    into->age = kFreshAge;
    return r;
  }

  int flush_all() {
    int r = 0;
    for (WriteBuffer& b : buffers_) r |= flush(b);
    return r;
  }

 private:
  int flush(WriteBuffer& b) {
    int r = 0;
    if (b.fill) {
      deb_addr at{b.start & kAddressTop, 0, 0};
      r = load_option_get() ? prl_write_mem(&at, 0, b.fill, b.bytes, 0)
                            : DebWriteMemoryChecked(&at, 0, b.fill, b.bytes);
    }
    b.fill = 0;
    b.age = 0;
    return r;
  }

  uint16_t size_ = 1;
  std::vector<uint8_t> block_;
  WriteBuffer buffers_[kBufferCount];
};

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The bytes of a record after its mark, each added to the checksum.
struct RecordBytes {
  const char* p;
  uint32_t sum = 0;
  bool ok = true;
  uint32_t byte() {
    const int h = hex_digit(p[0]);
    const int l = h < 0 ? -1 : hex_digit(p[1]);
    if (l < 0) {
      ok = false;
      return 0;
    }
    p += 2;
    const uint32_t v = uint32_t(h * 16 + l);
    sum += v;
    return v;
  }
  uint32_t big_endian(int n) {
    uint32_t v = 0;
    while (n-- > 0) v = v << 8 | byte();
    return v;
  }
};

bool read_line(std::FILE* f, std::string& line) {
  line.clear();
  int c;
  while ((c = std::fgetc(f)) != EOF && c != '\n')
    if (line.size() < kLineRoom) line += char(c);
  if (c == EOF && line.empty()) return false;
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
  return true;
}

enum class Format { kSRecord, kIntelHex };

// S1, S2, S3 carry 2, 3 or 4 address bytes.
int srec_address_bytes(char kind) { return kind == '1' ? 2 : kind == '2' ? 3 : kind == '3' ? 4 : 0; }

// The address of the first data record, for the in-range flag; false
// when the file holds none that can be read.
bool first_data_address(std::FILE* f, Format format, uint32_t* address) {
  std::string line;
  uint32_t segment = 0, linear = 0;
  while (read_line(f, line)) {
    if (format == Format::kSRecord) {
      if (line.size() < 2 || line[0] != 'S') continue;
      const int n = srec_address_bytes(line[1]);
      if (!n) continue;
      RecordBytes r{line.c_str() + 2};
      r.byte();
      *address = r.big_endian(n);
      return r.ok;
    }
    if (line.empty() || line[0] != ':') continue;
    RecordBytes r{line.c_str() + 1};
    r.byte();
    const uint32_t offset = r.big_endian(2);
    const uint32_t type = r.byte();
    if (!r.ok) return false;
    if (type == 0) {
      *address = offset + segment + linear;
      return true;
    }
    if (type == 2) segment = (r.big_endian(2) * 16) & 0xFFFFF;
    if (type == 4) linear = r.big_endian(2) << 16;
  }
  return false;
}

struct HexReader {
  WriteBuffers& out;
  int result = 0;
  // S-format
  bool header_seen = false, end_seen = false;
  // Intel HEX
  uint32_t segment = 0, linear = 0;

  // 0 to go on; -1 ends the read (its error pushed or an abort).
  int srec(const std::string& line) {
    if (line.empty() || line[0] != 'S') return err_push(kLoadFileFormat);
    const char kind = line.size() > 1 ? line[1] : '\0';
    if (kind < '0' || kind > '9') return 0;
    RecordBytes r{line.c_str() + 2};
    const uint32_t count = r.byte();
    switch (kind) {
      case '0':
        if (header_seen || end_seen) return err_push(kLoadFileFormat);
        header_seen = true;
        return 0;
      case '1': case '2': case '3': {
        if (end_seen) return err_push(kLoadFileFormat);
        const int n = srec_address_bytes(kind);
        const uint32_t address = r.big_endian(n);
        if (count < uint32_t(n) + 1) return bad_record();
        std::vector<uint8_t> data(count - uint32_t(n) - 1);
        for (uint8_t& b : data) b = uint8_t(r.byte());
        r.byte();
        if (!r.ok || (r.sum & 0xFF) != 0xFF) return bad_record();
        result |= out.write(address, data.data(), data.size());
        return 0;
      }
      case '5':
        r.big_endian(2);
        r.byte();
        return r.ok && (r.sum & 0xFF) == 0xFF ? 0 : bad_record();
      case '7': case '8': case '9': {
        const int n = kind == '7' ? 4 : kind == '8' ? 3 : 2;
        r.big_endian(n);
        for (uint32_t i = uint32_t(n) + 1; i < count; ++i) r.byte();
        r.byte();
        if (!r.ok || (r.sum & 0xFF) != 0xFF) return bad_record();
        end_seen = true;
        return 0;
      }
      default:
        return 0;
    }
  }

  int ihex(const std::string& line) {
    if (line.empty() || line[0] != ':') return err_push(kLoadFileFormat);
    RecordBytes r{line.c_str() + 1};
    const uint32_t count = r.byte();
    const uint32_t offset = r.big_endian(2);
    const uint32_t type = r.byte();
    std::vector<uint8_t> body(count);
    for (uint8_t& b : body) b = uint8_t(r.byte());
    r.byte();
    if (!r.ok || (r.sum & 0xFF) != 0) return bad_record();
    auto word = [&](size_t at) { return at + 1 < body.size() ? uint32_t(body[at]) << 8 | body[at + 1] : 0u; };
    switch (type) {
      case 0: result |= out.write(offset + segment + linear, body.data(), body.size()); break;
      case 2: segment = (word(0) * 16) & 0xFFFFF; break;
      case 3:
        load_state().entry = (word(0) * 16 + word(2)) & 0xFFFFF;
        load_state().has_entry = true;
        break;
      case 4: linear = word(0) << 16; break;
      case 5:
        load_state().entry = word(0) << 16 | word(2);
        load_state().has_entry = true;
        break;
      default: break;
    }
    return 0;
  }

  // A record whose digits or checksum are wrong: the load fails there.
  int bad_record() { return err_push(kLoadFileFormat); }
};

int load_records(const char* name, const char* ext, Format format) {
  const std::string path = load_path_with_ext(name, ext);
  std::FILE* scan = load_open_read(path, "r");
  if (!scan) return -1;
  uint32_t first = 0;
  const int32_t in_range = first_data_address(scan, format, &first) ? load_in_rom_flag(first) : 0;
  std::fclose(scan);
  if (load_download_start(kDownloadRecords, in_range) != 0) return -1;
  load_state().has_entry = false;
  int result = 0;
  std::FILE* f = load_open_read(path, "r");
  if (!f) {
    result = -1;
  } else {
    WriteBuffers buffers;
    if (!buffers.set_up()) {
      result = int(kErrNoBufferMemory);
    } else {
      HexReader reader{buffers};
      std::string line;
      while (result == 0 && read_line(f, line)) {
        DebProgressStep(int32_t(line.size()));
        if (DebProgressCheckAbort()) {
          result = -1;
          break;
        }
        result = format == Format::kSRecord ? reader.srec(line) : reader.ihex(line);
      }
      result |= reader.result;
      result |= buffers.flush_all();
    }
    load_state().loaded = 1;
    std::fclose(f);
  }
  if (load_download_end(result) != 0) return -1;
  if (result == 0 && load_state().has_entry) {
    if (int r = reg_write_code(kRegProgramCounter, load_state().entry); r != 0) return r > 0 ? err_push(uint32_t(r)) : r;
  }
  // A target's own answer to a write reaches the user as its number.
  return result > 0 && result != int(kErrNoBufferMemory) ? err_push(uint32_t(result)) : result;
}

}  // namespace

int load_srec(const char* path) { return load_records(path, ".mhx", Format::kSRecord); }
int load_ihx(const char* path) { return load_records(path, ".ihx", Format::kIntelHex); }
int load_ehx(const char* path) { return load_records(path, ".ehx", Format::kIntelHex); }
int load_hex(const char* path) { return load_records(path, ".hex", Format::kIntelHex); }
