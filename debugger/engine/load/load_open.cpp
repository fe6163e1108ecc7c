/*
 * Finds the file of a load and takes a save from its opening to its final name. A save runs
 * through save_open, the caller's writing, then save_close, or save_name when the output is
 * already closed. A save ended by a stop gives -1 and pushes no close error.
 */
#include "debugger/engine/load/load_open.h"

#include <sys/stat.h>

#include <cerrno>

#include "debugger/engine/errors.h"
#include "debugger/engine/files/open_refusal.h"
#include "debugger/engine/files/protected_files.h"
#include "debugger/engine/text/paths.h"

std::string load_path_with_ext(const char* path, const char* ext) {
  std::string out(std::string(path ? path : "").size() + 16, '\0');
  path_add_default_ext(path ? path : "", out.data(), ext);
  out.resize(std::char_traits<char>::length(out.c_str()));
  // The suite writes its extensions in lower case: an added extension is
  // looked for as given, then in lower case.
  const size_t given = std::char_traits<char>::length(path ? path : "");
  struct stat st {};
  if (out.size() > given && ::stat(out.c_str(), &st) != 0) {
    std::string lower = out;
    // Only the added part is lowered: "Demo" with ".ABS" is tried as "Demo.ABS", then "Demo.abs".
    // When neither exists, the name as given is returned.
    for (size_t i = given; i < lower.size(); ++i)
      if (lower[i] >= 'A' && lower[i] <= 'Z') lower[i] = static_cast<char>(lower[i] - 'A' + 'a');
    if (::stat(lower.c_str(), &st) == 0) return lower;
  }
  return out;
}

std::FILE* load_open_read(const std::string& path, const char* mode) {
  struct stat st {};
  std::FILE* f = nullptr;
  // A directory can be opened for reading on some systems, so the file type is tested first.
  if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) f = std::fopen(path.c_str(), mode);
  if (!f) err_push_text(kLoadCannotOpen, path.c_str());
  return f;
}

int save_close(plat::OutputFile& out, int r, unsigned close_error) {
  // A failed save keeps its own code r, whatever finish answers.
  if (out.finish(r == 0) || r != 0) return r;
  return out.error() == plat::OutputFile::Error::kAborted ? -1 : err_push(close_error);
}

int save_name(plat::OutputFile& out, unsigned close_error) {
  if (out.commit()) return 0;
  return out.error() == plat::OutputFile::Error::kAborted ? -1 : err_push(close_error);
}

bool save_open(plat::OutputFile& out, const std::string& path, const char* mode) {
  if (output_path_check(path.c_str()) != 0) return false;
  // A stop (Ctrl-C of a console host) before the file is whole keeps the
  // older one.
  plat::OutputFile::Options options;
  options.stops_on_abort = true;
  if (out.open(path, mode, options)) return true;
  err_push_output_refused(out, path, errno);
  return false;
}
