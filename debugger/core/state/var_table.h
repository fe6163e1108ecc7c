// The variables the windows and dialogs name by text, registered under a
// small handle with a flags word that says how the text was understood,
// and the state of the loaded program: its file, whether it is loaded,
// the file's size and date, the remembered scope and the answers about
// the real-time kernel the program carries.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "targets/iface/records.h"

// The flags word of a handle: the class the table fills in, the value
// type and the binding the caller may give.
inline constexpr uint32_t kVarClassMask = 0x000F0000;
inline constexpr uint32_t kVarArray = 0x10000, kVarStruct = 0x20000, kVarScalar = 0x30000, kVarPointer = 0x40000,
                          kVarEnum = 0x50000, kVarUnshowable = 0x60000, kVarExpression = 0x70000,
                          kVarInvalid = 0x80000;
inline constexpr uint32_t kVarTypeMask = 0x0F000000, kVarTypeShift = 24;
inline constexpr uint32_t kVarBindingMask = 0x30000000, kVarBindingShift = 28;
inline constexpr uint32_t kBindDefault = 0, kBindSymbol = 1, kBindExpression = 2;

class CDebVarTable {
 public:
  CDebVarTable();
  ~CDebVarTable();
  CDebVarTable(const CDebVarTable&) = delete;
  CDebVarTable& operator=(const CDebVarTable&) = delete;

  int Init() { return Reset(), 0; }
  int Exit() { return 0; }
  void Reset();
  // The session end goes on when this answers 0.
  int Close() { return 0; }

  // The kernel's answers, looked up once per program.
  int HasKernelTaskDebug();
  int GetKernelAnswer2();
  int HasKernelBreakFlag();
  int HasKernelBreakFlag2();

  // Loads a program file: an image of a download format by its
  // extension, any other name as a load module (".ABS" added to a name
  // without extension). options: bit 0 the debug information only, bit 1
  // automatic memory mapping. The loader's result, -1 on failure.
  int LoadProgram(const char* file, int options);
  // Drops the program's debug information.
  int Unload();
  const std::string& GetLoadModuleName() const { return load_module_; }
  int IsLoaded() const { return loaded_; }
  // Whether the engine holds the debug information of a program.
  int HasDebugInfo() const;
  int64_t file_size() const { return file_size_; }
  const std::string& file_time() const { return file_time_; }

  void RememberScope();
  int IsSameScope() const;
  // "module\" or "module\function\"; 0 when there is no scope.
  int GetScopePath(std::string& out) const;

  // Registers the text; the handle. The class and value type bits of
  // flags are filled in; scope, when asked, gets the declaration's
  // "module\function\".
  int Add(const std::string& text, uint32_t& flags, std::string* scope);
  void Remove(int handle);
  int live_count() const { return live_; }
  // The class of a handle, kVarInvalid for a slot without a record.
  uint32_t ClassOf(int handle) const;
  // The variable's address; 1 found, 0 not (the pending messages then
  // cleared).
  int GetValue(int handle, uint32_t flags, deb_addr& out);
  // The text as an address: a symbol's own address, else the value of
  // the expression; 1, or 0 with the pending message cleared.
  int ResolveAddress(const std::string& text, deb_addr& out);
  // The address as text in radix 16 with its prefix; empty when not
  // found.
  std::string AddressText(int handle, uint32_t flags);
  // The element count of an array variable's first dimension; 0 for any
  // other.
  int GetDimension(int handle) const;
  // The next element name "[D'n]" of an array variable, from first (or
  // 0) to last (or the dimension's end); position starts at 0. 1, or 0 at
  // the end.
  int NextElement(int handle, int& position, std::string& name, const int* first, const int* last) const;

 private:
  struct Variable;
  Variable* at(int handle) const;
  void fill_kernel_cache();

  int32_t scope_global_ = 1;
  std::string scope_module_, scope_function_;
  bool kernel_valid_ = false;
  int kernel_task_debug_ = 0, kernel_answer2_ = 0, kernel_break_flag_ = 0, kernel_break_flag2_ = 0;
  std::string load_module_;
  int loaded_ = 0;
  // A slot per handle; an empty slot is a registration whose text named
  // nothing, live until removed.
  std::vector<std::unique_ptr<Variable>> slots_;
  std::vector<bool> live_slots_;
  int live_ = 0;
  int64_t file_size_ = 0;
  std::string file_time_;
};
