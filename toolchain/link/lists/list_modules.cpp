#include "toolchain/link/lists/list_modules.h"

#include <algorithm>
#include <cstdio>

#include "toolchain/link/driver/run_stop.h"
#include "toolchain/link/driver/runtime_log.h"
#include "toolchain/link/lists/list_completion.h"

namespace lnk {

namespace {

constexpr int kModuleNumberEnd = 3;  // right-aligned up to this column
constexpr int kModuleDotColumn = 4;
constexpr int kModuleNameColumn = 6;

}  // namespace

void for_each_linked_module(const LinkContext& run, const InputState& input,
                            const std::function<bool(const InputFile&, const Module&)>& f) {
  for (size_t i = 0; i < run.inputs.size(); ++i) {
    const ModuleSet* set = i < input.set_of_input.size() ? input.set_of_input[i] : nullptr;
    if (!set || run.inputs[i].unusable) continue;
    for (const Module* module : set->modules)
      if (!f(run.inputs[i], *module)) return;
  }
}

std::vector<const Module*> linked_modules(const LinkContext& run, const InputState& input) {
  std::vector<const Module*> modules;
  for_each_linked_module(run, input, [&](const InputFile&, const Module& m) {
    modules.push_back(&m);
    return true;
  });
  return modules;
}

int list_maximum(const LinkContext& run) { return run.diag.sink.maximum(sink_phase(run.phase)); }

int run_list(LinkContext& run, Phase phase, const char* log_line, const std::string& name,
             const std::function<int(ListPage&)>& body) {
  run.phase = phase;
  log_phase(run, log_line);
  check_abort(run);
  reset_list_counts(run);
  int result = 0;
  {
    ListPage page(run);
    if (!page.open(name, Msg::kCannotCreateOutput)) {
      result = 3;
    } else {
      if (list_maximum(run) < 3) result = body(page);
      // Closed first: a write that fails only at the close (the file is
      // buffered) is 114 before the line, and the line counts it.
      if (!page.finish(result < 3) && result < 3) result = 3;
      write_completion_line(run, name);
    }
  }
  const int maximum = end_list_phase(run, result);
  run.phase = Phase::kLink;
  return maximum;
}

std::string column_header_line(const ListPage& page, std::string_view text) {
  std::string h(text);
  const size_t last = static_cast<size_t>(std::max(page.width() - 1, 0));
  if (h.size() < last) h.resize(last, ' ');
  h += 'C';
  return h;
}

std::string number_bytes_text(std::span<const uint8_t> bytes, char pad) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  constexpr size_t kMostBytes = 7;
  constexpr size_t kDigitsShown = 8;
  std::string s;
  for (size_t k = 0; k < bytes.size() && k < kMostBytes; ++k) {
    s += kDigits[bytes[k] >> 4];
    s += kDigits[bytes[k] & 15];
  }
  if (bytes.size() > kMostBytes) s += '&';
  if (s.size() < kDigitsShown) s.insert(0, kDigitsShown - s.size(), pad);
  return s;
}

void write_module_lines(ListPage& page, std::string_view title, const std::vector<const Module*>& modules) {
  page.start_list(title);
  page.put(0, "Module(s)");
  page.write_line();
  const int name_width = page.name_width(kModuleNameColumn);
  for (size_t i = 0; i < modules.size(); ++i) {
    char number[16];
    const int n = std::snprintf(number, sizeof number, "%*zu", kModuleNumberEnd, i + 1);
    page.put(std::max(0, kModuleNumberEnd + 1 - n), number);
    page.put_char(kModuleDotColumn, '.');
    page.put_name(kModuleNameColumn, name_width, modules[i]->name);
    page.write_line();
  }
}

}  // namespace lnk
