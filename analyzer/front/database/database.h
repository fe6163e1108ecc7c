// The analysis database of one source: the buffers of xref.q, grf.q and
// xcall.q, filled while the source is parsed and written once at the end.
// Sizes and offsets known only then are left as deferred patches.
#pragma once

#include <cstdint>
#include <cstdio>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "analyzer/format/db_format.h"
#include "analyzer/front/database/db_buffer.h"
#include "analyzer/front/recorder/statement_list.h"

namespace ana {

// One declared thing: a function, parameter, object or enumerator.
struct Entity {
  Entity() { refs.append("1234", 4); }  // the count's place
  DbBuffer header{64}, refs{64}, graph{128}, calls{64}, ext{64};
  int32_t value = 0;
  const void* object = nullptr;  // the front end's object it belongs to
  bool temporary = false;        // a compiler temporary: never written
};

class Database {
 public:
  // The blocks' heads and the package block with its text item; the
  // current directory for the absolute paths.
  void begin(std::string cwd);

  // The file id of a source name, its entry made on first use.
  uint32_t file_id(std::string_view name);
  const std::string& cwd() const { return cwd_; }

  void type_entry(ItemKind kind, std::string_view name, std::string_view file, int32_t line,
                  std::string_view type_text);

  Entity& new_entity();
  void reference(Entity& e, RefKind kind, std::string_view file, int32_t line, int32_t context);
  // At `offset` of `target` the offset in xref.q of e's record, once known.
  void entity_offset_patch(DbBuffer& target, size_t offset, const Entity& e);

  DbBuffer& package() { return package_; }
  void assembly_marker();

  // "xr=", "dt=" and "cl=" name the files, "sl=" the statement list of
  // the log step; any other text is ignored.
  void set_file_name(std::string_view text);

  // Finishes the buffers and writes the three files, each whole under its
  // name or not at all. 0, or 2 after a file that could not be written
  // (its name and the system's text on `out`).
  int write(std::FILE* out);

  size_t entity_count() const { return entities_.size(); }
  StatementList& statements() { return statements_; }

 private:
  struct Patch {
    uint8_t kind;               // 3 a buffer's size, 7 an entity record's offset
    const DbBuffer* referenced;
    DbBuffer* target;
    size_t offset;
  };
  uint32_t file_id_of(std::string_view name);
  void begin_block(DbBuffer& b, BlockKind kind);
  void end_block(DbBuffer& b);
  void write_entity_table(std::FILE* err);
  void write_function_graphs();
  bool write_file(std::FILE* out, plat::OutputFile& file, const std::string& name, const char tag[4],
                  const std::vector<const DbBuffer*>& parts);

  DbBuffer files_, types_, entity_table_, graph_area_, assembly_, package_;
  size_t text_item_ = 0;  // the package text item's offset in its block
  std::deque<Entity> entities_;
  std::vector<Patch> patches_;
  std::unordered_map<std::string, uint32_t> file_ids_;
  std::string last_name_;  // the last name asked for and its id
  uint32_t last_id_ = 0;
  bool has_last_ = false;
  std::string cwd_;
  std::string xref_name_, graph_name_, package_name_;
  StatementList statements_;
};

// The name as an absolute path from the current directory `cwd`: a name
// beginning with '/' or '\' is absolute already; leading "./" and "../"
// steps are taken against cwd. Either separator is read; '/' is written.
std::string absolute_source_path(std::string_view cwd, std::string_view name);

// The current directory, else $PWD, else empty.
std::string current_directory();

}  // namespace ana
