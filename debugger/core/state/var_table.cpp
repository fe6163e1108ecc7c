#include "debugger/core/state/var_table.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "debugger/core/object/core.h"
#include "debugger/core/object/project_paths.h"
#include "debugger/core/state/values.h"
#include "debugger/core/state/var_table_record.h"
#include "debugger/core/windows/window_list.h"
#include "debugger/engine/debug_info/loader.h"
#include "debugger/engine/debug_info/model.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/eval/evaluator.h"
#include "debugger/engine/load/load_files.h"
#include "debugger/engine/load/load_open.h"
#include "debugger/engine/rtos/kernel_symbols.h"
#include "debugger/engine/symbols/symbol_lookup.h"


namespace {

inline constexpr char kBreakFlagSymbol[] = "k53_d_brkflg";

// The image formats a program file may be in, by extension; any other
// name is a load module.
struct ImageKind {
  const char* extension;
  int (*load)(const char* path);
};
inline constexpr ImageKind kImageKinds[] = {
    {".ihx", load_ihx}, {".ehx", load_ehx}, {".hex", load_hex}, {".mhx", load_srec}};

std::string lower_extension(const std::string& name) {
  const size_t slash = name.find_last_of("/\\");
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  std::string ext = name.substr(dot);
  for (char& c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return ext;
}

// A default extension the name lacked is looked for as the debugger
// writes it, then in lower case, as the suite writes its files here.
std::string with_default_extension(const char* name, const char* extension) {
  const std::string given = load_path_with_ext(name, extension);
  struct stat st {};
  if (given == name || ::stat(given.c_str(), &st) == 0) return given;
  std::string lower = given;
  for (size_t i = lower.size() - std::strlen(extension); i < lower.size(); ++i)
    lower[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(lower[i])));
  return ::stat(lower.c_str(), &st) == 0 ? lower : given;
}

const ImageKind* image_kind(const std::string& name) {
  const std::string ext = lower_extension(name);
  for (const ImageKind& k : kImageKinds)
    if (ext == k.extension) return &k;
  return nullptr;
}

int32_t default_word(int32_t SetupEnvironment::*field) {
  CDebCore* core = DebGetCore();
  return core ? core->setup().environment().*field : 0;
}

// The symbol the text names, when it is a reference to one.
bool lookup_symbol(const std::string& text, SymbolInfo& info) {
  sym_ref ref{};
  // A text that is no reference is taken as an expression: its parse
  // error is no message of the registration.
  if (sym_parse(text.c_str(), &ref) != 0) return err_clear(), false;
  const int found = sym_lookup(&info, &ref, kLookupScope, 0);
  sym_ref_free(&ref);
  return found == 1;
}

// An element or member of a variable ("(a)[D'2]", "(p).x", "*(ptr)") is
// no symbol reference, but names an object of a declared type all the
// same: its descriptor is made to describe the object itself, so that it
// is classed, opened and shown by its own type and not read as an
// expression's value. False for a text that names no object in memory.
bool lookup_object(const std::string& text, EvalResult& result, dbg_deriv_step& inner_step) {
  if (expr_parse(text.c_str(), &result) != 0) return err_clear(), false;
  if (!result.is_symbol || !result.has_address || result.keep) return false;
  SymbolInfo& info = result.info;
  if (result.position > info.leading_derivations) return false;
  const dbg_deriv_step* step = info.derivations;
  for (int i = 0; step && i < result.position; ++i) step = step->next;
  if (!step && result.position < info.leading_derivations) return false;
  if (step && result.dim_index > 0) {
    // Inside an array of several dimensions: the dimensions left.
    if (result.dim_index >= step->dim_count) return false;
    inner_step = *step;
    inner_step.dim_count = step->dim_count - result.dim_index;
    inner_step.dims = step->dims + result.dim_index;
    step = &inner_step;
  }
  info.size = expr_result_size(&result, nullptr);
  info.leading_derivations = static_cast<uint8_t>(info.leading_derivations - result.position);
  info.step_count = static_cast<uint8_t>(info.step_count - result.position);
  info.derivations = step;
  result.position = 0;
  result.dim_index = 0;
  return true;
}

// "module\function\" of a symbol's declaration: the function a static
// local belongs to, or for a local the function of the current scope.
std::string declaration_scope(const SymbolInfo& info) {
  std::string text;
  if (const dbg_module* m = dbg_module_at(static_cast<uint32_t>(info.module)); m && m->name) text = m->name;
  const char* function = nullptr;
  if (info.symbol && info.symbol->derivation && info.symbol->derivation->owner_function)
    function = info.symbol->derivation->owner_function->name;
  ScopeText now{};
  if (!function && info.local) {
    scope_read(&now);
    function = now.function_name;
  }
  if (function && *function) text += std::string("\\") + function;
  if (!text.empty()) text += '\\';
  return text;
}

// A name the load opened relative to the current directory, made whole
// with its "." and ".." steps folded.
std::string whole_path(const std::string& name) {
  std::error_code ec;
  const std::filesystem::path here = std::filesystem::current_path(ec);
  std::string out;
  DebMakeAbsolutePath(name, out, ec ? std::string() : here.string());
  return out;
}

}  // namespace

