// The simulator's port and interrupt simulations, kept by the core's
// I/O-port object.
#include <cstdio>
#include <cstring>
#include <string>

#include "debugger/core/bindings/binding.h"
#include "debugger/engine/commands/handler.h"
#include "debugger/engine/commands/target_env/target_env_commands.h"
#include "debugger/engine/commands/target_env/target_env_common.h"
#include "debugger/engine/commands/target_env/target_env_operations.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/source/source_files.h"
#include "platform/nocase.h"
#include "platform/paths.h"

using namespace tenv;

namespace {

inline constexpr const char* kTerminal = "$TERMINAL";
inline constexpr uint32_t kErrInterruptNumber = 769;
// Past this many interrupt lines a long listing may be aborted.
inline constexpr int kLinesBeforeAbortCheck = 32;

// One kind of port simulation: its core operations and its listing.
struct PortKind {
  int (*set)(const PortSimRecord*);
  int (*count)();
  int (*get)(int32_t, PortSimRecord*);
  int (*cancel)(uint32_t);
  const char* header;
  bool input;
};
inline constexpr PortKind kOutputs{DebOutPortSet, DebOutPortCount, DebOutPortGet, DebOutPortCancel,
                                   " address bitpattern size  output", false};
inline constexpr PortKind kInputs{DebInPortSet, DebInPortCount, DebInPortGet, DebInPortCancel,
                                  " address bitpattern size       cycle input", true};

// Against the engine's current directory when it has one, else the
// process's; the name keeps its case.
std::string absolute_name(const char* text) {
  char path[kPathMax + 1];
  std::snprintf(path, sizeof path, "%s", text);
  path_make_absolute(path);
  return plat::is_absolute(path) ? std::string(path) : plat::make_absolute_dir("") + path;
}

const char* unit_text(const PortSimRecord& r) {
  if (r.numeric == 0) return "ascii";
  if (r.unit == 1) return "word ";
  if (r.unit == 2) return "long ";
  return "byte ";
}

int set_port(const cmd_args* args, const PortKind& kind) {
  PortSimRecord r;
  r.in_use = 1;
  r.numeric = cmd_qual_at(args, 0) == qual("ASCII") ? 0 : 1;
  const uint16_t unit = cmd_qual_at(args, 1);
  r.unit = unit == kQualWordUnit ? 1 : unit == kQualLongUnit ? 2 : 0;
  const cmd_arg* port = arg_of_kind(args, 0, kind_addr);
  int64_t pattern = 0;
  const cmd_arg* name = arg_of_kind(args, 2, kind_text);
  if (!port || !int_arg(args, 1, &pattern) || !name) return err_push(kErrTooFew);
  r.address = cmd_arg_expr(port)->start;
  r.pattern = static_cast<uint32_t>(pattern);
  const char* text = cmd_arg_text(name);
  if (plat::equal_nocase(text, kTerminal)) {
    r.file = 0;
    r.name = text;
  } else {
    r.file = 1;
    r.name = absolute_name(text);
  }
  if (kind.input) {
    int64_t cycles = 0;
    if (int_arg(args, 3, &cycles)) {
      if (cycles == 0) return err_push(kErrParameter);
      r.cycles = static_cast<uint32_t>(cycles);
    }
  }
  return kind.set(&r);
}

int show_ports(const PortKind& kind) {
  bool any = false;
  const int count = kind.count();
  for (int n = 0; n < count; ++n) {
    PortSimRecord r;
    if (kind.get(n, &r) != 0) continue;
    if (!any) DebPrintText(kind.header);
    any = true;
    char head[64];
    std::snprintf(head, sizeof head, "  %06X   %08X ", r.address.address & 0xFFFFFF, r.pattern);
    std::string line = std::string(head) + unit_text(r);
    if (kind.input) {
      char cycles[24];
      if (r.cycles == 0) std::snprintf(cycles, sizeof cycles, " ---------- ");
      else std::snprintf(cycles, sizeof cycles, " %10u ", r.cycles);
      line += cycles;
    } else {
      line += ' ';
    }
    // The terminal's name as it was written.
    line += r.file || !r.name.empty() ? r.name : std::string(kTerminal);
    DebPrintText(line.c_str());
  }
  if (!any) print_not_found();
  return kCmdDone;
}

int cancel_ports(const cmd_args* args, const PortKind& kind) {
  const bool all = cmd_qual_at(args, 0) == qual("ALL");
  if (all && args->count > 0) return err_push(kErrTooMany);
  bool cancelled = false;
  if (all) {
    PortSimRecord r;
    while (kind.count() > 0 && kind.get(0, &r) == 0) {
      kind.cancel(r.address.address);
      cancelled = true;
    }
  } else {
    for (int i = args->count - 1; i >= 0; --i) {
      const cmd_arg* a = arg_of_kind(args, i, kind_addr);
      if (!a) continue;
      const uint32_t address = cmd_arg_expr(a)->start.address;
      const int count = kind.count();
      if (count == 0) break;
      for (int n = 0; n < count; ++n) {
        PortSimRecord r;
        if (kind.get(n, &r) == 0 && r.address.address == address) {
          kind.cancel(address);
          cancelled = true;
          break;
        }
      }
    }
  }
  if (!cancelled) print_not_found();
  return kCmdDone;
}

int32_t vector_base() { return ArchInfoGetFirstExtInt(); }

bool used(uint32_t kind) { return kind == kIntOneShot || kind == kIntInterval; }

}  // namespace

