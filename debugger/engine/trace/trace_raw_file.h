// The trace raw-data file: a header of three 128-byte blocks, then each
// frame of a range as the emulator delivers it. The file appears under its
// name only when every frame was written.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr size_t kRawBlockSize = 128;
inline constexpr size_t kRawHeaderSize = 3 * kRawBlockSize;
inline constexpr size_t kRawFrameMax = 256;

// The first block's text and the four format-version bytes.
void trc_raw_header_text(char* block, uint8_t* version);
// The three header blocks of a range.
void trc_raw_header(int32_t first, int32_t last, uint8_t* header);
// One frame's raw bytes (kRawFrameMax bytes of room): emulator event mode
// 0 (else 1034), count 1 (else 6); size gets the count delivered.
int trc_read_raw(int32_t frame, int32_t count, uint8_t* buffer, int32_t* size);
// Writes the frames first to last of the data view into path: 0, or -1
// with nothing under the name (515 with the path and why when the file
// cannot be made or written; a failing read's error stays on the stack;
// an abort).
int trc_save_raw(const char* path, int32_t first, int32_t last);
