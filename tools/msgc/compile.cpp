#include "tools/msgc/compile.h"

#include <iconv.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/msg/hash_message_file.h"
#include "common/msg/message_file.h"
#include "common/msg/tool_messages.h"
#include "platform/ascii.h"
#include "platform/kanji.h"
#include "platform/output_file.h"
#include "platform/paths.h"

namespace msgc {

namespace {

constexpr size_t kMaxText = 255;

struct ClassRow {
  char letter;
  uint8_t byte;
};
inline constexpr ClassRow kClasses[] = {{'I', 0}, {'W', 1}, {'E', 2}, {'F', 3}};

class Reporter {
 public:
  Reporter(std::FILE* err, const std::string& source) : err_(err), source_(source) {}
  void at(size_t line, const std::string& what) {
    std::fprintf(err_, "%s:%zu: %s\n", source_.c_str(), line, what.c_str());
    ++count_;
  }
  void general(const std::string& what) {
    std::fprintf(err_, "msgc: %s\n", what.c_str());
    ++count_;
  }
  size_t count() const { return count_; }

 private:
  std::FILE* err_;
  const std::string& source_;
  size_t count_ = 0;
};

// UTF-8 to the Shift-JIS of the target system. CP932 rather than plain
// SHIFT_JIS so that 0x5C stays a backslash, as the tools print it.
class ToSjis {
 public:
  ToSjis() : cd_(iconv_open("CP932", "UTF-8")) {}
  ~ToSjis() {
    if (ok()) iconv_close(cd_);
  }
  ToSjis(const ToSjis&) = delete;
  ToSjis& operator=(const ToSjis&) = delete;
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  std::optional<std::string> operator()(std::string_view utf8) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::string in(utf8);
    // No character takes more bytes in Shift-JIS than in UTF-8.
    std::string out(in.size() + 16, '\0');
    char* ip = in.data();
    size_t il = in.size();
    char* op = out.data();
    size_t ol = out.size();
    if (iconv(cd_, &ip, &il, &op, &ol) == static_cast<size_t>(-1) || il != 0) return std::nullopt;
    if (iconv(cd_, nullptr, nullptr, &op, &ol) == static_cast<size_t>(-1)) return std::nullopt;
    out.resize(static_cast<size_t>(op - out.data()));
    return out;
  }

