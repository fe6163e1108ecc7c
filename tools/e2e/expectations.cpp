/*
 * Turns the text of a case's input files into a CaseText. read_case gathers the files in sorted
 * order, read_file splits each one into lines, and Reader takes a line either as a header or as a
 * row of notes. The CaseText is shared by the readers of all the files, so a header in one file
 * limits what a later file may hold. A malformed header or note adds a line to faults and reading
 * goes on; what can be judged only once everything is read, such as a run without its EXIT, is
 * checked last.
 */
#include "tools/e2e/expectations.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <optional>

namespace e2e {
namespace {

namespace fs = std::filesystem;

// A carriage return is not a blank here, so read_file has to strip it from the line first.
constexpr std::string_view kBlanks = " \t";

std::string_view trim(std::string_view s) {
  const size_t b = s.find_first_not_of(kBlanks);
  if (b == std::string_view::npos) return {};
  const size_t e = s.find_last_not_of(kBlanks);
  return s.substr(b, e - b + 1);
}

struct Keyword {
  std::string_view word;
  NoteKind kind;
};
constexpr Keyword kKeywords[] = {
    {"=>", NoteKind::Bytes},
    {"R", NoteKind::Fixup},
    {"ERROR", NoteKind::Error},
    {"WARNING", NoteKind::Warning},
};

// Whether a note starts at pos: ';', '//' or '/*' and a keyword followed
// by a blank, '(', '@', ':' or the end (R, which a comment may well start
// with, by ':' or '(' alone); its kind and where the keyword ends.
// The preprocessor replaces names inside a ';' comment (and "defined"
// there is an error), not inside a '//' one, which it removes first. C
// sources carry their notes in block comments ("/* ERROR 4062: text */").
std::optional<std::pair<NoteKind, size_t>> note_at(std::string_view line, size_t pos) {
  size_t p;
  if (line[pos] == ';')
    p = pos + 1;
  else if (line.compare(pos, 2, "//") == 0 || line.compare(pos, 2, "/*") == 0)
    p = pos + 2;
  else
    return std::nullopt;
  // Blanks between the comment sign and the keyword are optional: ";=>" and ";  =>" both start a
  // note.
  p = line.find_first_not_of(kBlanks, p);
  if (p == std::string_view::npos) return std::nullopt;
  for (const Keyword& k : kKeywords) {
    if (line.compare(p, k.word.size(), k.word) != 0) continue;
    const size_t after = p + k.word.size();
    // The character after the keyword decides: "; ERRORS" is plain comment text because of the
    // 'S', and "; R word" because R takes no blank after it.
    const std::string_view follows = k.kind == NoteKind::Fixup ? ":(" : " \t(@:";
    if ((after == line.size() && k.kind != NoteKind::Fixup) ||
        (after < line.size() && follows.find(line[after]) != std::string_view::npos))
      return std::make_pair(k.kind, after);
  }
  return std::nullopt;
}

// The starts of the notes in a line.
std::vector<size_t> note_starts(std::string_view line) {
  std::vector<size_t> starts;
  // Each ';' and '/' is tried, but one without a keyword behind it stays part of the note it
  // stands in: "; ERROR 541: a; b" is a single note.
  for (size_t pos = line.find_first_of(";/"); pos != std::string_view::npos; pos = line.find_first_of(";/", pos + 1))
    if (note_at(line, pos)) starts.push_back(pos);
  return starts;
}

// Only the first word of the line needs testing, since whatever follows a note's start belongs to
// that note or to a later one. A blank line is not "only notes".
bool only_notes(std::string_view line) {
  const size_t b = line.find_first_not_of(kBlanks);
  return b != std::string_view::npos && note_at(line, b).has_value();
}

// The words of s, one blank between each.
std::string fold_blanks(std::string_view s) {
  std::string out;
  size_t b = 0;
  while ((b = s.find_first_not_of(kBlanks, b)) != std::string_view::npos) {
    // The last word has no blank after it; min turns npos into the end of the text.
    const size_t e = std::min(s.find_first_of(kBlanks, b), s.size());
    if (!out.empty()) out += ' ';
    out.append(s.substr(b, e - b));
    b = e;
  }
  return out;
}

// "(name)" right at p; advances p past it.
std::optional<std::string> run_name(std::string_view s, size_t& p) {
  // No parenthesis is no error: the name is empty and p stays. nullopt is kept for a malformed
  // name, which includes "()" and a missing ')'.
  if (p >= s.size() || s[p] != '(') return std::string();
  const size_t close = s.find(')', p);
  if (close == std::string_view::npos) return std::nullopt;
  std::string name(s.substr(p + 1, close - p - 1));
  if (name.empty() || !std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-';
      }))
    return std::nullopt;
  p = close + 1;
  return name;
}

