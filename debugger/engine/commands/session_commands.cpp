#include <cstring>
#include <string>
#include <vector>

#include "debugger/engine/command/args.h"
#include "debugger/engine/command/cmd_records.h"
#include "debugger/engine/command/expand.h"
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
#include "debugger/engine/text/strings.h"
#include "debugger/engine/tokens/tokens.h"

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
  char path[kPathRoom + 8];
  path_add_default_ext(cmd_arg_text(name), path, ".prc");
  const std::string block = param_block_of(texts_of(parsed, 1));
  cmd_args_free(&parsed);
  if (std::strlen(path) >= kPathRoom) return err_push_text(kErrCannotOpen, path);
  path_make_absolute(path);
  if (!path_check(path)) return err_push_text(kErrCannotOpen, path);
  return DebRunBatch(path, int32_t(block.size()), block.data(), minimise);
}

int cmd_batch_block(const char* line) { return DebRunControlBlock(line); }

int cmd_macro_call(const char* line) {
  char name[kTokWordRoom];
  const char* rest = tok_get_word(name, str_skip_blanks(line));
  if (macro_find(name, nullptr, nullptr) != 0) return 0;
  char text[kCmdLineLength + 2];
  std::strncpy(text, rest, sizeof text - 1);
  text[sizeof text - 1] = '\0';
  if (cmd_expand_args(text) != 0) return -1;
  cmd_args parsed{};
  if (cmd_parse_with(text, desc<"text~?*128">(), &parsed, true) != 0) {
    cmd_args_free(&parsed);
    return -1;
  }
  const std::string block = param_block_of(texts_of(parsed, 0));
  cmd_args_free(&parsed);
  return DebMacroRun(name, int32_t(block.size()), block.data());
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