 private:
  iconv_t cd_;
};

std::string_view trim_blanks(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

std::optional<uint16_t> parse_u16(std::string_view s) {
  s = trim_blanks(s);
  if (s.empty() || s.size() > 5) return std::nullopt;
  uint32_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + static_cast<uint32_t>(c - '0');
  }
  if (v > 0xFFFF) return std::nullopt;
  return static_cast<uint16_t>(v);
}

std::optional<uint8_t> parse_class(std::string_view s) {
  s = trim_blanks(s);
  if (s.size() != 1) return std::nullopt;
  for (const ClassRow& r : kClasses)
    if (r.letter == s[0]) return r.byte;
  return std::nullopt;
}

bool is_printable_ascii(std::string_view s) {
  for (unsigned char c : s)
    if (c < 0x20 || c > 0x7E) return false;
  return true;
}

bool has_control(std::string_view s) {
  for (unsigned char c : s)
    if (c < 0x20 || c == 0x7F) return true;
  return false;
}

// Every double-byte character must have a JIS X 0208 place, or the EUC
// file would carry bytes no EUC reader can decode.
bool sjis_pairs_map_to_euc(std::string_view sjis) {
  for (size_t i = 0; i < sjis.size(); ++i) {
    auto a = static_cast<unsigned char>(sjis[i]);
    if (!plat::is_sjis_lead(a)) continue;
    if (i + 1 >= sjis.size()) return false;
    auto b = static_cast<unsigned char>(sjis[++i]);
    if (!plat::is_sjis_pair(a, b) || !plat::sjis_pair_to_euc(a, b)) return false;
  }
  return true;
}

// Half-width kana are single bytes in Shift-JIS; in EUC they need the 0x8E
// prefix, so the converted text is checked as EUC.
bool is_wellformed_euc(std::string_view euc) {
  for (size_t i = 0; i < euc.size(); ++i) {
    auto a = static_cast<unsigned char>(euc[i]);
    if (a < 0x80) continue;
    if (i + 1 >= euc.size()) return false;
    auto b = static_cast<unsigned char>(euc[++i]);
    if (a == 0x8E ? (b < 0xA1 || b > 0xDF) : !plat::is_euc_pair(a, b)) return false;
  }
  return true;
}

// Names joined by "::", each an identifier.
bool is_namespace(std::string_view ns) {
  for (;;) {
    const size_t sep = ns.find("::");
    if (!plat::is_identifier(ns.substr(0, sep))) return false;
    if (sep == std::string_view::npos) return true;
    ns.remove_prefix(sep + 2);
  }
}

std::vector<std::string_view> split_tabs(std::string_view line) {
  std::vector<std::string_view> fields;
  for (;;) {
    size_t tab = line.find('\t');
    fields.push_back(line.substr(0, tab));
    if (tab == std::string_view::npos) return fields;
    line.remove_prefix(tab + 1);
  }
}

bool is_blank(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
}

std::string too_long(const char* what, size_t n, size_t max) {
  return std::string(what) + " is " + std::to_string(n) + " bytes, longer than " + std::to_string(max);
}

// A tool file's class: the severity in its units digit, the level of a
// message that the tools leave out in its tens digit.
std::optional<uint8_t> parse_tool_class(std::string_view s) {
  auto v = parse_u16(s);
  if (!v || *v > 99 || *v % 10 > 3) return std::nullopt;
  return static_cast<uint8_t>(*v);
}

// What differs between the assembler's sources and the tools' ones.
struct SourceForm {
  bool tool = false;   // numeric classes, @ lines, texts stored with a zero
  size_t max_text = kMaxText;
};

struct NamedId {
  std::string name;
  uint16_t key;
  uint16_t shown;
  uint8_t cls;
  std::string english, sjis;  // for a file of built-in texts
};

struct Images {
  std::vector<msg::Entry> ascii, sjis, euc;
  std::vector<NamedId> ids;   // in source order
  // Tool sources only: the tool, and its usage text in English and in
  // Japanese (both empty when there is none).
  const msg::ToolKind* kind = nullptr;
  std::string usage_ascii, usage_euc;
  bool has_usage = false;
};

// A Japanese text in its three forms, or the fault that keeps it out.
struct Japanese {
  std::string sjis, euc;
  std::string fault;
};

// A line may begin with the message's name: a word that starts like an
// identifier, where a key is a number, before at least four more fields. A
// header of ids needs a name on every line.
bool starts_with_name(const std::vector<std::string_view>& fields) {
  return fields.size() >= 5 && !fields[0].empty() &&
         plat::is_identifier_start(static_cast<unsigned char>(fields[0][0]));
}

Japanese japanese(std::string_view utf8, size_t max, ToSjis& to_sjis) {
  Japanese ja;
  if (has_control(utf8)) {
    ja.fault = "Japanese text holds a control character";
    return ja;
  }
  auto s = to_sjis(utf8);
  if (!s) {
    ja.fault = "Japanese text is not UTF-8 that CP932 can hold";
    return ja;
  }
  ja.sjis = std::move(*s);
  ja.euc = plat::sjis_to_euc(ja.sjis);
  if (ja.sjis.size() > max)
    ja.fault = too_long("Japanese text in Shift-JIS", ja.sjis.size(), max);
  else if (!sjis_pairs_map_to_euc(ja.sjis) || !is_wellformed_euc(ja.euc))
    ja.fault = "Japanese text has no EUC form";
  else if (ja.euc.size() > max)
    ja.fault = too_long("Japanese text in EUC", ja.euc.size(), max);
  return ja;
}

// The @ lines of a tool source: "@tool NAME", and "@usage TEXT" and
// "@usage-ja TEXT", each adding one line to the English or the Japanese
// usage text.
void tool_line(std::string_view line, size_t number, Reporter& rep, ToSjis& to_sjis, Images& out,
               std::string& usage_ja) {
  const size_t tab = line.find('\t');
  const std::string_view word = line.substr(0, tab);
  const std::string_view rest = tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1);
  if (word == "@tool") {
    if (out.kind) {
      rep.at(number, "a second @tool line");
      return;
    }
    for (const msg::ToolKind* k : msg::kToolKinds)
      if (rest == k->name) out.kind = k;
    if (!out.kind) rep.at(number, "@tool names no tool of the tool files (linker, librarian, converters)");
  } else if (word == "@usage") {
    if (!is_printable_ascii(rest)) rep.at(number, "usage text is not printable ASCII");
    out.usage_ascii.append(rest);
    out.usage_ascii += '\n';
    out.has_usage = true;
  } else if (word == "@usage-ja") {
    if (!rest.empty()) {
      Japanese ja = japanese(rest, msg::kMaxUsageText, to_sjis);
      if (!ja.fault.empty()) rep.at(number, ja.fault);
      usage_ja += ja.euc;
    }
    usage_ja += '\n';
  } else {
    rep.at(number, "unknown line " + std::string(word) + " (@tool, @usage, @usage-ja)");
  }
}

