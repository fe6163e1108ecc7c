// One environment variable the manager hands the tools it starts.
#pragma once

#include <string>

struct ManEnvEntry {
  std::string name;         // as first given; look-ups ignore case
  std::string value;        // as the tools get it
  std::string kind;         // "%(MULTIDIR)", "%(SINGLEDIR)" or "%(KEYWORD),<words>"
  std::string description;  // the key of its help text ("%(PATH)")
  // The value as the profile holds it ("${LUMTRA}/bin:${PATH}") and what it
  // gave when read: an entry whose value is still that is written back
  // as it was stored, so the tools keep following the variables it names.
  std::string stored;
  std::string read_value;

  // 1 when the kind names no list of words.
  int HasNoKeywordList() const;
};
