// LOAD and SAVE: the file kind by qualifier, its qualifiers and
// arguments checked, the name made absolute, then the body the file
// menu shares.
#include <array>
#include <cstdio>
#include <cstring>
#include <string>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/commands/core_operations.h"
#include "debugger/engine/commands/coverage_args.h"
#include "debugger/engine/commands/file_handlers.h"
#include "debugger/engine/commands/run_operations.h"
#include "debugger/engine/coverage/coverage_files.h"
#include "debugger/engine/debug_info/loader.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/files/file_bodies.h"
#include "debugger/engine/files/open_refusal.h"
#include "debugger/engine/source/source_files.h"
#include "debugger/engine/target/target_settings.h"

namespace {

inline constexpr uint32_t kErrQualifier = 2, kErrSyntax = 3, kErrTooMany = 4, kErrTooFew = 5, kErrParameter = 6;
inline constexpr uint32_t kErrNoProgram = 283, kErrRunning = 1028;
inline constexpr uint32_t kNoticeDisabled = 4357;
inline constexpr int32_t kModelWithCoverageMemory = 328;

enum class FileKind { kObject, kDebug, kCoverage, kAlias, kBinary, kCheckpoint };

struct KindRow {
  uint16_t qualifier;
  FileKind kind;
};
inline constexpr std::array<KindRow, 6> kKinds{{
    {cov_qual("OBJECT"), FileKind::kObject},
    {cov_qual("DEBUG"), FileKind::kDebug},
    {cov_qual("COVERAGE"), FileKind::kCoverage},
    {cov_qual("ALIAS"), FileKind::kAlias},
    {cov_qual("BINARY"), FileKind::kBinary},
    {cov_qual("CHECKPOINT"), FileKind::kCheckpoint},
}};

struct UnitRow {
  uint16_t qualifier;
  int width;
};
inline constexpr std::array<UnitRow, 3> kUnits{{
    {kQualByteUnit, 1},
    {kQualWordUnit, 2},
    {kQualLongUnit, 4},
}};

FileKind kind_of(const cmd_args* args, FileKind fallback) {
  for (const KindRow& k : kKinds)
    if (cmd_qual_at(args, 0) == k.qualifier) return k.kind;
  return fallback;
}

int arguments_given(const cmd_args* args) {
  int n = 0;
  for (int i = 0; i < args->count; ++i)
    if (args->items[i] && args->items[i]->cell) ++n;
  return n;
}

int qualifiers_given(const cmd_args* args) {
  int n = 0;
  for (int slot = 0; slot < 16; ++slot) n += cmd_qual_at(args, slot) != 0;
  return n;
}

const char* name_text(const cmd_args* args) {
  const cmd_arg* a = cmd_item_at(args, 0);
  return a && a->cell ? cmd_arg_text(a) : "";
}

// A name that would not fit once made absolute is refused (515, "File
// name too long"), never cut: a cut name is another file.
bool name_fits(const cmd_args* args) {
  const char* name = name_text(args);
  const bool relative = name[0] != '/' && name[0] != '\\';
  const size_t length = std::strlen(name) + (relative ? std::strlen(cwd_get()) : 0);
  if (length <= kPathMax) return true;
  err_push_name_too_long(name);
  return false;
}

// The file name of the first argument, absolute against the engine's
// current directory.
std::string absolute_name(const cmd_args* args) {
  const cmd_arg* a = cmd_item_at(args, 0);
  char path[kPathMax + 1] = {};
  if (a && a->cell) std::snprintf(path, sizeof path, "%s", cmd_arg_text(a));
  path_make_absolute(path);
  return path;
}

// A whole number; false (6 pushed) for a value of another kind.
bool number_of(const cmd_arg* a, uint32_t* out) {
  const typed_value* v = cmd_arg_value(a);
  if (v->kind != kValueInteger) return err_push(kErrParameter), false;
  *out = v->value.low;
  return true;
}

int load_module(const cmd_args* args, FileKind kind) {
  const bool debug_only = kind == FileKind::kDebug;
  int32_t flags = debug_only ? kLoadFlagDebugOnly : 0;
  if (!debug_only && cmd_qual_at(args, 2) != cov_qual("MANUAL")) flags |= kLoadFlagAutomatic;
  const bool read_only = cmd_qual_at(args, 1) == cov_qual("READ");
  if (read_only) load_area_option_set(1);
  const int r = DebLoadModule(absolute_name(args).c_str(), flags);
  if (read_only) load_area_option_set(0);
  return r;
}

int load_binary_image(const cmd_args* args) {
  BinaryLoad request;
  for (const UnitRow& u : kUnits)
    if (cmd_qual_at(args, 3) == u.qualifier) request.width = u.width;
  const cmd_arg* at = cmd_arg_of_kind(args, 1, kind_addr);
  if (!at) return err_push(kErrTooFew);
  request.start = {cmd_arg_expr(at)->start.address & 0xFFFFFF, 0, 0};
  if (const cmd_arg* offset = cmd_item_at(args, 2); offset && offset->cell)
    if (!number_of(offset, &request.offset)) return kCmdFailed;
  if (const cmd_arg* length = cmd_item_at(args, 3); length && length->cell) {
    if (!number_of(length, &request.length)) return kCmdFailed;
    request.has_length = true;
  }
  return file_load_binary(absolute_name(args).c_str(), request);
}

// The coverage memory of model 328 must be on for its files.
int coverage_memory_off(bool* off) {
  *off = false;
  if (DebInfoGetDebugType() != kDebugEmulator || CallWvdiEnvGetMonitorID() != kModelWithCoverageMemory) return 0;
  int32_t mode = 0;
  if (int r = cov_mem_mode_get(&mode); r != 0) return r;
  *off = mode == 0;
  return 0;
}

}  // namespace