// Parses the source; every fault goes to the reporter.
void parse(const std::string& text, bool names_required, const SourceForm& form, Reporter& rep, Images& out) {
  ToSjis to_sjis;
  if (!to_sjis.ok()) {
    rep.general("this system cannot convert UTF-8 to CP932");
    return;
  }
  std::vector<size_t> first_line(0x10000, 0);
  std::unordered_map<std::string, size_t> name_line;
  std::string usage_ja;
  std::string_view rest(text);
  if (rest.substr(0, 3) == "\xEF\xBB\xBF") rest.remove_prefix(3);
  for (size_t number = 1; !rest.empty(); ++number) {
    size_t nl = rest.find('\n');
    std::string_view line = rest.substr(0, nl);
    rest.remove_prefix(nl == std::string_view::npos ? rest.size() : nl + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (is_blank(line) || line.front() == '#') continue;
    if (form.tool && line.front() == '@') {
      tool_line(line, number, rep, to_sjis, out, usage_ja);
      continue;
    }

    auto f = split_tabs(line);
    std::string_view name;
    if (starts_with_name(f)) {
      name = f[0];
      f.erase(f.begin());
    }
    if (f.size() < 4) {
      rep.at(number, "expected key, shown number, class and English text separated by tabs");
      continue;
    }
    if (f.size() > 5) {
      rep.at(number, "more than five tab-separated fields");
      continue;
    }
    const size_t before = rep.count();
    if (name.empty()) {
      if (names_required) rep.at(number, "no name: a header of ids needs one on every message");
    } else if (!plat::is_identifier(name)) {
      rep.at(number, "name \"" + std::string(name) + "\" is not an identifier");
    } else {
      auto [at, fresh] = name_line.emplace(std::string(name), number);
      if (!fresh)
        rep.at(number, "duplicate name " + at->first + " (first at line " + std::to_string(at->second) + ")");
    }
    auto key = parse_u16(f[0]);
    auto shown = parse_u16(f[1]);
    auto cls = form.tool ? parse_tool_class(f[2]) : parse_class(f[2]);
    if (!key) rep.at(number, "key is not a number from 0 to 65535");
    if (!shown) rep.at(number, "shown number is not a number from 0 to 65535");
    if (!cls) {
      if (form.tool)
        rep.at(number, "class is not a number from 0 to 99 whose units digit (the severity) is 0 to 3");
      else
        rep.at(number, "class is not one of I, W, E, F");
    }
    if (key) {
      if (first_line[*key])
        rep.at(number, "duplicate key " + std::to_string(*key) + " (first at line " +
                           std::to_string(first_line[*key]) + ")");
      else
        first_line[*key] = number;
    }

    const std::string english(f[3]);
    if (!is_printable_ascii(english)) rep.at(number, "English text is not printable ASCII");
    if (english.size() > form.max_text) rep.at(number, too_long("English text", english.size(), form.max_text));

    std::string sjis = english, euc = english;
    if (f.size() == 5 && !f[4].empty()) {
      Japanese ja = japanese(f[4], form.max_text, to_sjis);
      if (!ja.fault.empty()) rep.at(number, ja.fault);
      sjis = std::move(ja.sjis);
      euc = std::move(ja.euc);
    }
    if (rep.count() != before) continue;
    if (!name.empty()) out.ids.push_back(NamedId{std::string(name), *key, *shown, *cls, english, sjis});
    out.ascii.push_back(msg::Entry{*cls, *key, *shown, english});
    out.sjis.push_back(msg::Entry{*cls, *key, *shown, std::move(sjis)});
    out.euc.push_back(msg::Entry{*cls, *key, *shown, std::move(euc)});
  }
  if (!form.tool) return;
  if (!out.kind) rep.general("the source names no tool (an @tool line)");
  if (out.usage_ascii.size() > msg::kMaxUsageText)
    rep.general(too_long("English usage text", out.usage_ascii.size(), msg::kMaxUsageText));
  // The Japanese file has the English usage where no Japanese one is written.
  out.usage_euc = usage_ja.empty() ? out.usage_ascii : usage_ja;
  out.has_usage = out.has_usage || !usage_ja.empty();
  if (out.usage_euc.size() > msg::kMaxUsageText)
    rep.general(too_long("Japanese usage text in EUC", out.usage_euc.size(), msg::kMaxUsageText));
}

bool read_file(const std::string& path, std::string& out) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  char buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
  const bool ok = !std::ferror(f);
  const int saved = errno;
  std::fclose(f);
  errno = saved;
  return ok;
}

