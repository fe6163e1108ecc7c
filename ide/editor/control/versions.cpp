/*
 * Compares the version strings of two modules and derives a font's character set and height. The
 * comparison reads a FileVersion string from each file and reduces both to letters and digits
 * parted by single blanks, so punctuation doesn't matter. The two font functions are plain
 * calculations that share no state with it.
 */
#include "ide/editor/control/versions.h"

#include <cstring>

#include "ide/editor/text/cp932.h"
#include "platform/version_block.h"

namespace uxo {

std::string NormaliseVersion(std::string_view v) {
  std::string out;
  bool gap = false;
  for (char c : v) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (is_ascii_alpha(u) || is_ascii_digit(u)) {
      if (gap) out += ' ';
      gap = false;
      out += c;
    } else {
      gap = true;
    }
  }
  // A run at either end leaves a blank too: "1.0." gives "1 0 " and differs from "1.0".
  if (gap) out += ' ';
  return out;
}

bool SameVersion(std::string_view a, std::string_view b) {
  // A version without a letter or a digit is no version, blanks or not.
  const std::string na = NormaliseVersion(a), nb = NormaliseVersion(b);
  return na.find_first_not_of(' ') != std::string::npos && na == nb;
}

namespace {

bool file_version(const std::string& path, std::string& out) {
  const auto res = plat::read_version_resource(path);
  if (!res) return false;
  // The first block holding the string wins; later ones are not consulted.
  for (const plat::VersionBlock& b : res->blocks)
    if (const std::string* v = b.find("FileVersion")) {
      out = *v;
      return true;
    }
  return false;
}

}  // namespace

bool CompareModuleVersions(const std::string& control_path, const std::string& other_path, char* version,
                           unsigned size, int* needed) {
  if (needed) *needed = -1;
  if (!version || !needed) return false;
  std::string mine, theirs;
  if (!file_version(control_path, mine)) return false;
  // Copied before the second file is read, so the caller has this version even when the result is
  // false.
  const size_t n = std::min<size_t>(mine.size(), size);
  std::memcpy(version, mine.data(), n);
  version[n] = '\0';
  if (mine.size() > size) *needed = static_cast<int>(mine.size());
  if (!file_version(other_path, theirs)) return false;
  // Compares the full strings, not the possibly shortened copy.
  return SameVersion(mine, theirs);
}

uint8_t CharsetForLanguage(uint16_t language) {
  const unsigned primary = language & 0xFF, sub = language >> 8;
  switch (primary) {
    case 0x11:
      return 128;
    case 0x12:
      return 129;
    case 0x04:
      // 0x0804 has sub 8 and gives 134; 0x0404 has sub 4 and gives 136.
      return sub == 8 || sub == 16 ? 134 : 136;
    default:
      return 0;
  }
}

int EditorFontHeight(unsigned points, int dpi) {
  const long long p = points == 0 ? 14 : points;
  const long long num = p * dpi;
  // Adding 36, half of 72, rounds to nearest: 14 points at 96 dpi is 1380 / 72, so -19.
  return -static_cast<int>((num + 36) / 72);
}

}  // namespace uxo
