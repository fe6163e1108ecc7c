/*
 * Passes the variable trees' questions on to the core's variable table, looked up again by each
 * call that needs it. When there is no core, or a handle is negative, the answer is a neutral one:
 * -1, 0, a scalar class or an empty text. The texts given to Add are kept by handle, because the
 * class of a pointer's target is found by registering a new expression built from the pointer's
 * own text.
 */
#include "debugger/windows/bases/trees/engine_var_source.h"

#include "debugger/core/object/core.h"
#include "debugger/core/state/var_table.h"
#include "debugger/windows/bases/trees/var_item.h"

namespace {

// Null when there is no core. Callers test the result and use it within the same call only;
// keeping it could leave a pointer to a table that is gone.
CDebVarTable* table() {
  CDebCore* core = DebGetCore();
  return core != nullptr ? &core->var_table() : nullptr;
}

}  // namespace

int EngineVarSource::Add(const std::string& text, uint32_t& flags, std::string* scope) {
  CDebVarTable* t = table();
  if (t == nullptr) {
    // The flags go back to the caller even on failure, so the item is marked as not evaluated and
    // does not keep its old class.
    flags = WithClass(flags, kClassNotEvaluated);
    return -1;
  }
  const int handle = t->Add(text, flags, scope);
  if (handle >= 0) {
    // Handles serve as indexes: handle 5 with an empty vector makes six entries, the first five
    // blank. Remove leaves the text in place, and a later Add that gets the same handle overwrites
    // it.
    if (texts_.size() <= static_cast<size_t>(handle)) texts_.resize(static_cast<size_t>(handle) + 1);
    texts_[static_cast<size_t>(handle)] = text;
  }
  return handle;
}

void EngineVarSource::Remove(int handle) {
  if (CDebVarTable* t = table(); t != nullptr && handle >= 0) t->Remove(handle);
}

int EngineVarSource::ElementCount(int handle) {
  CDebVarTable* t = table();
  return t != nullptr && handle >= 0 ? t->GetDimension(handle) : 0;
}

int EngineVarSource::NextElement(int handle, int& position, std::string& name, const int* first, const int* last) {
  CDebVarTable* t = table();
  return t != nullptr && handle >= 0 ? t->NextElement(handle, position, name, first, last) : 0;
}

int EngineVarSource::NextMember(int handle, int& position, std::string& name) {
  CDebVarTable* t = table();
  return t != nullptr && handle >= 0 ? t->NextMember(handle, position, name) : 0;
}

uint32_t EngineVarSource::PointerTargetClass(int handle) {
  CDebVarTable* t = table();
  if (t == nullptr || handle < 0 || static_cast<size_t>(handle) >= texts_.size()) return kClassScalar;
  // What the pointer points to is what its target's text registers as.
  uint32_t flags = 0;
  // The parentheses put the whole expression under the star: p+1 becomes *(p+1), whereas *p+1
  // would add to the target's value.
  const std::string target = "*(" + texts_[static_cast<size_t>(handle)] + ")";
  const int h = t->Add(target, flags, nullptr);
  // The entry was needed just to have the flags filled in, so it is taken out at once and the
  // class is read from the flags.
  if (h >= 0) t->Remove(h);
  return ItemClassOf(flags);
}

void EngineVarSource::ReadExpression(int handle, int type_index) {
  if (CDebVarTable* t = table(); t != nullptr && handle >= 0) t->SetValueType(handle, type_index);
}

int EngineVarSource::FormatValue(int handle, uint32_t cls, std::string& out, int radix, int read_memory,
                                 const int* first, const int* last, int raw[2]) {
  // Cleared before the checks, so that a failed call does not hand back an earlier enum value.
  raw[0] = raw[1] = 0;
  CDebVarTable* t = table();
  if (t == nullptr || handle < 0) {
    out.clear();
    return -1;
  }
  (void)read_memory;
  int is_enum = 0;
  uint32_t enum_value = 0;
  // The class comes as a small number and is shifted to the place it has in a flags word, which is
  // what the table takes.
  const int result = t->FormatValue(handle, cls << kItemClassShift, out, radix, 1, 0, first, last, &is_enum,
                                    &enum_value);
  // raw[0] tells whether the value is an enum; only then does raw[1] hold its number.
  if (is_enum != 0) raw[0] = 1, raw[1] = static_cast<int>(enum_value);
  return result;
}

int EngineVarSource::SetValue(int handle, uint32_t flags, const std::string& text, int radix) {
  CDebVarTable* t = table();
  return t != nullptr && handle >= 0 ? t->WriteText(handle, flags, text, radix) : -1;
}

std::string EngineVarSource::AddressText(int handle, uint32_t flags) {
  CDebVarTable* t = table();
  return t != nullptr && handle >= 0 ? t->AddressText(handle, flags) : std::string();
}

int EngineVarSource::IsModuleLoaded() {
  CDebVarTable* t = table();
  return t != nullptr && t->HasDebugInfo() ? 1 : 0;
}

int EngineVarSource::GetScopeText(std::string& out) {
  CDebVarTable* t = table();
  // Emptied before the table is tested, so the caller never sees an old scope next to a result of
  // 0.
  out.clear();
  return t != nullptr ? t->GetScopePath(out) : 0;
}

int EngineVarSource::NextLocal(int& position, std::string& name) {
  CDebVarTable* t = table();
  return t != nullptr ? t->NextLocal(position, name) : 0;
}

void EngineVarSource::RememberScope() {
  if (CDebVarTable* t = table()) t->RememberScope();
}

int EngineVarSource::IsSameScope() {
  CDebVarTable* t = table();
  return t != nullptr ? t->IsSameScope() : 0;
}

// Needs no table, so it works without a session too.
std::string EngineVarSource::FormatFunctionName(const std::string& name, bool cut_arguments) {
  return CDebVarTable::FormatFunctionName(name.c_str(), cut_arguments);
}
