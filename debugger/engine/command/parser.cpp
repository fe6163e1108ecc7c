#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "debugger/engine/addresses.h"
#include "debugger/engine/command/args.h"
#include "debugger/engine/command/cmd_records.h"
#include "debugger/engine/command/cmd_tables.h"
#include "debugger/engine/command/expand.h"
#include "debugger/engine/command/name_tables.h"
#include "debugger/engine/command/qualifiers.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/eval/expr_entry.h"
#include "debugger/engine/registers/register_display.h"
#include "debugger/engine/text/numbers.h"
#include "debugger/engine/text/strings.h"
#include "debugger/engine/tokens/tokens.h"

namespace {

using namespace cmd_desc;

// One item of a descriptor, decoded.
struct Item {
  const char* separator = ",";
  uint32_t flags = 0;
  uint32_t count = 1;          // the fields it may take
  const uint32_t* list = nullptr;  // the first entry of a list
  uint32_t entries = 0;
  const uint32_t* next = nullptr;  // the word after the item
  uint32_t kind() const { return flags & cmd_desc::kKindMask; }
  bool repeated() const { return flags & kRepeated; }
  bool is_list() const { return flags & kList; }
};

const char* separator_text(uint32_t word) {
  switch ((word >> 8) & 0xF) {
    case kSepEquals: return "=";
    case kSepAndEquals: return "&=";
    case kSepComma: return ",";
    default: return ",";
  }
}

Item decode(const uint32_t* d) {
  Item it;
  if (*d == kSeparatorFollows) {
    it.separator = separator_text(d[1]);
    d += 2;
  }
  it.flags = *d++;
  if (it.flags & kRepeated) it.count = *d++ & 0xFFFF;
  if (it.flags & kList) {
    it.entries = *d++ & 0xFFFF;
    it.list = d;
    while (!(*d & kListEnd)) ++d;
    ++d;
  }
  it.next = d;
  return it;
}

bool at_syntax_end(const uint32_t* d) { return *d == kEnd || *d == kAlternative; }

bool blank(char c) { return c == ' ' || c == '\t'; }

std::string trimmed(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && blank(s[b])) ++b;
  while (e > b && blank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

bool starts_with_nocase(const std::string& s, size_t at, const char* w) {
  for (size_t i = 0; w[i]; ++i) {
    if (at + i >= s.size()) return false;
    char a = s[at + i], b = w[i];
    if (a >= 'a' && a <= 'z') a = char(a - 'a' + 'A');
    if (b >= 'a' && b <= 'z') b = char(b - 'a' + 'A');
    if (a != b) return false;
  }
  return true;
}

// Errors pushed while an alternative was tried go when the next is tried.
void drop_errors_since(int32_t mark) {
  while (err_count() > mark) err_remove(err_count() - 1);
}

class Walk {
 public:
  Walk(cmd_args* args, bool lenient) : args_(args), lenient_(lenient) {}

  int run(const std::string& text, const uint32_t* descriptor) {
    int32_t mark = err_count();
    for (const uint32_t* syntax = descriptor;;) {
      int r = syntax_run(text, syntax);
      if (r == 0) return 0;
      const uint32_t* d = syntax;
      while (!at_syntax_end(d)) d = decode(d).next;
      if (*d != kAlternative) return -1;
      free_items();
      drop_errors_since(mark);
      syntax = d + 1;
    }
  }

 private:
  int syntax_run(const std::string& text, const uint32_t* d) {
    size_t pos = 0;
    while (!at_syntax_end(d)) {
      Item it = decode(d);
      size_t stop = pos;
      int32_t mark = err_count();
      if (item(text, pos, it, stop) != 0) {
        bool list_follows = !at_syntax_end(it.next) && decode(it.next).is_list();
        if (!((it.repeated() || (it.flags & kMayBeAbsent)) && list_follows)) return -1;
        drop_errors_since(mark);
        pos = stop;
      }
      d = it.next;
    }
    while (pos < text.size() && blank(text[pos])) ++pos;
    return pos < text.size() ? err_push(4) : 0;
  }

  // Parses one item from text at pos; pos moves past what it took, stop
  // is where a failing field began.
  int item(const std::string& whole, size_t& pos, const Item& it, size_t& stop) {
    std::string text = trimmed(whole.substr(pos));
    // Positions below stay relative to the trimmed text; map back at the end.
    size_t base = whole.size() - text.size();
    {
      size_t lead = pos;
      while (lead < whole.size() && blank(whole[lead])) ++lead;
      base = lead;
    }
    auto done = [&](size_t at) { pos = base + at; };
    if (it.kind() == kind_end && !it.is_list()) {
      // Text after a form that takes none (CANCEL BREAK /ALL 1) is a
      // syntax error, decided here before any handler sees the line.
      if (!text.empty()) return err_push(3);
      done(0);
      return 0;
    }
    if (it.kind() == kind_rest && !it.is_list()) {
      if (!text.empty() && record_text(kind_rest, text) != 0) return -1;
      pos = whole.size();
      return 0;
    }
    if (text.empty()) {
      if (it.is_list() || (it.flags & (kMayBeEmpty | kMayBeAbsent))) {
        pos = whole.size();
        return 0;
      }
      return err_push(5);
    }
    if (it.is_list()) {
      size_t at = 0;
      int r = list(text, at, it);
      done(at);
      return r;
    }
    const bool has_next = !at_syntax_end(it.next);
    const uint32_t next_flags = has_next ? decode(it.next).flags : 0;
    const size_t sep_len = std::strlen(it.separator);
    uint32_t taken = 0;
    size_t at = 0;
    for (;;) {
      if (starts_with_nocase(text, at, it.separator)) {
        if (it.flags & kMayBeEmpty) {
          if (record_empty() != 0) return -1;
        } else if (lenient_) {
          if (record_text(kind_text, "") != 0) return -1;
        } else {
          return err_push(5);
        }
        at += sep_len;
        ++taken;
        if (!it.repeated()) {
          if (at >= text.size()) {
            if (!has_next) return err_push(4);
            if (next_flags & (kMayBeEmpty | kMayBeAbsent)) return err_push(5);
          }
          done(at);
          return 0;
        }
        if (taken >= it.count) return err_push(4);
        continue;
      }
      const char* start = text.c_str() + at;
      const char* sep = tok_skip_expression(start, it.separator);
      std::string field = trimmed(std::string(start, size_t(sep - start)));
      stop = base + at;
      if (field_parse(it, field) != 0) return -1;
      ++taken;
      if (!*sep) {
        done(text.size());
        return 0;
      }
      at = size_t(sep - text.c_str()) + sep_len;
      bool nothing_after = at >= text.size();
      if (nothing_after && lenient_) {
        // A handler's own parse keeps the field and, for a list, the
        // empty one the separator announced.
        if (it.repeated() && record_text(kind_text, "") != 0) return -1;
        done(text.size());
        return 0;
      }
      if (!it.repeated()) {
        if (nothing_after) return err_push((!has_next) ? 4 : 5);
        if (!has_next) return err_push(4);
        done(at);
        return 0;
      }
      if (nothing_after) return err_push(taken >= it.count && !has_next ? 4 : 5);
      if (taken >= it.count) return err_push(4);
      if (starts_with_nocase(text, at, it.separator) && !(it.flags & kMayBeEmpty) && !lenient_) return err_push(5);
    }
  }

  int list(const std::string& text, size_t& at, const Item& it) {
    const uint32_t* e = it.list;
    for (uint32_t n = 0; n < it.entries; ++n) {
      int32_t mark = err_count();
      const bool last = n + 1 == it.entries;
      if (at >= text.size()) {
        return 0;
      }
      if (text[at] == ',') return err_push(3);
      const char* start = text.c_str() + at;
      const char* comma = tok_skip_expression(start, ",");
      std::string field = trimmed(std::string(start, size_t(comma - start)));
      size_t next_at = size_t(comma - text.c_str()) + (*comma ? 1 : 0);
      if (*e & kKeywordEntry) {
        uint32_t code = e[3];
        uint32_t value_flags = e[4];
        const char* sep = e[2] ? separator_text(e[2]) : ",";
        const char* name = cmd_keyword_name(code);
        e += 6;
        std::string key = std::string(name) + sep;
        if (!starts_with_nocase(field, 0, key.c_str())) {
          if (record_empty() || record_empty()) return -1;
          if (last) return err_push(3);
          continue;
        }
        if (record_kind(uint16_t(code)) != 0) return -1;
        Item value;
        value.flags = value_flags | kMayBeEmpty;
        if (field_parse(value, trimmed(field.substr(key.size()))) != 0) {
          if (last) return -1;
          drop_errors_since(mark);
          if (record_empty() != 0) return -1;
          continue;
        }
        at = next_at;
      } else {
        Item value;
        value.flags = *e++ | kMayBeEmpty;
        if (field_parse(value, field) != 0) {
          if (last) return -1;
          drop_errors_since(mark);
          if (record_empty() != 0) return -1;
          continue;
        }
        at = next_at;
      }
      if (*comma && at >= text.size()) return err_push(3);
    }
    return at < text.size() ? err_push(3) : 0;
  }

  // ---- recording ----
  int record(uint16_t kind, uintptr_t value, bool with_cell = true) {
    if (args_->count >= kCmdArgSlots) return err_push(4);
    auto* a = static_cast<cmd_arg*>(std::malloc(sizeof(cmd_arg)));
    if (!a) return err_push(264);
    a->kind = kind;
    a->item_flags = item_flags_;
    a->cell = nullptr;
    if (with_cell) {
      a->cell = static_cast<uintptr_t*>(std::malloc(sizeof(uintptr_t)));
      if (!a->cell) {
        std::free(a);
        return err_push(264);
      }
      *a->cell = value;
    }
    args_->items[args_->count++] = a;
    return 0;
  }
  int record_empty() { return record(kind_end, 0, false); }
  int record_kind(uint16_t kind) { return record(kind, 0); }
  int record_text(uint16_t kind, const std::string& s) {
    char* copy = static_cast<char*>(std::malloc(s.size() + 1));
    if (!copy) return err_push(264);
    std::memcpy(copy, s.c_str(), s.size() + 1);
    if (record(kind, reinterpret_cast<uintptr_t>(copy)) != 0) {
      std::free(copy);
      return -1;
    }
    return 0;
  }
  template <class T>
  int record_pod(uint16_t kind, const T& v) {
    T* copy = static_cast<T*>(std::malloc(sizeof(T)));
    if (!copy) return err_push(264);
    std::memcpy(static_cast<void*>(copy), &v, sizeof(T));
    if (record(kind, reinterpret_cast<uintptr_t>(copy)) != 0) {
      std::free(copy);
      return -1;
    }
    return 0;
  }
  int record_expr(uint16_t kind, cmd_expr_arg* e) {
    if (record(kind, reinterpret_cast<uintptr_t>(e)) != 0) {
      delete e;
      return -1;
    }
    return 0;
  }

  void free_items() {
    cmd_args_free_items(args_);
  }

 public:
  static void cmd_args_free_items(cmd_args* args);

 private:
  int field_parse(const Item& it, const std::string& field);

  cmd_args* args_;
  bool lenient_;
  uint32_t item_flags_ = 0;
};

bool is_expr_kind(uint16_t kind) {
  return kind == kind_addr || kind == kind_bitaddr || kind == kind_value || kind == kind_addrexpr;
}

void Walk::cmd_args_free_items(cmd_args* args) {
  if (!args->items) return;
  for (uint16_t i = 0; i < args->count; ++i) {
    cmd_arg* a = args->items[i];
    if (!a) continue;
    if (a->cell && *a->cell && a->kind != kind_reg) {
      void* v = reinterpret_cast<void*>(*a->cell);
      if (is_expr_kind(a->kind)) {
        delete static_cast<cmd_expr_arg*>(v);
      } else if (a->kind == kind_line) {
        auto* l = static_cast<cmd_line_arg*>(v);
        std::free(l->module ? l->module : l->module_single);
        std::free(v);
      } else if (a->kind == kind_bytes) {
        std::free(static_cast<cmd_bytes*>(v)->data);
        std::free(v);
      } else {
        std::free(v);
      }
    }
    std::free(a->cell);
    std::free(a);
    args->items[i] = nullptr;
  }
  args->count = 0;
}

// ---- field kinds ----

// Blanks beside "+", "." and ":" outside double quotes go first.
std::string compact_range(const std::string& s) {
  std::string out;
  bool quoted = false;
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c == '"' && (i == 0 || s[i - 1] != '\\')) quoted = !quoted;
    if (!quoted && blank(c)) {
      size_t j = i;
      while (j < s.size() && blank(s[j])) ++j;
      bool before_mark = j < s.size() && (s[j] == '+' || s[j] == '.' || s[j] == ':');
      bool after_mark = !out.empty() && (out.back() == '+' || out.back() == '.' || out.back() == ':');
      if (before_mark || after_mark) {
        i = j - 1;
        continue;
      }
    }
    out += c;
  }
  return out;
}

