/*
 * Gathers a run's files, types, entities, graphs and package text in buffers and writes them as
 * database files. `begin` opens the blocks and must precede any record; `write` closes them, lays
 * out the entities and fills in what was unknown while recording. Patches of kind 3 receive a
 * buffer's final length, those of kind 7 the offset of an entity's record in the xref file. Types
 * and references name their source files by the numbers file_id gives out.
 */
#include "analyzer/front/database/database.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

#include "platform/output_file.h"

namespace ana {

namespace {

// The zero size is what stops walk_chain inside a block.
void end_item(DbBuffer& b) {
  b.u32(0);
  b.u16(kItemEnd);
  b.u16(0);
}

bool separator(char c) { return c == '/' || c == '\\'; }

}  // namespace

void Database::begin_block(DbBuffer& b, BlockKind kind) {
  b.u32(0);  // the size, patched at the end
  b.u32(kind);
}

// Patches offset 0, so it suits only a buffer that holds a single block from its start;
// write_function_graphs patches its blocks itself.
void Database::end_block(DbBuffer& b) {
  end_item(b);
  b.pad();
  b.patch32(0, static_cast<uint32_t>(b.pos()));
}

void Database::begin(std::string cwd) {
  begin_block(files_, kBlockFiles);
  patches_.push_back({3, &files_, &files_, 0});
  begin_block(types_, kBlockTypes);
  begin_block(entity_table_, kBlockEntities);
  begin_block(package_, kBlockPackage);
  // Remembers where the text item begins, because its size is known only when `write` closes it.
  text_item_ = package_.pos();
  package_.u32(0);
  package_.u16(kItemPackageText);
  package_.u16(0);
  cwd_ = std::move(cwd);
}

uint32_t Database::file_id(std::string_view name) {
  // The front end hands the same few name texts over and over.
  if (has_last_ && name == last_name_) return last_id_;
  const uint32_t id = file_id_of(name);
  last_name_.assign(name);
  has_last_ = true;
  last_id_ = id;
  return id;
}

uint32_t Database::file_id_of(std::string_view name) {
  // Ids count up from 0 in order of first sight, the map's size being read before the insertion.
  // The key is the name as given, so two spellings of one path get two ids and two items.
  auto [it, added] = file_ids_.try_emplace(std::string(name), static_cast<uint32_t>(file_ids_.size()));
  if (added) {
    const std::string path = absolute_source_path(cwd_, name);
    files_.u32(12 + DbBuffer::padded_length(path.size()));
    files_.u16(kItemFile);
    files_.u16(0);
    files_.u32(it->second);
    files_.string(path);
  }
  return it->second;
}

void Database::type_entry(ItemKind kind, std::string_view name, std::string_view file, int32_t line,
                          std::string_view type_text) {
  const uint32_t id = file_id(file);
  const uint32_t n = DbBuffer::padded_length(name.size());
  // The fixed fields take 4 + 2 + 2 + 4 + 4 + 4 = 20 bytes. The padded name length is stored too,
  // so that a reader finds the type text at 20 + n.
  types_.u32(20 + n + DbBuffer::padded_length(type_text.size()));
  types_.u16(kind);
  types_.u16(0);
  types_.u32(n);
  types_.u32(id);
  types_.u32(static_cast<uint32_t>(line));
  types_.string(name);
  types_.string(type_text);
}

Entity& Database::new_entity() { return entities_.emplace_back(); }

// A reference takes 2 + 2 + 4 + 4 = 12 bytes, the size write_entity_table divides by to count
// them; the two must change together.
void Database::reference(Entity& e, RefKind kind, std::string_view file, int32_t line, int32_t context) {
  e.refs.u16(kind);
  e.refs.u16(static_cast<uint16_t>(file_id(file)));
  e.refs.u32(static_cast<uint32_t>(line));
  e.refs.u32(static_cast<uint32_t>(context));
}

// Keeps pointers to the entity's header and the target until `write`, so both must stay at their
// addresses while more entities are added.
void Database::entity_offset_patch(DbBuffer& target, size_t offset, const Entity& e) {
  patches_.push_back({7, &e.header, &target, offset});
}

void Database::assembly_marker() {
  // Repeated calls add nothing: there is one block of 24 bytes, made of an 8-byte head, the 8-byte
  // mark and the 8-byte end item.
  if (!assembly_.empty()) return;
  assembly_.u32(24);
  assembly_.u32(kBlockAssembly);
  assembly_.u32(8);
  assembly_.u16(kItemAssemblyMark);
  assembly_.u16(0);
  end_item(assembly_);
}

void Database::set_file_name(std::string_view text) {
  // substr throws when it starts past the end, hence the length test. A bare "xr=" gives an empty
  // name, which `write` replaces by its default.
  const std::string_view rest = text.size() >= 3 ? text.substr(3) : std::string_view{};
  if (text.starts_with("xr=")) xref_name_ = rest;
  else if (text.starts_with("dt=")) graph_name_ = rest;
  else if (text.starts_with("cl=")) package_name_ = rest;
  else if (text.starts_with("sl=")) statements_.set_name(std::string(rest));
}

void Database::write_entity_table(std::FILE* err) {
  // Records go out in reverse order of creation; write_function_graphs uses the same order for its
  // blocks.
  for (auto it = entities_.rbegin(); it != entities_.rend(); ++it) {
    Entity& e = *it;
    // The first 4 bytes of refs are the count itself: 40 bytes hold (40 - 4) / 12 = 3 references.
    e.refs.patch32(0, static_cast<uint32_t>((e.refs.pos() - 4) / 12));
    // The extra 4 bytes are the value written between refs and ext.
    e.header.patch32(0, static_cast<uint32_t>(e.header.pos() + e.refs.pos() + e.ext.pos() + 4));
    e.header.record_offset = static_cast<uint32_t>(entity_table_.pos());
    if (e.temporary) continue;
    // Without its head the record could not be walked past: it is left
    // out.
    if (e.header.empty()) {
      std::fputs("wrong refdef info\n", err);
      continue;
    }
    entity_table_.append(e.header.data(), e.header.pos());
    entity_table_.append(e.refs.data(), e.refs.pos());
    entity_table_.u32(static_cast<uint32_t>(e.value));
    entity_table_.append(e.ext.data(), e.ext.pos());
  }
}

void Database::write_function_graphs() {
  for (auto it = entities_.rbegin(); it != entities_.rend(); ++it) {
    const Entity& e = *it;
    if (e.graph.empty() && e.calls.empty()) continue;
    const size_t start = graph_area_.pos();
    begin_block(graph_area_, kBlockGraph);
    graph_area_.append(e.graph.data(), e.graph.pos());
    graph_area_.append(e.calls.data(), e.calls.pos());
    end_item(graph_area_);
    // Many blocks share this buffer, so the size goes to the block's own start and not to offset
    // 0.
    graph_area_.patch32(start, static_cast<uint32_t>(graph_area_.pos() - start));
  }
}

int Database::write(std::FILE* out) {
  if (xref_name_.empty()) xref_name_ = "xref.q";
  if (graph_name_.empty()) graph_name_ = "grf.q";
  if (package_name_.empty()) package_name_ = "xcall.q";

  end_block(types_);
  end_block(files_);
  const uint8_t nul = 0;
  package_.append(&nul, 1);
  package_.pad();
  package_.patch32(text_item_, static_cast<uint32_t>(package_.pos() - text_item_));
  end_item(package_);
  patches_.push_back({3, &package_, &package_, 0});

  // Turns an offset in the entity table into one in the xref file, where the 8-byte section head,
  // files_ and types_ come first. With 40 and 32 bytes of those, the base is 80, and a record at
  // table offset 8 lies at 88.
  const uint32_t first_record = static_cast<uint32_t>(types_.pos() + files_.pos() + 8);
  write_entity_table(stderr);
  // Must run between its neighbours: write_entity_table sets the record offsets, and
  // write_function_graphs copies the graph and call buffers, after which a patch to them would no
  // longer reach the file.
  for (const Patch& p : patches_)
    if (p.kind == 7) p.target->patch32(p.offset, first_record + p.referenced->record_offset);
  write_function_graphs();
  end_block(entity_table_);
  for (const Patch& p : patches_)
    if (p.kind == 3) p.target->patch32(p.offset, static_cast<uint32_t>(p.referenced->pos()));

  graph_area_.pad();
  // Every file is written whole under its work name first, and then they
  // take their names together: a failure, or a stop, leaves the older
  // ones all as they were.
  plat::OutputFile xref, graph, package;
  if (!write_file(out, xref, xref_name_, "#xre", {&files_, &types_, &entity_table_})) return 2;
  if (!write_file(out, graph, graph_name_, "#grf", {&files_, &graph_area_, &assembly_})) return 2;
  if (!write_file(out, package, package_name_, "#pck", {&package_})) return 2;
  if (const int listed = statements_.finish(out); listed != 0) return listed;
  plat::OutputFile* const all[] = {&xref, &graph, &package, statements_.closed_output()};
  errno = 0;
  if (plat::OutputFile::commit_together(all)) return 0;
  // A stop is told apart from a failure and returns 3 without a message.
  if (xref.error() == plat::OutputFile::Error::kAborted) return 3;
  // errno was cleared beforehand, so a failure that leaves it at 0 is reported as an I/O error and
  // not as success.
  const int e = errno ? errno : EIO;
  for (const plat::OutputFile* f : all)
    if (f != nullptr && f->error() != plat::OutputFile::Error::kNone)
      std::fprintf(out, "%s: %s\n", f->target().c_str(), std::strerror(e));
  return 2;
}

bool Database::write_file(std::FILE* out, plat::OutputFile& file, const std::string& name, const char tag[4],
                          const std::vector<const DbBuffer*>& parts) {
  DbBuffer head;
  size_t payload = 0;
  for (const DbBuffer* b : parts) payload += b->pos();
  // The 16 bytes are the 8-byte head and the 8-byte trailer: a payload of 100 gives a section size
  // of 116.
  head.u32(static_cast<uint32_t>(payload + 16));
  head.append(tag, 4);
  DbBuffer trailer;
  trailer.u32(0);
  trailer.u32(kTrailerMark);

  errno = 0;
  plat::OutputFile::Options options;
  options.stops_on_abort = true;
  bool good = file.open(name, "wb", options);
  if (good) {
    std::FILE* f = file.stream();
    std::fwrite(head.data(), 1, head.pos(), f);
    for (const DbBuffer* b : parts)
      if (b->pos()) std::fwrite(b->data(), 1, b->pos(), f);
    std::fwrite(trailer.data(), 1, trailer.pos(), f);
    good = file.close();
  }
  if (!good) {
    const int e = errno ? errno : EIO;
    std::fprintf(out, "%s: %s\n", name.c_str(), std::strerror(e));
  }
  return good;
}

// Resolves only the "./" and "../" steps at the start of a relative name; later ones stay in the
// text. From "/a/b", "../x.c" cuts the directory to "/a/" and gives "/a/x.c". An absolute name
// only has its backslashes turned.
std::string absolute_source_path(std::string_view cwd, std::string_view name) {
  std::string result;
  if (!name.empty() && separator(name[0])) {
    result = name;
  } else {
    size_t cut = cwd.size();
    for (;;) {
      // The look at the third character keeps a name such as "..x.c" from counting as a step up.
      // At the root `cut` stays 1, so further steps up change nothing.
      if (name.starts_with("..") && (name.size() == 2 || separator(name[2]))) {
        // One directory up: past the separators at the end, then to the
        // one before the last name.
        while (cut > 1 && separator(cwd[cut - 1])) --cut;
        while (cut > 0 && !separator(cwd[cut - 1])) --cut;
        name.remove_prefix(2);
        while (!name.empty() && separator(name[0])) name.remove_prefix(1);
      } else if (name.size() >= 2 && name[0] == '.' && separator(name[1])) {
        name.remove_prefix(2);
        while (!name.empty() && separator(name[0])) name.remove_prefix(1);
      } else {
        break;
      }
    }
    result.assign(cwd.substr(0, cut));
    // After a step up the directory already ends in a separator, and a second one would be
    // doubled.
    if (result.empty() || !separator(result.back())) result += '/';
    result += name;
  }
  for (char& c : result)
    if (c == '\\') c = '/';
  return result;
}

std::string current_directory() {
  std::vector<char> buf(PATH_MAX + 1);
  // getcwd can fail, for instance when the directory was removed or its path exceeds the buffer;
  // PWD is tried next, and an empty string means neither was available.
  if (::getcwd(buf.data(), buf.size())) return buf.data();
  if (const char* pwd = std::getenv("PWD")) return pwd;
  return {};
}

}  // namespace ana
