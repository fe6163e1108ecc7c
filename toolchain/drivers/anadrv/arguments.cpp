/*
 * Turns the driver's argument words into AnadrvSettings: the sources, the option words for each
 * tool and the driver's own switches. A Scanner walks a list of words and sends each one on as an
 * argument file, an option or a file name; the words of an argument file go through the same walk,
 * one level deeper. Tool options are appended as they are read, so the order of the arguments is
 * the order the tools see. A failure sets a status that ends the walk at all levels, and
 * read_arguments returns it.
 */
#include "toolchain/drivers/anadrv/arguments.h"

#include <sys/stat.h>

#include <cerrno>
#include <fstream>
#include <sstream>

#include "common/frame/words.h"
#include "toolchain/drivers/anadrv/messages.h"
#include "toolchain/drivers/anadrv/tool_lists.h"

namespace anadrv {
namespace {

constexpr frame::WordRules kArgumentFileWords = {.quotes = frame::QuoteRule::kOpening, .line_ends = true};

// The text after a name's last dot, with the dot; "" without one.
std::string_view suffix_of(std::string_view name) {
  // A dot before the last slash belongs to a folder, so "a.b/c" has no suffix while "a.b/c.o"
  // gives ".o". The result is a view into the caller's name.
  const size_t slash = name.find_last_of('/');
  const size_t dot = name.find_last_of('.');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
  return name.substr(dot);
}

bool family_tools_present(AnadrvSettings& s) {
  for (const ToolName& tool : kToolNames) {
    // Each path overwrites what an earlier -Y put there, while a -Y read after -arc= wins over the
    // family's folder. The loop stops at the first program that is not found, before the later
    // paths are set.
    std::string& path = s.tools[tool.slot].program;
    path = family_directory(s) + "/" + tool.program;
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) {
      report(Msg::kCannotFind, {path});
      return false;
    }
  }
  return true;
}

class Scanner {
 public:
  explicit Scanner(AnadrvSettings& s) : s_(s) {}

  // Runs for the command line and again for each argument file, at the point where its @ word
  // stood, so the file's options land between those around it.
  void list(const std::vector<std::string>& words, int depth) {
    add(s_, kPreprocessor, "-t");
    add(s_, kPreprocessor, s_.message_directory);
    // i is passed by reference, as an option may take the next word too. It never leaves this
    // list: a -D that ends an argument file finds no value in the words after the @.
    for (size_t i = 0; i < words.size() && !stopped(); ++i) argument(words, i, depth);
    // Only a failure skips this; a list cut off by reading_ended_ still gets the macros.
    if (!end_) add_family_macros(s_);
  }

  std::optional<int> end() const { return end_; }

 private:
  bool stopped() const { return end_ || reading_ended_; }

  void argument(const std::vector<std::string>& words, size_t& i, int depth) {
    // A lone "-" and an empty word fall through to file, so option can count on word[1].
    const std::string& word = words[i];
    if (!word.empty() && word[0] == '@') {
      argument_file(word.substr(1), depth + 1);
    } else if (word.size() > 1 && word[0] == '-') {
      option(words, i);
    } else {
      file(word);
    }
  }