struct RangeText {
  std::string start;
  std::string end;  // the end text, or the length after "+"
  bool is_range = false;
  bool is_length = false;
};

int split_range(const std::string& field, RangeText* r) {
  std::string f = compact_range(field);
  if (!f.empty() && f[0] == '.') return err_push(6);
  const char* p = f.c_str();
  const char* dots = tok_skip_expression(p, "..");
  r->start = std::string(p, size_t(dots - p));
  if (!*dots) return 0;
  r->is_range = true;
  std::string rest = f.substr(size_t(dots - p) + 2);
  if (!rest.empty() && rest[0] == '+') {
    r->is_length = true;
    rest = rest.substr(1);
  }
  if (trimmed(rest).empty()) return err_push(5);
  r->end = rest;
  return 0;
}

// The range text and the start address of an addr or bitaddr field;
// null after the error was pushed.
cmd_expr_arg* range_start(const Item& it, const std::string& field, RangeText& r, bool bits) {
  if (split_range(field, &r) != 0) return nullptr;
  if (r.is_range && !(it.flags & (kRangeAllowed | kRangeRequired))) return err_push(3), nullptr;
  auto* e = new (std::nothrow) cmd_expr_arg();
  if (!e) return err_push(264), nullptr;
  if ((bits ? expr_to_bitaddr(r.start.c_str(), &e->start) : expr_to_addr(r.start.c_str(), &e->start)) != 0) {
    delete e;
    return nullptr;
  }
  e->expr.address = e->start;
  e->end = e->start.address;
  e->is_range = r.is_range ? 1 : 0;
  return e;
}