constexpr const char* kSeverityNames[] = {"msg::kInfo", "msg::kWarning", "msg::kError", "msg::kFatal"};

// A C++ string literal of the bytes; every byte outside printable ASCII
// (and the quote, the backslash and the question mark, which could begin
// a trigraph) as a three-digit octal escape, which
// a following digit cannot lengthen.
std::string literal(std::string_view bytes) {
  std::string s = "\"";
  for (unsigned char c : bytes) {
    if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\' && c != '?') {
      s += static_cast<char>(c);
    } else {
      char esc[8];
      std::snprintf(esc, sizeof esc, "\\%03o", c);
      s += esc;
    }
  }
  return s + '"';
}

// The header of named ids: one enumerator a message, in source order, and
// the severity its class gives each (the units digit of a tool file's
// class). With builtin, the texts too, for a tool that reads no message
// file.
std::string header_text(const std::string& source, const std::string& ns, const std::vector<NamedId>& ids,
                        bool builtin = false) {
  std::string h = "// Generated by msgc from " + plat::name_of(source) + ": the named ids of its messages";
  h += builtin ? ", their severities and their texts.\n" : " and their severities.\n";
  h += "#pragma once\n\n#include <cstdint>\n\n#include \"common/msg/severity.h\"\n\nnamespace " + ns + " {\n\n";
  h += "enum class Msg : uint16_t {\n";
  for (const NamedId& id : ids) h += "  " + id.name + " = " + std::to_string(id.key) + ",\n";
  h += "};\n\n";
  h += "constexpr msg::Severity severity_of(Msg id) {\n  switch (id) {\n";
  for (uint8_t severity = 0; severity < 4; ++severity) {
    bool any = false;
    for (const NamedId& id : ids) {
      if (id.cls % 10 != severity) continue;
      h += "    case Msg::" + id.name + ":\n";
      any = true;
    }
    if (any) h += std::string("      return ") + kSeverityNames[severity] + ";\n";
  }
  h += "  }\n  return msg::kFatal;\n}\n";
  if (builtin) {
    h += "\n// The texts of the messages, in English and in Shift-JIS (the English one where\n"
         "// a message has no Japanese text).\n";
    h += "struct BuiltinText {\n  Msg id;\n  uint16_t shown;\n  const char* english;\n  const char* japanese;\n};\n";
    h += "inline constexpr BuiltinText kTexts[] = {\n";
    for (const NamedId& id : ids)
      h += "    {Msg::" + id.name + ", " + std::to_string(id.shown) + ", " + literal(id.english) + ", " +
           literal(id.sjis) + "},\n";
    h += "};\n";
  }
  h += "\n}  // namespace " + ns + "\n";
  return h;
}