  void argument_file(const std::string& name, int depth) {
    // Bounds the recursion, which a file naming itself would otherwise keep going; the command
    // line is depth 0, a file it names depth 1.
    if (depth > kMaxFileDepth) {
      report(Msg::kTooNested, {name});
      end_ = 1;
      return;
    }
    struct stat st;
    if (::stat(name.c_str(), &st) != 0) {
      report_system_error(Msg::kCannotRead, name, errno);
      end_ = 1;
      return;
    }
    if (!S_ISREG(st.st_mode)) {
      report(Msg::kNotRegular, {name});
      end_ = 1;
      return;
    }
    std::ifstream in(name, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    // An empty file passes: copying no characters sets the fail bit of text, not of in, and the
    // file just gives no words. Where a failed read leaves errno at 0, EIO is reported.
    if (!in || in.bad()) {
      report_system_error(Msg::kCannotRead, name, errno ? errno : EIO);
      end_ = 1;
      return;
    }
    list(argument_file_words(text.str()), depth);
  }

  void file(const std::string& word) {
    const std::string_view suffix = suffix_of(word);
    if (suffix == ".c" || suffix == ".C" || suffix == ".i" || suffix == ".I") {
      s_.sources.push_back(Source{word, {}, 0});
    } else if (suffix == ".o" || suffix == ".obj" || suffix == ".q") {
      // Only the argument changes: no file on disk is renamed.
      add(s_, kChecker, word.substr(0, word.size() - suffix.size()) + ".q");
      ++s_.analysis_files;
    } else {
      report(Msg::kFileIgnored, {word});
      ++s_.ignored_files;
    }
  }

  // The value of -D, -I, -K, -U, -X: the rest of the word, else the next
  // word; nullopt (and warning 8) when there is none.
  std::optional<std::string> value(const std::vector<std::string>& words, size_t& i) {
    const std::string& word = words[i];
    if (word.size() > 2) return word.substr(2);
    // The next word is taken whatever it looks like, even with a leading dash, and moving i keeps
    // it from being read again as an argument.
    if (i + 1 < words.size()) return words[++i];
    report(Msg::kNeedsArgument, {std::string(word.substr(1))});
    return std::nullopt;
  }

  // The value after "name=" of -arc=, -dir=, -kanji=; nullopt for another
  // option of the same letter, and for an empty value after warning 8.
  std::optional<std::string> named_value(const std::string& word, std::string_view name) {
    if (word.compare(1, name.size(), name) != 0) return std::nullopt;
    std::string v = word.substr(1 + name.size());
    if (v.empty()) {
      report(Msg::kNeedsArgument, {std::string(name)});
      return std::nullopt;
    }
    return v;
  }

  void option(const std::vector<std::string>& words, size_t& i) {
    // Bound to the option's own word, so it and text stay the same when a case moves i on.
    const std::string& word = words[i];
    const std::string_view text = std::string_view(word).substr(1);
    switch (word[1]) {
      case '#':
        if (word == "-###") s_.show_commands_only = true;
        if (word == "-#") s_.show_commands = true;
        break;
      case '$':
        s_.last_phase = 1;
        s_.no_final_check = true;
        break;
      case 'A':
        if (word == "-A")
          s_.no_predefined_macros = true;
        else
          report(Msg::kOptionInvalid, {std::string(text)});
        break;
      case 'B': add(s_, kPreprocessor, "-B"); break;
      case 'C':
      case 'H':
        if (word.size() == 2) {
          add(s_, kPreprocessor, word);
        } else if (word.compare(0, 4, "-Hf=") == 0) {
          add(s_, kPreprocessor, "-Hf" + word.substr(4));
        } else {
          report(Msg::kOptionInvalid, {std::string(text)});
          // Ends the reading of this list and of the lists around it, but is no failure: end_
          // stays empty, and so does the result of read_arguments.
          reading_ended_ = true;
        }
        break;
      case 'D':
        if (word.size() > 2) {
          add(s_, kPreprocessor, "-D" + escape_quotes(text.substr(1)));
        } else if (auto v = value(words, i)) {
          add(s_, kPreprocessor, "-D");
          add(s_, kPreprocessor, escape_quotes(*v));
        }
        break;
      case 'I':
        if (auto v = value(words, i)) {
          // A drive root keeps no final backslash.
          if (v->size() == 3 && (*v)[1] == ':' && (*v)[2] == '\\') v->pop_back();
          add(s_, kPreprocessor, "-I" + *v);
        }
        break;
      case 'J':
        add(s_, kPreprocessor, "-D_CHAR_UNSIGNED");
        add(s_, kFrontEnd, "-zfe=Lchar-unsigned");
        break;
      case 'K':
        if (auto v = value(words, i)) code_items(*v);
        break;
      case 'U':
        if (word.size() > 2) {
          add(s_, kPreprocessor, word);
        } else if (auto v = value(words, i)) {
          add(s_, kPreprocessor, "-U");
          add(s_, kPreprocessor, *v);
        }
        break;
      case 'V':
        if (word == "-V")
          s_.version = true;
        else
          report(Msg::kOptionInvalid, {std::string(text)});
        break;
      case 'W': tool_items(word); break;
      case 'X':
        if (auto v = value(words, i))
          if (*v == "a" || *v == "c" || *v == "t" || *v == "s") s_.language_mode = (*v)[0];
        break;
      case 'Y': tool_folder(word); break;
      case 'a':
        if (auto v = named_value(word, "arc=")) family(*v, text);
        break;
      case 'c':
        s_.no_final_check = true;
        if (word == "-compact") add(s_, kFrontEnd, "-mc");
        break;
      case 'd':
        if (auto v = named_value(word, "dir=")) s_.output_directory = *v;
        break;
      case 'k':
        if (word == "-k") {
          // Steps over the value, which would otherwise be read as an argument of its own. i may
          // pass the end of the list, where the loop in list stops.
          ++i;
        } else if (auto v = named_value(word, "kanji=")) {
          if (*v == "SJIS") {
            add(s_, kPreprocessor, "-kanji=sjis");
            add(s_, kFrontEnd, "-zfe=Fkanji-sjis");
          } else if (*v == "EUC") {
            add(s_, kPreprocessor, "-kanji=euc");
            add(s_, kFrontEnd, "-zfe=Fkanji-euc");
          }
        }
        break;
      case 'l':
        if (word == "-large") add(s_, kFrontEnd, "-ml");
        break;
      case 'm':
        if (word == "-medium") add(s_, kFrontEnd, "-mm");
        break;
      case 's':
        if (word == "-small") add(s_, kFrontEnd, "-ms");
        break;
      case 'n':
        if (word == "-nopredefcpu") s_.no_predefined_cpu = true;
        break;
      case 'o':
        // As with -k: in "-o out.c" the name must not become a source.
        if (word == "-o") ++i;
        break;
      case 'r':
        if (word == "-restrict")
          add(s_, kFrontEnd, "-zfe=Lrestrict");
        else if (word.compare(0, 3, "-rp") == 0)
          add(s_, kFrontEnd, "-rp");
        break;
      case 'w':
        // The preprocessor gets a bare -w in each case, the front end the level: -w turns into
        // -w0, while -w3 stays -w3.
        if (word == "-w" || (word.size() == 3 && word[2] >= '0' && word[2] <= '7')) {
          add(s_, kPreprocessor, "-w");
          add(s_, kFrontEnd, word == "-w" ? "-w0" : word);
        } else {
          report(Msg::kOptionInvalid, {std::string(text)});
        }
        break;
      default: break;  // other options are no concern of the driver
    }
  }

  // -K: uchar switches unsigned char on; empty items go.
  void code_items(const std::string& list) {
    // "a,uchar,,b" sets unsigned_char and leaves "a,b", which goes on as -K and one word.
    std::string kept;
    size_t at = 0;
    for (;;) {
      const size_t comma = list.find(',', at);
      const std::string item = list.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
      if (item == "uchar")
        s_.unsigned_char = true;
      else if (!item.empty())
        kept += (kept.empty() ? "" : ",") + item;
      if (comma == std::string::npos) break;
      at = comma + 1;
    }
    // With "uchar" alone nothing is left, and the front end gets no -K at all.
    if (kept.empty()) return;
    add(s_, kFrontEnd, "-K");
    add(s_, kFrontEnd, kept);
  }

  // -W<t>,<items>: split at every comma, a backslash before one dropped.
  void tool_items(const std::string& word) {
    const std::string_view text = std::string_view(word).substr(1);
    const char t = word.size() > 2 ? word[2] : '\0';
    const ToolName* tool = tool_of_letter(t);
    const bool driver = t == '-' || t == '/';
    // The length is tested first, so word[3] is there when it is read. The characters - and /
    // address the driver itself instead of a tool.
    if (word.size() < 4 || word[3] != ',' || (!tool && !driver)) {
      report(Msg::kOptionInvalid, {std::string(text)});
      return;
    }
    std::vector<std::string> items(1);
    for (size_t at = 4; at < word.size(); ++at) {
      // Only the backslash is skipped; the next pass meets the comma and splits there, so "x\,y"
      // gives x and y. A backslash before anything else stays in the item.
      if (word[at] == '\\' && at + 1 < word.size() && word[at + 1] == ',') continue;
      if (word[at] == ',')
        items.emplace_back();
      else
        items.back() += word[at];
    }
    if (items.back().empty()) report(Msg::kOptionInvalid, {std::string(text)});
    for (const std::string& item : items) {
      if (tool) {
        add(s_, tool->slot, item);
      } else if (item == "-A") {
        s_.commands_to_stderr = true;
      } else if (item == "-N") {
        s_.keep_temporaries = true;
      }
    }
  }

  // -Y<t>,<dir>: the tool's program in dir.
  void tool_folder(const std::string& word) {
    const ToolName* tool = word.size() > 2 ? tool_of_letter(word[2]) : nullptr;
    // At least 5 characters means that dir is not empty, so dir.back() can be read.
    if (!tool || word.size() < 5 || word[3] != ',') {
      report(Msg::kOptionInvalid, {std::string(std::string_view(word).substr(1))});
      return;
    }
    std::string dir = word.substr(4);
    if (dir.back() != '/') dir += '/';
    s_.tools[tool->slot].program = dir + tool->program;
  }

  void family(const std::string& value, std::string_view text) {
    if (value.compare(0, 4, "ANSI") == 0) {
      s_.family = 742;
      s_.ansi = true;
    } else if (value == "742" || value == "513" || value == "318" || value == "478") {
      // stoi cannot throw, as value is one of the four numbers just compared. The family is set
      // before family_tools_present runs, which asks the settings for the folder to search.
      s_.family = std::stoi(value);
    } else {
      report(Msg::kOptionInvalid, {std::string(text)});
      return;
    }
    if (!family_tools_present(s_)) end_ = 1;
  }

  AnadrvSettings& s_;
  // Empty as long as reading has not failed; a failure sets it to 1, which stops the lists still
  // open.
  std::optional<int> end_;
  bool reading_ended_ = false;  // -C or -H with more text
};

}  // namespace

std::vector<std::string> argument_file_words(std::string_view text) {
  std::vector<std::string> words;
  size_t at = 0;
  for (std::string word; frame::next_word(text, at, kArgumentFileWords, word);) words.push_back(word);
  return words;
}

std::string escape_quotes(std::string_view text) {
  // A="x" becomes A=\"x\"; a backslash already in the text is copied as it is.
  std::string out;
  for (char c : text) {
    if (c == '"') out += '\\';
    out += c;
  }
  return out;
}

// When a value comes back, s holds only what was read up to the failure.
std::optional<int> read_arguments(AnadrvSettings& s, const std::vector<std::string>& args) {
  Scanner scanner(s);
  scanner.list(args, 0);
  return scanner.end();
}

}  // namespace anadrv
