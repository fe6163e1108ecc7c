// The loaded analysis of a project: the .q files of the analysis output
// folder read whole, one record per function defined in them or called
// from them, the call relation both ways and the index of the functions
// by name. Every record points into the file buffers, which live as long
// as the database; a reload keeps them, so the views' pointers stay good.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "analyzer/format/db_walk.h"

namespace cinspect {

class CProjectFile;

// One loaded "#C  " file.
struct DbFile {
  std::unique_ptr<uint8_t[]> buffer;  // the file and a zero byte after it
  uint32_t size = 0;
  std::string fileName;  // without its folder
  // The section records, empty when absent.
  ana::Bytes logSection, macSection, xreSection, grfSection, msgSection;
  bool hasKind65 = false;

  ana::Bytes bytes() const { return {buffer.get(), size}; }

  // What the load found out, kept beside the buffer.
  struct Entity {
    uint16_t kind = 0;
    uint8_t flags = 0;  // byte 6
    std::string_view name, declaration;
    uint16_t trailerValue = 0;
    uint8_t trailerFlag = 0;
  };
  std::unordered_map<uint32_t, Entity> entities;  // by offset in "#xre"
  std::vector<std::pair<uint32_t, std::string_view>> sourceFiles;  // the "#grf" file table in order
  std::string_view mainSourcePath;
  ana::Bytes macItem;  // body of the "#mac" kind-1 item
  // The function items of "#grf" in order: the item and its first kind-81
  // record (empty when it has none), with the item's kind-86 callee offsets.
  struct GraphItem {
    ana::Bytes item, definition;
    std::vector<uint32_t> callees;
  };
  std::vector<GraphItem> graphItems;
  // The kind-50 entity blocks of "#xre": each entry's offset, in order.
  std::vector<std::vector<uint32_t>> entityBlocks;
  // Lower-cased name -> first entry of each block, made on first use.
  std::vector<std::unordered_map<std::string, uint32_t>> firstByName;
};

// The per-function record of the layouts.
struct GraphPlacement {
  int column = 0;
  int level = -1;
  bool placed = false;
  bool recursion = false;
  int spare[2] = {0, 0};
  bool queued = false;
  uint8_t visit = 0;
};

inline constexpr int kFunctionDefined = 2;
inline constexpr int kFunctionExternal = 4;
inline constexpr int kFunctionArgumentChecked = 0x20;

struct DbFunction {
  int flags = 0;
  std::vector<DbFunction*> callees;  // in call order, each once
  std::vector<DbFunction*> callers;  // in function-list order
  std::unique_ptr<GraphPlacement> placement;
  ana::Bytes definition;  // the kind-81 record; empty for an external
  uint32_t entityOffset = 0;
  std::string name;
  std::string label;
  DbFile* file = nullptr;
  size_t graphItem = 0;  // index into file->graphItems
  std::string_view sourcePath;
  ana::Bytes macItem;
  int callDepth = 0;
  int reachCount = 0;
  int referenceCount = 0;
  uint16_t trailerValue = 0;
  std::string_view mainSourcePath;
  uint8_t trailerFlag = 0;
  bool hasParameterText = false;
  std::string parameterText;
  uint8_t reanalysisMark = 0;
  std::string macSourcePath;
  uint8_t sourceDiffers = 0;
  int stackSize = -1;
  int stackRouteFlag = 0;
  DbFunction* routeCaller = nullptr;
  size_t ordinal = 0;  // place in the function list

