#include "ide/manager/profile/err_scan.h"

#include <sys/stat.h>

#include <climits>

#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/util/format_tokens.h"
#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"

namespace {

constexpr uint32_t kMsgNoTerminator = 8215, kMsgTwice = 8216, kMsgBadSet = 8218, kMsgNoFile = 8219,
                   kMsgConversionInSet = 8220;

// A name longer than the system's path limit, or with a part longer than
// its name limit, cannot be opened, and a growing candidate never loses
// such a part again: the search for the file ends there, so that a line
// made of terminators is scanned in bounded time.
constexpr size_t kLongestPath = PATH_MAX, kLongestName = NAME_MAX;

bool can_name_a_file(std::string_view candidate) {
  if (candidate.size() > kLongestPath) return false;
  size_t part = 0;
  for (const char c : candidate) {
    part = ManIsSeparator(c) ? 0 : part + 1;
    if (part > kLongestName) return false;
  }
  return true;
}

// The next element of the pattern; false when the pattern is used up or
// the tokenizer refused what is left (it has shown why).
bool next_element(std::string_view& syntax, std::string& element) {
  if (syntax.empty()) {
    element.clear();
    return false;
  }
  ManNextFormatElement(element, syntax, true);
  return !element.empty();
}

// Where the terminator T next occurs in text and how long the token there
// is: a blank T stands for any run of white space.
struct Stop {
  size_t at = std::string_view::npos;
  size_t length = 0;
};

Stop find_stop(std::string_view text, std::string_view t) {
  Stop s;
  if (t == " ") {
    for (size_t i = 0; i < text.size(); i += ManCharLen(text, i)) {
      if (!ManIsSpace(text[i])) continue;
      size_t end = i;
      while (end < text.size() && ManIsSpace(text[end])) ++end;
      return {i, end - i};
    }
    return s;
  }
  s.at = ManFind(text, t);
  if (s.at != std::string_view::npos) s.length = t.size();
  return s;
}

// A NUL byte ends the name the system is given: such a text names no file.
bool is_file(const std::string& path) {
  struct stat st;
  return !path.empty() && path.find('\0') == std::string::npos && ::stat(path.c_str(), &st) == 0 &&
         !S_ISDIR(st.st_mode);
}

// The candidate as a file that exists, tried as it is, then as the
// existence check reads it (its double quotes left out: a tool may quote a
// name with blanks), then with the '\' separators the tools print the
// names they were given with. The name found is the form that exists,
// trimmed of white space when the trimmed name exists too: what is handed
// on always opens.
bool existing_file(std::string_view candidate, std::string& found) {
  if (candidate.empty() || candidate.size() > kLongestPath) return false;
  std::string forms[3] = {std::string(candidate)};
  size_t count = 1;
  if (candidate.find('"') != std::string_view::npos) {
    std::string unquoted;
    for (const char c : candidate)
      if (c != '"') unquoted += c;
    forms[count++] = std::move(unquoted);
  }
  if (candidate.find('\\') != std::string_view::npos) {
    forms[count] = ManSlashed(forms[count - 1]);
    ++count;
  }
  for (size_t i = 0; i < count; ++i) {
    if (!is_file(forms[i])) continue;
    std::string trimmed = ManTrim(forms[i]);
    found = is_file(trimmed) ? std::move(trimmed) : std::move(forms[i]);
    return true;
  }
  return false;
}

bool find_file(std::string_view& line, std::string_view t, std::string& file) {
  if (t.empty()) {
    if (!existing_file(ManTrimRight(line), file)) return false;
    line = {};
    return true;
  }
  std::string candidate;
  for (;;) {
    const Stop stop = find_stop(line, t);
    if (stop.at == std::string_view::npos) break;
    candidate.append(line.substr(0, stop.at));
    if (!can_name_a_file(candidate)) return false;
    const std::string_view token = line.substr(stop.at, stop.length);
    line.remove_prefix(stop.at + stop.length);
    if (existing_file(candidate, file)) return true;
    candidate.append(token);
  }
  candidate.append(line);
  if (!existing_file(ManTrimRight(candidate), file)) return false;
  line = {};
  return true;
}

// The line after the first character of T (a blank T: white space), and
// the text before it; with no such character the whole line is before.
std::string_view cut_at(std::string_view& line, std::string_view t) {
  const Stop stop = t.empty() ? Stop{} : find_stop(line, t == " " ? t : t.substr(0, ManCharLen(t, 0)));
  std::string_view before = line;
  if (stop.at == std::string_view::npos) {
    line = {};
    return before;
  }
  // A blank T ends at its first white-space character, not the whole run.
  const size_t length = t == " " ? 1 : stop.length;
  before = line.substr(0, stop.at);
  line.remove_prefix(stop.at + length);
  return before;
}

uint32_t read_number(std::string_view& line) {
  size_t i = 0;
  while (i < line.size() && ManIsSpace(line[i])) ++i;
  uint64_t n = 0;
  for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i)
    n = n > UINT32_MAX ? n : n * 10 + static_cast<uint64_t>(line[i] - '0');
  line.remove_prefix(i);
  return n > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(n);
}

