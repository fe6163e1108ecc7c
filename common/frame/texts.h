// Built-in texts of the analyser. The Japanese ones live in their own
// source, compiled to Shift-JIS; EUC forms are derived at run time.
#pragma once

namespace cap::texts {

// Indexed by error number; entry 0 is unused.
extern const char* const kErrorJapanese[9];
extern const char kBadErrorNoJapanese[];

extern const char kUsageJapanese[];
extern const char kOptionsJapanese[];
extern const char kDefaultJapanese[];

// Table faults have only a Japanese form; each is a printf format.
extern const char kTableFault[];     // %s: option name
extern const char kBadKind[];        // %d: the row's kind
extern const char kNoKeywordRules[];

}  // namespace cap::texts
