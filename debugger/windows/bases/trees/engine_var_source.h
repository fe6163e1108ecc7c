// The variable trees' table in a debug session: the core's variable
// table, reached afresh at each call because a session may end while a
// window lives.
#pragma once

#include <string>
#include <vector>

#include "debugger/windows/bases/trees/var_source.h"

class EngineVarSource : public VarSource {
 public:
  int Add(const std::string& text, uint32_t& flags, std::string* scope) override;
  void Remove(int handle) override;
  int ElementCount(int handle) override;
  int NextElement(int handle, int& position, std::string& name, const int* first, const int* last) override;
  int NextMember(int handle, int& position, std::string& name) override;
  uint32_t PointerTargetClass(int handle) override;
  void ReadExpression(int handle, int type_index) override;
  int FormatValue(int handle, uint32_t cls, std::string& out, int radix, int read_memory, const int* first,
                  const int* last, int raw[2]) override;
  int SetValue(int handle, uint32_t flags, const std::string& text, int radix) override;
  std::string AddressText(int handle, uint32_t flags) override;
  int IsModuleLoaded() override;
  int GetScopeText(std::string& out) override;
  int NextLocal(int& position, std::string& name) override;
  void RememberScope() override;
  int IsSameScope() override;
  std::string FormatFunctionName(const std::string& name, bool cut_arguments) override;

 private:
  // The text of each live handle, for the questions the table answers
  // by text only.
  std::vector<std::string> texts_;
};