int cmd_load(const cmd_args* args) {
  if (!name_fits(args)) return kCmdFailed;
  const FileKind kind = kind_of(args, FileKind::kObject);
  if (kind != FileKind::kBinary && cmd_qual_at(args, 3) != 0) return err_push(kErrQualifier);
  switch (kind) {
    case FileKind::kObject:
    case FileKind::kDebug:
      return load_module(args, kind);
    case FileKind::kBinary:
      return load_binary_image(args);
    case FileKind::kAlias:
      return file_open_alias(absolute_name(args).c_str());
    case FileKind::kCheckpoint:
      if (!file_checkpoints_offered()) return err_push(kErrQualifier);
      return file_load_checkpoint(absolute_name(args).c_str());
    case FileKind::kCoverage:
      if (cov_feature_level() == 0) return err_push(kErrQualifier);
      if (run_target_running()) return err_push(kErrRunning);
      return cov_cmd_load(absolute_name(args).c_str());
  }
  return kCmdDone;
}

namespace {

int save_binary_image(const cmd_args* args) {
  if (arguments_given(args) != 2) return err_push(kErrTooFew);
  if (qualifiers_given(args) > 1) return err_push(kErrSyntax);
  if (cmd_qual_at(args, 1) == cov_qual("CSV")) return err_push(kErrQualifier);
  const cmd_arg* a = cmd_arg_of_kind(args, 1, kind_addr);
  if (!a) return err_push(kErrTooFew);
  const cov_area r = cov_area_of(a);
  const deb_addr_range range{r.start, {r.end, 0, 0}};
  return file_save_binary(absolute_name(args).c_str(), &range);
}

int save_coverage(const cmd_args* args) {
  if (cov_feature_level() == 0) return err_push(kErrQualifier);
  bool off = false;
  if (int r = coverage_memory_off(&off); r != 0) return r;
  if (off) return err_push(kNoticeDisabled);
  const bool csv = cmd_qual_at(args, 1) == cov_qual("CSV");
  const cmd_arg* module = cmd_item_at(args, 1);
  if (module && !module->cell) module = nullptr;
  if (module && !csv) return err_push(kErrTooMany);
  if (run_target_running()) return err_push(kErrRunning);
  if (!csv) return cov_cmd_save(absolute_name(args).c_str());
  if (!*DebGetLoadModuleName()) return err_push(kErrNoProgram);
  return cov_cmd_save_csv(absolute_name(args).c_str(), module ? cmd_arg_text(module) : "");
}

}  // namespace

int cmd_save(const cmd_args* args) {
  if (!name_fits(args)) return kCmdFailed;
  switch (kind_of(args, FileKind::kBinary)) {
    case FileKind::kAlias:
      if (arguments_given(args) != 1) return err_push(kErrTooMany);
      return file_save_alias(absolute_name(args).c_str());
    case FileKind::kCheckpoint:
      if (!file_checkpoints_offered()) return err_push(kErrQualifier);
      return file_save_checkpoint(absolute_name(args).c_str());
    case FileKind::kCoverage:
      return save_coverage(args);
    default:
      return save_binary_image(args);
  }
}
