// Each add-in module keeps its texts in code: the Japanese form as
// Shift-JIS bytes and the English one, chosen once by the language the
// host gives InitDLL (17, Japanese; anything else English).
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace addins {

inline constexpr int kLanguageJapanese = 17;

struct ModuleText {
  int id;
  const char* ja;
  const char* en;
};

class ModuleTexts {
 public:
  explicit ModuleTexts(std::span<const ModuleText> table) : table_(table) {}
  void set_language(int language_id) { japanese_ = (language_id & 0xFFFF) == kLanguageJapanese; }
  bool japanese() const { return japanese_; }
  // The text of an id; empty for an id the table lacks.
  std::string_view text(int id) const;
  bool has(int id) const;
  // GetMessageString: the text into a caller's buffer, cut to its size and
  // always ended; an unknown id gives an empty text.
  void copy(int id, char* buffer, int size) const;

 private:
  std::span<const ModuleText> table_;
  bool japanese_ = false;
};

// Copies text into a NUL-ended buffer of size bytes, cut to fit.
void copy_text(std::string_view text, char* buffer, int size);

}  // namespace addins