CDebVarTable::CDebVarTable() = default;
CDebVarTable::~CDebVarTable() = default;

void CDebVarTable::Reset() {
  scope_global_ = 1;
  scope_module_.clear();
  scope_function_.clear();
  kernel_valid_ = false;
  load_module_.clear();
  load_module_path_.clear();
  loaded_ = 0;
  slots_.clear();
  live_slots_.clear();
  live_ = 0;
  file_size_ = 0;
  file_time_.clear();
}

void CDebVarTable::fill_kernel_cache() {
  if (kernel_valid_) return;
  deb_addr at{};
  kernel_task_debug_ = rtos_has_task_debug();
  kernel_answer2_ = 0;
  kernel_break_flag_ = rtos_sym_lookup(kBreakFlagSymbol, &at);
  kernel_break_flag2_ = kernel_break_flag_;
  kernel_valid_ = true;
}

int CDebVarTable::HasKernelTaskDebug() { return fill_kernel_cache(), kernel_task_debug_; }
int CDebVarTable::GetKernelAnswer2() { return fill_kernel_cache(), kernel_answer2_; }
int CDebVarTable::HasKernelBreakFlag() { return fill_kernel_cache(), kernel_break_flag_; }
int CDebVarTable::HasKernelBreakFlag2() { return fill_kernel_cache(), kernel_break_flag2_; }

int CDebVarTable::LoadProgram(const char* file, int options) {
  const ImageKind* image = image_kind(file);
  const std::string path = image ? std::string(file) : with_default_extension(file, ".ABS");
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {
    file_size_ = st.st_size;
    char when[32] = "";
    std::tm tm{};
    if (localtime_r(&st.st_mtime, &tm)) std::strftime(when, sizeof when, "%Y/%m/%d %H:%M:%S", &tm);
    file_time_ = when;
  }
  if (CDebCore* core = DebGetCore()) core->SetProgressRange(static_cast<int>(file_size_));
  tell_windows_loading();
  kernel_valid_ = false;
  ++loads_;
  if (image) return refresh_after_load(image->load(path.c_str()));
  load_map_option_set((options & 2) != 0);
  // The breaks and RAM-check points of the module that goes are kept, and
  // those of the module that comes set once it is loaded.
  CDebCore* core = DebGetCore();
  if (core) core->BroadcastBeginWriteIfFile(load_module_.c_str());
  const int result = load_abs(path.c_str(), (options & 1) ? 1 : 0);
  if (result != 0) {
    load_module_.clear();
    load_module_path_.clear();
    loaded_ = 0;
    // What the windows showed of the old program is gone with it.
    if (core) {
      const DebWindowUpdate reload{kEventReload, 0};
      core->window_list().ForEachOfKind(kKindSymbol, &reload);
      core->window_list().ForEachOfKind(kKindSource, &reload);
    }
    return refresh_after_load(result);
  }
  load_module_ = path;
  load_module_path_ = whole_path(path);
  loaded_ = 1;
  if (core) core->BroadcastLoadExtra(path.c_str());
  // A rebuilt program moves the places the labelled bookmarks name.
  if (core) {
    core->setup().bookmarks().RelocateSourceBookmarks();
    core->setup().bookmarks().RelocateMemoryBookmarks();
  }
  return refresh_after_load(result);
}

