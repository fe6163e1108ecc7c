// The option analyser: words from the command line, option files and the
// environment become one list of items; each is checked against its row and
// finally handed to its handler in list order.
#include "common/frame/analyser.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <utility>

#include "common/frame/command_line.h"
#include "common/frame/help_render.h"
#include "common/frame/option_file.h"
#include "common/frame/texts.h"
#include "platform/ascii.h"
#include "platform/kanji.h"
#include "platform/paths.h"
#include "platform/run_inputs.h"
#include "platform/textfile.h"

namespace cap {

namespace {

const char* const kErrorEnglish[9] = {
    "",
    "Source filename not specified",
    "Invalid option-name",
    "Invalid vaule",
    "Invalid sub-parameter",
    "Invalid parameter description",
    "Cannot open option-file",
    "Nested option-file exceeds 8",
    "Insufficient memory",
};

constexpr char kBadErrorNoEnglish[] = "Invalid error no. error-no:";
constexpr char kCapPrefix[] = "*** -CAP- ";

bool is_c_space(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

void write_out(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); }

std::string format_one(const char* format, std::string_view value) {
  std::string f = format;
  size_t at = f.find('%');
  if (at != std::string::npos && at + 1 < f.size()) f.replace(at, 2, value);
  return f;
}

// Shift-JIS texts built into the analyser, in the output code.
std::string builtin_japanese(const char* sjis, int language) {
  std::string text = sjis;
  if (language == kEuc) plat::convert_code(text, kEuc);
  return text;
}

// A fault of the tool's own table: printed, and the option is skipped.
void print_table_fault(const char* name, const std::string& second_line, int language) {
  std::string out = format_one(builtin_japanese(texts::kTableFault, language).c_str(), name ? name : "");
  out += second_line;
  write_out(out);
}

// A C integer as strtol reads it (leading white space, sign, "0x" for
// hexadecimal, a leading 0 for octal), where the whole text must be used.
// Values that do not fit 32 bits are refused instead of being clamped.
NumberRead read_c_integer(std::string_view s, int32_t& value) {
  size_t i = 0;
  while (i < s.size() && is_c_space(s[i])) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  int base = 10;
  auto hex_digit = [](unsigned char c) -> int {
    const int v = plat::ascii_hex_value(c);
    return v < 0 ? 99 : v;
  };
  if (i + 2 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X') &&
      hex_digit(s[i + 2]) < 16) {
    base = 16;
    i += 2;
  } else if (i < s.size() && s[i] == '0') {
    base = 8;
  }
  const size_t digits_from = i;
  uint64_t magnitude = 0;
  bool overflow = false;
  for (; i < s.size(); ++i) {
    int d = hex_digit(s[i]);
    if (d >= base) break;
    magnitude = magnitude * base + d;
    if (magnitude > 0x80000000ull) {
      overflow = true;
      magnitude = 0x80000000ull + 1;
    }
  }
  if (i == digits_from || i != s.size()) return NumberRead::kNotNumber;
  if (overflow || magnitude > (negative ? 0x80000000ull : 0x7FFFFFFFull)) return NumberRead::kOverflow;
  value = negative ? static_cast<int32_t>(-static_cast<int64_t>(magnitude))
                   : static_cast<int32_t>(magnitude);
  return NumberRead::kOk;
}

// A row without rules, or with only the end entry, takes any number.
bool number_accepted(const NumberRule* rules, int32_t v) {
  if (!rules || rules[0].kind == RuleKind::kEnd) return true;
  for (const NumberRule* r = rules; r->kind != RuleKind::kEnd; ++r) {
    if (r->kind == RuleKind::kExactly && v == r->from) return true;
    if (r->kind == RuleKind::kRange && v >= r->from && v <= r->to) return true;
  }
  return false;
}

int32_t number_default(const Row& row) {
  if (!row.numbers) return row.deflt;
  const NumberRule* r = row.numbers;
  while (r->kind != RuleKind::kEnd) ++r;
  return r->from;
}

const KeywordRule* find_keyword(const KeywordRule* rules, std::string_view word) {
  std::string upper = plat::ascii_upper_copy(word);
  for (const KeywordRule* k = rules; k->text; ++k)
    if (upper == k->text) return k;
  return nullptr;
}

uint16_t keyword_default(const KeywordRule* rules) {
  const KeywordRule* k = rules;
  while (k->text) ++k;
  return k->value;
}

// Where words come from; a one-word look-ahead lets optional arguments
// leave a word for the next read. An empty word ends the words, or, where
// the profile passes over empty words, is passed over.
class WordSource {
 public:
  virtual ~WordSource() = default;
  void skip_empty_words(bool skip) { skip_empty_ = skip; }
  const std::string* peek() {
    while (!has_next_ && !ended_) {
      if (!read(next_, next_starts_line_)) {
        ended_ = true;
      } else if (!next_.empty()) {
        has_next_ = true;
      } else if (!skip_empty_) {
        ended_ = true;
      }
    }
    return has_next_ ? &next_ : nullptr;
  }
  bool next(std::string& word) {
    if (!peek()) return false;
    word = std::move(next_);
    has_next_ = false;
    return true;
  }
  // Whether the word peek gave begins an argument or a line (else a blank
  // of the same line stands before it).
  bool next_starts_line() const { return next_starts_line_; }

