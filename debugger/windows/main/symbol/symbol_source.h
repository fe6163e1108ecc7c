// What the symbol window reads of the loaded program's debug information:
// the modules and their states, the symbols of a module, the classes,
// the members of a class or a type and the locals of a function. A
// session answers through the engine's symbol tables; tests answer with
// programs of their own making (10 000 modules, a vanished symbol).
#pragma once

#include <string>

#include "debugger/windows/bases/trees/var_item.h"

// A symbol as the tables give it.
struct SymRecord : VarSymbol {
  int module = -1;
  bool resolved = true;
  // -1: no type class (a function).
  int type_class = -1;
  int storage = 0;
  int element_class = 0;
  int dimensions = 0;
  bool has_type_record = false;
  bool not_expandable = false;  // the type record's mark
  bool has_members = false;
  bool simple = true;  // a plain variable in the variable table's sense
  bool second_link = false;
  uint32_t value = 0;
  std::string type_name;
};

// Module states.
inline constexpr int kModulePending = 0, kModuleLoaded = 1, kModuleFailed = 2;

class SymbolSource {
 public:
  virtual ~SymbolSource() = default;
  virtual int IsModuleLoaded() = 0;
  virtual std::string LoadModuleName() = 0;
  virtual bool IsCpp() = 0;
  virtual int ModuleCount() = 0;
  // 1 with the name of module n, 0 past the last.
  virtual int ModuleName(int n, std::string& name) = 0;
  virtual int ModuleState(int n) = 0;
  virtual int ModuleSymbolCount(int n) = 0;
  // Reads module n's debug records: 0, or an error number (-1 none).
  virtual int LoadModule(int n) = 0;
  virtual int GlobalCount() = 0;
  virtual int ClassCount() = 0;
  // Walks; position starts at 0. 1 with the next, 0 at the end. An empty
  // module text walks the global symbols.
  virtual int NextModuleSymbol(const std::string& module, int& position, SymRecord& out) = 0;
  virtual int NextClass(int& position, SymRecord& out) = 0;
  virtual int NextClassMember(const std::string& class_name, int& position, SymRecord& out) = 0;
  virtual int NextFunctionLocal(const std::string& module, int module_number, const std::string& function,
                                int& position, SymRecord& out) = 0;
  virtual int NextTypeMember(const std::string& module, const std::string& function, const std::string& name,
                             int& position, SymRecord& out) = 0;
  // The symbol or class looked up again after its module was loaded.
  virtual int FindSymbol(int module, const std::string& name, SymRecord& out) = 0;
  virtual int FindClass(int module, const std::string& name, SymRecord& out) = 0;
  // Drops the debug information (the window is rebuilt empty after).
  virtual void UnloadDebugInfo() = 0;
  virtual std::string FormatFunctionName(const std::string& name, bool cut_arguments) {
    (void)cut_arguments;
    return name;
  }
  // Compiler-made names: "__C...", "__E..." and the like.
  virtual bool IsHiddenName(const std::string& name) {
    return name.size() > 3 && name[0] == '_' && name[1] == '_' && (name[2] == 'C' || name[2] == 'E');
  }
};