int CDebVarTable::refresh_after_load(int result) const {
  CDebCore* core = DebGetCore();
  if (result != -1 && core && core->window_list().refresh_after_load()) core->window_list().RefreshAll(kChangePc);
  return result;
}

void CDebVarTable::tell_windows_loading() const {
  // The kernel's objects belong to the program that goes.
  if (CDebCore* core = DebGetCore()) core->window_list().CloseKind(kKindObject);
}

void CDebVarTable::tell_windows_unloaded() const {
  CDebCore* core = DebGetCore();
  if (!core) return;
  const DebWindowUpdate reload{kEventReload, 0};
  for (const int32_t kind : {kKindSymbol, kKindSource, kKindSequenceGraph})
    core->window_list().ForEachOfKind(kind, &reload);
  core->time_measurement().Notify(kTimeUnloaded);
}

int CDebVarTable::Unload() {
  // The registrations point into the information that goes.
  Reset();
  ++loads_;
  tell_windows_loading();
  const int result = dbg_unload();
  tell_windows_unloaded();
  return result;
}

int CDebVarTable::HasDebugInfo() const { return dbg_is_loaded(); }

void CDebVarTable::RememberScope() {
  ScopeText now{};
  scope_read(&now);
  scope_global_ = now.global;
  scope_module_ = now.module_name ? now.module_name : "";
  scope_function_ = now.function_name ? now.function_name : "";
}

int CDebVarTable::IsSameScope() const {
  ScopeText now{};
  scope_read(&now);
  if (now.global != scope_global_) return 0;
  if (now.module_name && scope_module_ != now.module_name) return 0;
  if (now.function_name && scope_function_ != now.function_name) return 0;
  return 1;
}

int CDebVarTable::GetScopePath(std::string& out) const {
  ScopeText now{};
  scope_read(&now);
  if (!now.module_name && !now.function_name) return out.clear(), 0;
  out = now.global || !now.module_name ? "" : now.module_name;
  out += '\\';
  if (now.function_name && *now.function_name) out += std::string(now.function_name) + '\\';
  return 1;
}

int CDebVarTable::Add(const std::string& text, uint32_t& flags, std::string* scope) {
  const int handle = static_cast<int>(slots_.size());
  slots_.emplace_back();
  live_slots_.push_back(true);
  ++live_;
  uint32_t binding = (flags & kVarBindingMask) >> kVarBindingShift;
  const bool given = binding == kBindSymbol || binding == kBindExpression;
  if (!given) binding = static_cast<uint32_t>(default_word(&SetupEnvironment::watch_mode)) & 3;
  auto variable = std::make_unique<Variable>();
  variable->text = text;
  uint32_t cls = kVarExpression;
  SymbolInfo info{};
  bool object = false;
  if (binding != kBindExpression) {
    sym_ref ref{};
    const bool reference = sym_parse(text.c_str(), &ref) == 0;
    if (!reference) object = lookup_object(text, variable->result, variable->inner_step);
    if (!reference && !object && binding == kBindSymbol) {
      // A symbol binding of a text that is no reference names nothing.
      flags = (flags & ~kVarClassMask) | kVarInvalid;
      return handle;
    }
    sym_ref_free(&ref);
    err_clear();
    if (object) info = variable->result.info;
    cls = object || lookup_symbol(text, info) ? var_classify(info) : kVarUnshowable;
    if (!given && cls == kVarUnshowable) cls = kVarExpression;
  }
  if (cls == kVarExpression) {
    if (CDebCore* core = DebGetCore()) core->messages().DropWarnings();
    if (expr_parse(text.c_str(), &variable->result) != 0) variable.reset();
  } else if (object) {
    // Evaluated already, its descriptor made the object's own.
  } else if (expr_parse(text.c_str(), &variable->result) != 0) {
    // A symbol the evaluator cannot reach (a local out of scope) stays
    // registered; its queries answer not found.
    err_clear();
    variable->result = EvalResult{};
    variable->result.is_symbol = true;
    variable->result.info = info;
  }
  uint32_t type = (flags & kVarTypeMask) >> kVarTypeShift;
  if (binding != kBindExpression) type = static_cast<uint32_t>(default_word(&SetupEnvironment::watch_size)) & 0xF;
  flags = (flags & ~(kVarClassMask | kVarTypeMask)) | cls | (type << kVarTypeShift);
  if (scope && variable && variable->result.is_symbol) *scope = declaration_scope(variable->result.info);
  slots_.back() = std::move(variable);
  return handle;
}

