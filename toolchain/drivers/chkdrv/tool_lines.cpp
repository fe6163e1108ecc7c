/*
 * Turns the run's settings into the command lines of the preprocessor and the front end. Each line
 * is built once in two forms, the words the tool receives and the text shown to the user, so the
 * two cannot drift apart in order. The paths inside them come from the tool root, the compiler's
 * series and name, and the language letter.
 */
#include "toolchain/drivers/chkdrv/tool_lines.h"

namespace chkdrv {
namespace {

// Every addition goes to both forms; only quotes and blanks may differ between them.
class LineBuilder {
 public:
  // A word shown as it is.
  void plain(const std::string& word) { add(word, word); }
  // A word shown with its value in double quotes: -msg="<path>".
  void quoted(const std::string& prefix, const std::string& value) {
    // The word carries no quotes because it is passed as one argument, blanks included.
    add(prefix + value, prefix + "\"" + value + "\"");
  }
  // Extra options: shown as given (with the blank before them even when
  // empty), passed as the words between its blanks.
  void extras(const std::string& text) {
    // Added without a condition, and the next word adds its own blank, so empty extras leave two
    // blanks in the shown text.
    line_.shown += ' ';
    line_.shown += text;
    std::size_t at = 0;
    while (at < text.size()) {
      std::size_t end = text.find(' ', at);
      if (end == std::string::npos) end = text.size();
      // Skips the empty pieces that leading or repeated blanks would give.
      if (end > at) line_.words.push_back(text.substr(at, end - at));
      at = end + 1;
    }
  }
  // Moves the line out, so the builder is finished after this call.
  ToolLine take() { return std::move(line_); }

 private:
  void add(std::string word, const std::string& shown) {
    if (!line_.shown.empty()) line_.shown += ' ';
    line_.shown += shown;
    line_.words.push_back(std::move(word));
  }
  ToolLine line_;
};

void add_check_items(LineBuilder& b, const ChkdrvSettings& s) {
  std::string items = check_items_text(s.check_items);
  // With no items the -h goes too, or the tool would take the next word as its value.
  if (items.empty()) return;
  b.plain("-h");
  b.plain(items);
}

}  // namespace

// For root "/q", series "513" and file "include" this gives "/q/lib/513/include".
std::string series_file(const ChkdrvSettings& s, const std::string& file) {
  return s.tool_root + "/lib/" + s.compiler.series + "/" + file;
}

std::string preprocessor_messages(const ChkdrvSettings& s) {
  return series_file(s, "cpp" + s.compiler.series + "_" + s.language_letter + ".chk");
}

std::string front_end_messages(const ChkdrvSettings& s) {
  return series_file(s, s.compiler.name + "_" + s.language_letter + ".chk");
}

std::string tool_path(const ChkdrvSettings& s, const ToolSlot& tool) {
  std::string folder = tool.directory.empty() ? s.tool_root + "/bin" : tool.directory;
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder + tool.program;
}

ToolLine preprocessor_line(const ChkdrvSettings& s, const SourcePaths& paths) {
  LineBuilder b;
  b.plain(std::string("-X") + s.mode_letter);
  if (s.pass_b) b.plain("-B");
  for (const MacroEntry& m : s.macros) {
    if (m.define) {
      b.plain("-D");
      b.quoted("", m.text);
    } else {
      b.plain("-U" + m.text);
    }
  }
  for (const std::string& dir : s.includes) {
    b.plain("-I");
    b.quoted("", dir);
  }
  b.quoted("-msg=", preprocessor_messages(s));
  b.plain("-Y");
  b.quoted("", series_file(s, "include"));
  add_check_items(b, s);
  b.extras(s.preprocessor.extras);
  b.quoted("", paths.input);
  b.quoted("", paths.output);
  return b.take();
}

ToolLine front_end_line(const ChkdrvSettings& s, const SourcePaths& paths) {
  LineBuilder b;
  b.plain(std::string("-X") + s.mode_letter);
  // The Mb is part of the value, so the shown quotes open before it.
  b.quoted("-zfe=", "Mb" + front_end_messages(s));
  b.plain("-zfe=W" + std::to_string(s.warning_level - 1));
  add_check_items(b, s);
  b.extras(s.front_end.extras);
  b.quoted("", paths.input);
  b.quoted("", paths.output);
  return b.take();
}

// For example "-a\,b,-c" becomes "-a,b -c". A backslash before any other character, or at the end,
// is kept. The blanks made here are where LineBuilder later splits the words.
std::string decode_extra_options(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == ',') {
      out += ',';
      ++i;
    } else if (text[i] == ',') {
      out += ' ';
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace chkdrv
