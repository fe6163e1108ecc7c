// The checks of one run against the notes that apply to it; each failure
// is a line for the test's output.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/e2e/expectations.h"
#include "tools/e2e/listing.h"
#include "tools/e2e/object_text.h"

namespace e2e {

using Failures = std::vector<std::string>;

// The diagnostics on standard output against the ERROR and WARNING notes:
// each note needs its diagnostic on its line, and each diagnostic a note.
// Unless the case compares standard output whole, nothing else may stand
// there. Without notes, a compared output is left to that comparison.
void check_messages(const std::vector<const Note*>& notes, const std::filesystem::path& work,
                    const std::string& standard_output, bool output_compared, Failures& failures);

// The bytes of each statement a `; =>` names, from the object, at the
// place the listing gives it, and the fixup items whose fields start
// among them against its `; R:` notes, one note an item; every byte of the
// object must belong to such a statement.
void check_bytes(const std::vector<const Note*>& notes, const std::filesystem::path& work, const Listing& listing,
                 const ObjectText& object, Failures& failures);

}  // namespace e2e
