#include "debugger/core/bindings/binding.h"

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/bindings/callback_record.h"

namespace dbg {

TargetBindingState g_binding;

namespace {

constexpr bool debugger_binds(const wvdi::ExportRow& e) { return e.family != wvdi::Family::kPluginService; }

constexpr size_t count_bound() {
  size_t n = 0;
  for (const wvdi::ExportRow& e : wvdi::kExports) n += debugger_binds(e);
  return n;
}
static_assert(count_bound() == kBoundExportCount);

inline constexpr int kCpuLevelWord = 3, kRegisterCountWord = 4, kBigEndianWord = 9, kBitLsbWord = 10,
                     kBitfieldLsbWord = 11;

int32_t arch_word(int n) { return g_binding.bound ? g_binding.arch.word[n] : 0; }

}  // namespace
}  // namespace dbg

using dbg::g_binding;

void WvdiWrapBind(const dbg::ExportLookup& lookup) {
  for (size_t i = 0; i < wvdi::kExportCount; ++i)
    g_binding.slots[i] = dbg::debugger_binds(wvdi::kExports[i]) && lookup ? lookup(i) : nullptr;
  g_binding.bound = true;
  CallWvdiDllGetArchInformation(&g_binding.arch);
  CallWvdiDllGetDebInformation(&g_binding.deb);
  CallWvdiDllInitialize(&dbg::fill_callback_record());
}

void WvdiWrapUnbind() {
  for (void*& slot : g_binding.slots) slot = nullptr;
  g_binding.bound = false;
  g_binding.deb.target_kind = -1;
}

void WvdiWrapReset() {
  g_binding.deb.target_kind = -1;
  for (void*& slot : g_binding.slots) slot = nullptr;
}

void DebInfoResetDebugType() { g_binding.deb.target_kind = -1; }

int32_t DebInfoGetDebugType() { return g_binding.bound ? g_binding.deb.target_kind : -1; }
int32_t ArchInfoGetCpuLevel() { return dbg::arch_word(dbg::kCpuLevelWord); }
int32_t ArchInfoGetRegisterCount() { return dbg::arch_word(dbg::kRegisterCountWord); }
int32_t ArchInfoGetBigEndian() { return dbg::arch_word(dbg::kBigEndianWord); }
int32_t ArchInfoGetBitLsbFirst() { return dbg::arch_word(dbg::kBitLsbWord); }
int32_t ArchInfoGetBitfieldLsbFirst() { return dbg::arch_word(dbg::kBitfieldLsbWord); }