int parse_number(const std::string& text, int32_t* out) {
  typed_value v{};
  if (expr_to_int(text.c_str(), &v, 10) != 0) return -1;
  if (v.kind != kValueInteger) return err_push(273);
  *out = int32_t(v.value.low);
  return 0;
}

int Walk::field_parse(const Item& it, const std::string& field) {
  item_flags_ = it.flags;
  const uint32_t kind = it.kind();
  const bool dot_ok = it.flags & kDotAccepted;
  if (dot_ok && (kind == kind_addr || kind == kind_value || kind == kind_bitaddr || kind == kind_addrexpr) &&
      field == ".")
    return record_kind(kind_dot);
  switch (kind) {
    case kind_addr: {
      RangeText r;
      cmd_expr_arg* e = range_start(it, field, r, false);
      if (!e) return -1;
      if (r.is_range) {
        if (r.is_length) {
          uint32_t n = 0;
          if (expr_to_uint(r.end.c_str(), &n, 0) != 0) return delete e, -1;
          uint64_t end = uint64_t(e->start.address) + n;
          if (end > kAddressMask) return delete e, err_push(13);
          e->end = uint32_t(end);
        } else {
          deb_addr end{};
          if (expr_to_addr(r.end.c_str(), &end) != 0) return delete e, -1;
          if (end.address < e->start.address) return delete e, err_push(13);
          e->end = end.address;
        }
      }
      return record_expr(kind_addr, e);
    }
    case kind_bitaddr: {
      RangeText r;
      cmd_expr_arg* e = range_start(it, field, r, true);
      if (!e) return -1;
      if (r.is_range) {
        if (r.is_length) {
          i64_value n{};
          if (num_parse(r.end.c_str(), &n, 16) != 0) return delete e, -1;
          e->end = n.low;
        } else {
          deb_addr end{};
          if (expr_to_bitaddr(r.end.c_str(), &end) != 0) return delete e, -1;
          addr_normalize_bit(&e->start);
          addr_normalize_bit(&end);
          if (end.address < e->start.address ||
              (end.address == e->start.address && end.bit_offset < e->start.bit_offset))
            return delete e, err_push(13);
          e->end = (end.address - e->start.address) * 8 + uint32_t(end.bit_offset) + 1 -
                   uint32_t(e->start.bit_offset);
        }
      }
      return record_expr(kind_bitaddr, e);
    }
    case kind_value:
    case kind_addrexpr: {
      auto* e = new (std::nothrow) cmd_expr_arg();
      if (!e) return err_push(264);
      if (expr_to_value(field.c_str(), &e->expr) != 0) return delete e, -1;
      if (kind == kind_addrexpr && (e->expr.value.kind != kValueInteger)) return delete e, err_push(7);
      e->start = e->expr.address;
      e->source = field;
      return record_expr(uint16_t(kind), e);
    }
    case kind_num: {
      if (it.flags & (kRangeAllowed | kRangeRequired)) {
        RangeText r;
        if (split_range(field, &r) != 0) return -1;
        if (!r.is_range && !(it.flags & kRangeAllowed)) return err_push(5);
        cmd_num_range n{};
        if (parse_number(r.start, &n.first) != 0) return -1;
        n.first_copy = n.first;
        n.last = n.first;
        if (r.is_range) {
          n.is_range = 1;
          int32_t end = 0;
          if (parse_number(r.end, &end) != 0) return -1;
          n.last = r.is_length ? n.first + end : end;
        }
        return record_pod(kind_num, n);
      }
      typed_value v{};
      if (expr_to_int(field.c_str(), &v, 10) != 0) return -1;
      if (v.kind != kValueInteger) return err_push(273);
      return record_pod(kind_num, v);
    }
    case kind_data:
    case kind_int: {
      if (!field.empty() && field[0] == '"') return err_push(273);
      typed_value v{};
      if (eval_to_typed_value(field.c_str(), &v) != 0) return -1;
      if (kind == kind_int && it.flags == kind_int && v.kind != kValueInteger) return err_push(273);
      return record_pod(kind_data, v);
    }
    case kind_maskaddr: {
      const char* p = field.c_str();
      const char* amp = tok_skip_expression(p, "&=");
      if (field.empty() || amp == p || (*amp && !amp[2])) return err_push(5);
      cmd_mask_addr m{};
      if (expr_to_addr(std::string(p, size_t(amp - p)).c_str(), &m.address) != 0) return -1;
      m.address.is_bit_address = 0;
      m.address.bit_offset = 0;
      if (*amp) {
        if (expr_to_uint(amp + 2, &m.mask, 0) != 0) return -1;
        m.has_mask = 1;
      }
      return record_pod(kind_maskaddr, m);
    }
    case kind_reg: {
      std::string name = field;
      for (char& c : name)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
      uint16_t id = reg_number_by_name(field.c_str());
      if (id == 0xFFFF) id = reg_number_by_name(name.c_str());
      if (id == 0xFFFF || !reg_name_available(name.c_str())) return err_push(16);
      return record(kind_reg, id);
    }
    case kind_line: {
      const char* p = field.c_str();
      const char* dollar = tok_skip_expression(p, "$");
      if (!*dollar) return err_push(3);
      RangeText r;
      if (split_range(dollar + 1, &r) != 0) return -1;
      if (r.is_range && !(it.flags & (kRangeAllowed | kRangeRequired))) return err_push(3);
      cmd_line_arg l{};
      std::string module = trimmed(std::string(p, size_t(dollar - p)));
      i64_value n{};
      if (num_parse(trimmed(r.start).c_str(), &n, 10) != 0) return -1;
      l.first = l.last = l.line_single = int32_t(n.low);
      if (r.is_range) {
        l.is_range = 1;
        std::string end = trimmed(r.end);
        if (!r.is_length && (end.empty() || end[0] != '$')) return err_push(5);
        if (num_parse(r.is_length ? end.c_str() : end.c_str() + 1, &n, 10) != 0) return -1;
        l.last = r.is_length ? l.first + int32_t(n.low) : int32_t(n.low);
      }
      if (!module.empty()) {
        char* copy = static_cast<char*>(std::malloc(module.size() + 1));
        if (!copy) return err_push(264);
        std::memcpy(copy, module.c_str(), module.size() + 1);
        if (r.is_range) l.module = copy; else l.module_single = copy;
      }
      if (record_pod(kind_line, l) != 0) return std::free(l.module ? l.module : l.module_single), -1;
      return 0;
    }
    case kind_text:
      return record_text(kind_text, field);
    case kind_rest:
      return record_text(kind_rest, field);
    case kind_quoted:
    case kind_bytes: {
      if (field.empty() || field[0] != '"') return err_push(kind == kind_bytes ? 273 : 6);
      std::string out;
      const char* p = field.c_str() + 1;
      for (;;) {
        if (*p == '"') break;
        char c[2];
        int len = 0;
        const char* n = tok_get_string_char(p, c, &len);
        if (!n) return err_push(6);
        out.append(c, size_t(len));
        p = n;
      }
      if (p[1]) return err_push(6);
      if (kind == kind_quoted) return record_text(kind_quoted, out);
      if (out.empty()) return err_push(6);
      cmd_bytes b{static_cast<uint8_t*>(std::malloc(out.size())), int32_t(out.size())};
      if (!b.data) return err_push(264);
      std::memcpy(b.data, out.data(), out.size());
      if (record_pod(kind_bytes, b) != 0) return std::free(b.data), -1;
      return 0;
    }
    case kind_string: {
      std::string s = field;
      if (!s.empty() && s[0] == '"') {
        size_t close = s.find('"', 1);
        if (close == std::string::npos) return err_push(6);
        if (!trimmed(s.substr(close + 1)).empty()) return err_push(3);
        s = s.substr(1, close - 1);
      }
      s = trimmed(s);
      if (s.size() > 520) return err_push(6);
      return record_text(kind_string, s);
    }
    case kind_name: {
      // A name is kept whole or refused: two names cut to the same
      // length could no longer be told apart.
      const char* start = str_skip_blanks(field.c_str());
      char word[kTokWordRoom];
      const char* end = tok_get_word(word, start);
      const size_t length = size_t(end - start);
      if (!*word || *str_skip_blanks(end) || length >= size_t(kCmdNameRoom)) return err_push(6);
      return record_text(kind_name, std::string(start, length));
    }
    case kind_here:
    case kind_dot:
      if (field != ".") return err_push(6);
      return record_kind(uint16_t(kind));
    case kind_maskdata: {
      const char* p = field.c_str();
      const char* amp = tok_skip_expression(p, "&=");
      if (field.empty() || amp == p || (*amp && !amp[2])) return err_push(5);
      cmd_mask_data m{};
      if (eval_to_typed_value(std::string(p, size_t(amp - p)).c_str(), &m.value) != 0) return -1;
      if (*amp) {
        typed_value mask{};
        if (eval_to_typed_value(amp + 2, &mask) != 0) return -1;
        if (mask.kind != kValueInteger) return err_push(7);
        m.mask = mask.value;
        m.has_mask = 1;
      }
      return record_pod(kind_maskdata, m);
    }
    case kind_braced: {
      if (field.size() < 2 || field[0] != '{') return err_push(3);
      size_t close = field.find('}', 1);
      return record_text(kind_braced, field.substr(1, close == std::string::npos ? std::string::npos : close - 1));
    }
    default:
      return err_push(3);
  }
}