void CDebVarTable::Remove(int handle) {
  if (handle < 0 || static_cast<size_t>(handle) >= slots_.size() || !live_slots_[static_cast<size_t>(handle)]) return;
  slots_[static_cast<size_t>(handle)].reset();
  live_slots_[static_cast<size_t>(handle)] = false;
  if (--live_ == 0) {
    slots_.clear();
    live_slots_.clear();
  }
}

CDebVarTable::Variable* CDebVarTable::at(int handle) const {
  if (handle < 0 || static_cast<size_t>(handle) >= slots_.size()) return nullptr;
  return slots_[static_cast<size_t>(handle)].get();
}

uint32_t CDebVarTable::ClassOf(int handle) const {
  const Variable* v = at(handle);
  if (!v) return kVarInvalid;
  if (!v->result.is_symbol) return kVarExpression;
  return var_classify(v->result.info);
}

int CDebVarTable::GetValue(int handle, uint32_t flags, deb_addr& out) {
  Variable* v = at(handle);
  const uint32_t cls = flags & kVarClassMask;
  if (!v || cls == kVarInvalid || err_count() > 0) {
    err_clear();
    return 0;
  }
  const uint32_t binding = (flags & kVarBindingMask) >> kVarBindingShift;
  const bool by_symbol = binding == kBindSymbol || (binding == kBindDefault && cls != kVarExpression);
  if (by_symbol && v->result.has_address) {
    out = v->result.address;
    return 1;
  }
  // An expression is evaluated again: the registers or memory it reads
  // may have changed since.
  EvalResult now;
  if (expr_parse(v->text.c_str(), &now) != 0) {
    err_clear();
    return 0;
  }
  if (by_symbol && now.has_address) {
    out = now.address;
    return 1;
  }
  out = deb_addr{};
  out.address = static_cast<uint32_t>(now.value.value.low);
  return 1;
}

int CDebVarTable::ResolveAddress(const std::string& text, deb_addr& out) {
  uint32_t flags = kBindSymbol << kVarBindingShift;
  const int handle = Add(text, flags, nullptr);
  const uint32_t cls = flags & kVarClassMask;
  int found = 0;
  if (cls >= kVarArray && cls <= kVarEnum) found = GetValue(handle, flags, out);
  Remove(handle);
  if (!found) {
    err_clear();
    if (eval_to_deb_addr(text.c_str(), &out) == 0) return 1;
    err_clear();
    return 0;
  }
  return 1;
}

std::string CDebVarTable::AddressText(int handle, uint32_t flags) {
  deb_addr where{};
  if (GetValue(handle, flags, where) != 1) return {};
  DebValue v;
  v.SetInt(where.address);
  return v.Format();
}

int CDebVarTable::GetDimension(int handle) const {
  const Variable* v = at(handle);
  if (!v || !v->result.is_symbol) return 0;
  const SymbolInfo& info = v->result.info;
  if (info.leading_derivations == 0 || !info.derivations) return 0;
  const dbg_deriv_step& step = *info.derivations;
  if ((step.bits & kStepKindMask) != kStepArray || step.dim_count < 1 || !step.dims) return 0;
  return step.dims[0];
}

int CDebVarTable::NextElement(int handle, int& position, std::string& name, const int* first, const int* last) const {
  const int count = GetDimension(handle);
  // A range is given by both ends or not at all.
  const bool ranged = first && last;
  const int from = ranged ? *first : 0;
  const int to = ranged ? std::min(*last, count - 1) : count - 1;
  const int index = from + position;
  if (count == 0 || index < 0 || index > to) return 0;
  name = "[D'" + std::to_string(index) + "]";
  ++position;
  return 1;
}