// A byte token: XX, R or -- , each optionally *COUNT.
bool add_byte_token(std::string_view token, std::vector<int>& bytes) {
  // For example "90*3" appends 0x90 three times, and "R*2" appends kFixupByte twice. A count of 0
  // is accepted and appends nothing.
  size_t count = 1;
  if (const size_t star = token.find('*'); star != std::string_view::npos) {
    const std::string_view n = token.substr(star + 1);
    // stoul throws on text that is no number or is out of range; digits alone, at most six of
    // them, rule out both.
    if (n.empty() || n.size() > 6 || !std::all_of(n.begin(), n.end(), [](unsigned char c) { return std::isdigit(c); }))
      return false;
    count = std::stoul(std::string(n));
    token = token.substr(0, star);
  }
  int value;
  if (token == "R") {
    value = kFixupByte;
  } else if (token == "--") {
    value = kNoByte;
  } else if (token.size() == 2 && std::isxdigit(static_cast<unsigned char>(token[0])) &&
             std::isxdigit(static_cast<unsigned char>(token[1]))) {
    value = std::stoi(std::string(token), nullptr, 16);
  } else {
    return false;
  }
  // The two markers are negative, so they cannot be mistaken for a byte's value of 0 to 255.
  bytes.insert(bytes.end(), count, value);
  return true;
}

class Reader {
 public:
  Reader(CaseText& out, std::string file) : out_(out), file_(std::move(file)) {}

  void line(std::string_view text, int number, int statement_line) {
    // Headers go first and claim the line even when they are malformed, so nothing among a
    // header's words is read as a note.
    if (header(text, number)) return;
    const std::vector<size_t> starts = note_starts(text);
    for (size_t i = 0; i < starts.size(); ++i) {
      // A note runs up to the start of the next one on the line, or to the line's end.
      const size_t end = i + 1 < starts.size() ? starts[i + 1] : text.size();
      // Notes on a line of their own name the statement above them; notes that follow other text
      // name their own line.
      note(text.substr(starts[i], end - starts[i]), number, only_notes(text) ? statement_line : number);
    }
  }

 private:
  void fault(int number, const std::string& what) {
    out_.faults.push_back(file_ + ":" + std::to_string(number) + ": " + what);
  }