bool in_set(std::string_view set, std::string_view text, size_t at, size_t length) {
  if (length == 1 && ManIsSpace(text[at]) && set.find(' ') != std::string_view::npos) return true;
  for (size_t i = 0; i < set.size(); i += ManCharLen(set, i))
    if (set.substr(i, ManCharLen(set, i)) == text.substr(at, length)) return true;
  return false;
}

}  // namespace

int ManErrScanLine(std::string_view line, std::string_view syntax, ManErrScanResult& result) {
  result = {};
  std::string file, help, element, t;
  uint32_t number = 0;
  bool has_file = false, has_line = false;
  while (!syntax.empty()) {
    if (!next_element(syntax, element)) return 0;
    if (element == "%f") {
      t.clear();
      if (!syntax.empty() && !next_element(syntax, t)) return 0;
      if (!find_file(line, t, file)) return 0;
      has_file = true;
    } else if (element == "%l") {
      number = read_number(line);
      has_line = true;
    } else if (element == "%*" || element == "%h") {
      const bool is_help = element == "%h";
      t.clear();
      if (!syntax.empty() && !next_element(syntax, t)) return 0;
      const std::string_view before = cut_at(line, t);
      if (is_help) help.assign(before);
    } else if (element == "%[") {
      std::string set;
      while (!syntax.empty()) {
        if (!next_element(syntax, element)) return 0;
        if (ManLastFormatFlags().closing_bracket) break;
        set += element;
      }
      size_t i = 0;
      while (i < line.size() && in_set(set, line, i, ManCharLen(line, i))) i += ManCharLen(line, i);
      line.remove_prefix(i);
    } else {
      std::string token;
      ManNextCharToken(line, token);
      if (token != element) return 0;
    }
  }
  result.file = std::move(file);
  result.line = number;
  result.help = std::move(help);
  return (has_file ? kManScanFile : 0) | (has_line ? kManScanLine : 0) | (result.help.empty() ? 0 : kManScanHelp);
}

int ManCheckErrSyntax(std::string_view syntax) {
  bool file = false, line = false, help = false;
  std::string element;
  // The element after %f, %* or %h ends what they take: no conversion.
  const auto terminator_ok = [&]() {
    if (syntax.empty()) return 1;
    if (!next_element(syntax, element)) return 0;
    if (ManLastFormatFlags().conversion) {
      ManMessageBox(kMsgNoTerminator);
      return 0;
    }
    return 1;
  };
  while (!syntax.empty()) {
    if (!next_element(syntax, element)) return 0;
    if (!ManLastFormatFlags().conversion) continue;
    if (element == "%f" || element == "%l" || element == "%h") {
      bool& seen = element == "%f" ? file : element == "%l" ? line : help;
      if (seen) {
        ManMessageBox(kMsgTwice);
        return 0;
      }
      seen = true;
      if (element != "%l" && !terminator_ok()) return 0;
    } else if (element == "%*") {
      if (!terminator_ok()) return 0;
    } else if (element == "%[") {
      for (;;) {
        if (syntax.empty()) {
          ManMessageBox(kMsgBadSet);
          return 0;
        }
        if (!next_element(syntax, element)) return 0;
        if (ManLastFormatFlags().closing_bracket) break;
        if (ManLastFormatFlags().conversion) {
          ManMessageBox(kMsgConversionInSet);
          return 0;
        }
      }
    } else {
      ManMessageBox(kManMsgUndefinedConversion);
      return 0;
    }
  }
  if (file || help) return 1;
  ManMessageBox(kMsgNoFile);
  return 0;
}

int UviManDLLErrScan(std::string_view line, ManErrScanResult& result) {
  result = {};
  CManSettings* settings = ManGetSettings();
  if (settings == nullptr) return 0;
  const ManErrJmpList& list = settings->errjmps();
  for (size_t pos = list.GetFirstPos(); pos != 0;) {
    const ManErrJmpEntry* entry = list.GetNext(pos);
    if (entry == nullptr) break;
    if (ManEqualNoCase(entry->state, "OFF")) continue;
    const int value = ManErrScanLine(line, entry->syntax, result);
    if (value != 0) return value;
  }
  result = {};
  return 0;
}

int ManErrScanToRecord(const char* line, ide::ErrorScanRecord* record) {
  static ManErrScanResult last;
  const int value = UviManDLLErrScan(line != nullptr ? std::string_view(line) : std::string_view(), last);
  if (record != nullptr) {
    record->file = last.file.c_str();
    record->line = static_cast<int>(last.line > 0x7FFFFFFFu ? 0x7FFFFFFFu : last.line);
    record->keyword = last.help.c_str();
  }
  return value;
}
