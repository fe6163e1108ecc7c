/*
 * Turns the switches of an option text into the include and macro lists of a record. The text is
 * scanned once for each prefix form, not once from start to end, so entries come out grouped by
 * form: a bare -Ia ahead of a quoted -I "b" is still listed after b. Folders go through
 * include_folder before they are compared, which makes different spellings of one folder count as
 * the same entry.
 */
#include "analyzer/cinspect/options/option_text.h"

#include <string_view>

#include "analyzer/cinspect/app/list_utils.h"
#include "analyzer/cinspect/app/paths.h"

namespace cinspect {

namespace {

struct Prefix {
  const char* text;
  char end;  // the character that ends the value
};
// The forms overlap: -I also matches the start of a quoted switch. The scan skips a match followed
// by a blank or a quote, which leaves each such switch to the longer form.
inline constexpr Prefix kIncludePrefixes[] = {{"-I \"", '"'}, {"-I\"", '"'}, {"-I", ' '}};
inline constexpr Prefix kMacroPrefixes[] = {{"-D \"", '"'}, {"-D\"", '"'}, {"-D", ' '}, {"-D ", ' '}};

// The include folder as the project means it, or "" to leave it out.
std::string include_folder(std::string path, const std::string& folder, bool bare) {
  for (char& c : path)
    if (c == '\\') c = '/';
  // The root "/" is kept, as dropping its only character would leave an empty path.
  if (path.size() > 1 && path.back() == '/') path.pop_back();
  if (path.empty()) return {};
  // Only a bare value is tested, so a quoted folder whose name begins with NF is kept.
  if (bare && path.compare(0, 2, "NF") == 0) return {};  // the -INF switch
  if (path == ".") return folder;
  // Every relative folder is the project's: the compiles run elsewhere
  // (in the output folder), where "inc" would name another folder.
  if (path.front() != '/' && path.front() != '%') {
    std::string joined = JoinPath(folder, path.compare(0, 2, "./") == 0 ? path.substr(2) : path);
    NormalizePath(joined);
    // NormalizePath keeps "..": fold them so the folder compares as listed.
    std::vector<std::string> parts;
    // Starts behind the leading separator, so the project folder has to be absolute. With /w/app
    // and ../inc the parts go w, app, then app is dropped and inc added, giving /w/inc. A ".." at
    // the root has nothing to drop and is ignored.
    size_t at = 1;
    while (at <= joined.size()) {
      const size_t next = std::min(joined.find('/', at), joined.size());
      const std::string part = joined.substr(at, next - at);
      if (part == "..") {
        if (!parts.empty()) parts.pop_back();
      } else if (!part.empty() && part != ".") {
        parts.push_back(part);
      }
      at = next + 1;
    }
    std::string out;
    for (const std::string& p : parts) out += "/" + p;
    return out.empty() ? "/" : out;
  }
  return path;
}

std::string macro_name(std::string_view definition) { return std::string(definition.substr(0, definition.find('='))); }

}  // namespace

void ExtractOptionText(const std::string& text, OptionTextMode mode, const std::string& project_folder,
                       const std::vector<std::string>& skip, CCompOptSettings& s) {
  s.IncludeList.clear();
  s.MacroList.clear();
  for (const Prefix& pre : kIncludePrefixes) {
    const std::string_view prefix(pre.text);
    for (size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at + 1)) {
      const size_t start = at + prefix.size();
      if (start >= text.size() || text[start] == ' ' || text[start] == '"') continue;
      size_t end = start;
      while (end < text.size() && text[end] != pre.end && text[end] != '\n' && text[end] != '\r') ++end;
      const std::string folder = include_folder(text.substr(start, end - start), project_folder, pre.end == ' ');
      if (folder.empty()) continue;
      if (FindPathInList(skip, folder, true, nullptr) != nullptr) continue;
      if (FindPathInList(s.IncludeList, folder, true, nullptr) != nullptr) continue;
      s.IncludeList.push_back(folder);
    }
  }
  for (const Prefix& pre : kMacroPrefixes) {
    const std::string_view prefix(pre.text);
    for (size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at + 1)) {
      const size_t start = at + prefix.size();
      if (start >= text.size() || text[start] == ' ' || text[start] == '"') continue;
      std::string def;
      // A bare definition ends at a blank until a quote opens; from there it ends at the closing
      // quote, which is kept. -DN="a b" thus gives N="a b", while -D "N=1" gives N=1 without
      // quotes.
      if (mode == OptionTextMode::kIde) {
        char end_char = pre.end;
        size_t end = start;
        while (end < text.size() && text[end] != '\n' && text[end] != '\r') {
          if (text[end] == end_char) {
            // The quote that closes a quoted value is the value's own.
            if (end_char == '"' && pre.end == ' ') ++end;
            break;
          }
          if (text[end] == '"' && end_char == ' ') end_char = '"';
          ++end;
        }
        def = text.substr(start, end - start);
      } else {
        // Here a definition runs to the next -D or the line's end, so blanks inside it survive.
        // From -D "A=1" -DB the first piece is A=1" with a blank behind; the last quote and the
        // trailing blank are then removed.
        size_t end = start;
        while (end < text.size() && text[end] != '\n' && text[end] != '\r' &&
               !(text[end] == '-' && end + 1 < text.size() && text[end + 1] == 'D'))
          ++end;
        def = text.substr(start, end - start);
        if (const size_t q = def.rfind('"'); q != std::string::npos) def.erase(q, 1);
        while (!def.empty() && (def.back() == ' ' || def.back() == '\t')) def.pop_back();
      }
      if (def.empty()) continue;
      const std::string name = macro_name(def);
      // The first definition found for a name wins: -DA=1 -DA=2 leaves A=1.
      if (FindMacroByName(s.MacroList, name, false, nullptr) != nullptr) continue;
      if (FindMacroByName(s.PredefinedMacros, name, false, nullptr) != nullptr) continue;
      s.MacroList.push_back(def);
    }
  }
}

}  // namespace cinspect
