#include "analyzer/gui/app/whole_file.h"

#include <cerrno>
#include <cstdio>

#include "common/srcgui/model/file_errors.h"
#include "platform/output_file.h"

namespace cinspect {

bool write_whole_file_quiet(const std::string& path, std::string_view bytes) {
  plat::OutputFile out;
  errno = 0;
  if (!out.open(path, "wb")) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), out.stream()) == bytes.size();
  const int err = errno;
  ok = out.finish(ok) && ok;
  if (!ok && err != 0) errno = err;
  return ok;
}

bool write_whole_file(const std::string& path, std::string_view bytes) {
  if (write_whole_file_quiet(path, bytes)) return true;
  srcgui::ReportFileException(srcgui::FileException{srcgui::cause_of_errno(errno), path});
  return false;
}

bool read_whole_file(const std::string& path, std::string& out) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return false;
  out.clear();
  char buffer[65536];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) out.append(buffer, n);
  const bool ok = std::ferror(f) == 0;
  std::fclose(f);
  return ok;
}

}  // namespace cinspect