struct Output {
  std::string target;
  std::string image;
};

// All three files are written before any takes its name, so a fault
// leaves the old set whole.
bool write_outputs(const std::vector<Output>& outs, const std::string& outdir, Reporter& rep) {
  std::vector<plat::OutputFile> files(outs.size());
  for (size_t i = 0; i < outs.size(); ++i) {
    if (!files[i].open(outs[i].target, "wb")) {
      const int e = errno;
      rep.general("cannot create a file in " + outdir + ": " + std::strerror(e));
      return false;
    }
    const std::string& image = outs[i].image;
    std::FILE* f = files[i].stream();
    if (std::fwrite(image.data(), 1, image.size(), f) != image.size() || std::fflush(f) != 0) {
      const int e = errno;
      rep.general("cannot write " + files[i].work_name() + ": " + std::strerror(e));
      return false;
    }
  }
  for (size_t i = 0; i < outs.size(); ++i) {
    const std::string work = files[i].work_name();
    if (!files[i].finish(true)) {
      const int e = errno;
      rep.general("cannot rename " + work + " to " + outs[i].target + ": " + std::strerror(e));
      return false;
    }
    // Data files are for everyone, whatever the build's umask.
    ::chmod(outs[i].target.c_str(), 0644);
  }
  return true;
}

// Reads and parses a source; false after a fault (reported).
bool read_and_parse(const std::string& source, bool names_required, const SourceForm& form, Reporter& rep,
                    Images& images) {
  std::string text;
  if (!read_file(source, text)) {
    const int e = errno;
    rep.general("cannot read " + source + ": " + std::strerror(e));
    return false;
  }
  parse(text, names_required, form, rep, images);
  return rep.count() == 0;
}

// Rewritten only when it changes, so that a changed text recompiles
// nothing.
bool write_header(const std::string& path, const std::string& wanted, Reporter& rep) {
  std::string current;
  if (read_file(path, current) && current == wanted) return true;
  std::vector<Output> h = {{path, wanted}};
  return write_outputs(h, plat::directory_of(path).empty() ? "." : plat::directory_of(path), rep);
}

}  // namespace

int compile(const std::string& source, const std::string& stem, const std::string& outdir,
            const HeaderRequest& header, std::FILE* err) {
  Reporter rep(err, source);
  const bool want_header = !header.path.empty();
  if (want_header && !is_namespace(header.ns)) {
    rep.general("the namespace \"" + header.ns + "\" is not a C++ namespace name");
    return 1;
  }
  if (stem.empty() || plat::last_separator(stem) != std::string::npos) {
    rep.general("the stem \"" + stem + "\" must be a plain file name");
    return 1;
  }
  Images images;
  if (!read_and_parse(source, want_header, SourceForm{}, rep, images)) return 1;

  std::vector<Output> outs = {
      {plat::join(outdir, msg::message_file_name(stem, 0)), msg::build_message_file(images.ascii)},
      {plat::join(outdir, msg::message_file_name(stem, 1)), msg::build_message_file(images.sjis)},
      {plat::join(outdir, msg::message_file_name(stem, 2)), msg::build_message_file(images.euc)},
  };
  if (!write_outputs(outs, outdir, rep)) return 1;
  if (!want_header) return 0;
  return write_header(header.path, header_text(source, header.ns, images.ids), rep) ? 0 : 1;
}

