// The messages a tool carries built in: their source (the assembler's
// form, a name on every line) is turned by msgc --builtin into the tool's
// header of ids, severities and texts, and these calls make them the
// entries of a message table in the run's language, for the sink to
// compose and print as it does the messages read from a file.
#pragma once

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "common/msg/message_file.h"
#include "platform/kanji.h"

namespace msg {

// How a Japanese text reaches a run whose language is EUC: converted, or
// as it is stored (Shift-JIS), as the checker driver prints its own.
enum class EucTexts : uint8_t { kConverted, kAsStored };

// The text of a message in the language: the English one, or the
// Japanese one (stored in Shift-JIS) in the code the language asks for.
std::string builtin_text(const char* english, const char* japanese, plat::TextCode language,
                         EucTexts euc = EucTexts::kConverted);

// The entries of a header's texts (each with id, shown, english and
// japanese), their class the severity severity_of gives the id.
template <class Texts, class SeverityOf>
std::vector<Entry> builtin_entries(const Texts& texts, SeverityOf severity_of, plat::TextCode language,
                                   EucTexts euc = EucTexts::kConverted) {
  std::vector<Entry> entries;
  entries.reserve(std::size(texts));
  for (const auto& t : texts)
    entries.push_back(Entry{static_cast<uint8_t>(severity_of(t.id)), static_cast<uint16_t>(t.id), t.shown,
                            builtin_text(t.english, t.japanese, language, euc)});
  return entries;
}

}  // namespace msg
