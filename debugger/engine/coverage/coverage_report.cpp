// The coverage report: rates of the program, its modules and their
// functions as comma-separated lines ending in CR LF, whatever the host's
// line end, so the file reads the same on every system.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <initializer_list>
#include <string>
#include <string_view>

#include "debugger/engine/commands/core_operations.h"
#include "debugger/engine/coverage/coverage.h"
#include "debugger/engine/coverage/coverage_files.h"
#include "debugger/engine/coverage/coverage_modules.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/load/load_open.h"
#include "platform/output_file.h"

namespace {

inline constexpr uint32_t kErrParameter = 6;

// The absolute value: the mark of a rate measured in part is dropped;
// nothing for a rate without a value.
std::string rate_field(double rate) {
  if (std::isinf(rate)) return "";
  char b[32];
  std::snprintf(b, sizeof b, "%.2f", std::fabs(rate));
  return b;
}

class Report {
 public:
  explicit Report(std::FILE* f) : f_(f) {}
  // The fields joined by commas.
  int line(std::initializer_list<std::string_view> fields) {
    std::string l;
    bool first = true;
    for (std::string_view f : fields) {
      if (!first) l += ',';
      first = false;
      l += f;
    }
    l += "\r\n";
    return std::fwrite(l.data(), 1, l.size(), f_) == l.size() ? 0 : err_push(kLoadCannotWrite);
  }

 private:
  std::FILE* f_;
};

int function_rate(const CovFunction& fn, std::string* field) {
  double rate = 0;
  const cov_area range{{fn.start, 0, 0}, fn.end};
  if (cov_rate_range(&range, &rate) != 0) return -1;
  *field = rate_field(rate);
  return 0;
}

int module_rate(int module, std::string* field) {
  double rate = 0;
  if (cov_rate_module(module, &rate) != 0) return -1;
  *field = rate_field(rate);
  return 0;
}

int whole_program(Report& out) {
  double total = 0;
  if (cov_rate_total(&total) != 0) return -1;
  if (int r = out.line({DebGetLoadModuleName(), rate_field(total)}); r != 0) return r;
  if (int r = out.line({"module,rate1,function,rate2"}); r != 0) return r;
  std::set<std::string> seen;
  for (const CovModule& m : cov_modules()) {
    if (!seen.insert(m.name).second) continue;
    std::string rate;
    if (module_rate(m.number, &rate) != 0) return -1;
    const std::vector<CovFunction> functions = cov_module_functions(m.number);
    if (functions.empty()) {
      if (int r = out.line({m.name, rate}); r != 0) return r;
      continue;
    }
    bool first = true;
    for (const CovFunction& fn : functions) {
      std::string fn_rate;
      if (function_rate(fn, &fn_rate) != 0) return -1;
      const int r = first ? out.line({m.name, rate, fn.name, fn_rate}) : out.line({"", "", fn.name, fn_rate});
      if (r != 0) return r;
      first = false;
    }
  }
  return 0;
}

int one_module(Report& out, int module) {
  std::string rate;
  if (module_rate(module, &rate) != 0) return -1;
  if (int r = out.line({cov_module_name(module), rate}); r != 0) return r;
  if (int r = out.line({"function,rate"}); r != 0) return r;
  for (const CovFunction& fn : cov_module_functions(module)) {
    std::string fn_rate;
    if (function_rate(fn, &fn_rate) != 0) return -1;
    if (int r = out.line({fn.name, fn_rate}); r != 0) return r;
  }
  return 0;
}

}  // namespace

int cov_file_save_csv(const char* name, const char* module) {
  const bool whole = !module || !*module;
  const int number = whole ? -1 : cov_module_number(module);
  if (!whole && number < 0) return err_push(kErrParameter);
  const std::string path = load_path_with_ext(name, ".csv");
  plat::OutputFile out;
  if (!save_open(out, path, "wb")) return -1;
  Report report(out.stream());
  const int r = whole ? whole_program(report) : one_module(report, number);
  return save_close(out, r);
}