  // "; ARGS(name): words" or "; EXIT(name): code" from the first column;
  // in a C source "/* ARGS: words */" and "/* EXIT: code */".
  bool header(std::string_view text, int number) {
    std::string_view word;
    for (std::string_view w : {"; ARGS", "; EXIT", "/* ARGS", "/* EXIT"})
      if (text.substr(0, w.size()) == w && text.size() > w.size() && (text[w.size()] == ':' || text[w.size()] == '('))
        word = w;
    if (word.empty()) return false;
    // A block comment's header is read as its ';' form.
    std::string spelled;
    if (word[0] == '/') {
      const std::string_view whole = trim(text);
      if (whole.size() < 2 || whole.substr(whole.size() - 2) != "*/") {
        fault(number, "a header in a block comment ends with '*/' on its line");
        return true;
      }
      spelled = (word == "/* ARGS" ? "; ARGS" : "; EXIT");
      spelled += whole.substr(word.size(), whole.size() - 2 - word.size());
      text = spelled;
      word = text.substr(0, 6);
    }
    size_t p = word.size();
    const std::optional<std::string> name = run_name(text, p);
    if (!name || p >= text.size() || text[p] != ':') {
      fault(number, "a header is '" + std::string(word) + ":' or '" + std::string(word) + "(name):'");
      return true;
    }
    // The first file with a well-formed header start owns the headers for the whole case, even if
    // the rest of that header is then faulted.
    if (!out_.header_file.empty() && out_.header_file != file_) {
      fault(number, "the headers are in " + out_.header_file + " already");
      return true;
    }
    out_.header_file = file_;
    const std::string_view rest = trim(text.substr(p + 1));
    auto run = std::find_if(out_.runs.begin(), out_.runs.end(), [&](const Run& r) { return r.name == *name; });
    if (word == "; ARGS") {
      if (run != out_.runs.end()) {
        fault(number, "a second ARGS for run '" + *name + "'");
        return true;
      }
      // An exit of -1 marks a run still waiting for its EXIT. The EXIT branch relies on it to
      // refuse a second one, and read_case to find a run that never got one.
      Run r{*name, -1, {}};
      size_t b = 0;
      while ((b = rest.find_first_not_of(kBlanks, b)) != std::string_view::npos) {
        const size_t e = std::min(rest.find_first_of(kBlanks, b), rest.size());
        r.args.emplace_back(rest.substr(b, e - b));
        b = e;
      }
      out_.runs.push_back(std::move(r));
    } else if (run == out_.runs.end() || run->exit >= 0) {
      // Order matters: an EXIT finds its run by name among those that earlier ARGS lines have
      // added.
      fault(number, "EXIT without its ARGS before it, or a second one");
    } else if (rest.empty() || rest.size() > 3 ||
               !std::all_of(rest.begin(), rest.end(), [](unsigned char c) { return std::isdigit(c); })) {
      fault(number, "EXIT takes an exit code");
    } else {
      run->exit = std::stoi(std::string(rest));
    }
    return true;
  }

  void note(std::string_view text, int number, int statement_line) {
    // The dereference holds because line() cuts the text at a start that note_at accepted. The cut
    // at the next note cannot remove the character after the keyword, as that is neither ';' nor
    // '/'.
    const auto [kind, after] = *note_at(text, 0);
    const bool block = text.substr(0, 2) == "/*";
    if (block) {
      text = trim(text);
      if (text.size() < 4 || text.substr(text.size() - 2) != "*/")
        return fault(number, "a note in a block comment ends with '*/' on its line");
      text.remove_suffix(2);
    }
    Note n;
    n.kind = kind;
    n.file = file_;
    n.line = statement_line;
    n.written_at = number;
    size_t p = after;
    const std::optional<std::string> run = run_name(text, p);
    if (!run) return fault(number, "a run is named as (name)");
    n.run = *run;
    if (kind == NoteKind::Bytes) {
      std::string_view rest = text.substr(p);
      size_t b = 0;
      while ((b = rest.find_first_not_of(kBlanks, b)) != std::string_view::npos) {
        // One bad token drops the whole note, so a Bytes note is never kept with part of its
        // bytes. No tokens at all gives a note with empty bytes.
        const size_t e = std::min(rest.find_first_of(kBlanks, b), rest.size());
        if (!add_byte_token(rest.substr(b, e - b), n.bytes))
          return fault(number, std::string("'").append(rest.substr(b, e - b)).append("' is not a byte (XX, R, --, each as X*N)"));
        b = e;
      }
      out_.notes.push_back(std::move(n));
      return;
    }
    if (kind == NoteKind::Fixup) return fixup(std::move(n), text.substr(p), number);
    // Messages name the line they are written on, or one relative to it.
    n.line = number;
    if (p < text.size() && text[p] == '@') {
      const size_t e = std::min(text.find_first_of(" \t:", p), text.size());
      const std::string_view off = text.substr(p + 1, e - p - 1);
      if (off.size() < 2 || (off[0] != '+' && off[0] != '-') ||
          !std::all_of(off.begin() + 1, off.end(), [](unsigned char c) { return std::isdigit(c); }))
        return fault(number, "a line reference is @+N or @-N");
      n.line = number + std::stoi(std::string(off));
      p = e;
    }
    const size_t b = text.find_first_not_of(kBlanks, p);
    // With nothing after the keyword, b and e are both npos; the loop then does not run, and the
    // check below reports it.
    size_t e = b;
    while (e < text.size() && std::isdigit(static_cast<unsigned char>(text[e]))) ++e;
    if (b == std::string_view::npos || e == b || e - b > (block ? 4 : 3))
      return fault(number, block ? "a message is named by its number as shown (4062 for E4062C)"
                                 : "a message is named by its number (541 for E4541A)");
    n.number = std::stoi(std::string(text.substr(b, e - b)));
    // The compiler's notes name the number as its lines show it.
    n.whole_number = block;
    // Without text after the number, n.text stays empty, which accepts any message text.
    const std::string_view rest = trim(text.substr(e));
    if (!rest.empty()) {
      if (rest[0] != ':') return fault(number, "the text of a message follows its number after ':'");
      n.text = trim(rest.substr(1));
    }
    out_.notes.push_back(std::move(n));
  }

