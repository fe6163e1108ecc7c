/*
 * Finds literal and token patterns in CP932 text, inside a window and in either direction. Text
 * and pattern are first brought into one comparable form, with case folded and, for fuzzy
 * searches, double-byte characters made single-byte where they can be; the bytes are then compared
 * and the result is mapped back to offsets in the text as given. A token pattern is split at its
 * tokens: the literal before the first one supplies candidates, and each candidate is walked token
 * by token. SearchScratch carries the prepared forms from call to call, and they are reused only
 * under a matching key.
 */
#include "ide/editor/text/search.h"

#include <algorithm>
#include <cstring>

#include "ide/editor/text/byte_scan.h"
#include "ide/editor/text/cp932.h"
#include "ide/editor/text/text_functions.h"

namespace uxo {

namespace {

const FuzzyKana* fuzzy_kana(unsigned char lead, unsigned char trail) {
  const uint16_t wide = static_cast<uint16_t>(lead << 8 | trail);
  for (const FuzzyKana& k : kFuzzyKana)
    if (k.wide == wide) return &k;
  return nullptr;
}

// Fuzzy search folds case even with kMatchCase set, so prepare_key yields 0, 1 or 3, never 2. A
// text under key 0 is searched as given.
bool folds_case(uint8_t flags) { return !((flags & kMatchCase) && !(flags & kFuzzy)); }
// What a preparation of the text depends on.
int prepare_key(uint8_t flags) { return (folds_case(flags) ? 1 : 0) | ((flags & kFuzzy) ? 2 : 0); }

void mark_starts(std::string_view bytes, std::vector<uint8_t>& starts) {
  // Every byte starts a character but the trail bytes of pairs, which
  // only follow a byte of 0x80 or above.
  starts.assign(bytes.size() + 1, 1);
  for (size_t i = 0; i < bytes.size();) {
    i += PlainAsciiRun(bytes.data() + i, bytes.size() - i);
    if (i >= bytes.size()) break;
    if (char_length(bytes, i) == 2) {
      starts[i + 1] = 0;
      i += 2;
    } else {
      ++i;
    }
  }
}

void prepare(std::string_view text, uint8_t flags, PreparedText& out) {
  out.fuzzy = (flags & kFuzzy) != 0;
  out.widths.clear();
  out.origin.clear();
  if (!folds_case(flags)) {
    out.storage.clear();
    // The view points into the caller's text here, which must stay alive as long as this
    // preparation is used.
    out.bytes = text;
  } else {
    out.storage.assign(text);
    lower_multibyte(out.storage);
    if (out.fuzzy) {
      AimaiNormalize(out.storage, out.widths);
      // origin gives the text offset of each prepared byte, plus one for the end. Widths 2, 1 (a
      // double-byte letter, then a plain one) give 0, 2, 3.
      out.origin.resize(out.storage.size() + 1);
      uint32_t at = 0;
      for (size_t i = 0; i < out.storage.size(); ++i) {
        out.origin[i] = at;
        at += static_cast<unsigned char>(out.widths[i]);
      }
      out.origin[out.storage.size()] = at;
    }
    out.bytes = out.storage;
  }
  mark_starts(out.bytes, out.starts);
}

// The fuzzy widths of text and pattern agree over the match at pos: a
// double-byte character may face two single bytes, but one side may not
// stand in the middle of a two-byte unit while the other does not.
bool widths_agree(const std::string& t, size_t pos, const std::string& p) {
  // Widths 2, 0 against 1, 1 pass as one step. Widths 2, 0 against 2, 2 get through the first
  // byte, then fail at the second, where only one side is in mid-unit.
  const size_t n = p.size();
  size_t i = 0;
  while (i < n) {
    if (i + 1 < n) {
      const unsigned char t0 = t[pos + i], t1 = t[pos + i + 1], p0 = p[i], p1 = p[i + 1];
      const bool t_unit = t0 == 2 && t1 == 0, p_unit = p0 == 2 && p1 == 0;
      const bool t_pair = t0 == 1 && t1 == 1, p_pair = p0 == 1 && p1 == 1;
      if ((t_unit && p_pair) || (t_pair && p_unit) || (t_unit && p_unit)) {
        i += 2;
        continue;
      }
    }
    const bool t_mid = t[pos + i] == 0, p_mid = p[i] == 0;
    if (t_mid != p_mid) return false;
    ++i;
  }
  return true;
}

// A word byte that starts a character before pos, in the text as a whole.
bool word_before(const PreparedText& t, size_t pos) {
  return pos > 0 && is_word_byte(byte_at(t.bytes, pos - 1)) && t.starts[pos - 1];
}
bool word_at(const PreparedText& t, size_t pos) { return pos < t.bytes.size() && is_word_byte(byte_at(t.bytes, pos)); }

// The first (forward) or last match of p within prepared bytes [from, to).
size_t find_prepared(const PreparedText& t, size_t from, size_t to, const PreparedText& p, uint8_t flags,
                     int direction) {
  const size_t m = p.bytes.size();
  // The window can come out reversed once from and to are rounded to whole characters, and to -
  // from would then wrap.
  if (to < from || to - from < m) return kNoMatch;
  const bool whole = (flags & kWholeWord) != 0;
  const auto holds = [&](size_t pos) {
    if (!t.starts[pos]) return false;
    if (m > 0 && std::memcmp(t.bytes.data() + pos, p.bytes.data(), m) != 0) return false;
    if (t.fuzzy && !widths_agree(t.widths, pos, p.widths)) return false;
    // Neighbours are read from the whole text, so a word running past the window still spoils a
    // whole-word match.
    if (whole && (word_before(t, pos) || word_at(t, pos + m))) return false;
    return true;
  };
  const size_t last = to - m;
  if (direction == kForward) {
    if (m == 0) return holds(from) ? from : kNoMatch;
    for (size_t pos = from; pos <= last;) {
      const void* hit = std::memchr(t.bytes.data() + pos, p.bytes[0], last - pos + 1);
      if (!hit) return kNoMatch;
      pos = static_cast<size_t>(static_cast<const char*>(hit) - t.bytes.data());
      if (holds(pos)) return pos;
      ++pos;
    }
    return kNoMatch;
  }
  // Counts down without going below 0: from 3, to 10 and 4 bytes to match give last 6, and 6, 5,
  // 4, 3 are tried.
  for (size_t pos = last + 1; pos-- > from;)
    if (holds(pos)) return pos;
  return kNoMatch;
}

// Makes s ready to look for pattern in text with flags.
void ready(std::string_view text, std::string_view pattern, uint8_t flags, SearchScratch& s) {
  // The key tells only how the text was prepared, not which text it was; begin_search has to
  // forget it when the text changes.
  if (s.text_key != prepare_key(flags)) {
    prepare(text, flags, s.text);
    s.text_key = prepare_key(flags);
  }
  // The pattern is kept as a copy and compared, so a new one is noticed even when the text is
  // reused.
  if (s.pattern_key != prepare_key(flags) || s.pattern_source != pattern) {
    s.pattern_source.assign(pattern);
    prepare(s.pattern_source, flags, s.pattern);
    s.pattern_key = prepare_key(flags);
  }
  // The scratch may have moved since: the view is pointed at its bytes again.
  s.pattern.bytes = folds_case(flags) ? std::string_view(s.pattern.storage) : std::string_view(s.pattern_source);
}

// The search of what ready() prepared, within text[from, to).
bool find_ready(size_t from, size_t to, uint8_t flags, int direction, size_t& start, size_t& end,
                const SearchScratch& s) {
  start = end = kNoMatch;
  if (from > to) return false;
  const PreparedText& t = s.text;
  const size_t pf = t.begin_index(from), pt = t.end_index(to);
  const size_t pos = find_prepared(t, pf, pt, s.pattern, flags, direction);
  if (pos == kNoMatch) return false;
  start = t.origin_of(pos);
  end = t.origin_of(pos + s.pattern.bytes.size());
  return true;
}

bool find_in(std::string_view text, size_t from, size_t to, std::string_view pattern, uint8_t flags, int direction,
             size_t& start, size_t& end, SearchScratch& s) {
  start = end = kNoMatch;
  if (flags & kRegularExpression) return false;
  if (to > text.size() || from > to) return false;
  ready(text, pattern, flags, s);
  return find_ready(from, to, flags, direction, start, end, s);
}

// A search of a text the scratch has not prepared forgets what it holds.
void begin_search(SearchScratch& s) {
  // reuse_text is the caller's word that the text is unchanged; nothing here checks it.
  if (s.reuse_text) return;
  s.text_key = -1;
  s.starts_ready = false;
}

// The literal at cur, matched where it stands: the first occurrence from
// cur is at cur exactly when one starts there, so only a window the
// literal could cover is prepared.
bool literal_at(std::string_view text, size_t cur, size_t to, std::string_view literal, uint8_t lflags,
                size_t& lit_end, SearchScratch& s) {
  if (literal.empty()) {
    lit_end = cur;
    return true;
  }
  // Each literal byte may face a double-byte character, so 3 bytes can cover 6 bytes of text; the
  // 2 more leave room for one further character.
  const size_t reach = std::min(to, cur + 2 * literal.size() + 2);
  const std::string_view window = text.substr(0, reach);
  prepare(window.substr(cur), lflags & ~kWholeWord, s.window);
  prepare(literal, lflags & ~kWholeWord, s.window_pattern);
  const PreparedText& t = s.window;
  const size_t m = s.window_pattern.bytes.size();
  if (t.bytes.size() < m || std::memcmp(t.bytes.data(), s.window_pattern.bytes.data(), m) != 0) return false;
  if (t.fuzzy && !widths_agree(t.widths, 0, s.window_pattern.widths)) return false;
  lit_end = cur + t.origin_of(m);
  return true;
}

}  // namespace

// Rounds up to a whole character. With widths 2, 0, 1 and origins 0, 2, 2, 3, a from of 2 finds
// index 1, the second half of the first character, and steps on to 2.
size_t PreparedText::begin_index(size_t from) const {
  if (!fuzzy) return from;
  size_t i = static_cast<size_t>(std::lower_bound(origin.begin(), origin.end(), static_cast<uint32_t>(from)) -
                                 origin.begin());
  // A byte of width 0 is the second half of a unit that began before.
  while (i < widths.size() && widths[i] == 0) ++i;
  return std::min(i, bytes.size());
}

// Rounds down to a whole character: with origins 0, 2, 2, 3, a to of 2 gives 2, which takes in the
// first character, and a to of 1 gives 0, which leaves it out.
size_t PreparedText::end_index(size_t to) const {
  if (!fuzzy) return to;
  const size_t i = static_cast<size_t>(std::upper_bound(origin.begin(), origin.end(), static_cast<uint32_t>(to)) -
                                       origin.begin());
  return i == 0 ? 0 : std::min(i - 1, bytes.size());
}

// Rewrites s in place, which works because no character grows, so out never passes i. widths gets
// one entry per byte written, telling how many bytes of the original it stands for, with 0 on a
// second byte, so the entries add up to the old size.
size_t AimaiNormalize(std::string& s, std::string& widths) {
  widths.clear();
  widths.reserve(s.size() + 1);
  size_t out = 0;
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = byte_at(s, i);
    if (i + 1 >= s.size() || !is_pair(c, byte_at(s, i + 1))) {
      s[out++] = static_cast<char>(c);
      widths += '\1';
      ++i;
      continue;
    }
    const unsigned char t = byte_at(s, i + 1);
    if (const FuzzyKana* k = fuzzy_kana(c, t)) {
      s[out++] = static_cast<char>(k->half[0]);
      s[out++] = static_cast<char>(k->half[1]);
      widths += '\2';
      widths += '\0';
    } else if (const int single = to_single_byte(c, t); single >= 0) {
      s[out++] = static_cast<char>(single);
      widths += '\2';
    } else {
      s[out++] = static_cast<char>(c);
      s[out++] = static_cast<char>(t);
      widths += '\2';
      widths += '\0';
    }
    i += 2;
  }
  s.resize(out);
  return out;
}

