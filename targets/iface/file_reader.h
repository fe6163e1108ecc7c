// The one file a target reads at a time (set-up and image files): open,
// read in even-sized pieces, close. Failures push the debugger's file
// errors.
#pragma once

#include <cstdint>
#include <cstdio>

namespace wvdi {

// The reader's state in the module's Target object (layer_state.h).
struct FileReader {
  std::FILE* file = nullptr;
};

// Opens path for binary reading. A file already open pushes error 515; a
// file that cannot be opened pushes 515 with the path. 0 or the push's
// answer.
int32_t file_reader_open(const char* path);

// Closes the open file (nothing to do without one); a failing close pushes
// 514.
int32_t file_reader_close();

// Reads up to count bytes into buffer and stores how many in *got. At the
// end of the file an odd count is made even with one 0xFF byte. A read
// error pushes 513 and answers -1 with the bytes read so far; without an
// open file nothing is read and the answer is 0.
int32_t file_reader_read(int32_t count, int32_t* got, uint8_t* buffer);

bool file_reader_is_open();

}  // namespace wvdi
