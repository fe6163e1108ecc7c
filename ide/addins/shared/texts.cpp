#include "ide/addins/shared/texts.h"

#include <algorithm>
#include <cstring>

namespace addins {

bool ModuleTexts::has(int id) const {
  return std::any_of(table_.begin(), table_.end(), [id](const ModuleText& t) { return t.id == id; });
}

std::string_view ModuleTexts::text(int id) const {
  for (const ModuleText& t : table_)
    if (t.id == id) return japanese_ && t.ja ? t.ja : t.en;
  return {};
}

void ModuleTexts::copy(int id, char* buffer, int size) const { copy_text(text(id), buffer, size); }

void copy_text(std::string_view text, char* buffer, int size) {
  if (buffer == nullptr || size <= 0) return;
  const size_t n = std::min(text.size(), static_cast<size_t>(size) - 1);
  if (n > 0) std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
}

}  // namespace addins