 protected:
  virtual bool read(std::string& word, bool& starts_line) = 0;

 private:
  std::string next_;
  bool has_next_ = false;
  bool ended_ = false;
  bool skip_empty_ = false;
  bool next_starts_line_ = true;
};

class VectorSource : public WordSource {
 public:
  VectorSource(const std::vector<std::string>& words, size_t from, size_t word_max)
      : words_(words), pos_(from), word_max_(word_max) {}

 protected:
  bool read(std::string& word, bool& starts_line) override {
    if (pos_ >= words_.size()) return false;
    const std::string& w = words_[pos_++];
    word = word_max_ != 0 && w.size() > word_max_ ? w.substr(0, word_max_) : w;
    starts_line = true;
    return true;
  }

 private:
  const std::vector<std::string>& words_;
  size_t pos_;
  size_t word_max_;
};

// Words of a text, by the one walk's rules: an option file's read whole
// (its line ends part words, its comments passed over), an environment
// variable's value by the environment's rules.
class TextSource : public WordSource {
 public:
  TextSource(std::string_view text, const frame::WordRules& rules) : text_(text), rules_(rules) {}

  bool read(std::string& word, bool& starts_line) override {
    starts_line = false;
    return frame::next_word(text_, at_, rules_, word);
  }

 private:
  std::string_view text_;
  const frame::WordRules& rules_;
  size_t at_ = 0;
};

// Words of an option file read line by line, each line walked by itself.
class LineSource : public WordSource {
 public:
  LineSource(std::vector<std::string> lines, const frame::WordRules& rules)
      : lines_(std::move(lines)), rules_(rules) {}

  bool read(std::string& word, bool& starts_line) override {
    for (; line_ < lines_.size(); ++line_, at_ = 0) {
      const bool first = at_ == 0;
      if (frame::next_word(lines_[line_], at_, rules_, word)) {
        starts_line = first;
        return true;
      }
    }
    return false;
  }

 private:
  std::vector<std::string> lines_;
  const frame::WordRules& rules_;
  size_t line_ = 0;
  size_t at_ = 0;
};

// An environment variable's value: quotes, \" and \\ and double-byte
// pairs as in an option file, but no comments, and only blanks and tabs
// part words.
constexpr frame::WordRules kEnvironmentWords = {.escapes = true, .pairs = true};

struct NameLess {
  bool operator()(const Row* a, const Row* b) const { return std::string_view(a->name) < b->name; }
  bool operator()(const Row* a, std::string_view b) const { return std::string_view(a->name) < b; }
  bool operator()(std::string_view a, const Row* b) const { return a < std::string_view(b->name); }
};

bool is_option_kind(Kind k) { return static_cast<int>(k) >= static_cast<int>(Kind::Switch); }

std::string error_text_for(int n, int language) {
  if (n < 1 || n > 8) {
    std::string line = kCapPrefix;
    line += language == kAscii ? std::string(kBadErrorNoEnglish)
                               : builtin_japanese(texts::kBadErrorNoJapanese, language);
    line += std::to_string(n);
    line += '\n';
    write_out(line);
    return std::string();
  }
  if (language == kAscii) return kErrorEnglish[n];
  return builtin_japanese(texts::kErrorJapanese[n], language);
}

}  // namespace

// The run of a configuration that names none: no values, nothing kept.
class NoContext : public ValueContext {
 public:
  std::span<Value> option_values() override { return {}; }
  std::vector<Define>& define_list() override { return defines_; }
  std::vector<OptionFileRecord>& option_file_list() override { return files_; }
  void out_of_memory(Store) override {}

