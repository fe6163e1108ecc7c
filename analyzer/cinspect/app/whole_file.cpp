/*
 * Moves whole files between memory and disk through the platform's file helpers, with errno as the
 * carrier of a failure's cause; the reporting writer is the quiet one plus a message built from
 * that errno.
 */
#include "analyzer/cinspect/app/whole_file.h"

#include <cerrno>
#include <cstdio>

#include "common/srcgui/model/file_errors.h"
#include "platform/input_file.h"
#include "platform/output_file.h"

namespace cinspect {

bool write_whole_file_quiet(const std::string& path, std::string_view bytes) {
  plat::OutputFile out;
  errno = 0;
  if (!out.open(path, "wb")) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), out.stream()) == bytes.size();
  // finish runs after a failed write too and may change errno, so the write's own cause is kept
  // here and put back.
  const int err = errno;
  ok = out.finish(ok) && ok;
  if (!ok && err != 0) errno = err;
  return ok;
}

bool write_whole_file(const std::string& path, std::string_view bytes) {
  if (write_whole_file_quiet(path, bytes)) return true;
  srcgui::ReportFileException(srcgui::FileException{srcgui::cause_of_failure(path, errno), path});
  return false;
}

bool read_whole_file(const std::string& path, std::string& out, size_t max) {
  int error = 0;
  const plat::InputFault fault = plat::read_user_file(path, out, max, &error);
  if (fault == plat::InputFault::kNone) return true;
  errno = plat::input_fault_errno(fault, error);
  return false;
}

}  // namespace cinspect
