/*
 * Carries out the file commands by handing each to the engine's load or save operation. The binary
 * transfers set a progress range first and end the progress whether or not the transfer succeeded.
 * A binary load settles its path and length beforehand, so the range and the loader work from the
 * same figure.
 */
#include "debugger/engine/files/file_bodies.h"

#include <sys/stat.h>

#include <algorithm>
#include <string>

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/commands/core_operations.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/load/load_files.h"
#include "debugger/engine/load/load_open.h"
#include "debugger/engine/registers/register_cache.h"

namespace {

// The bytes the file holds past the offset; 0 when it cannot be examined
// (the load then reports why).
uint32_t bytes_after(const std::string& path, uint32_t offset) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || uint64_t(st.st_size) <= offset) return 0;
  return uint32_t(std::min<uint64_t>(uint64_t(st.st_size) - offset, UINT32_MAX));
}

// The range is a signed 32-bit number, so larger sizes are capped rather than turning negative.
int32_t progress_total(uint32_t n) { return int32_t(std::min<uint32_t>(n, INT32_MAX)); }

}  // namespace

int file_load_binary(const char* name, const BinaryLoad& request) {
  const std::string path = load_path_with_ext(name, ".bin");
  const uint32_t available = bytes_after(path, request.offset);
  // A requested length is cut to what the file holds: 80 bytes asked at offset 40 of a 100-byte
  // file become 60.
  const uint32_t length = request.has_length ? std::min(request.length, available) : available;
  DebProgressSetRange(progress_total(length));
  const int r = load_binary(path.c_str(), &request.start, request.offset, length, request.width);
  DebProgressEnd();
  return r;
}

int file_save_binary(const char* name, const deb_addr_range* range) {
  // Taking the smaller address as the start keeps a reversed range from wrapping; its total is 0.
  if (range) DebProgressSetRange(progress_total(range->end.address - std::min(range->start.address, range->end.address)));
  const int r = save_binary(name, range);
  DebProgressEnd();
  return r;
}

int file_open_alias(const char* name) { return load_alias_list(name); }
int file_save_alias(const char* name) { return save_alias_list(name); }

bool file_checkpoints_offered() { return CallWvdiCPGetStatus() != 0; }

int file_load_checkpoint(const char* name) {
  const int r = load_checkpoint(name);
  // Registers are reread only after a good load, while the windows are refreshed either way.
  if (r == 0) reg_read_all();
  DebRefreshAll();
  return r;
}

int file_save_checkpoint(const char* name) { return save_checkpoint(name); }
