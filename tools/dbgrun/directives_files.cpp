// LOAD and SAVE by file kind from the console.
#include <sys/stat.h>

#include <iterator>
#include <string>
#include <string_view>

#include "debugger/engine/load/load_files.h"
#include "debugger/engine/load/load_open.h"
#include "debugger/engine/load/load_state.h"
#include "tools/dbgrun/directives.h"
#include "tools/dbgrun/words.h"

namespace dbgrun {
namespace {

// One row of the kind table. A null save marks a kind that can be loaded but not saved, and
// savefile_directive tests for it before calling.
struct FileKind {
  std::string_view name;
  int (*load)(const char* path);
  int (*save)(const char* path);
};

// Adapts load_abs, which takes a second argument, to the one-path signature of the table.
int load_module(const char* path) { return load_abs(path, 0); }

// "bin" is absent because it needs addresses as well as a path; both directives branch to the
// image functions before they look here.
inline constexpr FileKind kKinds[] = {
    {"abs", load_module, nullptr},
    {"srec", load_srec, nullptr},
    {"ihx", load_ihx, nullptr},
    {"ehx", load_ehx, nullptr},
    {"hex", load_hex, nullptr},
    {"alias", load_alias_list, save_alias_list},
    {"ckp", load_checkpoint, save_checkpoint},
    {"regs", load_registers, save_registers},
};

// Returns a pointer into the static table, or null for an unknown name, which the callers turn
// into the usage text.
const FileKind* kind_of(const std::string& name) {
  for (const FileKind& k : kKinds)
    if (k.name == name) return &k;
  return nullptr;
}

// bin PATH ADDR [LENGTH [OFFSET [WIDTH]]]: LENGTH defaults to the rest
// of the file after OFFSET, WIDTH to 1.
Outcome load_image(const Words& w) {
  if (w.size() < 4 || w.size() > 7) return usage_of(w);
  deb_addr start{};
  uint32_t length = 0, offset = 0, width = 1;
  if (!address_word(w[3], start)) return usage_of(w);
  if (w.size() > 5 && !count_word(w[5], offset)) return usage_of(w);
  if (w.size() > 6 && !count_word(w[6], width, 8)) return usage_of(w);
  // An offset can be given only after a length, so the default branch always runs with offset 0: a
  // 100-byte file gives length 100. If the file cannot be examined or is empty, length stays 0 and
  // load_binary is still called, leaving the outcome to it.
  if (w.size() > 4) {
    if (!count_word(w[4], length)) return usage_of(w);
  } else {
    struct stat st {};
    const std::string path = load_path_with_ext(w[2].c_str(), ".bin");
    if (::stat(path.c_str(), &st) == 0 && uint64_t(st.st_size) > offset) length = uint32_t(st.st_size - offset);
  }
  if (load_binary(w[2].c_str(), &start, offset, length, int(width)) == 0)
    say("loaded bin " + w[2] + " " + std::to_string(load_byte_count()) + " bytes");
  return done();
}

// Takes exactly a path and two addresses. The order of the two addresses is not compared here
// before save_binary receives them.
Outcome save_image(const Words& w) {
  if (w.size() != 5) return usage_of(w);
  deb_addr_range range{};
  if (!address_word(w[3], range.start) || !address_word(w[4], range.end)) return usage_of(w);
  if (save_binary(w[2].c_str(), &range) == 0) say("saved bin " + w[2]);
  return done();
}

}  // namespace

Outcome loadfile_directive(const Words& w) {
  if (w.size() < 3) return usage_of(w);
  if (w[1] == "bin") return load_image(w);
  const FileKind* k = kind_of(w[1]);
  if (!k || w.size() != 3) return usage_of(w);
  // Only success prints a line here; a failed load still returns done(), since the words
  // themselves were well formed.
  if (k->load(w[2].c_str()) == 0) say("loaded " + w[1] + " " + w[2]);
  return done();
}

Outcome savefile_directive(const Words& w) {
  if (w.size() < 3) return usage_of(w);
  if (w[1] == "bin") return save_image(w);
  const FileKind* k = kind_of(w[1]);
  // A load-only kind such as "srec" gets the usage text, just like an unknown one.
  if (!k || !k->save || w.size() != 3) return usage_of(w);
  if (k->save(w[2].c_str()) == 0) say("saved " + w[1] + " " + w[2]);
  return done();
}

}  // namespace dbgrun