 private:
  std::vector<Define> defines_;
  std::vector<OptionFileRecord> files_;
};

struct Analyser::State {
  int language = kAscii;
  const Row* last_table = nullptr;
  const Profile* last_profile = &kLandedProfile;

  // The current run.
  Config cfg;
  NoContext no_context;
  std::vector<std::string> words;
  std::vector<const Row*> index;
  size_t longest_name = 0;
  const Row* file_row = nullptr;
  std::string default_name;
  bool default_cancelled = false;
  int files_read = 0;
  std::vector<Item> items;

  void reset() {
    files_read = 0;
    cfg = Config{};
    words.clear();
    index.clear();
    longest_name = 0;
    file_row = nullptr;
    default_name.clear();
    default_cancelled = false;
    items.clear();
  }

  void report(int error, const std::string& detail) {
    if (cfg.on_error) {
      cfg.on_error(error, detail, *cfg.context);
      return;
    }
    std::string line = "*** ";
    line += error_text_for(error, language);
    if (!detail.empty()) {
      line += " (";
      line += detail;
      line += ')';
    }
    line += '\n';
    write_out(line);
  }

  static std::string detail_of(const Row& row, const std::string* arg, bool attached) {
    std::string d = "-";
    d += row.name;
    if (arg) {
      if (!attached) d += ' ';
      d += *arg;
    }
    return d;
  }

  void build_index(const Row* table) {
    if (!table) return;
    for (const Row* r = table; r->name; ++r) {
      if (!is_option_kind(r->kind)) continue;
      index.push_back(r);
      longest_name = std::max(longest_name, std::strlen(r->name));
      if (r->kind == Kind::OptionFile && !file_row) file_row = r;
    }
    std::stable_sort(index.begin(), index.end(), NameLess{});
  }

  void resolve_default_name() {
    if (!cfg.default_file || !*cfg.default_file) return;
    default_name = cfg.default_file;
    if (plat::last_separator(default_name) != std::string::npos) return;
    std::optional<std::string> dir;
    if (cfg.command_line->variable) dir = plat::env(cfg.command_line->variable);
    if (!dir || dir->empty()) dir = plat::env("HOME");
    if (dir && !dir->empty()) default_name = plat::join(*dir, default_name);
  }

  // Exact name first; else the longest row name that begins the word,
  // among rows that take an argument (switches are never abbreviated).
  const Row* lookup(std::string_view body, std::string_view& rest) const {
    auto exact = std::equal_range(index.begin(), index.end(), body, NameLess{});
    if (exact.first != exact.second) {
      rest = {};
      return *exact.first;
    }
    if (body.empty()) return nullptr;
    // The rows whose names begin the word, tried from the last in sorted
    // order, are the prefixes from the longest down: search each prefix.
    for (size_t k = std::min(body.size() - 1, longest_name); k >= 1; --k) {
      auto range = std::equal_range(index.begin(), index.end(), body.substr(0, k), NameLess{});
      for (auto p = range.second; p != range.first;) {
        --p;
        Kind kind = (*p)->kind;
        if (kind == Kind::Switch || kind == Kind::CancelFiles || kind == Kind::CancelDefault) continue;
        rest = body.substr(k);
        return *p;
      }
    }
    return nullptr;
  }

  NumberRead read_number(std::string_view text, int32_t& value) const {
    return cfg.profile->numbers == NumberForm::kRadixMarks ? read_radix_number(text, value)
                                                          : read_c_integer(text, value);
  }

