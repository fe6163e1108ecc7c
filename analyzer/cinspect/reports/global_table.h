// The program's global variables as the databases' cross-reference
// sections record them: one record per definition (and one per name that
// is only declared), the places that use each, and one entry per name
// with its size and qualifiers. Texts point into the loaded file buffers.
#pragma once

#include <cstdint>
#include <deque>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "analyzer/cinspect/database/analysis_db.h"

namespace cinspect {

inline constexpr int kTextGlobalConflicts = 3858;

struct GlobalVarRef {
  std::string_view function;  // empty outside any function
  std::string_view sourcePath;
  uint32_t line = 0;
};

struct GlobalVarRecord {
  std::string_view name, type, declaration, sourcePath;
  bool hasType = false;  // false until a definition was taken
  uint32_t line = 0;
  int initialised = 0;
  std::vector<GlobalVarRef> references;
  int kind2InFunction = 0, array = 0, structUnion = 0, defined = 0, io = 0, nearQualified = 0, farQualified = 0,
      direct = 0, constant = 0, constant2 = 0, typedefType = 0;
  int staticKind = 0;     // 0 external, 1 static at file scope, 2 static in a function
  int duplicateKind = 0;  // 0 unique, 1 defined again with a static involved, 2 defined externally again
  uint32_t size = 0;
  uint32_t kind3Count = 0, kind1Count = 0, kind2Count = 0;
  size_t nameIndex = 0;
  uint32_t uses() const { return kind2Count + kind3Count; }
};

struct GlobalVarName {
  std::string_view name;
  std::string_view type = " ";
  uint32_t size = 0;
  uint64_t kind3Sum = 0, kind2Sum = 0;
  uint16_t flags = 0;
};

// Flag bits of a GlobalVarName.
inline constexpr uint16_t kNameKind2InFunction = 0x0001, kNameArray = 0x0002, kNameStructUnion = 0x0004,
                          kNameDefined = 0x0008, kNameIo = 0x0010, kNameNear = 0x0020, kNameFar = 0x0040,
                          kNameDirect = 0x0080, kNameConst = 0x0100, kNameConst2 = 0x0200;

class GlobalVarTable {
 public:
  // Builds once per loaded database: a second call before Free does nothing.
  void Build(const AnalysisDatabase& db);
  void Free();
  bool empty() const { return records_.empty(); }

  const std::deque<GlobalVarRecord>& records() const { return records_; }
  const std::deque<GlobalVarName>& names() const { return names_; }
  bool hasDefinitions() const { return hasDefinitions_; }
  bool conflict() const { return conflict_; }
  // Entries that did not fit their record were left out; the paths of
  // their databases, each once.
  const std::vector<std::string>& damaged() const { return damaged_; }

 private:
  struct Entry;
  void add(const Entry& e, const DbFile& file, const AnalysisDatabase& db,
           const std::unordered_map<uint32_t, std::string_view>& functionNames);
  void define(GlobalVarRecord& x, const Entry& e);

  std::deque<GlobalVarRecord> records_;
  std::deque<GlobalVarName> names_;
  std::unordered_map<std::string_view, std::vector<size_t>> recordsByName_;
  std::unordered_map<std::string_view, size_t> nameIndex_;
  std::vector<std::string> damaged_;
  bool hasDefinitions_ = false, conflict_ = false;
};

// The table of the program's database.
GlobalVarTable& TheGlobalVarTable();

// The name of the function whose definition record carries `id` in the
// file's call-graph section; empty when none does.
std::string_view GetDbFunctionName(uint32_t id, const DbFile& file);

}  // namespace cinspect