int prepare(cmd_args* args) {
  args->count = 0;
  args->qual_count = 0;
  args->quals = nullptr;
  args->items = static_cast<cmd_arg**>(std::calloc(kCmdArgSlots, sizeof(cmd_arg*)));
  return args->items ? 0 : err_push(264);
}

}  // namespace

void cmd_args_free(cmd_args* args) {
  if (!args) return;
  Walk::cmd_args_free_items(args);
  std::free(args->quals);
  args->quals = nullptr;
  args->qual_count = 0;
  std::free(args->items);
  args->items = nullptr;
}

int cmd_parse_with(const char* text, const uint32_t* descriptor, cmd_args* args, bool lenient) {
  if (prepare(args) != 0) return -1;
  if (!descriptor) return 0;
  return Walk(args, lenient).run(text ? text : "", descriptor);
}

int cmd_parse_args(char* line, cmd_args* args) {
  args->count = 0;
  args->qual_count = 0;
  args->quals = nullptr;
  args->items = nullptr;
  char* end = const_cast<char*>(tok_command_end(line));
  *end = '\0';
  const char* p = line;
  while (blank(*p)) ++p;
  if (!*p) return 0;
  std::string work(p, std::min(std::strlen(p), size_t(kCmdLineLength)));
  CmdHead head;
  if (cmd_parse_head(work.c_str(), &head) != 0) return -1;
  if (prepare(args) != 0) return -1;
  args->quals = static_cast<uint16_t*>(std::calloc(kCmdQualifierSlots, sizeof(uint16_t)));
  if (!args->quals) {
    cmd_args_free(args);
    return err_push(264);
  }
  const CmdParseState& s = cmd_parse_state();
  std::memcpy(args->quals, s.quals, sizeof(s.quals));
  args->qual_count = s.group_count;
  // The variable commands name variables: their text stays as written.
  std::string text = head.args;
  if (head.code != 183 && head.code != 22 && head.code != 131) {
    char expanded[kCmdLineLength + 2];
    std::snprintf(expanded, sizeof expanded, "%s", text.c_str());
    if (cmd_expand_args(expanded) != 0) {
      cmd_args_free(args);
      return -1;
    }
    text.assign(expanded, std::min(std::strlen(expanded), size_t(kCmdLineLength)));
  }
  if (head.descriptor && Walk(args, false).run(text, head.descriptor) != 0) {
    cmd_args_free(args);
    return -1;
  }
  return int(head.code);
}
