// The direct header (extern declarations with __direct), the direct
// option file ("-de", "-df", "-dp" lines in <F> blocks) and its reader,
// made from the direct-placement candidates in their list order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analyzer/cinspect/reports/globals/direct_candidates.h"

namespace cinspect {

inline constexpr int kTextHeaderFilter = 3887, kTextWriteHeaderTitle = 3929, kTextNoDeclaration = 3921,
                     kTextDirectFileError = 3913;

// The type text of an unnamed structure, in either language of the
// analyser (the Japanese one in Shift-JIS).
inline constexpr std::string_view kAnonymousEnglish = "(anonymous)", kAnonymousJapanese = "(\x96\xb3\x96\xbc)";
bool IsAnonymousType(std::string_view type);

struct DirectOptionEntry {
  std::string blockFile;  // empty for the common block
  std::string name;
  int reserve = 0, setup = 1, staticKind = 0;
};

// The header text ('\n' line ends); false when a selected variable has no
// declaration text, nothing made then.
bool BuildDirectHeader(const DirectCandidates& c, std::string_view projectTitle, std::string* text);
// The option file's text. `common`: every line in the common block;
// otherwise a duplicate static outside the project's headers goes to a
// block of its own source.
std::string BuildDirectOptionFile(const DirectCandidates& c, bool common,
                                  const std::vector<std::string>& projectHeaders);
// The entries of an option file's text; reading stops, keeping what came
// before, at the first line out of place.
std::vector<DirectOptionEntry> ParseDirectOptionText(std::string_view text);
// False when the file cannot be read.
bool ReadDirectOptionFile(const std::string& path, std::vector<DirectOptionEntry>* entries);

}  // namespace cinspect
