// The memory map and the guarded-access areas of model 336.
#include <vector>

#include "debugger/engine/breaks/guard_areas.h"
#include "debugger/engine/commands/handler.h"
#include "debugger/engine/commands/target_env/target_env_commands.h"
#include "debugger/engine/commands/target_env/target_env_common.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/memmap/memory_map.h"
#include "debugger/engine/registers/register_cache.h"

using namespace tenv;

namespace {

inline constexpr uint32_t kAttrRead = 1, kAttrWrite = 2, kAttrCode = 4, kAttrMirror = 8, kAttrCopy = 0x10;
inline constexpr uint32_t kAttrAccess = kAttrRead | kAttrWrite | kAttrCode;
inline constexpr uint32_t kGuardAll = 7;
inline constexpr int kMapTextRoom = 256;
inline constexpr int kMapNoArea = 4;

// The access qualifiers and the attribute bit each adds.
struct AccessQual {
  uint16_t qualifier;
  uint32_t bit;
};
inline constexpr AccessQual kAccessQuals[] = {
    {qual("READ"), kAttrRead}, {qual("WRITE"), kAttrWrite}, {qual("CODE"), kAttrCode}};

// What only an emulator's map knows of.
inline constexpr uint16_t kEmulatorOnlyQuals[] = {qual("COPY"),   qual("EMULATION"), qual("GUARD"), qual("MIRROR"),
                                                  qual("NOCOPY"), qual("NOGUARD"),   qual("USER")};

map_area area_of(const deb_addr& start, uint32_t end, uint32_t attribute, uint32_t type) {
  map_area a{};
  a.start = start;
  a.end = end;
  a.kind = static_cast<int32_t>(attribute);
  a.unused[0] = type;
  return a;
}

int set_map_simulator(const cmd_args* args) {
  for (uint16_t q : kEmulatorOnlyQuals)
    if (has_qual(args, q)) return err_push(kErrQualifier);
  uint32_t attribute = 0;
  for (const AccessQual& a : kAccessQuals)
    if (has_qual(args, a.qualifier)) attribute |= a.bit;
  if (attribute == 0) attribute = kAttrRead | kAttrWrite;
  deb_addr start{};
  uint32_t end = 0;
  if (!range_arg(args, 0, &start, &end)) return kCmdDone;
  const map_area area = area_of(start, end, attribute, kMapEmulation);
  return map_set_area(&area);
}

int set_map_emulator(const cmd_args* args) {
  if (!map_can_set()) return err_push(kErrRealTimeMode);
  const bool copy_refused = model_is(kModel320) || model_is(kModel328);
  int guard = map_check_guard();
  bool write_guard = false, copy_seen = false;
  uint32_t attribute = 0, type = kMapEmulation;
  for (int slot = 0; slot < kQualSlots; ++slot) {
    const uint16_t q = cmd_qual_at(args, slot);
    if (q == 0) continue;
    if ((q == qual("COPY") || q == qual("MIRROR") || q == qual("NOCOPY")) && copy_refused)
      return err_push(kErrKindOfTarget);
    if (q == qual("CODE")) attribute |= kAttrCode;
    else if (q == qual("READ")) attribute |= kAttrRead;
    else if (q == qual("WRITE")) attribute |= kAttrWrite;
    else if (q == qual("EMULATION")) type = kMapEmulation;
    else if (q == qual("USER")) type = kMapUser;
    else if (q == qual("GUARD") || q == qual("NOGUARD")) {
      guard = q == qual("GUARD") ? 1 : 0;
      write_guard = true;
    } else if (q == qual("MIRROR")) {
      attribute = (attribute | kAttrMirror) & ~kAttrCopy;
      copy_seen = true;
    } else if (q == qual("COPY")) {
      attribute |= kAttrCopy;
      copy_seen = true;
    } else if (q == qual("NOCOPY")) {
      attribute &= ~kAttrCopy;
      copy_seen = true;
    }
  }
  // The copy flag belongs to mirror areas only.
  if (!(attribute & kAttrMirror) && copy_seen) attribute &= ~kAttrCopy;
  if (!(attribute & (kAttrMirror | kAttrAccess))) attribute |= kAttrRead | kAttrWrite;
  deb_addr start{};
  uint32_t end = 0;
  if (range_arg(args, 0, &start, &end)) {
    const map_area area = area_of(start, end, attribute, type);
    if (int r = map_set_area(&area); r != 0) return r;
  }
  return write_guard ? map_set_guard(guard) : kCmdDone;
}

void print_map_text(int (*format)(char*, int)) {
  char text[kMapTextRoom];
  if (format(text, sizeof text) == 0) DebPrintText(text);
}

}  // namespace