  // ": LAYOUT[ MARK...], EXPRESSION" after the keyword and the run.
  void fixup(Note n, std::string_view rest, int number) {
    // The first comma splits the note, so later commas stay in the expression. ": byte  signed,
    // EXT + 2" gives the layout "byte signed" and the expression "EXT+2".
    const size_t comma = rest.find(',');
    if (rest.empty() || rest[0] != ':' || comma == std::string_view::npos)
      return fault(number, "a fixup note is 'R: layout, expression' ('R: word, EXT+2')");
    n.layout = fold_blanks(rest.substr(1, comma - 1));
    for (char c : rest.substr(comma + 1))
      if (kBlanks.find(c) == std::string_view::npos) n.expression += c;
    if (n.layout.empty() || n.expression.empty())
      return fault(number, "a fixup note is 'R: layout, expression' ('R: word, EXT+2')");
    out_.notes.push_back(std::move(n));
  }

  CaseText& out_;
  std::string file_;
};

void read_file(const fs::path& path, const std::string& rel, CaseText& out) {
  std::ifstream in(path, std::ios::binary);
  const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Such a file is passed over without a fault.
  if (data.find('\0') != std::string::npos) return;
  Reader reader(out, rel);
  int number = 0;
  int statement_line = 0;   // the last line that is not notes alone
  size_t b = 0;
  while (b < data.size()) {
    size_t e = data.find('\n', b);
    if (e == std::string::npos) e = data.size();
    std::string_view text(data.data() + b, e - b);
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    ++number;
    // A blank line or a header counts as a statement line as well, so notes on their own lines
    // have to follow their statement directly. Before any such line the value is 0, which
    // read_case reports as naming no line.
    if (!only_notes(text)) statement_line = number;
    reader.line(text, number, statement_line);
    b = e + 1;
  }
}

}  // namespace

CaseText read_case(const fs::path& files_dir) {
  CaseText out;
  if (!fs::is_directory(files_dir)) return out;
  std::vector<fs::path> files;
  // A link names something outside the case (a device, a special file a
  // case reads through it), which holds no notes.
  for (const auto& e : fs::recursive_directory_iterator(files_dir))
    if (e.is_regular_file() && !e.is_symlink()) files.push_back(e.path());
  // Directory iteration has no fixed order. Sorting keeps the notes and faults in the same order
  // from run to run, and settles which file owns the headers when two have them.
  std::sort(files.begin(), files.end());
  for (const fs::path& f : files) read_file(f, fs::relative(f, files_dir).string(), out);
  // These checks wait until all files are read, because an EXIT may stand anywhere after its ARGS.
  // An EXIT with a bad code leaves the run at -1, so it is reported here a second time.
  for (const Run& r : out.runs)
    if (r.exit < 0) out.faults.push_back(out.header_file + ": run '" + r.name + "' has no EXIT");
  for (const Note& n : out.notes)
    if (n.line < 1) out.faults.push_back(n.file + ":" + std::to_string(n.written_at) + ": names no line");
  return out;
}

// The place shown is the line the note names, not the one it is written on. The bytes of a "=>"
// note and the run's name are left out.
std::string describe(const Note& note) {
  std::string s = note.file + ":" + std::to_string(note.line) + ": ";
  switch (note.kind) {
    case NoteKind::Bytes: s += "=>"; break;
    case NoteKind::Fixup: s += "R: " + note.layout + ", " + note.expression; break;
    case NoteKind::Error: s += "ERROR " + std::to_string(note.number); break;
    case NoteKind::Warning: s += "WARNING " + std::to_string(note.number); break;
  }
  if (!note.text.empty()) s += ": " + note.text;
  return s;
}

}  // namespace e2e
