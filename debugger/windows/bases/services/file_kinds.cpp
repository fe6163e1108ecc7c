/*
 * Passes file-kind questions on to the core's table and answers which memory access widths the
 * target offers. The width functions share the constant rows, and most filter them through
 * target_lists, which asks the target afresh for each nonzero width. A name id of 0 means no such
 * row or no support.
 */
#include "debugger/windows/bases/services/file_kinds.h"

#include "debugger/core/state/values.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/target/target_settings.h"

const char* DebGetFileKindExtension(int kind) { return DebFileKindExtension(kind); }
int DebFileKindFilterId(int kind) { return static_cast<int>(DebFileKindFilter(kind)); }
void DebFileKindLoadName(int kind, std::string& out) { out = DebFileKindDescription(kind); }

namespace {

// The target's zero-ended list of widths; a target that does not offer
// the list answers "not available", which counts as an empty list, its
// error dropped.
bool target_lists(uint32_t bytes) {
  // Zero ends the target's list and also marks the empty rows, so it is never a width.
  if (bytes == 0) return false;
  // Remembered so that only errors added by the query are removed and older ones stay.
  int32_t before = err_count();
  const uint32_t* widths = busw_table();
  if (!widths) {
    while (err_count() > before) err_remove(err_count() - 1);
    return false;
  }
  for (; *widths != 0; ++widths)
    if (*widths == bytes) return true;
  return false;
}

}  // namespace

int DebAccessWidthNameId(int index) {
  return index >= 0 && index < 3 ? kAccessWidthRows[index].name_id : 0;
}

int DebAccessWidthIsSupported(uint32_t bytes) { return target_lists(bytes) ? 1 : 0; }

int DebAccessWidthNameIdAt(int index) {
  if (index < 0 || index >= static_cast<int>(std::size(kAccessWidthRows))) return 0;
  const DebAccessWidthRow& row = kAccessWidthRows[index];
  return target_lists(row.bytes) ? row.name_id : 0;
}

int DebAccessWidthNameIdOf(uint32_t bytes) {
  for (const DebAccessWidthRow& row : kAccessWidthRows)
    if (row.bytes == bytes && row.bytes != 0) return target_lists(bytes) ? row.name_id : 0;
  return 0;
}

// With a target listing 1 and 4, id 0 gives 9004, 9004 skips 9008 and gives 9074, and 9074 gives
// 0.
int DebAccessWidthNextNameId(int id) {
  if (id == 0) return kAccessWidthRows[0].name_id;
  for (size_t i = 0; i < std::size(kAccessWidthRows); ++i) {
    if (kAccessWidthRows[i].name_id != id || id == 0) continue;
    for (size_t j = i + 1; j < std::size(kAccessWidthRows); ++j)
      if (kAccessWidthRows[j].bytes != 0 && target_lists(kAccessWidthRows[j].bytes)) return kAccessWidthRows[j].name_id;
    return 0;
  }
  return 0;
}