  // The items of a list that goes on over arguments and lines: they end
  // at commas and at the blanks between two words of a line; an item at
  // the end of an argument or line goes on with the next one's first
  // word; the list ends at an option word, which is left, or at the end.
  void take_continued_list(std::string_view rest, WordSource& src, Item& it) {
    std::string piece(rest);
    if (piece.empty()) {
      const std::string* next = src.peek();
      if (!next || (*next)[0] == '-') return;
      src.next(piece);
    }
    std::string item;
    for (;;) {
      size_t from = 0;
      for (size_t comma; (comma = piece.find(',', from)) != std::string::npos; from = comma + 1) {
        item.append(piece, from, comma - from);
        it.list_.push_back(std::move(item));
        item.clear();
      }
      item.append(piece, from, std::string::npos);
      const bool after_comma = from == piece.size() && !piece.empty() && piece.back() == ',';
      const std::string* next = src.peek();
      if (!next || (*next)[0] == '-') {
        if (!after_comma) it.list_.push_back(std::move(item));
        return;
      }
      if (!after_comma && !src.next_starts_line()) {
        it.list_.push_back(std::move(item));
        item.clear();
      }
      src.next(piece);
    }
  }

  // Takes the option's argument into the item; false after an error.
  bool take_argument(const Row& row, std::string_view rest, WordSource& src, Item& it) {
    const Profile& profile = *cfg.profile;
    const bool attached = !rest.empty();
    std::string arg;
    auto no_argument = [&] { report(kErrBadForm, detail_of(row, nullptr, false)); };
    // An argument that does not do: the kind's own error, or, in a profile
    // that reads a faulty attached argument as part of the option's name,
    // error 2.
    auto fault = [&](int error) {
      report(attached && profile.attached_faults_are_names ? kErrBadOption : error, detail_of(row, &arg, attached));
      return false;
    };
    // A word where an option's argument would stand is no argument when
    // it is an option word, in a profile that leaves such a word to be
    // read as the option it is (the landed analyser takes it for a number
    // or a keyword).
    auto is_option_word = [](const std::string& w) { return w[0] == '-'; };
    auto leaves_option_words = profile.strings_take_option_words;
    // A required argument that must not be an option word: such a word is
    // reported and left to be read as the option it is.
    auto take_plain = [&]() -> bool {
      if (attached) {
        arg = rest;
        return true;
      }
      const std::string* next = src.peek();
      if (!next) {
        no_argument();
        return false;
      }
      if (is_option_word(*next)) {
        if (leaves_option_words) {
          no_argument();
        } else {
          report(kErrBadForm, detail_of(row, next, false));
        }
        return false;
      }
      src.next(arg);
      return true;
    };
    // The next word as the argument, whatever it begins with (the landed
    // analyser's numbers and keywords, the older one's strings).
    auto take_any = [&]() -> bool {
      if (attached) {
        arg = rest;
        return true;
      }
      if (!src.next(arg)) {
        no_argument();
        return false;
      }
      return true;
    };

    switch (row.kind) {
      case Kind::Switch:
      case Kind::CancelFiles:
      case Kind::CancelDefault:
        return true;

      case Kind::Number:
      case Kind::OptNumber: {
        int32_t v = 0;
        if (attached) {
          arg = rest;
        } else if (row.kind == Kind::OptNumber) {
          const std::string* next = src.peek();
          const NumberRead r = next ? read_number(*next, v) : NumberRead::kNotNumber;
          if (!next || r == NumberRead::kNotNumber || r == NumberRead::kEmpty ||
              (leaves_option_words && is_option_word(*next))) {
            it.number_ = number_default(row);
            return true;
          }
          src.next(arg);
        } else if (!(leaves_option_words ? take_plain() : take_any())) {
          return false;
        }
        const NumberRead r = read_number(arg, v);
        if (r == NumberRead::kEmpty && leaves_option_words) {
          report(kErrBadForm, detail_of(row, &arg, attached));
          return false;
        }
        if (r == NumberRead::kNotNumber || r == NumberRead::kEmpty) return fault(kErrBadValue);
        if (r != NumberRead::kOk || !number_accepted(row.numbers, v)) {
          report(kErrBadValue, detail_of(row, &arg, attached));
          return false;
        }
        it.number_ = v;
        break;
      }

      case Kind::Keyword:
      case Kind::OptKeyword: {
        if (!row.keywords) {
          print_table_fault(row.name, builtin_japanese(texts::kNoKeywordRules, language), language);
          return false;
        }
        const KeywordRule* k = nullptr;
        if (attached) {
          arg = rest;
        } else if (row.kind == Kind::OptKeyword) {
          const std::string* next = src.peek();
          if (!next || !(k = find_keyword(row.keywords, *next))) {
            it.keyword_ = keyword_default(row.keywords);
            return true;
          }
          src.next(arg);
        } else if (!(leaves_option_words ? take_plain() : take_any())) {
          return false;
        }
        if (!k) k = find_keyword(row.keywords, arg);
        if (!k) return fault(kErrBadKeyword);
        it.keyword_ = k->value;
        break;
      }

      case Kind::Name:
        if (!take_plain()) return false;
        if (!plat::is_identifier(arg)) return fault(kErrBadForm);
        break;

      case Kind::String:
      case Kind::OptionFile:
        if (!(profile.strings_take_option_words ? take_any() : take_plain())) return false;
        break;

      case Kind::OptString:
        if (attached) {
          arg = rest;
        } else {
          const std::string* next = src.peek();
          if (!next || (*next)[0] == '-') return true;  // no text
          src.next(arg);
        }
        break;

      case Kind::List: {
        if (profile.lists_continue) {
          take_continued_list(rest, src, it);
          it.attached_ = attached;
          return true;
        }
        if (!take_plain()) return false;
        size_t from = 0;
        for (;;) {
          size_t comma = arg.find(',', from);
          it.list_.push_back(arg.substr(from, comma == std::string::npos ? comma : comma - from));
          if (comma == std::string::npos) break;
          from = comma + 1;
        }
        break;
      }

      case Kind::Define: {
        if (!take_plain()) return false;
        if (profile.define_value_word) {
          // NAME, then "=value" in the word or as the next word.
          size_t end = 0;
          while (end < arg.size() && (end == 0 ? plat::is_identifier_start(static_cast<unsigned char>(arg[end]))
                                               : plat::is_identifier_char(static_cast<unsigned char>(arg[end]))))
            ++end;
          if (end == 0 || (end < arg.size() && arg[end] != '=')) return fault(kErrBadForm);
          it.define_name_ = arg.substr(0, end);
          if (end < arg.size()) {
            it.define_value_ = arg.substr(end + 1);
          } else if (const std::string* next = src.peek(); next && (*next)[0] == '=') {
            it.define_value_ = next->substr(1);
            std::string taken;
            src.next(taken);
          }
          break;
        }
        size_t eq = arg.find('=');
        std::string_view name = std::string_view(arg).substr(0, eq);
        if (!plat::is_identifier(name)) {
          report(kErrBadForm, detail_of(row, &arg, attached));
          return false;
        }
        it.define_name_ = name;
        if (eq != std::string::npos) it.define_value_ = arg.substr(eq + 1);
        break;
      }

      default:
        return false;
    }
    it.text_ = std::move(arg);
    it.attached_ = attached;
    return true;
  }

