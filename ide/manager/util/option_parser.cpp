#include "ide/manager/util/option_parser.h"

namespace {

void skip_blanks(std::string_view text, size_t& at) {
  while (at < text.size() && text[at] == ' ') ++at;
}

// A word up to the next blank; a double quote takes everything up to the
// next one into it, and the word ends after that closing quote. Blanks
// after it are skipped.
std::string plain_word(std::string_view text, size_t& at) {
  const size_t start = at;
  while (at < text.size() && text[at] != ' ') {
    if (text[at] == '"') {
      const size_t close = text.find('"', at + 1);
      at = close == std::string_view::npos ? text.size() : close + 1;
      break;
    }
    ++at;
  }
  std::string word(text.substr(start, at - start));
  skip_blanks(text, at);
  return word;
}

// A quoted text with both its quotes, or a word up to the next blank.
std::string quoted_or_plain_word(std::string_view text, size_t& at) {
  const size_t start = at;
  if (at < text.size() && text[at] == '"') {
    const size_t close = text.find('"', at + 1);
    at = close == std::string_view::npos ? text.size() : close + 1;
  } else {
    while (at < text.size() && text[at] != ' ') ++at;
  }
  std::string word(text.substr(start, at - start));
  skip_blanks(text, at);
  return word;
}

void append_rest(std::string& rest, std::string_view word) {
  if (!rest.empty() && rest.back() != ' ') rest += ' ';
  rest += word;
}

void store(ManOptParser::Found& f, std::string_view word, bool repeat) {
  if (repeat && f.has_value) {
    f.value += '\t';
    f.value += word;
  } else {
    f.value = std::string(word);
  }
  f.has_value = true;
  f.state = 0;
}

bool alternatives_match(const ManOptEntry& e, std::string_view next) {
  if (e.alternatives == nullptr) return true;
  for (const char* const* a = e.alternatives; *a != nullptr; ++a) {
    const std::string_view alt = *a;
    if (e.flags & kManOptPrefixAlternatives ? next.substr(0, alt.size()) == alt : next == alt) return true;
  }
  return false;
}

}  // namespace

void ManOptSetTable(ManOptParser& p, const ManOptEntry* table, size_t count) {
  p.table_ = table;
  p.count_ = count;
  p.used_ = 0;
  while (p.used_ < count && table[p.used_].name != nullptr) ++p.used_;
  p.found_.assign(count, {});
  p.rest_.clear();
}

void ManOptReset(ManOptParser& p) {
  for (size_t i = 0; i < p.used_; ++i) p.found_[i] = {};
}

int ManOptParse(ManOptParser& p, std::string_view text) {
  size_t at = 0;
  skip_blanks(text, at);
  while (at < text.size()) {
    if (text[at] != '-') {
      append_rest(p.rest_, plain_word(text, at));
      continue;
    }
    ++at;
    const std::string name = plain_word(text, at);
    // The word after the name decides between entries with alternatives;
    // it is only looked at here.
    size_t peek = at;
    const std::string next = plain_word(text, peek);
    const ManOptEntry* entry = nullptr;
    size_t index = 0;
    for (; index < p.used_; ++index) {
      const ManOptEntry& e = p.table_[index];
      // An entry without a name only receives what others pass on: a lone
      // "-" is a word of the rest.
      if (*e.name != '\0' && name == e.name && alternatives_match(e, next)) {
        entry = &e;
        break;
      }
    }
    if (entry == nullptr) {
      // An unknown option goes to the rest; the word after it stays a word
      // of its own.
      append_rest(p.rest_, "-" + name + " ");
      continue;
    }
    ManOptParser::Found& f = p.found_[index];
    const uint32_t kind = entry->flags & kManOptKindMask;
    if (kind == kManOptSwitch) {
      f.state = 0;
      continue;
    }
    const bool word_kind = kind == 2 || kind == 16 || kind == 32 || kind == kManOptWordNoPass;
    const bool quoted_kind = kind == 4 || kind == 8;
    if (!word_kind && !quoted_kind) continue;  // known, and dropped
    if (at >= text.size() || text[at] == '-') {
      f.state = 0;  // present without a value
      continue;
    }
    const std::string word = quoted_kind ? quoted_or_plain_word(text, at) : plain_word(text, at);
    store(f, word, (entry->flags & kManOptRepeat) != 0);
    if (kind != kManOptWordNoPass && !quoted_kind && (entry->flags & kManOptPassOn) && entry->target >= 0 &&
        static_cast<size_t>(entry->target) < p.used_) {
      // Built by appends: g++ 12 warns falsely (-Wrestrict) on "-" + std::string.
      std::string passed = "-";
      passed.append(entry->name).append(" ").append(word);
      store(p.found_[static_cast<size_t>(entry->target)], passed, true);
    }
  }
  return 0;
}

int ManOptGetName(const ManOptParser& p, size_t index, std::string& name) {
  name.clear();
  if (index >= p.count_) return -1;
  if (p.table_[index].name != nullptr && index < p.used_) name = p.table_[index].name;
  return 0;
}

int ManOptGetValue(const ManOptParser& p, size_t index, const std::string** value) {
  if (index >= p.count_) return -1;
  const ManOptParser::Found& f = p.found_[index];
  if (f.state == 0 && value != nullptr) *value = f.has_value ? &f.value : nullptr;
  return f.state;
}

void ManOptClear(ManOptParser& p, size_t index) {
  if (index >= p.count_) return;
  p.found_[index] = {};
}

void ManOptCompose(const ManOptParser& p, std::string& text) {
  text.clear();
  for (size_t i = 0; i < p.used_; ++i) {
    const ManOptParser::Found& f = p.found_[i];
    if (f.state != 0) continue;
    std::string head = "-";
    head.append(p.table_[i].name).append(" ");
    if (!f.has_value) {
      text += head;
      continue;
    }
    size_t from = 0;
    for (;;) {
      const size_t tab = f.value.find('\t', from);
      text += head;
      text.append(f.value, from, tab == std::string::npos ? std::string::npos : tab - from);
      text += ' ';
      if (tab == std::string::npos) break;
      from = tab + 1;
    }
  }
  text += p.rest_;
}

void ManOptFree(ManOptParser& p) {
  for (ManOptParser::Found& f : p.found_) f = {};
  p.rest_.clear();
}
