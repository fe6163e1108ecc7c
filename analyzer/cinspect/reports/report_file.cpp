/*
 * Turns line feeds into CR LF, writes the result through an output file that is finished only
 * after the write, and tidies the names chosen for such files.
 */
#include "analyzer/cinspect/reports/report_file.h"

#include <cerrno>
#include <cstdio>

#include "platform/output_file.h"

namespace cinspect {

bool WriteReportFile(std::string_view text, const std::string& path, srcgui::FileException* error) {
  std::string crlf;
  crlf.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    // Expects bare line feeds, as a carriage return already there would be doubled.
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  plat::OutputFile out;
  // Cleared so that an older error is not reported as the cause; EIO stands in when a failure sets
  // none.
  errno = 0;
  bool ok = out.open(path, "wb");
  if (ok) {
    ok = std::fwrite(crlf.data(), 1, crlf.size(), out.stream()) == crlf.size();
    // Called after a short write too, passing on that the write failed.
    ok = out.finish(ok) && ok;
  }
  if (!ok && error) *error = {srcgui::cause_of_failure(path, errno ? errno : EIO), path};
  return ok;
}

std::string TrimBlanks(std::string_view s) {
  const size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string_view::npos) return {};
  const size_t e = s.find_last_not_of(" \t\r\n");
  return std::string(s.substr(b, e - b + 1));
}

std::string WithDefaultExtension(const std::string& path, std::string_view ext) {
  const size_t slash = path.find_last_of('/');
  const size_t dot = path.rfind('.');
  // Only a dot after the last slash counts: "a.b/list" gets the extension, "a/list.txt" does not.
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) return path;
  return path + "." + std::string(ext);
}

}  // namespace cinspect