  void read_option(const std::string& word, WordSource& src, int level, std::vector<Item>& list) {
    std::string_view rest;
    const Row* row = lookup(std::string_view(word).substr(1), rest);
    if (!row) {
      report(kErrBadOption, word);
      return;
    }
    const int kind = static_cast<int>(row->kind);
    if (kind < static_cast<int>(Kind::Switch) || kind > static_cast<int>(Kind::CancelDefault)) {
      print_table_fault(row->name,
                        format_one(builtin_japanese(texts::kBadKind, language).c_str(), std::to_string(kind)),
                        language);
      return;
    }
    Item it;
    it.kind_ = row->kind;
    it.row_ = row;
    it.level_ = level;
    if (!take_argument(*row, rest, src, it)) return;
    it.open_pending_ = row->kind == Kind::OptionFile;
    list.push_back(std::move(it));
    if (row->immediate && row->handler) call(row->handler, list.back());
  }

  void call(Handler handler, const Item& it) {
    if (cfg.dispatch)
      cfg.dispatch(handler, it, *cfg.context);
    else
      handler(it, *cfg.context);
  }

  void read_level(WordSource& src, int level, std::vector<Item>& list) {
    std::string word;
    while (src.next(word)) {
      if (word[0] == '-') {
        read_option(word, src, level, list);
        continue;
      }
      Item it;
      it.kind_ = Kind::Text;
      it.text_ = std::move(word);
      it.level_ = level;
      list.push_back(std::move(it));
    }
  }