bool FindInWindow(std::string_view text, size_t from, size_t to, std::string_view pattern, uint8_t flags,
                  int direction, size_t& start, size_t& end, SearchScratch* scratch) {
  SearchScratch local;
  SearchScratch& s = scratch ? *scratch : local;
  begin_search(s);
  return find_in(text, from, to, pattern, flags, direction, start, end, s);
}

bool FindInText(std::string_view text, std::string_view pattern, uint8_t flags, int direction, size_t& start,
                size_t& end, SearchScratch* scratch) {
  return FindInWindow(text, 0, text.size(), pattern, flags, direction, start, end, scratch);
}

// Returns the offset of the leftmost token at or after from and sets token to its index in the
// table, or to -1. The pattern is walked by characters because a CP932 trail byte can have the
// value of [ or ].
size_t FindSeikiToken(std::string_view pattern, size_t from, int& token) {
  token = -1;
  // A "[" is a class only when a "]" follows it somewhere: find the last "]".
  size_t last_close = kNoMatch;
  for (size_t i = 0; i < pattern.size(); i += char_length(pattern, i))
    if (pattern[i] == ']') last_close = i;
  size_t i = 0;
  while (i < from) i += char_length(pattern, i);
  for (; i < pattern.size(); i += char_length(pattern, i)) {
    for (int k = 0; k < static_cast<int>(std::size(kSeikiTokens)); ++k) {
      const std::string_view t = kSeikiTokens[k].text;
      if (pattern.size() - i < t.size() || pattern.compare(i, t.size(), t) != 0) continue;
      // In "ab[c" or "][" the open bracket has no close after it and stays literal text.
      if (kSeikiTokens[k].token == SeikiToken::kClass && (last_close == kNoMatch || last_close < i)) continue;
      token = k;
      return i;
    }
  }
  return kNoMatch;
}

