// The loader's state: the record cursor over the object-module reader,
// the load mode, the progress counters, the image's write buffers, the
// switches the session sets, and the per-module reading state that the
// record readers share. Inside the debug-information loader only.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "common/omf/module_reader.h"
#include "debugger/engine/debug_info/model.h"

inline constexpr int kErrNoMemory = 264;
inline constexpr int kErrTable = 269;
inline constexpr int kErrCannotOpen = 515;
inline constexpr int kErrFormat = 520;
inline constexpr int kErrAddress = 13;

// What the record readers know of the module being read.
struct ModuleReading {
  uint32_t module = 0;
  dbg_symbol* current = nullptr;     // the symbol the derivation records belong to
  dbg_symbol* function = nullptr;    // the function whose body has not come yet
  dbg_symbol* body_function = nullptr;  // the function whose body is being read
  dbg_symbol* last_read = nullptr;
  int level = 0;                     // parameter-block nesting
  bool in_body = false;              // inside a function's scope
  bool in_type = false;              // inside a type group
  dbg_type* current_type = nullptr;
  uint8_t default_access = 0;
  bool types_pending = false;        // a symbol named a type by number
  int scope_depth = 0;
  bool in_scope = false;
};

struct WriteBuffer {
  uint32_t start = 0;
  uint32_t fill = 0;
  int32_t age = 0;
  std::vector<uint8_t> bytes;
};

struct LoaderState {
  // The reader of the load and the reader of later on-demand reads; the
  // model's names live in their name pools until the unload.
  omf::OmfReader reader;
  omf::OmfReader demand_reader;
  omf::OmfReader* active = &reader;
  std::FILE* file = nullptr;
  int kind = 0;
  omf::OmfRecordPtr record;
  omf::OmfRecordPtr kept_strings;  // the 0x82 record
  int mode = 0;
  // Progress.
  bool progress = false;
  uint32_t progress_counter = 0;
  uint32_t records_counted = 0;
  // The image.
  bool image_v31 = false;
  uint32_t base_address = 0;
  uint32_t buffer_size = 0;
  std::vector<WriteBuffer> buffers;
  int32_t last_failed_module = -1;
  ModuleReading m;
  // The session's switches.
  bool cpu_check = true;
  bool download_adapter = false;
  bool highspeed_off = false;
  uint32_t highspeed_block = 0x20000;
  uint32_t highspeed_mode = 0x1000;
  bool map_option = false;
  bool area_option = false;
};
LoaderState& loader_state();

// Frees the current record and reads the next one: 0, or 520 for any
// reader error (the end of the file included).
int dbg_next_record();
int cur_kind();
// The current record as its structure, or null when it is another.
template <class T>
const T* cur() {
  return omf::omf_as<T>(loader_state().record);
}
// The width of a word-sized value in the module's records: 2 in the
// 2-byte-length format, else the address size.
int record_value_width();
