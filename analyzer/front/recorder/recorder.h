// The recorder: what the front end hands over while it parses (the
// declarations, references, calls and statistics of the unit) turned into
// the database's entities, items and package entries.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "analyzer/front/database/database.h"
#include "analyzer/front/recorder/type_descriptions.h"
#include "toolchain/cc/parser/recorder_hooks.h"

namespace cc {
struct SymbolRec;
struct TypeRec;
}

namespace ana {

class AnalysisRecorder : public cc::Recorder {
 public:
  explicit AnalysisRecorder(Database& db) : db_(db) {}

  void unit_start(cc::FrontRun& run) override;
  void declaration(cc::FrontRun& run, cc::SymbolRec* sym) override;
  void object_allocated(cc::FrontRun& run, cc::SymbolRec* sym) override;
  void function_declared(cc::FrontRun& run, cc::SymbolRec* sym) override;
  void function_begin(cc::FrontRun& run, cc::SymbolRec* sym) override;
  void function_body(cc::FrontRun& run, cc::TreeNode* first) override;
  void tag_declared(cc::FrontRun& run, cc::SymbolRec* tag) override;
  void typedef_declared(cc::FrontRun& run, cc::SymbolRec* sym) override;
  void enumerators_declared(cc::FrontRun& run, cc::SymbolRec* tag, cc::SymbolRec* first) override;
  void enumerator_used(cc::FrontRun& run, cc::SymbolRec* sym) override;
  void file_asm(cc::FrontRun&) override { assembly_ = true; }
  void unit_parsed(cc::FrontRun& run) override;
  void address_used(cc::FrontRun& run, const cc::SymbolRec* sym) override;
  void initialized(cc::FrontRun& run, cc::SymbolRec* sym) override;
  void extern_undefined(cc::FrontRun& run, cc::SymbolRec* sym) override;

 private:
  struct EntityInfo {
    Entity* entity = nullptr;
    int32_t context = 0;  // a function's number, 0 until asked for
    // Where the last definition keeps its statistics and parameters.
    size_t header_at = 0;
    bool pending = false;
    const cc::SymbolRec* function = nullptr;
  };

  // The symbol's entity, which its front-end object (its variable or
  // procedure record) shares.
  EntityInfo& entity_of(const cc::SymbolRec* sym);
  void access(const void* operand, bool written, int depth);
  int32_t context_of(const cc::SymbolRec* function);
  void symbol_item(cc::FrontRun& run, const cc::SymbolRec* sym);
  void declared_at_own_position(cc::FrontRun& run, const cc::SymbolRec* sym);
  void function_definition(cc::FrontRun& run, const cc::SymbolRec* sym);
  void definition_line(cc::FrontRun& run, const cc::SymbolRec* sym);
  void calls(cc::FrontRun& run, cc::TreeNode* first);
  void statistics(cc::FrontRun& run, cc::TreeNode* first);
  void call_site(cc::FrontRun& run, Entity& caller, const cc::SymbolRec* callee, const cc::TreeNode* call,
                 const char* file, long line);

  Database& db_;
  TypeDescriber types_;
  PackageFiles package_files_;
  // Names of file-level and linked symbols share one entity per name;
  // the others have one each.
  std::unordered_map<const void*, EntityInfo> entities_;
  std::unordered_map<const void*, EntityInfo*> objects_;
  // A file name of the IR is counted, not ended by a zero byte: the
  // position keeps its length. No file (a null view) is no position.
  struct Position {
    std::string_view file;
    int32_t line = 0;
  };
  // Where each defined procedure's accesses start: its definition.
  std::unordered_map<const void*, Position> procedures_;
  Position at_;                 // the access scan's current position
  int32_t access_context_ = 0;
  int32_t contexts_ = 0;
  bool assembly_ = false;  // an asm statement stood outside every function
  EntityInfo* defining_ = nullptr;  // the function whose body is parsed
};

}  // namespace ana