// Tries one token at cur. On success cur moves past the text taken and ppos past the token in the
// pattern; on failure both stay as they were. Runs are greedy and never given back, and the case
// flags do not reach the tokens, so the class [a] does not take A.
bool MatchSeikiToken(std::string_view text, size_t from, size_t to, size_t& cur, int token, std::string_view pattern,
                     size_t& ppos) {
  if (token < 0 || token >= static_cast<int>(std::size(kSeikiTokens)) || cur >= to) return false;
  const std::string_view win = text.substr(0, to);
  const unsigned char c = byte_at(win, cur);
  const bool double_byte = char_length(win, cur) == 2;
  switch (kSeikiTokens[token].token) {
    case SeikiToken::kAny:
      if (double_byte || c == kLineStartSentinel || c == kLineEndSentinel) return false;
      ++cur;
      ppos += 1;
      return true;
    case SeikiToken::kClass: {
      const size_t open = ppos + 1;
      const size_t close = open + FindSubstring(pattern.substr(open), "]", true);
      if (close < open || close >= pattern.size()) return false;
      bool member = false;
      // Members are compared one by one, with no ranges: [a-c] takes a, - and c but not b.
      if (!double_byte) {
        for (size_t i = open; i < close; i += char_length(pattern.substr(0, close), i))
          if (char_length(pattern.substr(0, close), i) == 1 && byte_at(pattern, i) == c) member = true;
      }
      if (!member) return false;
      ++cur;
      ppos = close + 1;
      return true;
    }
    case SeikiToken::kStart:
      // The start sentinel is taken, so a match beginning with this token includes it; it counts
      // only at the first byte of the window.
      if (cur != from || c != static_cast<unsigned char>(kLineStartSentinel)) return false;
      ++cur;
      ppos += 1;
      return true;
    case SeikiToken::kEnd:
      if (c != static_cast<unsigned char>(kLineEndSentinel)) return false;
      // cur stays put, so this token leaves the end sentinel out of the match.
      ppos += 1;
      return true;
    case SeikiToken::kAlnum:
      if (!is_ascii_alpha(c) && !is_ascii_digit(c)) return false;
      ++cur;
      break;
    case SeikiToken::kAlpha:
      if (!is_ascii_alpha(c)) return false;
      ++cur;
      break;
    case SeikiToken::kNumber:
      if (!is_ascii_digit(c)) return false;
      // A point is taken unless it follows another: "1.2.3" is taken whole, "1..2" only as far as
      // "1.".
      ++cur;
      while (cur < to && (is_ascii_digit(byte_at(win, cur)) || (win[cur] == '.' && win[cur - 1] != '.'))) ++cur;
      break;
    case SeikiToken::kDigits:
      if (!is_ascii_digit(c)) return false;
      while (cur < to && is_ascii_digit(byte_at(win, cur))) ++cur;
      break;
    case SeikiToken::kQuoted: {
      if (c != '"') return false;
      const size_t close = FindSubstring(win.substr(cur + 1), "\"", true);
      if (close == kNotFound) return false;
      cur += close + 2;
      break;
    }
    case SeikiToken::kBlanks:
      if (c != ' ' && c != '\t') return false;
      while (cur < to && (win[cur] == ' ' || win[cur] == '\t')) ++cur;
      break;
  }
  // The tokens that break out of the switch are three bytes long in the pattern; the others have
  // moved ppos themselves.
  ppos += 3;
  return true;
}

