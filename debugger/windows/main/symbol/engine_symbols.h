// The symbol window's reading of a session's debug information: modules
// by number and state, a module's file-scope functions and variables,
// the global ones gathered from the loaded modules, a function's locals
// and a variable's members; the classes of C++ debug information and
// their members.
#pragma once

#include <vector>

#include "debugger/windows/main/symbol/symbol_source.h"

class EngineSymbols : public SymbolSource {
 public:
  int IsModuleLoaded() override;
  std::string LoadModuleName() override;
  bool IsCpp() override;
  int ModuleCount() override;
  int ModuleName(int n, std::string& name) override;
  int ModuleState(int n) override;
  int ModuleSymbolCount(int n) override;
  int LoadModule(int n) override;
  int GlobalCount() override;
  int ClassCount() override;
  int NextModuleSymbol(const std::string& module, int& position, SymRecord& out) override;
  int NextClass(int& position, SymRecord& out) override;
  int NextClassMember(const std::string& class_name, int& position, SymRecord& out) override;
  int NextFunctionLocal(const std::string& module, int module_number, const std::string& function, int& position,
                        SymRecord& out) override;
  int NextTypeMember(const std::string& module, const std::string& function, const std::string& name, int& position,
                     SymRecord& out) override;
  int FindSymbol(int module, const std::string& name, SymRecord& out) override;
  int FindClass(int module, const std::string& name, SymRecord& out) override;
  void UnloadDebugInfo() override;
  std::string FormatFunctionName(const std::string& name, bool cut_arguments) override;
  bool IsHiddenName(const std::string& name) override;

 private:
  // One listing is read whole at its start; the walk then steps through
  // it, so a module of many symbols is not searched once per symbol.
  void list(const std::string& module);
  std::string listed_;
  bool listed_valid_ = false;
  std::vector<SymRecord> entries_;
  // The locals or members being walked.
  std::vector<SymRecord> walked_;
};