  // Reads an option file's words at the given level into list: whole, or
  // line by line, as the profile reads it.
  bool read_file(const std::string& name, int level, std::vector<Item>& list) {
    const Profile& profile = *cfg.profile;
    if (profile.files_by_line) {
      std::vector<std::string> lines;
      const size_t piece = profile.word_max != 0 ? profile.word_max : frame::kMaxOptionFileText;
      if (frame::read_option_file(name, piece, [&](std::string_view line, bool) {
            lines.emplace_back(line);
            return true;
          }) != frame::OptionFileRead::kWhole)
        return false;
      LineSource src(std::move(lines), cfg.command_line->words);
      src.skip_empty_words(profile.skip_empty_words);
      read_level(src, level, list);
      return true;
    }
    std::string text;
    int error = 0;
    if (frame::read_whole_option_file(name, text, error) != frame::OptionFileRead::kWhole) return false;
    // An option file is an input of the run: no output may replace it.
    plat::note_input(name);
    if (cfg.command_line->open_quote_is_error) {
      if (const size_t line = frame::open_quote_line(text, cfg.command_line->words); line != 0) {
        report(kErrBadForm, name + "(" + std::to_string(line) + ")");
        return true;
      }
    }
    TextSource src(text, cfg.command_line->words);
    src.skip_empty_words(profile.skip_empty_words);
    read_level(src, level, list);
    return true;
  }