bool SeikiFindInWindow(std::string_view text, size_t from, size_t to, std::string_view pattern, uint8_t flags,
                       int direction, size_t& start, size_t& end, SearchScratch* scratch) {
  start = end = kNoMatch;
  if (flags > 15 || to > text.size() || from > to || pattern.empty()) return false;
  SearchScratch local;
  SearchScratch& s = scratch ? *scratch : local;
  begin_search(s);
  if (s.seiki_pattern != pattern) {
    s.seiki_pattern.assign(pattern);
    // The memo belongs to one pattern; -2 marks an offset not looked up yet, as -1 already means
    // no token from there on.
    s.seiki_next.assign(pattern.size() + 1, {kNoMatch, -2});
  }
  // The pattern's tokens are looked up once for each offset a match reaches.
  const auto next_token_at = [&](size_t at, int& token) {
    std::pair<size_t, int>& known = s.seiki_next[std::min(at, pattern.size())];
    if (known.second == -2) known.first = FindSeikiToken(pattern, at, known.second);
    token = known.second;
    return known.first;
  };
  int first_token = -1;
  const size_t first_at = next_token_at(0, first_token);
  if (first_at == kNoMatch)
    return find_in(text, from, to, pattern, flags & ~kRegularExpression, direction, start, end, s);
  const std::string_view prefix = pattern.substr(0, first_at);
  const uint8_t lflags = flags & ~(kWholeWord | kRegularExpression);
  const bool whole = (flags & kWholeWord) != 0;
  // The literals between tokens are matched with the case and fuzzy options only;
  // the whole-word rule holds for the whole match. Character starts are
  // those of the text as a whole.
  const std::vector<uint8_t>* starts_of = &s.starts;
  if (prepare_key(lflags) == 0) {
    // The literals are matched in the text as given, whose starts the
    // prepared text holds already.
    if (s.text_key != 0) {
      prepare(text, lflags, s.text);
      s.text_key = 0;
    }
    starts_of = &s.text.starts;
  } else if (!s.starts_ready) {
    mark_starts(text, s.starts);
    s.starts_ready = true;
  }
  const std::vector<uint8_t>& starts = *starts_of;

  // Walks one candidate, ms to me being the prefix already matched. For a[bc]d in "xacd" the
  // prefix is 1 to 2, the class takes c and moves cur to 3 and ppos to 5, and the literal d ends
  // the match at 4.
  const auto try_candidate = [&](size_t ms, size_t me, size_t& match_end) {
    if (whole && ms > 0 && is_word_byte(byte_at(text, ms - 1)) && starts[ms - 1]) return false;
    size_t cur = me;
    size_t ppos = first_at;
    int token = first_token;
    for (;;) {
      if (!MatchSeikiToken(text, from, to, cur, token, pattern, ppos)) return false;
      if (cur == to && ppos == pattern.size()) {
        match_end = cur;
        return true;
      }
      int next_token = -1;
      const size_t next_at = next_token_at(ppos, next_token);
      const std::string_view literal =
          pattern.substr(ppos, next_at == kNoMatch ? std::string_view::npos : next_at - ppos);
      size_t lit_end = cur;
      if (!literal_at(text, cur, to, literal, lflags, lit_end, s)) return false;
      if (next_at == kNoMatch) {
        if (whole && lit_end < text.size() && is_word_byte(byte_at(text, lit_end))) return false;
        match_end = lit_end;
        return true;
      }
      cur = lit_end;
      ppos = next_at;
      token = next_token;
    }
  };

  // The prefix is prepared once for all its candidates.
  if (!prefix.empty()) ready(text, prefix, lflags, s);
  size_t search_from = from;
  size_t search_to = to;
  for (;;) {
    size_t ms, me;
    if (prefix.empty()) {
      // Without a prefix the candidates are plain offsets, one after another; going backward the
      // first is to itself, where no token fits.
      ms = me = direction == kForward ? search_from : search_to;
    } else if (!find_ready(search_from, search_to, lflags, direction, ms, me, s)) {
      return false;
    }
    size_t match_end;
    if (try_candidate(ms, me, match_end)) {
      start = ms;
      end = match_end;
      return true;
    }
    if (direction == kForward) {
      if (ms >= search_to) return false;
      // One past the start, not past the end, so overlapping places are tried: the prefix aa in
      // aaa at 0 and at 1.
      search_from = ms + 1;
    } else {
      // Every window that still holds this candidate finds it again, so
      // the next one ends just before its end.
      if (me <= from) return false;
      search_to = me - 1;
    }
  }
}

bool SeikiFind(std::string_view text, std::string_view pattern, uint8_t flags, int direction, size_t& start,
               size_t& end, SearchScratch* scratch) {
  return SeikiFindInWindow(text, 0, text.size(), pattern, flags, direction, start, end, scratch);
}

}  // namespace uxo
