// The control's version check, font height and font character set: the
// services its language switch, the IDE's installation check and its font
// building stand on.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace uxo {

// Runs of ASCII letters and digits kept, every other run one blank:
// "3, 0, 1, 2" and "3.0.1.2" both become "3 0 1 2".
std::string NormaliseVersion(std::string_view version);
// Equal after normalising and not empty.
bool SameVersion(std::string_view a, std::string_view b);

// The file versions of two modules (their version blocks) compared. The
// first module's version goes to version: at most size bytes and a NUL
// (the buffer holds size + 1); needed gets its length when it is longer,
// else -1. False without a buffer or a place for needed, for a file
// without a version, and for versions that differ.
bool CompareModuleVersions(const std::string& control_path, const std::string& other_path, char* version,
                           unsigned size, int* needed);

// The font character set of a language id: Shift JIS 128 for Japanese,
// Hangul 129, GB2312 134 for the Chinese of the People's Republic and
// Singapore, Big5 136 for other Chinese, else ANSI 0.
uint8_t CharsetForLanguage(uint16_t language);
inline constexpr uint16_t kLanguageJapanese = 0x0411;
inline constexpr uint16_t kLanguageEnglishUs = 0x0409;

// The editor font's height in pixels (negative: a character height) for a
// size in points on a screen of dpi dots an inch; size 0 counts as 14.
int EditorFontHeight(unsigned points, int dpi);

}  // namespace uxo