int cmd_set_map(const cmd_args* args) {
  if (model_is(kModel336)) return err_push(kErrCommand);
  return is_emulator() ? set_map_emulator(args) : set_map_simulator(args);
}

int cmd_show_map(const cmd_args*) {
  if (model_is(kModel336)) return err_push(kErrCommand);
  std::vector<map_area> areas(size_t(std::max(map_max_count(kMapAll), 1)));
  int count = 0;
  // A map without any area answers 4.
  if (int r = map_read_area(&count, areas.data()); r == kMapNoArea) count = 0;
  else if (r != 0) return kCmdFailed;
  print_map_text(map_header_text);
  for (int i = 0; i < count; ++i) {
    char text[kMapTextRoom];
    if (map_area_text(&areas[size_t(i)], text, sizeof text) == 0) DebPrintText(text);
  }
  if (count == 0) print_map_text(map_undefined_text);
  if (!is_emulator()) return kCmdDone;
  DebPrintText("----------------------------------------------");
  DebPrintText(map_check_guard() ? "   undefined area : guard" : "   undefined area : noguard");
  char line[kMapTextRoom];
  std::snprintf(line, sizeof line, "setup possibility : user = %d     emulation = %d",
                map_max_count(kMapUser) - map_count(kMapUser), map_max_count(kMapEmulation) - map_count(kMapEmulation));
  DebPrintText(line);
  return kCmdDone;
}

int cmd_cancel_map(const cmd_args* args) {
  if (model_is(kModel336)) return err_push(kErrCommand);
  const bool all = cmd_qual_at(args, 0) == qual("ALL");
  deb_addr start{};
  uint32_t end = 0;
  const bool ranged = range_arg(args, 0, &start, &end);
  if (all && ranged) return err_push(kErrTooMany);
  if (!all && !ranged) return kCmdDone;
  if (ranged && end < start.address) return err_push(kErrBadRange);
  const map_area area = area_of(start, end, 0, 0);
  const int r = map_clear_area(all ? 1 : 0, &area);
  if (r == 0) reg_forget();
  return r;
}

int cmd_set_guardmap(const cmd_args* args) {
  if (!model_is(kModel336)) return err_push(kErrCommand);
  GuardArea area{};
  if (!range_arg(args, 0, &area.start, &area.end)) return err_push(kErrTooFew);
  if (cmd_qual_at(args, 0) == qual("READ")) area.access |= kAttrRead;
  if (cmd_qual_at(args, 1) == qual("WRITE")) area.access |= kAttrWrite;
  if (cmd_qual_at(args, 2) == qual("CODE")) area.access |= kAttrCode;
  if (area.access == 0) area.access = kGuardAll;
  return guard_set_area(&area);
}

int cmd_show_guardmap(const cmd_args*) {
  if (!model_is(kModel336)) return err_push(kErrCommand);
  const int count = guard_area_count();
  if (count <= 0) {
    print_not_found();
    return kCmdDone;
  }
  DebPrintText("address          attribute");
  for (int i = 0; i < count; ++i) {
    GuardArea area{};
    char text[kMapTextRoom];
    if (int r = guard_area_get(i, &area); r != 0) return r;
    if (int r = guard_area_text(&area, text, sizeof text); r != 0) return r;
    DebPrintText(text);
  }
  return kCmdDone;
}

int cmd_cancel_guardmap(const cmd_args* args) {
  if (!model_is(kModel336)) return err_push(kErrCommand);
  const bool all = cmd_qual_at(args, 0) == qual("ALL");
  deb_addr at{};
  uint32_t unused = 0;
  const bool addressed = range_arg(args, 0, &at, &unused);
  // Read first: every cancel reshapes the list.
  std::vector<GuardArea> areas(size_t(std::max(guard_area_count(), 0)));
  for (size_t i = 0; i < areas.size(); ++i)
    if (int r = guard_area_get(int(i), &areas[i]); r != 0) return r;
  for (const GuardArea& area : areas) {
    if (addressed && !all && (at.address < area.start.address || at.address > area.end)) continue;
    if (int r = guard_cancel_area(&area); r != 0) return r;
  }
  return kCmdDone;
}
