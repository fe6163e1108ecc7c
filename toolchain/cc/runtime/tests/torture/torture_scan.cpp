// torture_scan: what the torture runner needs to know of the programs of
// the gcc torture suite and of its two lists.
//   torture_scan [-stack N] [-pointer-bits N] plan FILE.c
//       "run", then "define NAME[=V]" and "source FILE" lines; or
//       "skip DIRECTIVE" when the program's dg- directives keep it out
//   torture_scan [...] check DIR RUN_LIST SKIP_LIST
//       the lists against the programs in DIR; each problem on a line,
//       status 1 when there is one
//   torture_scan [...] unlisted DIR RUN_LIST SKIP_LIST
//       the programs of DIR no list names, "NAME run" or "NAME skip WHY"
//   torture_scan [...] classify DIR
//       a draft for the lists: "NAME dg WHY", "NAME REASON (WHAT, line N)"
//       or "NAME fits" for every program of DIR
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/textfile.h"
#include "toolchain/cc/runtime/tests/torture/c_constructs.h"
#include "toolchain/cc/runtime/tests/torture/dg_directives.h"
#include "toolchain/cc/runtime/tests/torture/torture_lists.h"

namespace {

int usage() {
  std::fputs(
      "usage: torture_scan [-stack N] [-pointer-bits N] plan FILE.c\n"
      "       torture_scan [...] check DIR RUN_LIST SKIP_LIST\n"
      "       torture_scan [...] unlisted DIR RUN_LIST SKIP_LIST\n"
      "       torture_scan [...] classify DIR\n",
      stderr);
  return 2;
}

bool read_source(const std::string& path, std::string& text) {
  if (plat::read_text_file(path, text)) return true;
  std::fprintf(stderr, "torture_scan: %s: cannot be read\n", path.c_str());
  return false;
}

int plan(const std::string& path, const torture::Target& target) {
  std::string text;
  if (!read_source(path, text)) return 2;
  torture::DgPlan p = torture::plan_directives(text, target);
  if (!p.skip.empty()) {
    std::printf("skip %s\n", p.skip.c_str());
    return 0;
  }
  std::printf("run\n");
  for (const std::string& d : p.defines) std::printf("define %s\n", d.c_str());
  for (const std::string& s : p.sources) std::printf("source %s\n", s.c_str());
  return 0;
}

int classify(const std::string& dir, const torture::Target& target) {
  for (const std::string& name : torture::programs_in(dir)) {
    std::string text;
    if (!read_source(dir + "/" + name, text)) return 2;
    torture::DgPlan p = torture::plan_directives(text, target);
    if (!p.skip.empty()) {
      std::printf("%s dg %s\n", name.c_str(), p.skip.c_str());
      continue;
    }
    torture::read_program(dir, name, text);
    std::vector<torture::Finding> found = torture::find_constructs(text);
    if (found.empty()) {
      std::printf("%s fits\n", name.c_str());
      continue;
    }
    torture::Reason r = torture::leading_reason(found);
    for (const torture::Finding& f : found) {
      if (f.reason == r) std::printf("%s %s (%s, line %d)\n", name.c_str(), torture::reason_text(r), f.what.c_str(), f.line);
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  torture::Target target;
  std::vector<std::string> args(argv + 1, argv + argc);
  size_t k = 0;
  while (k + 1 < args.size() && (args[k] == "-stack" || args[k] == "-pointer-bits")) {
    char* end = nullptr;
    long v = std::strtol(args[k + 1].c_str(), &end, 0);
    if (*end != '\0' || v <= 0) return usage();
    if (args[k] == "-stack") target.stack_bytes = v; else target.pointer_bits = static_cast<int>(v);
    k += 2;
  }
  args.erase(args.begin(), args.begin() + static_cast<long>(k));
  if (args.empty()) return usage();
  const std::string& cmd = args[0];
  if (cmd == "plan" && args.size() == 2) return plan(args[1], target);
  if (cmd == "classify" && args.size() == 2) return classify(args[1], target);
  if ((cmd == "check" || cmd == "unlisted") && args.size() == 4) {
    torture::Lists lists = torture::read_lists(args[2], args[3]);
    if (cmd == "check") {
      std::vector<std::string> problems = torture::check_lists(lists, args[1], target);
      for (const std::string& p : problems) std::printf("%s\n", p.c_str());
      std::printf("%zu run, %zu left out, %zu problems\n", lists.run.size(), lists.skip.size(), problems.size());
      return problems.empty() ? 0 : 1;
    }
    for (const std::string& name : torture::unlisted_programs(lists, args[1])) {
      std::string text;
      if (!read_source(args[1] + "/" + name, text)) return 2;
      torture::DgPlan p = torture::plan_directives(text, target);
      if (p.skip.empty()) std::printf("%s run\n", name.c_str()); else std::printf("%s skip %s\n", name.c_str(), p.skip.c_str());
    }
    return 0;
  }
  return usage();
}
