// The window-font calls every module may export for the IDE's window-font
// dialog, in the argument order the debugger module answers them: the
// entry of *index (advanced on an answer), its window name, face, size,
// the font dialog's flags, the window kind's id and its default face and
// size; buffers of 512 bytes. SetWindowFont applies a changed face and
// size to the window kind (its first argument is not used).
#pragma once

namespace ide {

inline constexpr int kWindowFontText = 512;

extern "C" {
using GetWindowFontFn = int (*)(int* index, char* name, char* face, int* size, int* flags, int* id, char* default_face,
                                int* default_size);
using SetWindowFontFn = void (*)(int unused, const char* face, int points, int id);
}

}  // namespace ide
