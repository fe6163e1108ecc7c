// The checker's words for a file that failed: one string for each of the
// fifteen causes of a file error (common/srcgui/model/file_errors.h), each
// a format with the file's name. The checker has one set, for a file that
// could not be opened or made and for one that failed while it was read or
// written alike.
#pragma once

#include <string>

#include "common/srcgui/model/file_errors.h"

namespace cverify {

// By cause: none, generic, file not found, bad path, too many open files,
// access denied, invalid file, remove current folder, folder full, bad
// seek, hardware I/O, sharing violation, lock violation, disk full, end of
// file.
inline constexpr srcgui::FileErrorTexts kCheckerFileErrorTexts = {
    {65143, 65144, 65152, 65153, 65154, 65155, 65156, 65157, 65158, 65159, 65145, 65146, 65147, 65148, 65149},
    {65143, 65144, 65152, 65153, 65154, 65155, 65156, 65157, 65158, 65159, 65145, 65146, 65147, 65148, 65149},
};

// Registers the strings and makes them the source tools' file-error texts
// in this process.
void register_file_error_texts();

// A warning box naming the file and the cause of the errno value.
void report_file_error(const std::string& path, int error);

}  // namespace cverify
