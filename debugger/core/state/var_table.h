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

struct ClassEntry;
struct dbg_symbol;
struct SymbolInfo;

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
  // The same made whole against the directory the load opened it from
  // (empty with no module): the name the set-up file's sections keep.
  const std::string& GetLoadModulePath() const { return load_module_path_; }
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
  // The next element name "[D'n]" of an array variable, from first to
  // last when both are given (cut at the dimension's end), else over the
  // whole dimension; position starts at 0. 1, or 0 at the end.
  int NextElement(int handle, int& position, std::string& name, const int* first, const int* last) const;

  // Enumerations the windows list by: position starts at 0 and counts
  // the entries stepped over, so a listing taken up again after a load
  // or unload goes on where it was. 1 with the next name (or class), 0 at
  // the end.
  int NextLocal(int& position, std::string& name);
  int NextMember(int handle, int& position, std::string& name);
  int NextMemberClass(int handle, int& position, uint32_t& cls);
  // The classes of C++ debug information (language code 7; 0 at once for
  // any other) and the entries of a class's body, walked the same way.
  static constexpr int kLanguageCpp = 7;
  int NextClass(int& position, ClassEntry& out) const;
  int NextClassMember(int& position, const std::string& class_name, const dbg_symbol*& out) const;
  // A class looked up again once its module is read; null when none.
  const dbg_symbol* FindClass(const std::string& name) const;
  // A compiler-made name the symbol window leaves out.
  static bool IsHiddenName(const char* name) { return IsHiddenMember(name); }

  // Whether the variable lives in a register, and whether it is an array
  // (of any depth) of plain values in memory.
  int IsRegisterVariable(int handle) const;
  int IsRegisterArray(int handle) const;
  // 1 when the variable is a plain value that evaluates now; an unknown
  // handle answers 0 with the pending messages cleared.
  int IsScalar(int handle);
  // Shows the variable's memory as another value type from now on (code
  // 0-3 an integer of 1, 2, 4 or 8 bytes, 5 and 6 a floating value of 4
  // or 8 bytes), read at once.
  void SetValueType(int handle, int code);
  // Writes the text's value in the radix to the variable: by its own type
  // for a symbol, by the value type bits of flags for an expression or an
  // unshowable symbol. 0, or -1 with the message pushed.
  int WriteText(int handle, uint32_t flags, const std::string& text, int radix);
  // The display text of the variable as the windows show it; the value
  // type bits of what was formatted (0xF000000 for an aggregate), or -1
  // with the first pending message's text in out.
  int FormatValue(int handle, uint32_t cls, std::string& out, int radix, int with_value, int with_address,
                  const int* first, const int* last, int* is_enum, uint32_t* enum_value);

  // Symbol texts of addresses for the dialogs and the exports: 0, or 17
  // when nothing is found (AddressToFileLine: 1 found, 0 not).
  int AddressToSymbolText(uint32_t address, std::string& out) const;
  int AddressToLineText(uint32_t address, std::string& out) const;
  int AddressToSymbolOrLine(uint32_t address, std::string& out) const;
  int AddressToFileLine(uint32_t address, std::string& file, int& line) const;
  // The source file and line where a function or label named by the
  // text starts: 0, kNoSuchSymbol for a text that names nothing (the
  // message cleared), -1 for a symbol without a source line, kCancelled
  // when the user cancelled the choice among several.
  static constexpr int kNoSuchSymbol = 3;
  int FindSymbolSource(const std::string& text, std::string& file, int& line) const;
  // The symbol a name stands for. A bare name that several symbols share
  // (statics of one name in several modules, a label and a function) is
  // chosen by the user in the ambiguity dialog when the program shows one;
  // without one the scope's answer stands. With code_only, only functions
  // and labels count. 1 found, 0 none (the message cleared), kCancelled
  // when the user cancels the choice.
  static constexpr int kCancelled = -3;
  int FindSymbolInteractive(const std::string& text, SymbolInfo& out, bool code_only) const;
  // What a symbol's property sheet shows of the function or variable of a
  // module: the text that found it ("module\symbol", else the bare
  // symbol), its scope ("\" for a global, "module\" for a static, a
  // local or a register; none for types, members and enumerators), its
  // declaration, storage class and location. 1; 0 when neither text names
  // a symbol, -1 when a text cannot be made (the messages cleared in both).
  struct SymbolTexts {
    std::string name, scope, type, storage, location;
  };
  int DescribeSymbol(const std::string& module, const std::string& symbol, SymbolTexts& out) const;
  // An address expression; 0, or -1 with its message pushed.
  int ParseAddress(const std::string& text, deb_addr& out) const;
  // A compiler's member name the member lists leave out. A virtual base's
  // pointer ("__v_") or a base's own part ("__p_", "__b_") stays shown when
  // the class's base list holds that base as such (flag 0 for a virtual
  // base, 1 for the others); without a base list they are shown.
  struct BaseEntry {
    std::string name;
    int flag = 0;
  };
  static bool IsHiddenMember(const char* name, const std::vector<BaseEntry>* bases = nullptr);
  // An entry that is no part of an object's storage (a function, a static
  // or member function of a class): the member lists skip it. A missing
  // entry is skipped too.
  static bool IsSimpleVariable(const dbg_symbol* symbol);
  // The engine's declaration of a symbol, cut at 2047 characters;
  // DeclarationTextEx declares the caller's name in place of the symbol's,
  // TypeText none. 0, or the printer's failure.
  static constexpr size_t kDeclarationSize = 2048;
  static int DeclarationText(const SymbolInfo& symbol, std::string& out);
  static int DeclarationTextEx(const SymbolInfo& symbol, const char* name, std::string& out);
  static int TypeText(const SymbolInfo& symbol, std::string& out);
  // The name without its scope: everything up to the last "::" before
  // the first "(" goes.
  static void StripScope(std::string& name);
  // An encoded C++ name in readable form: a template function without its
  // return type, a function without its arguments when asked; the encoded
  // name itself when nothing readable comes of it.
  static std::string FormatFunctionName(const char* encoded, bool cut_arguments);

 private:
  struct Variable;
  // A listing in progress: the engine's symbol cursor or a member chain,
  // valid while the stamps it was opened under hold.
  struct Walk {
    int position = -1;
    uint32_t engine_generation = 0;
    uint32_t loads = 0;
    int handle = -1;
    const void* cursor = nullptr;
  };
  Variable* at(int handle) const;
  void fill_kernel_cache();
  // The window notices of a program that comes or goes.
  void tell_windows_loading() const;
  // The windows follow a load unless the window list holds their refresh off.
  int refresh_after_load(int result) const;
  void tell_windows_unloaded() const;
  const void* member_at(int handle, Walk& walk, int& position);

  // Every load and unload changes the symbols the walks point into.
  uint32_t loads_ = 0;
  Walk local_walk_, member_walk_, member_class_walk_;

  int32_t scope_global_ = 1;
  std::string scope_module_, scope_function_;
  bool kernel_valid_ = false;
  int kernel_task_debug_ = 0, kernel_answer2_ = 0, kernel_break_flag_ = 0, kernel_break_flag2_ = 0;
  std::string load_module_;
  std::string load_module_path_;
  int loaded_ = 0;
  // A slot per handle; an empty slot is a registration whose text named
  // nothing, live until removed.
  std::vector<std::unique_ptr<Variable>> slots_;
  std::vector<bool> live_slots_;
  int live_ = 0;
  int64_t file_size_ = 0;
  std::string file_time_;
};
