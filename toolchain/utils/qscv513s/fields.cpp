/*
 * Splits a raw assembler line into label, operation, operand and comment. tokenise() walks the
 * line and hands the operand to scan_operand(), which rewrites strings and counts parentheses;
 * continuation() then decides whether the next line goes on with the same operand. The depth and
 * the owner of a continued operand live in the source's state, so lines must come in source order.
 * Blanks stay in the fields, except at the head of a continuation line, because a record is
 * written by joining its four fields.
 */
#include "fields.h"

#include "messages.h"

namespace qscv {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

char upper_ascii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string upper_copy(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = upper_ascii(c);
  return out;
}

namespace {

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool starts_name(char c) { return is_letter(c) || c == '_' || c == '@' || c == '.' || c == '&' || c == '\\' || c == '$'; }
// Narrower than starts_name(): '@', '&' and '$' can open a name but end one that has begun.
bool in_name(char c) { return is_letter(c) || is_digit(c) || c == '_' || c == '.' || c == '\\'; }
bool is_word_char(char c) { return is_letter(c) || is_digit(c) || c == '_'; }

// The second byte of a pair may have the value of a backslash (0x5C), so pairs are copied whole
// before any escape is looked for.
bool sjis_pair_at(const Run& run, const std::string& text, size_t i) {
  if (!run.settings.sjis || i + 1 >= text.size()) return false;
  const auto a = static_cast<unsigned char>(text[i]);
  const auto b = static_cast<unsigned char>(text[i + 1]);
  return plat::is_sjis_lead(a) && ((b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC));
}

// The operand text from i: strings re-escaped, the depth counted, the
// size suffixes of dot statements moved to the operation.
size_t scan_operand(Run& run, SourceLine& line, const std::string& raw, size_t i, std::string& text) {
  SourceState& src = run.source;
  const bool dot = !line.operation.empty() && line.operation[0] == '.';
  while (i < raw.size() && raw[i] != ';') {
    const char c = raw[i];
    if (c == '"' || c == '\'') {
      text += c;
      ++i;
      // Quotes and backslashes become C escapes: 'it''s' turns into 'it\'s'. A single quote inside
      // double quotes is escaped too, as the operand parser may later change the outer quotes to
      // single ones. A ';' in here starts no comment.
      while (i < raw.size()) {
        if (sjis_pair_at(run, raw, i)) {
          text.append(raw, i, 2);
          i += 2;
          continue;
        }
        const char d = raw[i];
        if (d == c) {
          if (i + 1 < raw.size() && raw[i + 1] == c) {
            text += '\\';
            text += c;
            i += 2;
            continue;
          }
          text += d;
          ++i;
          break;
        }
        if (d == '\\') text += "\\\\";
        else if (c == '"' && d == '\'') text += "\\'";
        else text += d;
        ++i;
      }
      continue;
    }
    const char u = upper_ascii(c);
    // The quote of a constant such as H'1F opens no string, so letter and quote are copied
    // together.
    if ((u == 'H' || u == 'F' || u == 'B' || u == 'Q' || u == 'D') && i + 1 < raw.size() && raw[i + 1] == '\'') {
      text.append(raw, i, 2);
      i += 2;
      continue;
    }
    if (c == '(') {
      ++src.depth;
    } else if (c == ')') {
      // The depth never goes below 0; the unmatched ")" is reported and still copied.
      if (src.depth == 0) error(run, 4002);
      else --src.depth;
    } else if (dot && c == ':' && src.depth == 0) {
      size_t j = i + 1;
      while (j < raw.size() && (raw[j] == ' ' || raw[j] == '\t')) ++j;
      const char l = j < raw.size() ? upper_ascii(raw[j]) : '\0';
      const bool alone = j + 1 >= raw.size() || !is_word_char(raw[j + 1]);
      // The suffix is replaced by as many blanks as it had characters: ": F" becomes three blanks.
      // A longer word such as ":FLAG" is not alone and stays in the operand.
      if ((l == 'F' || l == 'N') && alone) {
        text += ' ';
        text.append(j - i - 1, ' ');
        text += ' ';
        i = j + 1;
        continue;
      }
      // The size moves to the operation: ".IF" with ":W" in its operand becomes ".IF.W".
      if (l == 'B' || l == 'W' || l == 'L') {
        line.operation += '.';
        line.operation += raw[j];
        i = j + 1;
        continue;
      }
    }
    text += c;
    ++i;
  }
  return i;
}

// An operand goes on when a BANK line ends in a comma or a dot statement still has an open
// parenthesis. The operation tested is that of the line that began the operand, as continuation
// lines have none. A blank or comment-only line never gets here, so it leaves a running
// continuation as it is.
void continuation(Run& run, SourceLine& line, const std::string& text) {
  SourceState& src = run.source;
  size_t k = text.size();
  while (k > 0 && (text[k - 1] == ' ' || text[k - 1] == '\t' || text[k - 1] == '\n')) --k;
  const char last = k ? text[k - 1] : '\0';
  SourceLine& owner = src.continuing && src.continued ? *src.continued : line;
  const std::string op = upper_copy(owner.operation);
  const bool on = (last == ',' && op == "BANK") || (src.depth > 0 && !owner.operation.empty() && owner.operation[0] == '.');
  if (on) {
    if (!src.continuing || !src.continued) src.continued = &line;
    src.continuing = true;
  } else {
    src.continuing = false;
    src.continued = nullptr;
  }
}

}  // namespace

void tokenise(Run& run, SourceLine& line) {
  SourceState& src = run.source;
  const std::string& raw = line.raw;
  line.label.clear();
  line.operation.clear();
  line.operand.clear();
  line.comment.clear();
  bool line_start = !src.continuing;
  // A continuation line has no label or operation; its first text is operand.
  bool before_operation = !src.continuing;
  const bool continuing = src.continuing;
  size_t i = 0;
  while (i < raw.size()) {
    const char c = raw[i];
    if (is_space(c)) {
      size_t j = i;
      while (j < raw.size() && is_space(raw[j])) ++j;
      const std::string run_text = raw.substr(i, j - i);
      if (continuing) {
      } else if (line_start) {
        line.label += run_text;
      } else if (before_operation) {
        line.label += run_text;
      } else {
        line.operand += run_text;
      }
      line_start = false;
      i = j;
      continue;
    }
    if (before_operation && starts_name(c)) {
      size_t j = i + 1;
      while (j < raw.size() && in_name(raw[j])) ++j;
      const bool colon = j < raw.size() && raw[j] == ':';
      // In "LOOP: MOV A" the name LOOP stands at the line start and is a label, while MOV, after a
      // blank and without a colon, is the operation. A leading '.', '&' or '$' makes an operation
      // even in the first column.
      if (c == '.' || c == '&' || c == '$' || (!line_start && !colon)) {
        line.operation = raw.substr(i, j - i);
        before_operation = false;
      } else {
        line.label += raw.substr(i, j - i);
        if (colon) {
          line.label += ':';
          ++j;
        }
      }
      line_start = false;
      i = j;
      continue;
    }
    if (c == ';') {
      line.comment = raw.substr(i);
      i = raw.size();
      break;
    }
    // The rest of an unreadable line is kept as its comment, so its text still reaches the output.
    if (before_operation) {
      error(run, 4002);
      line.comment = raw.substr(i);
      i = raw.size();
      break;
    }
    std::string text;
    const size_t end = scan_operand(run, line, raw, i, text);
    // The text joins the operand of the first line, whose line end becomes a blank. A result of
    // 512 characters or more is refused with E4001, and the owner keeps what it had.
    if (continuing && src.continued) {
      SourceLine& owner = *src.continued;
      std::string joined = owner.operand;
      if (!joined.empty() && joined.back() == '\n') joined.back() = ' ';
      joined += text;
      if (joined.size() < 512) owner.operand = joined;
      else error(run, 4001);
    } else {
      line.operand += text;
    }
    // Must follow both the scan, which sets the depth, and the joining, as it may clear the owner.
    continuation(run, line, text);
    i = end;
    line_start = false;
    if (i < raw.size() && raw[i] == ';') {
      line.comment = raw.substr(i);
      i = raw.size();
    }
    break;
  }
  const std::string& c = line.comment;
  // In C a backslash right before the line end would pull the next line into this one; the blank
  // between them prevents that.
  if (c.size() >= 2 && c[c.size() - 1] == '\n' && c[c.size() - 2] == '\\') line.comment.insert(c.size() - 1, 1, ' ');
}

}  // namespace qscv
