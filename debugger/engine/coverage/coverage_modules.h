// The modules and functions of the program's debug information as the
// coverage rate lists walk them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct CovModule {
  int number;
  std::string name;  // the module's source file name
};

struct CovFunction {
  std::string name;  // the display name
  uint32_t start;
  uint32_t end;  // inclusive
};

// In module order; empty without debug information.
std::vector<CovModule> cov_modules();
// In the module's function order.
std::vector<CovFunction> cov_module_functions(int module);
// -1 when the debug information holds no module of the name.
int cov_module_number(const char* name);
std::string cov_module_name(int module);