  // Moves the items of a list read at the given level to out, each option
  // file followed by its own items.
  void expand(std::vector<Item>& list, int level, std::vector<Item>& out) {
    size_t last_cancel = 0;
    bool has_cancel = false;
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i].kind_ == Kind::CancelFiles) {
        last_cancel = i;
        has_cancel = true;
      } else if (list[i].kind_ == Kind::CancelDefault) {
        default_cancelled = true;
      }
    }
    if (has_cancel) {
      for (size_t i = 0; i < last_cancel; ++i) {
        if (list[i].kind_ == Kind::OptionFile) {
          list[i].active_ = false;
          list[i].open_pending_ = false;
        }
      }
    }
    for (Item& it : list) {
      if (it.kind_ != Kind::OptionFile || !it.open_pending_) {
        out.push_back(std::move(it));
        continue;
      }
      it.open_pending_ = false;
      const std::string written = *it.text_;
      if (level >= cfg.command_line->max_level || files_read >= cfg.command_line->max_files_read) {
        report(kErrNesting, detail_of(*it.row_, &written, false));
        it.kind_ = Kind::DeadFile;
        it.active_ = false;
        out.push_back(std::move(it));
        continue;
      }
      std::string name = written;
      if (cfg.suffix && *cfg.suffix && !plat::has_extension(name)) name += cfg.suffix;
      std::vector<Item> fresh;
      ++files_read;
      if (!read_file(name, level + 1, fresh)) {
        report(kErrCannotOpen, detail_of(*it.row_, &name, false));
        it.kind_ = Kind::DeadFile;
        it.active_ = false;
        out.push_back(std::move(it));
        continue;
      }
      it.text_ = std::move(name);
      out.push_back(std::move(it));
      expand(fresh, level + 1, out);
    }
  }

  void final_pass() {
    const Handler file_handler = file_row ? file_row->handler : nullptr;
    for (const Item& it : items) {
      if (!it.active_) continue;
      switch (it.kind_) {
        case Kind::Text:
          if (cfg.on_source) call(cfg.on_source, it);
          break;
        case Kind::OptionFile:
        case Kind::DefaultFile:
          if (file_handler) call(file_handler, it);
          break;
        case Kind::DeadFile:
          break;
        default:
          if (it.row_ && it.row_->handler) call(it.row_->handler, it);
          break;
      }
    }
  }

  int run(const std::vector<std::string>& in_words, size_t first, const Config& config,
          bool command_line, const Analyser& owner) {
    try {
      reset();
      cfg = config;
      if (!cfg.context) cfg.context = &no_context;
      last_table = config.table;
      last_profile = config.profile;
      words = in_words;
      if (command_line && words.size() < 2) {
        if (cfg.on_no_args)
          cfg.on_no_args(*cfg.context);
        else
          owner.help(cfg.table, 0);
        return 0;
      }
      build_index(cfg.table);
      if (index.empty()) return 0;
      resolve_default_name();

      VectorSource src(words, first, cfg.profile->word_max);
      src.skip_empty_words(cfg.profile->skip_empty_words);
      std::vector<Item> top;
      read_level(src, 0, top);
      std::vector<Item> list;
      expand(top, 0, list);
      top = std::vector<Item>();

      if (!default_name.empty() && !default_cancelled) {
        std::vector<Item> fresh;
        if (read_file(default_name, 1, fresh)) {
          Item d;
          d.kind_ = Kind::DefaultFile;
          d.row_ = file_row;
          d.text_ = default_name;
          items.push_back(std::move(d));
          expand(fresh, 1, items);
        }
      }
      if (items.empty()) {
        items = std::move(list);
      } else {
        items.reserve(items.size() + list.size());
        for (Item& it : list) items.push_back(std::move(it));
      }
      final_pass();
      return 0;
    } catch (const std::bad_alloc&) {
      try {
        report(kErrMemory, std::string());
      } catch (const std::bad_alloc&) {
      }
      return -1;
    }
  }
};

Analyser::Analyser() : s_(std::make_unique<State>()) {}
Analyser::~Analyser() = default;

void Analyser::set_language(int language) { s_->language = language; }
int Analyser::language() const { return s_->language; }

int Analyser::analyse(const std::vector<std::string>& words, const Config& config) {
  return s_->run(words, 1, config, true, *this);
}

int Analyser::analyse_environment(const std::vector<std::string>& words, const Config& config) {
  return s_->run(words, 0, config, false, *this);
}

const std::string& Analyser::default_file_name() const { return s_->default_name; }

std::string Analyser::command_line(size_t from) const {
  std::string line;
  for (size_t i = from; i < s_->words.size(); ++i) {
    if (i > from) line += ' ';
    line += s_->words[i];
  }
  return line;
}

void Analyser::free() {
  s_->reset();
  s_->words.shrink_to_fit();
  s_->index.shrink_to_fit();
  s_->items.shrink_to_fit();
}

void Analyser::help(unsigned mask) const {
  write_out(render_help(s_->last_table, mask, *this, *s_->last_profile));
  std::fflush(stdout);
}

void Analyser::help(const Row* table, unsigned mask) const {
  write_out(render_help(table, mask, *this, *s_->last_profile));
  std::fflush(stdout);
}

std::string Analyser::pick(const char* bilingual) const {
  if (!bilingual || !*bilingual) return std::string();
  const char* mark = std::strchr(bilingual, '\x01');
  if (!mark) return bilingual;
  if (s_->language == kAscii || mark[1] == '\0') return std::string(bilingual, mark);
  std::string text = mark + 1;
  plat::convert_code(text, static_cast<plat::TextCode>(s_->language));
  return text;
}

std::string Analyser::error_text(int n) const { return error_text_for(n, s_->language); }

std::vector<std::string> split_environment_words(std::string_view value) {
  std::vector<std::string> words;
  size_t at = 0;
  for (std::string word; frame::next_word(value, at, kEnvironmentWords, word);) words.push_back(std::move(word));
  return words;
}

}  // namespace cap
