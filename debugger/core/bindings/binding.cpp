/*
 * Keeps the one process-wide binding to the target module, g_binding, and the binder object that
 * resolved its exports. Binding by module handle looks the names up in a CWvdiWrap, reorders the
 * addresses by catalogue position and passes them to the lookup overload, which fills the slots
 * before it makes the first calls through them. The accessors at the end read the copied records,
 * so they answer without calling the target.
 */
#include "debugger/core/bindings/binding.h"

#include <array>

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/bindings/callback_record.h"
#include "debugger/core/bindings/target_binder.h"
#include "platform/shared_library.h"

namespace dbg {

TargetBindingState g_binding;

namespace {

constexpr bool debugger_binds(const wvdi::ExportRow& e) { return e.family != wvdi::Family::kPluginService; }

constexpr size_t count_bound() {
  size_t n = 0;
  for (const wvdi::ExportRow& e : wvdi::kExports) n += debugger_binds(e);
  return n;
}
// Stops the build when the catalogue's bound rows no longer number kBoundExportCount.
static_assert(count_bound() == kBoundExportCount);

inline constexpr int kCpuLevelWord = 3, kRegisterCountWord = 4, kWord6 = 6, kFirstExtIntWord = 8,
                     kBigEndianWord = 9, kBitLsbWord = 10, kBitfieldLsbWord = 11;

int32_t arch_word(int n) { return g_binding.bound ? g_binding.arch.word[n] : 0; }

}  // namespace
}  // namespace dbg

using dbg::g_binding;

void WvdiWrapBind(const dbg::ExportLookup& lookup) {
  for (size_t i = 0; i < wvdi::kExportCount; ++i)
    g_binding.slots[i] = dbg::debugger_binds(wvdi::kExports[i]) && lookup ? lookup(i) : nullptr;
  // Must precede the three calls below, which are guarded and answer 0 while nothing is bound; the
  // slots they go through are filled by now.
  g_binding.bound = true;
  CallWvdiDllGetArchInformation(&g_binding.arch);
  CallWvdiDllGetDebInformation(&g_binding.deb);
  CallWvdiDllInitialize(&dbg::fill_callback_record());
}

void WvdiWrapRefreshArchInformation() {
  if (g_binding.bound) CallWvdiDllGetArchInformation(&g_binding.arch);
}

namespace {
CWvdiWrap* g_current_binder = nullptr;
}  // namespace

CWvdiWrap::CWvdiWrap(void* module) {
  for (size_t i = 0; i < dbg::kResolvedNameCount; ++i) {
    const std::string name(dbg::resolved_name(i));
    slots_[i] = module ? plat::library_symbol(module, name.c_str()) : nullptr;
    if (!slots_[i]) missing_.push_back(name);
  }
}

CWvdiWrap::~CWvdiWrap() { ClearAll(); }

void CWvdiWrap::ClearAll() { slots_.fill(nullptr); }

CWvdiWrap* WvdiWrapCurrent() { return g_current_binder; }

void WvdiWrapBind(void* module) {
  delete g_current_binder;
  g_current_binder = new CWvdiWrap(module);
  // The guarded calls go through the slots by catalogue position.
  std::array<void*, wvdi::kExportCount> by_position{};
  // Index i counts the resolved names, while slots go by catalogue position. Positions without a
  // resolved name keep the null from the initialiser.
  for (size_t i = 0; i < dbg::kResolvedNameCount; ++i)
    by_position[dbg::resolved_catalogue_position(i)] = g_current_binder->slot(i);
  // Capturing the local array by reference works because the lookup is used up before this call
  // returns.
  WvdiWrapBind([&by_position](size_t position) { return by_position[position]; });
}

void WvdiWrapUnbind() {
  delete g_current_binder;
  g_current_binder = nullptr;
  for (void*& slot : g_binding.slots) slot = nullptr;
  g_binding.bound = false;
  g_binding.deb.target_kind = -1;
}

// Unlike WvdiWrapUnbind, this keeps the binder object and leaves bound set, so the architecture
// words still answer from the copy.
void WvdiWrapReset() {
  g_binding.deb.target_kind = -1;
  if (g_current_binder) g_current_binder->ClearAll();
  for (void*& slot : g_binding.slots) slot = nullptr;
}

void DebInfoResetDebugType() { g_binding.deb.target_kind = -1; }

int32_t DebInfoGetDebugType() { return g_binding.bound ? g_binding.deb.target_kind : -1; }
int32_t ArchInfoGetCpuLevel() { return dbg::arch_word(dbg::kCpuLevelWord); }
int32_t ArchInfoGetRegisterCount() { return dbg::arch_word(dbg::kRegisterCountWord); }
int32_t ArchInfoGetWord6() { return dbg::arch_word(dbg::kWord6); }
int32_t ArchInfoGetFirstExtInt() { return dbg::arch_word(dbg::kFirstExtIntWord); }
int32_t ArchInfoGetBigEndian() { return dbg::arch_word(dbg::kBigEndianWord); }
int32_t ArchInfoGetBitLsbFirst() { return dbg::arch_word(dbg::kBitLsbWord); }
int32_t ArchInfoGetBitfieldLsbFirst() { return dbg::arch_word(dbg::kBitfieldLsbWord); }