  bool defined() const { return (flags & kFunctionDefined) != 0; }
  bool external() const { return (flags & kFunctionExternal) != 0; }
  bool isStatic() const;
  // The fields of the definition record.
  uint32_t definitionFileIndex() const { return ana::get_u32(definition, 16); }
  uint32_t definitionLine() const { return ana::get_u32(definition, 20); }
  uint32_t complexity() const { return ana::get_u32(definition, 24); }
  uint32_t statementCount() const { return ana::get_u32(definition, 28); }
};

// HashName over bucketCount buckets: each byte as a signed value.
int HashName(std::string_view name, int bucketCount);
// The bucket count for that many loaded files.
int BucketCountFor(size_t fileCount);

// What a load met: the numbered messages with the file they name, and
// the files that could not be used.
struct LoadMessage {
  int textId = 0;
  std::string insert;  // the file or folder the message names
  std::string detail;  // where in the file, or why, for the curious
};
struct LoadReport {
  std::vector<LoadMessage> messages;
  std::vector<std::string> unusable;  // full paths
};

inline constexpr int kTextNoDatabase = 3094;
inline constexpr int kTextBadDatabase = 3067;
// The question that offers the databases that cannot be used for deletion.
inline constexpr int kTextDeleteDamaged = 3990;

struct LoadRequest {
  std::string outputFolder;
  std::vector<std::string> databaseFiles;  // the project's list of full paths
};

class AnalysisDatabase {
 public:
  AnalysisDatabase() = default;
  AnalysisDatabase(const AnalysisDatabase&) = delete;
  AnalysisDatabase& operator=(const AnalysisDatabase&) = delete;

  // 0, or -1 with the reasons in `report`; cppList (cleared first) gets
  // the full paths of C++ databases.
  int LoadAnalysisDatabase(const LoadRequest& request, LoadReport& report, std::vector<std::string>* cppList);
  int ReloadAnalysisDatabase(const LoadRequest& request, LoadReport& report, std::vector<std::string>* cppList);
  void LinkCallees();
  void LinkCallers();
  void FreeAnalysisDatabase();

  bool IsRecursiveFunction(const DbFunction* f) const;
  bool CanReachThroughCallers(const DbFunction* from, const DbFunction* target) const;
  std::vector<const DbFunction*> CollectCallTree(const DbFunction* f) const;
  // The project entries of the sources to analyse again; `findEntry`
  // gives the project's entry of a path, `includes` the headers each
  // source includes (source path, header paths).
  std::vector<CProjectFile*> CollectFunctionSourceFiles(
      const DbFunction* f, bool withCallees, const std::vector<CProjectFile*>& projectFiles,
      const std::vector<std::pair<std::string, std::vector<std::string>>>& includes) const;

  std::string_view GetDbSourceFileName(uint32_t index, const DbFile& file) const;
  DbFunction* FindFunction(std::string_view name) const;
  // The functions of the index bucket a name hashes to, in index order.
  const std::vector<DbFunction*>& FunctionBucket(std::string_view name) const;

  const std::deque<DbFunction>& functions() const { return functions_; }
  std::deque<DbFunction>& functions() { return functions_; }
  const std::vector<DbFile*>& files() const { return loaded_; }
  int bucketCount() const { return static_cast<int>(buckets_.size()); }
  bool linked() const { return linked_; }

 private:
  int scan(const LoadRequest& request, LoadReport& report, std::vector<std::string>* cppList);
  void index(DbFunction* f);
  DbFunction& appendFunction();

  std::deque<DbFile> files_;     // every record made, kept for their buffers
  std::vector<DbFile*> loaded_;  // the records of the last scan, in order
  std::deque<DbFunction> functions_;
  std::vector<std::vector<DbFunction*>> buckets_;
  bool linked_ = false;
};

// The database of the program.
AnalysisDatabase& TheAnalysisDatabase();

// Item access by the item's type (the 16 bits at offset 4): 1 for the
// value types 0x20, 0x21, 0x30-0x33 with the values in `value`; for the
// types 0x40-0x44 the word after the two texts, with `dataOffset` just
// past it; 0 for any other type or an item too short for its fields.
struct DbItemValue {
  uint16_t value16 = 0;
  uint32_t value32 = 0;
  bool endMark = false;
  size_t dataOffset = 0;
};
int64_t GetDbItemData(ana::Bytes item, DbItemValue& value);
// The program builds no id table: both answer none.
const char* FindDbNameById(const AnalysisDatabase& db, uint32_t id);
const uint8_t* FindDbNodeById(uint32_t id);

}  // namespace cinspect
