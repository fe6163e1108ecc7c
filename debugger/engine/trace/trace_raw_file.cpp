#include "debugger/engine/trace/trace_raw_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/engine/files/open_refusal.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/target/target_env.h"
#include "debugger/engine/trace/trace_access.h"
#include "platform/output_file.h"

namespace {

inline constexpr uint32_t kErrParameter = 6;
inline constexpr uint32_t kErrEventMode = 1034;
inline constexpr int32_t kModel336 = 336;
inline constexpr char kTitle[] = "EMULATOR TRACE MEMORY IMAGE - RAW FRAME DATA FILE\n";
static_assert(sizeof kTitle - 1 == 50);
inline constexpr uint8_t kVersion[4] = {1, 0, 0, 0};

const char* name_part(const char* path) {
  const char* name = path;
  for (const char* p = path; *p; ++p)
    if (*p == '/' || *p == '\\' || *p == ':') name = p + 1;
  return name;
}

// Writes everything or reports that it could not, and why (error).
bool write_all(std::FILE* f, const uint8_t* bytes, size_t n, int& error) {
  if (n == 0 || std::fwrite(bytes, 1, n, f) == n) return true;
  error = errno;
  return false;
}

}  // namespace

void trc_raw_header_text(char* block, uint8_t* version) {
  std::memset(block, 0, kRawBlockSize);
  std::memcpy(block, kTitle, sizeof kTitle - 1);
  std::memcpy(version, kVersion, sizeof kVersion);
}

void trc_raw_header(int32_t first, int32_t last, uint8_t* header) {
  std::memset(header, 0, kRawHeaderSize);
  uint8_t version[4];
  trc_raw_header_text(reinterpret_cast<char*>(header), version);
  char dll[sizeof target_env_state().dll_path] = {};
  target_dll_path_get(dll);
  const std::string name = std::string(name_part(dll)).substr(0, kRawBlockSize - 1) + "\n";
  std::memcpy(header + kRawBlockSize, name.data(), name.size());
  // The version bytes, 1, the range, and zeros to the end of the block.
  char text[320];
  std::snprintf(text, sizeof text, "%02X,%02X,%02X,%02X,%08X,%08X,%08X,%0224X\n", version[0], version[1], version[2],
                version[3], 1u, static_cast<uint32_t>(first), static_cast<uint32_t>(last), 0u);
  std::memcpy(header + 2 * kRawBlockSize, text, kRawBlockSize);
}

int trc_read_raw(int32_t frame, int32_t count, uint8_t* buffer, int32_t* size) {
  int32_t mode = 0;
  if (DebInfoGetDebugType() != kDebugEmulator) return err_push(kErrEventMode);
  if (int r = evt_get_mode(&mode); r != 0) return r;
  if (mode != kEventModeTrace) return err_push(kErrEventMode);
  if (count != 1) return err_push(kErrParameter);
  if (exec_is_running() && CallWvdi16TrcReadTrcEffective() == 0) return -1;
  if (!trc_state().refreshed)
    if (int r = trc_refresh(); r != 0) return r;
  int32_t index = trc_state().data_origin + frame - 1;
  const int32_t model = CallWvdiEnvGetMonitorID();
  if (model == kModel336 && index < 0) return -1;
  *size = 0;
  if (int r = CallWvdi16TrcReadIceData(&index, count, buffer, size); r != 0) return r;
  // A target that reports more than a frame can hold is not believed.
  if (*size < 0 || static_cast<size_t>(*size) > kRawFrameMax) return err_push(kErrParameter);
  return 0;
}

int trc_save_raw(const char* path, int32_t first, int32_t last) {
  // A folder, a FIFO or a device under the name is refused, never replaced
  // by a plain file.
  plat::OutputFile out;
  if (!out.open(path, "wb")) return err_push_output_refused(out, path, errno);
  std::FILE* f = out.stream();
  uint8_t header[kRawHeaderSize];
  trc_raw_header(first, last, header);
  int error = 0;
  bool written = write_all(f, header, sizeof header, error);
  bool whole = written;
  const bool progress = last != first;
  if (progress) DebProgressStart(last - first);
  for (int64_t n = first; whole && n <= last; ++n) {
    uint8_t frame[kRawFrameMax];
    int32_t size = 0;
    if (trc_read_raw(static_cast<int32_t>(n), 1, frame, &size) != 0) {
      whole = false;
    } else if (!write_all(f, frame, static_cast<size_t>(size), error)) {
      whole = written = false;
    } else if (progress) {
      DebProgressStep(1);
      if (DebProgressCheckAbort()) whole = false;
    }
  }
  if (progress) DebProgressEnd();
  if (whole) {
    errno = 0;
    if (out.finish(true)) return 0;
    error = errno;
  } else {
    out.discard();
  }
  // A frame that could not be read keeps its own error; an abort has none.
  if (!whole && written) return -1;
  return err_push_open_failed(path, error);
}