int compile_tool(const std::string& stem, const std::string& outdir, const std::vector<ToolSource>& sources,
                 std::FILE* err) {
  if (stem.empty() || plat::last_separator(stem) != std::string::npos) {
    Reporter rep(err, stem);
    rep.general("the stem \"" + stem + "\" must be a plain file name");
    return 1;
  }
  std::vector<msg::ToolPart> ascii, euc;
  std::vector<std::pair<std::string, std::string>> headers;  // path, text
  size_t faults = 0;
  for (const ToolSource& tool_source : sources) {
    const std::string& source = tool_source.path;
    const HeaderRequest& header = tool_source.header;
    Reporter rep(err, source);
    if (!header.path.empty() && !is_namespace(header.ns)) {
      rep.general("the namespace \"" + header.ns + "\" is not a C++ namespace name");
      ++faults;
      continue;
    }
    Images images;
    read_and_parse(source, !header.path.empty(), SourceForm{true, msg::kMaxToolText}, rep, images);
    for (const msg::ToolPart& p : ascii)
      if (images.kind && p.kind == images.kind) rep.general(std::string("a second source for the ") + images.kind->name);
    faults += rep.count();
    if (rep.count() != 0) continue;
    if (!header.path.empty()) headers.emplace_back(header.path, header_text(source, header.ns, images.ids));
    auto usage = [&](const std::string& u) { return images.has_usage ? std::optional<std::string>(u) : std::nullopt; };
    ascii.push_back({images.kind, std::move(images.ascii), usage(images.usage_ascii)});
    euc.push_back({images.kind, std::move(images.euc), usage(images.usage_euc)});
  }
  if (faults != 0) return 1;
  Reporter rep(err, stem);
  std::vector<Output> outs = {
      {plat::join(outdir, msg::message_file_name(stem, 0)), msg::build_tool_message_file(ascii)},
      {plat::join(outdir, msg::message_file_name(stem, 2)), msg::build_tool_message_file(euc)},
  };
  if (!write_outputs(outs, outdir, rep)) return 1;
  for (const auto& [path, text] : headers)
    if (!write_header(path, text, rep)) return 1;
  return 0;
}

int compile_builtin(const std::string& source, const HeaderRequest& header, std::FILE* err) {
  Reporter rep(err, source);
  if (!is_namespace(header.ns)) {
    rep.general("the namespace \"" + header.ns + "\" is not a C++ namespace name");
    return 1;
  }
  Images images;
  if (!read_and_parse(source, true, SourceForm{}, rep, images)) return 1;
  return write_header(header.path, header_text(source, header.ns, images.ids, true), rep) ? 0 : 1;
}

int compile_hash(const std::string& source, const std::vector<std::string>& targets, std::FILE* err) {
  Reporter rep(err, source);
  std::string text;
  if (!read_file(source, text)) {
    const int e = errno;
    rep.general("cannot read " + source + ": " + std::strerror(e));
    return 1;
  }
  msg::HashMessageTable table;
  size_t number = 0;
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    const std::string_view line(text.data() + at, end - at);
    at = end + 1;
    ++number;
    if (line.empty()) continue;
    const std::optional<msg::HashTextLine> l = msg::parse_hash_text_line(line, false);
    if (!l) {
      rep.at(number, "not a line of the form: number \"text\"");
      continue;
    }
    switch (table.add(l->number, l->text)) {
      case msg::HashMessageTable::Added::kAdded: break;
      case msg::HashMessageTable::Added::kDuplicate: rep.at(number, "a second text for " + std::to_string(l->number)); break;
      case msg::HashMessageTable::Added::kTooMany: rep.at(number, "too many messages"); break;
      case msg::HashMessageTable::Added::kTooLarge: rep.at(number, "the texts do not fit"); break;
    }
  }
  if (rep.count()) return 1;
  std::vector<Output> outs;
  const std::string image = table.image();
  for (const std::string& t : targets) outs.push_back({t, image});
  return write_outputs(outs, targets.empty() ? "." : plat::directory_of(targets[0]), rep) ? 0 : 1;
}

}  // namespace msgc
