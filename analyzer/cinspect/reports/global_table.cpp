/*
 * Reads the variable entries of each loaded file's cross-reference section and merges them by name
 * into records and per-name totals. Build walks the files, lets read_entry check and split each
 * entry, and passes it to add, which picks or creates a record and calls define when the entry is
 * a definition. Once the files are read, a last pass compares definitions that share a name.
 * Records reach their name entry by index and hold their texts as views, so the file buffers must
 * stay loaded while the records are in use.
 */
#include "analyzer/cinspect/reports/global_table.h"

#include <algorithm>

#include "analyzer/format/db_format.h"

namespace cinspect {

namespace {

// Bits of an entry's first flag byte, a; the next group belongs to b. 0x80 marks an initialised
// variable in a but an extension in b, so each mask fits only its own byte.
constexpr uint8_t kDeclarationOnly = 0x01, kStatic = 0x02, kDirect = 0x04, kArray = 0x08, kStructUnion = 0x10,
                  kIo = 0x20, kConst = 0x40, kInitialised = 0x80;
constexpr uint8_t kFar = 0x20, kNear = 0x40, kHasExtension = 0x80;
constexpr uint32_t kUnknownSize = 0xFFFFFFFF;

}  // namespace

struct GlobalVarTable::Entry {
  uint8_t a = 0, b = 0, c = 0;
  std::string_view name, type, declaration;
  ana::Bytes uses;  // the use records, 12 bytes each
  uint32_t size = 0;
  bool neverMerge = false;
};

namespace {

// The entry at `at` of the section, every field checked against the
// entry's own size; false when something does not fit.
template <class EntryT>
bool read_entry(ana::Bytes section, size_t at, EntryT& e) {
  // The position is compared first, so the subtraction can't wrap below zero.
  if (at > section.size() || section.size() - at < 16) return false;
  const uint64_t size = ana::get_u32(section, at);
  if (size < 16 || size > section.size() - at) return false;
  const ana::Bytes r = section.subspan(at, size);
  // Lengths are widened to 64 bits so that large values can't wrap past the checks. With l1 = 8,
  // l2 = 4 and n = 2 the count lies at 28, the use records start at 32 and u is 56, so the entry
  // needs at least 64 bytes.
  const uint64_t l1 = ana::get_u32(r, 8), l2 = ana::get_u32(r, 12);
  const uint64_t countAt = 16 + l1 + l2;
  if (countAt + 4 > size) return false;
  if (!ana::text_at(r, 16, 16 + l1, e.name) || e.name.empty()) return false;
  if (l2 && !ana::text_at(r, 16 + l1, countAt, e.type)) return false;
  const uint64_t n = ana::get_u32(r, countAt);
  const uint64_t u = countAt + 4 + 12 * n;
  // The size word, the word after it, and the merge mark at the end.
  if (u + 8 > size) return false;
  e.a = r[6];
  e.b = r[7];
  e.uses = r.subspan(countAt + 4, 12 * n);
  e.size = ana::get_u32(r, u);
  // Read back from the entry's end rather than from u, since an extension of varying length may
  // lie between.
  e.neverMerge = ana::get_u32(r, size - 4) == kUnknownSize;
  if (e.b & kHasExtension) {
    if (u + 9 > size) return false;
    e.c = r[u + 8];
    // The text runs up to the merge mark; one that the mark cut is left out.
    if (u + 20 < size && !ana::text_at(r, u + 20, size, e.declaration)) e.declaration = {};
  }
  return true;
}

}  // namespace

std::string_view GetDbFunctionName(uint32_t id, const DbFile& file) {
  for (const DbFile::GraphItem& gi : file.graphItems) {
    // The first definition with this id settles the result: if its name entity is absent, the
    // answer is empty and later items aren't tried.
    if (gi.definition.empty() || ana::get_u32(gi.definition, 8) != id) continue;
    auto it = file.entities.find(ana::get_u32(gi.definition, 12));
    return it == file.entities.end() ? std::string_view{} : it->second.name;
  }
  return {};
}

void GlobalVarTable::Build(const AnalysisDatabase& db) {
  if (!records_.empty()) return;
  conflict_ = false;
  damaged_.clear();
  for (const DbFile* file : db.files()) {
    if (file->entityBlocks.empty()) continue;
    // The ids of the file's function definitions, first one of an id kept.
    std::unordered_map<uint32_t, std::string_view> functionNames;
    // Collected once per file, so that add finds the function of each use by id without scanning
    // the call graph again.
    for (const DbFile::GraphItem& gi : file->graphItems) {
      if (gi.definition.empty()) continue;
      auto it = file->entities.find(ana::get_u32(gi.definition, 12));
      if (it != file->entities.end()) functionNames.emplace(ana::get_u32(gi.definition, 8), it->second.name);
    }
    bool bad = false;
    // An offset is both the entity's key and the position of its entry in the section.
    for (uint32_t offset : file->entityBlocks.front()) {
      auto it = file->entities.find(offset);
      if (it == file->entities.end() || it->second.kind != ana::kItemObject) continue;
      Entry e;
      if (!read_entry(file->xreSection, offset, e)) {
        bad = true;
        continue;
      }
      add(e, *file, db, functionNames);
    }
    if (bad) damaged_.push_back(file->fileName);
  }
  hasDefinitions_ = std::any_of(records_.begin(), records_.end(), [](const GlobalVarRecord& r) { return r.defined; });
  // Every later definition of a name against each earlier one; a name is
  // rarely defined more than a few times.
  for (auto& [name, list] : recordsByName_) {
    for (size_t i = 0; i < list.size(); ++i) {
      GlobalVarRecord& r = records_[list[i]];
      if (!r.defined || r.duplicateKind == 2) continue;
      for (size_t j = i + 1; j < list.size(); ++j) {
        GlobalVarRecord& s = records_[list[j]];
        if (!s.defined) continue;
        const int kind = r.staticKind == 0 && s.staticKind == 0 ? 2 : 1;
        r.duplicateKind = s.duplicateKind = kind;
      }
    }
  }
}

void GlobalVarTable::define(GlobalVarRecord& x, const Entry& e) {
  GlobalVarName& m = names_[x.nameIndex];
  x.type = e.type;
  x.hasType = true;
  x.size = e.size;
  // An unknown size becomes 0 with a blank type. The record still counts as defined, but the name
  // entry keeps the size and type of an earlier definition, and DirectCandidates::IsCandidate
  // turns the record down.
  if (e.size == kUnknownSize) {
    x.size = 0;
    x.type = " ";
  }
  x.initialised = (e.a & kInitialised) ? 1 : 0;
  x.defined = 1;
  m.flags |= kNameDefined;
  if (x.size != 0) {
    m.size = x.size;
    m.type = x.type;
  }
  if (e.b & kHasExtension) x.declaration = e.declaration;
}

void GlobalVarTable::add(const Entry& e, const DbFile& file, const AnalysisDatabase& db,
                         const std::unordered_map<uint32_t, std::string_view>& functionNames) {
  struct Use {
    uint16_t kind, fileIndex;
    uint32_t line, function;
  };
  int taken = 0;
  bool inFunction = false, kind2InFunction = false;
  uint32_t line = 0, fileIndex = 0;
  uint32_t count1 = 0, count2 = 0, count3 = 0;
  std::vector<Use> remembered;
  for (size_t p = 0; p + 12 <= e.uses.size(); p += 12) {
    const Use u{ana::get_u16(e.uses, p), ana::get_u16(e.uses, p + 2), ana::get_u32(e.uses, p + 4),
                ana::get_u32(e.uses, p + 8)};
    if (u.kind == ana::kRefDeclared) {
      ++count1;
      if (u.function != 0) inFunction = true;
      // A block-scope declaration of a variable that is neither extern
      // nor static is a local one.
      if (u.function != 0 && (e.a & (kDeclarationOnly | kStatic)) == 0) continue;
      // With several declarations the last one taken supplies the line and file.
      ++taken;
      line = u.line;
      fileIndex = u.fileIndex;
    } else if (u.kind == ana::kRefWritten || u.kind == ana::kRefRead) {
      // Reads are counted even outside a function; writes are counted, and both are remembered,
      // only inside one. One read at file scope and one write in a function thus give uses() == 2
      // but a single reference.
      if (u.kind == ana::kRefRead) ++count3;
      if (u.function == 0) continue;
      remembered.push_back(u);
      if (u.kind == ana::kRefWritten) {
        kind2InFunction = true;
        ++count2;
      }
    }
  }
  // An entry with no declaration taken, such as a local variable, leaves neither a record nor
  // counts.
  if (taken == 0) return;
  const std::string_view path = db.GetDbSourceFileName(fileIndex, file);
  const bool declarationOnly = (e.a & kDeclarationOnly) != 0;

  GlobalVarRecord* r = nullptr;
  std::vector<size_t>& sameName = recordsByName_[e.name];
  // Looks for the first record that can absorb the entry. A declaration joins a record whether it
  // is defined or not; a definition only fills one that has none yet, so a second definition gets
  // a record of its own. Defined records of unknown size are passed over, and a neverMerge entry
  // joins nothing. The conflict test stands first, so even a passed-over record can raise it.
  for (size_t index : sameName) {
    GlobalVarRecord& x = records_[index];
    if ((e.a & (kDeclarationOnly | kStatic)) == 0 && x.staticKind == 0 && x.defined) conflict_ = true;
    if (e.neverMerge || (x.defined && x.size == 0)) continue;
    if (declarationOnly) {
      r = &x;
      break;
    }
    if (!x.defined) {
      x.line = line;
      x.sourcePath = path;
      define(x, e);
      x.staticKind = (e.a & kStatic) == 0 ? 0 : inFunction ? 2 : 1;
      r = &x;
      break;
    }
  }
  if (!r) {
    auto [it, added] = nameIndex_.try_emplace(e.name, names_.size());
    if (added) names_.push_back(GlobalVarName{e.name});
    sameName.push_back(records_.size());
    // Growing the deque at its end leaves earlier records where they are, so pointers to them stay
    // valid.
    r = &records_.emplace_back();
    r->name = e.name;
    r->nameIndex = it->second;
    if (!declarationOnly) {
      r->line = line;
      r->sourcePath = path;
      define(*r, e);
      r->staticKind = (e.a & kStatic) == 0 ? 0 : inFunction ? 2 : 1;
    }
  }
  GlobalVarName& m = names_[r->nameIndex];
  r->kind2InFunction |= kind2InFunction;
  r->array |= (e.a & kArray) ? 1 : 0;
  r->structUnion |= (e.a & kStructUnion) ? 1 : 0;
  // The other qualifiers add up over the merged entries, while this one follows the definition
  // alone. The name's flags below also take it from declarations.
  if (!declarationOnly) r->direct = (e.a & kDirect) ? 1 : 0;
  r->io |= (e.a & kIo) ? 1 : 0;
  r->nearQualified |= (e.b & kNear) ? 1 : 0;
  r->farQualified |= (e.b & kFar) ? 1 : 0;
  r->constant |= (e.a & kConst) ? 1 : 0;
  if (e.b & kHasExtension) {
    r->constant2 |= (e.c & 0x01) ? 1 : 0;
    r->typedefType |= (e.c & 0x02) ? 1 : 0;
  }
  uint16_t flags = 0;
  if (kind2InFunction) flags |= kNameKind2InFunction;
  if (e.a & kArray) flags |= kNameArray;
  if (e.a & kStructUnion) flags |= kNameStructUnion;
  if (e.a & kDirect) flags |= kNameDirect;
  if (e.a & kIo) flags |= kNameIo;
  if (e.b & kNear) flags |= kNameNear;
  if (e.b & kFar) flags |= kNameFar;
  if (e.a & kConst) flags |= kNameConst;
  if ((e.b & kHasExtension) && (e.c & 0x01)) flags |= kNameConst2;
  m.flags |= flags;
  m.kind3Sum += count3;
  m.kind2Sum += count2;
  r->kind3Count += count3;
  r->kind1Count += count1;
  r->kind2Count += count2;
  // A function id with no named definition in this file gives an empty name, but the reference
  // keeps its path and line.
  for (const Use& u : remembered) {
    auto f = functionNames.find(u.function);
    r->references.push_back(
        {f == functionNames.end() ? std::string_view{} : f->second, db.GetDbSourceFileName(u.fileIndex, file), u.line});
  }
}

void GlobalVarTable::Free() {
  // Ends the life of the reference lists that DirectCandidate rows point to, so those rows need a
  // new Build of their own afterwards.
  records_.clear();
  names_.clear();
  recordsByName_.clear();
  nameIndex_.clear();
  damaged_.clear();
}

GlobalVarTable& TheGlobalVarTable() {
  static GlobalVarTable table;
  return table;
}

}  // namespace cinspect
