// SHOW COVERAGE/MODULE: the rates of the program and its modules, or of
// one module and its functions, each line led to its rate by dots.
#include <cmath>
#include <cstdio>
#include <set>
#include <string>

#include "debugger/engine/commands/core_operations.h"
#include "debugger/engine/commands/coverage_args.h"
#include "debugger/engine/commands/coverage_handlers.h"
#include "debugger/engine/coverage/coverage.h"
#include "debugger/engine/coverage/coverage_modules.h"
#include "debugger/engine/debug_info/model.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/host_services.h"

namespace {

inline constexpr uint32_t kErrParameter = 6, kErrNoDebugInfo = 283;
inline constexpr int32_t kWidthDefault = 40, kWidthMost = 100;
inline constexpr int32_t kRateMost = 100;

struct Filter {
  int32_t from = 0, to = kRateMost;
  // Tells a typed filter from the default 0 to 100: only a typed one leaves out modules whose rate
  // is infinite.
  bool given = false;
};

// The rate carries a state besides its size: infinity prints as no figure, and a negative rate
// prints its magnitude with a star. So 42.5 gives "(42.50%)" and -42.5 gives "(42.50%)*".
std::string rate_text(double rate) {
  char b[48];
  if (std::isinf(rate)) std::snprintf(b, sizeof b, "(--%%)");
  else if (rate < 0) std::snprintf(b, sizeof b, "(%.2f%%)*", -rate);
  else std::snprintf(b, sizeof b, "(%.2f%%)", rate);
  return b;
}

void print_rate_line(bool indented, const std::string& name, double rate, int32_t width) {
  std::string line = (indented ? " +- " : "") + name + " ";
  // Dots on even columns keep the leaders of neighbouring lines aligned.
  while (static_cast<int32_t>(line.size()) < width) {
    // The column before the rate stays blank even when it is an even one, so no dot touches the
    // bracket. "ab" at width 10 gets dots in columns 4, 6 and 8, counted from 0. A name that
    // already fills the width gets none.
    const size_t n = line.size();
    line += (n % 2 == 1 || static_cast<int32_t>(n) == width - 1) ? ' ' : '.';
  }
  DebPrintText((line + rate_text(rate)).c_str());
}

// A whole number of the command; false when the item is none.
bool int_of(const cmd_arg* a, int32_t* out) {
  // A range of numbers is refused here because its cell holds another record than a single value.
  if (!a || !a->cell || a->kind != kind_num || cmd_arg_is_num_range(a)) return false;
  const typed_value* v = cmd_arg_value(a);
  if (v->kind != kValueInteger) return false;
  *out = static_cast<int32_t>(v->value.low);
  return true;
}

// One number is a lower limit: 80 means 80 to 100, while a range such as 20 to 50 sets both ends.
// Limits outside 0 to 100 or in the wrong order give error 6.
int read_filter(const cmd_arg* a, Filter* f) {
  if (cmd_arg_is_num_range(a)) {
    const cmd_num_range* r = cmd_arg_num_range(a);
    f->from = r->first;
    f->to = r->is_range ? r->last : r->first;
    if (!r->is_range) f->to = kRateMost;
  } else if (!int_of(a, &f->from)) {
    return err_push(kErrParameter);
  }
  if (f->from < 0 || f->to > kRateMost || f->from > f->to) return err_push(kErrParameter);
  f->given = true;
  return 0;
}

std::string without_path(const std::string& path) {
  const size_t cut = path.find_last_of("/\\");
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

// Prints the module's own rate first, then one indented line for each function. The first rate
// that fails ends the list, with the lines before it already printed.
int show_one(const std::string& name, int32_t width) {
  if (!dbg_model()) return err_push(kErrNoDebugInfo);
  const int module = cov_module_number(name.c_str());
  if (module < 0) return err_push(kErrParameter);
  double rate = 0;
  if (cov_rate_module(module, &rate) != 0) return kCmdFailed;
  print_rate_line(false, cov_module_name(module), rate, width);
  for (const CovFunction& fn : cov_module_functions(module)) {
    const cov_area range{{fn.start, 0, 0}, fn.end};
    if (cov_rate_range(&range, &rate) != 0) return kCmdFailed;
    print_rate_line(true, fn.name, rate, width);
  }
  return kCmdDone;
}

int show_all(const Filter& filter, int32_t width) {
  double total = 0;
  if (cov_rate_total(&total) != 0) return kCmdFailed;
  print_rate_line(false, without_path(DebGetLoadModuleName()), total, width);
  std::set<std::string> seen;
  for (const CovModule& m : cov_modules()) {
    // Modules that share a name get one line, that of the first in the list.
    if (!seen.insert(m.name).second) continue;
    double rate = 0;
    if (cov_rate_module(m.number, &rate) != 0) return kCmdFailed;
    // The sign only selects the star, so the filter compares magnitudes: -85 passes a filter of 80
    // to 100.
    const double shown = std::fabs(rate);
    if (filter.given && (std::isinf(rate) || shown < filter.from || shown > filter.to)) continue;
    print_rate_line(true, m.name, rate, width);
  }
  return kCmdDone;
}

}  // namespace

int show_coverage_modules(const cmd_args* args) {
  const cmd_arg* first = cmd_item_at(args, 0);
  // An item left empty counts as absent, so a width can be given without a module or filter.
  if (first && !first->cell) first = nullptr;
  int32_t width = kWidthDefault;
  if (const cmd_arg* w = cmd_item_at(args, 1); w && w->cell) {
    if (!int_of(w, &width) || width < 1 || width > kWidthMost) return err_push(kErrParameter);
  }
  // A string names one module; anything else in first place must be a filter. The width applies to
  // both forms.
  if (first && first->kind == kind_string) return show_one(cmd_arg_text(first), width);
  Filter filter;
  if (first)
    if (int r = read_filter(first, &filter); r != 0) return r;
  return show_all(filter, width);
}
