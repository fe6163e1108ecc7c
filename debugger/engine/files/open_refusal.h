// Error 515, "the file cannot be opened", with the file's name and why:
// what stands there when it is no regular file ("Is a folder", "Is a
// FIFO"), the system's text of the failed call ("No such file or
// directory"), or the session's own refusal ("Is an input of the run",
// "File name too long"). Every output of the engine and its core refuses
// its file through these, so each host shows the same line.
#pragma once

#include <cstdint>
#include <string>

#include "platform/output_file.h"

inline constexpr uint32_t kErrFileCannotOpen = 515;

// Each answers the push's -1.
int32_t err_push_cannot_open(const std::string& path, const std::string& reason);
// A file opened or made at path that failed with error (its errno).
int32_t err_push_open_failed(const std::string& path, int error);
// An output that open refused (plat::why_not_opened).
int32_t err_push_output_refused(const plat::OutputFile& out, const std::string& path, int error);
// A path that names a file the session reads.
int32_t err_push_session_input(const std::string& path);
// A name refused whole because it would not fit once made absolute.
int32_t err_push_name_too_long(const std::string& path);
