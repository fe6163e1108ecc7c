/*
 * Turns each kind of refused open into a reason text and pushes it through err_push_cannot_open,
 * which alone names the error number.
 */
#include "debugger/engine/files/open_refusal.h"

#include <cerrno>
#include <cstring>

#include "debugger/engine/errors.h"
#include "platform/node_kind.h"

int32_t err_push_cannot_open(const std::string& path, const std::string& reason) {
  return err_push_text_reason(kErrFileCannotOpen, path.c_str(), reason.c_str());
}

int32_t err_push_open_failed(const std::string& path, int error) {
  return err_push_cannot_open(path, plat::open_failure_reason(path, error));
}

int32_t err_push_output_refused(const plat::OutputFile& out, const std::string& path, int error) {
  return err_push_cannot_open(path, plat::why_not_opened(out, error));
}

int32_t err_push_session_input(const std::string& path) { return err_push_cannot_open(path, plat::kReasonIsInput); }

// No system call has failed here, so the text comes from the error number itself and not from
// errno.
int32_t err_push_name_too_long(const std::string& path) { return err_push_cannot_open(path, std::strerror(ENAMETOOLONG)); }
