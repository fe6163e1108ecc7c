// The librarian's messages (kind 0x40 of lkt513_<a|e>.msg): their ids, generated
// from lib/messages/lkt513_librarian.msgtxt, and what message 111 counts.
#pragma once

#include <cstdint>

#include "lib/messages/lkt513_librarian_ids.h"

namespace qlib {

// Where message 111 says the inconsistency lies.
enum class Inconsistency : int32_t { kOptionCode = 1, kRequestKind = 2, kSymbolList = 3, kNoChipClass = 4 };

}  // namespace qlib
