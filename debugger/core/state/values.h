// The values the debugger takes from the user and shows: an expression
// evaluated to a target address or a typed value and formatted back in a
// radix (or as a symbol), lists of such values, text fields and file names
// with the kind their extension gives.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "debugger/engine/records.h"

class DebValue {
 public:
  // The address form, radix 16.
  DebValue();
  // The value form in the engine's radix.
  static DebValue InitInt(uint32_t value, int prefix);

  // 0, or the engine's error (its message pushed).
  int Parse(const std::string& text);
  int ParseWithPrefix(const std::string& text, const std::string& prefix);
  // The parse's error, else 1 for a value outside the range, else 0.
  int ParseInRange(const std::string& text, uint32_t& out);
  int ParseToInt(const std::string& text, uint32_t& out);
  // The address field's evaluation: the record's own form decides.
  int ParseAddress(const std::string& text) { return Parse(text); }
  void SetEmpty(int flag) { empty = flag; }

  void SetInt(uint32_t v);
  void SetI64(uint32_t status, uint32_t low, uint32_t high);
  void SetSigned(int flag);
  void SetSize(uint32_t bytes) { typed_.size = bytes; }
  uint32_t GetInt() const;
  uint32_t GetHigh() const;
  i64_value GetAsI64() const;
  i64_value GetI64() const { return typed_.value; }
  // The value's 64-bit form as one number, the high word above the low.
  uint64_t GetI64Words() const {
    const i64_value v = GetAsI64();
    return static_cast<uint64_t>(static_cast<uint32_t>(v.high)) << 32 | v.low;
  }

  std::string Format() const;
  void FormatAppend(std::string& out) const { out += Format(); }
  std::string FormatWithSymbol() const;
  std::string SetIntAndFormat(const uint32_t* v) {
    SetInt(*v);
    return Format();
  }

  bool address_form = true;
  int radix = 16;  // 0: the engine's
  int saved_signed = 0;
  int prefix = 1;
  int show_symbol = 0;
  int empty_allowed = 0, empty = 0;
  int range_check = 0;
  uint32_t range_min = 0, range_max = 0xFFFFFFFF;
  deb_addr& address() { return address_; }
  typed_value& typed() { return typed_; }

 private:
  deb_addr address_{};
  typed_value typed_{};
};

// A binary ("B'") or octal ("Q'") literal at the start of the text (after
// blanks) rewritten as the hexadecimal ("H'") literal of the same bits,
// the rest of the text kept: the engine reads floating values only as
// hexadecimal bit patterns. 0, or -1 with message 7 pushed for a literal
// without digits or with a digit outside its radix.
int DebConvertLiteral(const std::string& text, std::string& out);

class CDebValueList {
 public:
  explicit CDebValueList(int owner = 0) : owner_(owner) {}
  // 0, or the first item's error (the items before it stay).
  int Parse(const std::string& text);
  std::string Format() const;
  void SetWords(const uint32_t* values, size_t count);
  void SetHalfwords(const uint16_t* values, size_t count) { words_.assign(values, values + count); }
  void SetBytes(const uint8_t* values, size_t count) { words_.assign(values, values + count); }
  void Append(uint32_t word) { words_.push_back(word); }
  void AppendI64(const i64_value& v) { words_.push_back(v.high), words_.push_back(v.low); }
  // Each word cut to the element type.
  std::vector<uint32_t> GetWords() const { return words_; }
  std::vector<uint16_t> GetHalfwords() const { return {words_.begin(), words_.end()}; }
  std::vector<uint8_t> GetBytes() const { return {words_.begin(), words_.end()}; }
  // Pairs of words, the high word first; an odd last word is no value.
  std::vector<i64_value> GetI64s() const;
  uint32_t PopFirst();
  // Two words, the high first; 0 when fewer are left.
  i64_value PopFirstI64();
  void set_element_size(int bytes) { element_size_ = bytes; }
  int element_size() const { return element_size_; }
  const std::vector<uint32_t>& words() const { return words_; }
  bool empty_list() const { return words_.empty(); }
  // The field left empty (or blank), and whether that is allowed.
  void SetEmpty(int flag) { empty_ = flag; }
  int is_empty() const { return empty_; }
  void set_empty_allowed(int flag) { empty_allowed_ = flag; }
  int empty_allowed() const { return empty_allowed_; }

 private:
  int owner_;
  int spare_ = -1;
  int element_size_ = 4;
  int empty_allowed_ = 0, empty_ = 0;
  std::vector<uint32_t> words_;
};

struct CDebValueBuffer {
  std::string text;
  int required = 1;
  int max_length = 2048;
};

// File kinds by extension.
inline constexpr int kFileSetup = 0, kFileAlias = 1, kFileBatch = 2, kFileLoadModule = 3, kFileSource = 15,
                     kFileOther = 17;

class CDebFileName : public CDebValueBuffer {
 public:
  CDebFileName() { max_length = 520; }
  void Assign(const std::string& name) { text = name, kind_ = kind_of(name); }
  int GetKind() { return kind_ = kind_of(text); }
  const std::string& MakeAbsolute();
  static int kind_of(const std::string& name);

 private:
  int kind_ = kFileLoadModule;
};

struct FileKindRow {
  int kind;
  const char* extension;  // empty for the kinds named by their use
  uint32_t description;   // string of the kind's name
  uint32_t filter;        // string of the file dialog's filter
};
const FileKindRow* DebFileKindRow(int kind);
// The kind's extension ("" for the kinds named by their use and for no
// kind) and the string of its file dialog's filter (0 for no kind; kind
// 16, all files, has a filter and no row).
const char* DebFileKindExtension(int kind);
uint32_t DebFileKindFilter(int kind);
// The kind's name in the session's language ("" for no kind).
std::string DebFileKindDescription(int kind);
