// The unit's list of source files: every file a line marker names, in the
// order first named, and the numbers the debug directives give them.
#include <cstring>
#include <string_view>

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/ir_records.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

// A standard-input source has no file the debugger could show.
bool unlisted(std::string_view name) { return name.substr(0, 7) == "(stdin)"; }

}  // namespace

SourceFileRec* source_file_record(FrontRun& run, const char* name) {
  if (!name) return nullptr;
  IrRecordState& r = run.records;
  // Markers come in runs of one file, named by the same pointer: the front
  // end keeps every file name it has met for the whole run.
  if (name == r.last_source_name) return r.last_source_file;
  const std::string_view key(name);
  if (const auto it = r.source_files.find(key); it != r.source_files.end()) {
    r.last_source_name = name;
    r.last_source_file = it->second;
    return it->second;
  }
  auto* file = static_cast<SourceFileRec*>(perm_zalloc_host(run.pools, sizeof(SourceFileRec)));
  file->name = char_const(run.ir, name, static_cast<uint32_t>(key.size()));
  file->listed = !unlisted(key);
  if (r.source_files_tail)
    r.source_files_tail->next = file;
  else
    run.unit->files = file;
  r.source_files_tail = file;
  // The key is the record's own copy of the name.
  r.source_files.emplace(file->name->text(), file);
  return file;
}

void number_source_files(FrontRun& run, const char* source_name) {
  SourceFileRec* const first = run.unit->files;
  const std::string_view source(source_name ? source_name : "");
  SourceFileRec* own = nullptr;
  if (first && first->name->text() != source) {
    const auto it = run.records.source_files.find(source);
    if (it != run.records.source_files.end() && it->second->listed) own = it->second;
  }
  uint16_t next = 0;
  if (own) own->debug_number = next++;
  for (SourceFileRec* f = first; f; f = f->next) {
    if (f == own) continue;
    f->debug_number = f->listed ? next++ : 0;
  }
}

}  // namespace cc
