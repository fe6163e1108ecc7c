/*
 * Writes a listing through one shared output file, opened, filled line by line and closed in that
 * order. Opening discards a listing still in progress, and closing finishes the file under its
 * target path. Failures to open, copy or finish push the same error with the path and return -1,
 * whereas a line or a close with no open listing does nothing and returns 0.
 */
#include "tools/dbgrun/listing_file.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "debugger/engine/commands/core_operations.h"
#include "debugger/engine/errors.h"
#include "platform/output_file.h"
#include "platform/run_inputs.h"

namespace dbgrun {
namespace {

inline constexpr uint32_t kErrCannotOpen = 515;

plat::OutputFile& listing() {
  static plat::OutputFile file;
  return file;
}

// An appended listing starts as a copy of the file it extends, so the old
// lines survive until the new whole file replaces it.
bool copy_existing(const char* path, std::FILE* to) {
  std::FILE* from = std::fopen(path, "rb");
  // Appending to a file that does not exist yet simply starts an empty listing.
  if (!from) return true;
  char block[8192];
  bool ok = true;
  for (size_t n; ok && (n = std::fread(block, 1, sizeof block, from)) > 0;) ok = std::fwrite(block, 1, n, to) == n;
  if (std::ferror(from)) ok = false;
  std::fclose(from);
  return ok;
}

int refuse(const char* path) {
  err_push_text(kErrCannotOpen, path);
  return -1;
}

}  // namespace

int listing_open(const char* path, int32_t append) {
  plat::OutputFile& f = listing();
  f.discard();
  const char* module = DebGetLoadModuleName();
  // The listing may not replace the load module in use, so that path is refused before anything is
  // opened.
  if (module && *module && plat::same_file(path, module)) return refuse(path);
  if (!f.open(path, "w")) return refuse(path);
  if (append && !copy_existing(path, f.stream())) {
    f.discard();
    return refuse(path);
  }
  return 0;
}

int listing_line(const char* line) {
  plat::OutputFile& f = listing();
  if (!f.is_open()) return 0;
  std::fputs(line, f.stream());
  std::fputc('\n', f.stream());
  return 0;
}

int listing_close() {
  plat::OutputFile& f = listing();
  if (!f.is_open()) return 0;
  const std::string target = f.target();
  if (!f.finish(true)) return refuse(target.c_str());
  return 0;
}

}  // namespace dbgrun
