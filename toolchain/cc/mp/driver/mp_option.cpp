/*
 * Scans an option string from left to right and sets the optimiser's switches from it. mp_option
 * finds the table row for the text at the cursor and steps past its letters; apply then reads the
 * argument the row asks for and moves the same cursor on. The results stay in the MpSwitches, so
 * several strings add up, and a later one can extend or replace what an earlier one set.
 */
#include "toolchain/cc/mp/driver/mp_option.h"

namespace cc {

namespace {

// The limit that the letter o alone (or with 0) gives.
constexpr int32_t kCidLimitOfLetter = 2047;
constexpr int32_t kUnrollCountOfLetter = 5;

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool decimal(char c) { return c >= '0' && c <= '9'; }

// Digits appended to a value; the arithmetic wraps in 32 bits, as the
// word holding it does.
uint32_t append_digits(uint32_t value, std::string_view text, size_t& at, bool* any = nullptr) {
  while (at < text.size() && decimal(text[at])) {
    value = value * 10u + static_cast<uint32_t>(text[at++] - '0');
    if (any) *any = true;
  }
  return value;
}

int32_t as_word(uint32_t v) { return static_cast<int32_t>(v); }

const MpLetterRow* letter_row(std::string_view text, size_t at) {
  // The first row that fits wins. For "as16" the row "as" is found before "a"; for "ab" only "a"
  // fits, and it swallows the b, which is then not read as an option.
  for (const MpLetterRow& r : kMpLetters) {
    const char first = r.letters[0], second = r.letters[1];
    if (text[at] != first) continue;
    if (second == '\0' || (at + 1 < text.size() && text[at + 1] == second)) return &r;
  }
  return nullptr;
}

// The character after a letter, or 0 at the end of the string.
char peek(std::string_view text, size_t at) { return at < text.size() ? text[at] : '\0'; }

void apply(MpSwitches& sw, const MpLetterRow& r, std::string_view text, size_t& at) {
  // Rows without a switch have a null word, so only cases whose rows all name one may use it.
  int32_t* word = r.word ? &(sw.*r.word) : nullptr;
  switch (r.arg) {
    case MpArg::kSet: *word = r.value; break;
    case MpArg::kHex: *word = mp_option_hex(text, at); break;
    case MpArg::kHexOr: *word |= mp_option_hex(text, at); break;
    case MpArg::kHexIgnored: (void)mp_option_hex(text, at); break;
    case MpArg::kDec: *word = as_word(append_digits(0, text, at)); break;
    case MpArg::kDecAppend: *word = as_word(append_digits(static_cast<uint32_t>(*word), text, at)); break;
    case MpArg::kSignedAppend:
      // With 1 already held, "-2" first appends to make 12 and then negates, giving -12.
      if (peek(text, at) == '-') {
        ++at;
        *word = as_word(0u - append_digits(static_cast<uint32_t>(*word), text, at));
      } else {
        *word = as_word(append_digits(static_cast<uint32_t>(*word), text, at));
      }
      break;
    case MpArg::kToggle: *word = *word ? 0 : 1; break;
    case MpArg::kAccepted: break;
    case MpArg::kSkipNext:
      if (at < text.size()) ++at;
      break;
    case MpArg::kKeyword:
      // Nothing after A is read as letters, even when the keyword is unknown.
      mp_option_word(sw, text.substr(at));
      at = text.size();
      break;
    case MpArg::kMessages: mp_option_msg(sw, text, at); break;
    case MpArg::kFlagDigit:
      if (at < text.size()) {
        if (const int d = hex_digit(text[at]); d >= 0) sw.mp_opt_f[d] = 1;
        ++at;
      }
      break;
    case MpArg::kCharG: {
      const char c = peek(text, at);
      // "g0" stores 0 and "g5" stores the character code 53. A following letter is taken too, so
      // "gu" does not turn on unrolling. With another character or none, the switch becomes 1 and
      // the cursor stays.
      if (c == '0') {
        *word = 0, ++at;
      } else if ((c >= '1' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
        *word = static_cast<unsigned char>(c), ++at;
      } else {
        *word = 1;
      }
      break;
    }
    case MpArg::kCharJ:
      *word = peek(text, at) == '2' ? 2 : 1;
      if (at < text.size()) ++at;
      break;
    case MpArg::kCharPi:
      *word = peek(text, at) == '1' ? 1 : 0;
      if (at < text.size()) ++at;
      break;
    case MpArg::kDecIfDigits: {
      bool any = false;
      const uint32_t v = append_digits(0, text, at, &any);
      if (any) *word = as_word(v);
      break;
    }
    case MpArg::kRepeat:
      // Digits extend the count already held: from 0, "s4" gives 4, and a second "s2" gives 42.
      sw.mp_repeat_count = as_word(append_digits(static_cast<uint32_t>(sw.mp_repeat_count), text, at));
      if (sw.mp_repeat_count == 0) {
        sw.mp_repeat_limit = -1;
      } else {
        sw.mp_repeat_limit = sw.mp_repeat_count;
      }
      break;
    case MpArg::kUnroll: {
      sw.mp_unroll = 1;
      const int32_t n = as_word(append_digits(0, text, at));
      sw.mp_unroll_count = n == 0 ? kUnrollCountOfLetter : n;
      break;
    }
    case MpArg::kCidLimit: {
      const int32_t n = as_word(append_digits(0, text, at));
      sw.mp_cid_limit = n == 0 ? kCidLimitOfLetter : n;
      break;
    }
    case MpArg::kInline:
      sw.mp_inline = 1;
      sw.mp_inline_size = as_word(append_digits(0, text, at));
      break;
    case MpArg::kDebugOpt:
      if (peek(text, at) == '0' || peek(text, at) == '1') *word = text[at++] - '0';
      break;
    case MpArg::kSDigit: {
      const char c = peek(text, at);
      // The digit itself is the index, so this sets slots 1 to 8 and not slot 0.
      if (c >= '1' && c <= '8') sw.mp_opt_S[c - '0'] = 1;
      if (at < text.size()) ++at;
      break;
    }
  }
}

}  // namespace

int32_t mp_option_hex(std::string_view text, size_t& at) {
  uint32_t v = 0;
  // Takes as many hex digits as it can, letters included: "b1c2" gives b the value 0x1c2, and the
  // c is not seen as an option. Of nine digits the low 32 bits remain.
  for (int d; at < text.size() && (d = hex_digit(text[at])) >= 0; ++at) v = v * 16u + static_cast<uint32_t>(d);
  return as_word(v);
}

void mp_option_msg(MpSwitches& sw, std::string_view text, size_t& at) {
  for (; at < text.size() && text[at] >= 'a' && text[at] <= 'z'; ++at) {
    const char c = text[at];
    if (c == 'c') {
      sw.mp_info_level = 1;
      // Plain c gives level 1 and a digit adds to it, so "c1" gives 2, the level at which mp_main
      // calls cid_info.
      if (at + 1 < text.size() && text[at + 1] >= '1' && text[at + 1] <= '9') sw.mp_info_level += text[++at] - '0';
      continue;
    }
    for (const MpMessageRow& r : kMpMessages)
      if (r.letter == c) sw.*r.word = 1;
  }
}

void mp_option_word(MpSwitches& sw, std::string_view text) {
  for (const MpKeywordRow& r : kMpKeywords)
    if (text == r.keyword) {
      sw.*r.word = r.value;
      return;
    }
}

void mp_option(MpSwitches& sw, std::string_view text) {
  size_t at = 0;
  while (at < text.size()) {
    const MpLetterRow* r = letter_row(text, at);
    if (!r) {
      ++at;  // not an option letter: skipped
      continue;
    }
    // The cursor passes the letters before apply runs, so each round moves on and the loop ends.
    at += r->letters[1] ? 2 : 1;
    apply(sw, *r, text, at);
  }
}

}  // namespace cc
