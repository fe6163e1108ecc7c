// The symbol window's reading of a session's debug information: modules
// by number and state, a module's file-scope functions and variables,
// and the global ones gathered from the loaded modules. Classes, members
// and function locals are not listed yet.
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
  int ClassCount() override { return 0; }
  int NextModuleSymbol(const std::string& module, int& position, SymRecord& out) override;
  int NextClass(int&, SymRecord&) override { return 0; }
  int NextClassMember(const std::string&, int&, SymRecord&) override { return 0; }
  int NextFunctionLocal(const std::string&, int, const std::string&, int&, SymRecord&) override { return 0; }
  int NextTypeMember(const std::string&, const std::string&, const std::string&, int&, SymRecord&) override {
    return 0;
  }
  int FindSymbol(int module, const std::string& name, SymRecord& out) override;
  int FindClass(int, const std::string&, SymRecord&) override { return 0; }
  void UnloadDebugInfo() override;
  std::string FormatFunctionName(const std::string& name, bool cut_arguments) override;

 private:
  // One listing is read whole at its start; the walk then steps through
  // it, so a module of many symbols is not searched once per symbol.
  void list(const std::string& module);
  std::string listed_;
  bool listed_valid_ = false;
  std::vector<SymRecord> entries_;
};