int cmd_set_outport(const cmd_args* args) { return set_port(args, kOutputs); }
int cmd_set_inport(const cmd_args* args) { return set_port(args, kInputs); }
int cmd_show_outport(const cmd_args*) { return show_ports(kOutputs); }
int cmd_show_inport(const cmd_args*) { return show_ports(kInputs); }
int cmd_cancel_outport(const cmd_args* args) { return cancel_ports(args, kOutputs); }
int cmd_cancel_inport(const cmd_args* args) { return cancel_ports(args, kInputs); }

int cmd_set_interrupt(const cmd_args* args) {
  int64_t vector = 0, cycles = 0;
  if (args->count != 2 || !int_arg(args, 0, &vector) || !int_arg(args, 1, &cycles)) return err_push(kErrParameter);
  // _ADDRESS, READ and WRITE ask for nothing of their own: any qualifier
  // makes the interrupt come again.
  bool interval = false;
  for (int slot = 0; slot < kQualSlots; ++slot) interval = interval || cmd_qual_at(args, slot) != 0;
  return DebIntSet(static_cast<int32_t>(vector - vector_base()), interval ? kIntInterval : kIntOneShot,
                   static_cast<uint32_t>(cycles));
}

int cmd_show_interrupt(const cmd_args*) {
  int shown = 0;
  uint32_t kind = 0, cycles = 0;
  for (int32_t index = 0; DebIntGet(index, &kind, &cycles) == 0; ++index) {
    if (!used(kind)) continue;
    if (shown >= kLinesBeforeAbortCheck && DebProgressCheckAbort()) return kCmdStop;
    if (shown == 0) DebPrintText("no  kind     cycle");
    char line[64];
    std::snprintf(line, sizeof line, "%2d  %s%10u ", vector_base() + index, kind == kIntOneShot ? "shot     " : "interval ",
                  cycles);
    DebPrintText(line);
    ++shown;
  }
  if (shown == 0) print_not_found();
  return kCmdDone;
}

int cmd_cancel_interrupt(const cmd_args* args) {
  const bool all = cmd_qual_at(args, 0) == qual("ALL");
  if (all && args->count > 0) return err_push(kErrTooMany);
  bool cancelled = false;
  int result = 0;
  uint32_t kind = 0, cycles = 0;
  if (all) {
    for (int32_t index = 0; DebIntGet(index, &kind, &cycles) == 0; ++index)
      if (used(kind)) {
        if ((result = DebIntCancel(index)) != 0) return result;
        cancelled = true;
      }
  } else {
    for (int i = 0; i < args->count; ++i) {
      int64_t vector = 0;
      if (!int_arg(args, i, &vector)) continue;
      const auto index = static_cast<int32_t>(static_cast<uint16_t>(vector - vector_base()));
      if ((result = DebIntGet(index, &kind, &cycles)) != 0) {
        // The table's end answers without a message of its own.
        if (err_count() == 0) err_push(kErrInterruptNumber);
        break;
      }
      if (!used(kind)) continue;
      if ((result = DebIntCancel(index)) != 0) break;
      cancelled = true;
    }
  }
  if (!cancelled && result == 0) print_not_found();
  return result;
}
