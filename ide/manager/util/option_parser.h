// Takes a tool's option text apart against the tool's option table: the
// options the table knows are found with their values, everything else is
// kept as the rest text, and a text can be composed again from what stays.
// Each parse keeps its findings in a parser object of its own, so that two
// parses never share them and the tables stay constant.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The low byte of an entry's flags: what follows the option's name.
inline constexpr uint32_t kManOptSwitch = 1;         // nothing
inline constexpr uint32_t kManOptWord = 2;           // a word (also 16, 32)
inline constexpr uint32_t kManOptQuoted = 4;         // a quoted text or a word (also 8)
inline constexpr uint32_t kManOptWordNoPass = 64;    // a word, never passed on
inline constexpr uint32_t kManOptKindMask = 0xFF;
inline constexpr uint32_t kManOptPrefixAlternatives = 0x100;  // alternatives compared over their length
inline constexpr uint32_t kManOptPassOn = 0x200;              // "-name value" also into the target entry
inline constexpr uint32_t kManOptRepeat = 0x4000;             // values accumulate, joined by tabs

struct ManOptEntry {
  const char* name;  // without the hyphen; null ends the table
  uint32_t flags;
  const char* const* alternatives = nullptr;  // null-ended; the option is known only before one of them
  int target = -1;                            // the entry that receives a passed-on option
};

// One parse of a text against a table.
class ManOptParser {
 public:
  struct Found {
    int state = -1;  // -1 absent, 0 present
    bool has_value = false;
    std::string value;
  };

 private:
  friend void ManOptSetTable(ManOptParser&, const ManOptEntry*, size_t);
  friend void ManOptReset(ManOptParser&);
  friend int ManOptParse(ManOptParser&, std::string_view);
  friend int ManOptGetName(const ManOptParser&, size_t, std::string&);
  friend int ManOptGetValue(const ManOptParser&, size_t, const std::string**);
  friend void ManOptClear(ManOptParser&, size_t);
  friend void ManOptCompose(const ManOptParser&, std::string&);
  friend void ManOptFree(ManOptParser&);

  const ManOptEntry* table_ = nullptr;
  size_t count_ = 0;  // entries, the end entry included
  size_t used_ = 0;   // entries before the end entry
  std::vector<Found> found_;
  std::string rest_;
};

// Makes the table (count entries, the end entry included) the parser's.
void ManOptSetTable(ManOptParser& parser, const ManOptEntry* table, size_t count);
// Every entry absent, without a value.
void ManOptReset(ManOptParser& parser);
// Finds the table's options in text and keeps the rest; 0 (memory is never
// short on this system, so the old -1 and -2 no longer arise).
int ManOptParse(ManOptParser& parser, std::string_view text);
// The entry's name (the end entry's is empty); -1 and an empty name for an
// index at or past the count, else 0.
int ManOptGetName(const ManOptParser& parser, size_t index, std::string& name);
// -1 for an index at or past the count; else the entry's state (0 present,
// -1 absent), and for a present entry *value is its value (null for one
// without).
int ManOptGetValue(const ManOptParser& parser, size_t index, const std::string** value);
// The entry absent again.
void ManOptClear(ManOptParser& parser, size_t index);
// "-name value " for each value of each present entry in table order
// ("-name " without one), then the rest text.
void ManOptCompose(const ManOptParser& parser, std::string& text);
// Every entry absent and the rest text gone.
void ManOptFree(ManOptParser& parser);
