#include <cstring>
#include <string>
#include <vector>

#include "debugger/engine/command/args.h"
#include "debugger/engine/command/cmd_records.h"
#include "debugger/engine/command/name_tables.h"
#include "debugger/engine/command/notation.h"
#include "debugger/engine/command/qualifiers.h"
#include "debugger/engine/commands/core_operations.h"
#include "debugger/engine/commands/handler.h"
#include "debugger/engine/commands/session_handlers.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/source/source_files.h"
#include "debugger/engine/text/paths.h"

namespace {

inline constexpr uint32_t kErrTooMany = 4, kErrTooFew = 5, kErrCannotOpen = 515;
inline constexpr uint16_t kQualIcon = 47, kQualAll = 3;
inline constexpr size_t kPathRoom = 521;

uint16_t slot0(const cmd_args* args) { return args->quals ? args->quals[0] : 0; }

const cmd_arg* item(const cmd_args* args, uint16_t i) {
  if (i >= args->count || !args->items || !args->items[i]) return nullptr;
  return args->items[i];
}

// The texts of a handler's own parse, an omitted one empty.
std::vector<std::string> texts_of(const cmd_args& parsed, uint16_t from) {
  std::vector<std::string> out;
  for (uint16_t i = from; i < parsed.count; ++i) {
    const cmd_arg* a = parsed.items[i];
    out.emplace_back(a && a->kind != kind_end ? cmd_arg_text(a) : "");
  }
  return out;
}

}  // namespace

std::string param_block_of(const std::vector<std::string>& texts) {
  std::string block;
  for (const std::string& t : texts) block.append(t.c_str(), t.size() + 1);
  block += '\xFF';
  return block;
}

std::string batch_file_name(const char* name) {
  std::string file = name;
  if (!path_find_ext(name)) file += ".prc";
  return file;
}

int cmd_batch(const cmd_args* args) {
  const int32_t minimise = slot0(args) == kQualIcon ? 1 : 0;
  const cmd_arg* rest = item(args, 0);
  if (!rest || rest->kind == kind_end) return err_push(kErrTooFew);
  cmd_args parsed{};
  if (cmd_parse_with(cmd_arg_text(rest), desc<"string text~?*10">(), &parsed, false) != 0) {
    cmd_args_free(&parsed);
    return -1;
  }
  const cmd_arg* name = parsed.count ? parsed.items[0] : nullptr;
  if (!name || name->kind == kind_end) {
    cmd_args_free(&parsed);
    return err_push(kErrTooFew);
  }
  const std::string file = batch_file_name(cmd_arg_text(name));
  const std::string block = param_block_of(texts_of(parsed, 1));
  cmd_args_free(&parsed);
  if (file.size() >= kPathRoom) return err_push_text(kErrCannotOpen, file.c_str());
  char path[kPathRoom];
  std::memcpy(path, file.c_str(), file.size() + 1);
  path_make_absolute(path);
  if (!path_check(path)) return err_push_text(kErrCannotOpen, path);
  return DebRunBatch(path, int32_t(block.size()), block.data(), minimise);
}

int cmd_quit(const cmd_args*) { return kCmdStop; }

int cmd_exit(const cmd_args* args) {
  DebProgressEnd();
  DebExitRequest(slot0(args) == kQualAll ? 1 : 0);
  return kCmdStop;
}

int cmd_initialize(const cmd_args* args) {
  if (const cmd_arg* a = item(args, 0); a && a->kind != kind_end) return err_push(kErrTooMany);
  return DebInitialize(slot0(args) == kQualAll ? 1 : 0);
}

int cmd_reset(const cmd_args*) { return DebReset(); }
