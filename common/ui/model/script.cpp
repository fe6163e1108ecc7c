/*
 * Turns the text of a UI script into a list of steps, ending at the first line it cannot read.
 * parse_script cuts the text into lines, splits each into words and picks a branch by the first
 * one; answers, dialogs and waits go to helpers that fill the same step and report by their result
 * whether the line was well formed. A line is often split twice: once with a roomy limit to count
 * its words, then with the exact limit, so that a path or text at its end keeps its blanks.
 * Nothing is run here, and a step's fields mean different things by its kind.
 */
#include "common/ui/model/script.h"

#include <algorithm>
#include <cstdlib>

#include "common/ui/model/answers.h"
#include "common/ui/model/prompts.h"

namespace ui {

namespace {

// The result holds at most max_words words. "type a  b " with a limit of 2 gives "type" and "a
// b": the blanks inside the last word stay as written, those after it are cut.
std::vector<std::string> words_of(std::string_view line, size_t max_words) {
  std::vector<std::string> w;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    // Blanks at the end of the line bring the skip above to the end; going on would add an empty
    // word.
    if (i >= line.size()) break;
    if (w.size() + 1 == max_words) {
      // The last word is the rest of the line (a path may hold blanks).
      std::string_view rest = line.substr(i);
      while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t')) rest.remove_suffix(1);
      w.emplace_back(rest);
      break;
    }
    size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
    w.emplace_back(line.substr(i, j - i));
    i = j;
  }
  return w;
}

std::optional<int> button_of(const std::string& w) {
  if (w == "ok") return kOk;
  if (w == "cancel") return kCancel;
  if (w == "yes") return kYes;
  if (w == "no") return kNo;
  return std::nullopt;
}

// Base 0 lets a script write "0x1F" for 31, but also makes "010" octal, which is 8. The whole word
// has to be used up, so "12x" is no number.
std::optional<long> number_of(const std::string& w) {
  // strtol stops at once on an empty word, with end at its closing zero, so the test below would
  // take it for a 0.
  if (w.empty()) return std::nullopt;
  char* end = nullptr;
  const long v = std::strtol(w.c_str(), &end, 0);
  if (*end != '\0') return std::nullopt;
  return v;
}


// The words of a line, a word in double quotes kept whole (with \" and
// \\ inside it); each with where it began.
struct Token {
  std::string text;
  // Offset in the line of the word's first character, the opening quote for a quoted one.
  // parse_dialog needs it to tell a quoted file from a bare one and to take the rest of the line
  // from there.
  size_t at = 0;
};

// No value means a quote was left open. A quote counts as one only where a word begins, so ab"c
// stays as it is, and "" gives an empty word that is kept, which is how a script can set a field
// to nothing.
std::optional<std::vector<Token>> tokens_of(std::string_view line) {
  std::vector<Token> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= line.size()) break;
    Token t;
    t.at = i;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        // A backslash escapes only a quote or another backslash. Before other characters it stays
        // in the text, so "C:\dir" needs no doubling.
        if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
          t.text.push_back(line[i++]);
          continue;
        }
        t.text.push_back(c);
      }
      if (!closed) return std::nullopt;
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t') t.text.push_back(line[i++]);
    }
    out.push_back(std::move(t));
  }
  return out;
}

// "1001,ok" as the buttons; none when a part is no button.
std::optional<std::vector<int>> buttons_of(const std::string& list) {
  std::vector<int> out;
  // The bound takes in the end itself, so an empty list or one ending in a comma yields an empty
  // part, which is refused. For "1001,ok" the parts start at 0 and 5, and the next start, 8, is
  // past the size of 7.
  for (size_t at = 0; at <= list.size();) {
    const size_t comma = std::min(list.find(',', at), list.size());
    const std::string one = list.substr(at, comma - at);
    std::optional<int> b = button_of(one);
    if (!b) {
      if (auto n = number_of(one)) b = static_cast<int>(*n);
    }
    if (!b) return std::nullopt;
    out.push_back(*b);
    at = comma + 1;
  }
  return out;
}

// A dialog's actions from the word after its id on: an answer's last
// press closes it and is kept apart; a dialog left open needs no press.
bool parse_dialog(std::string_view line, size_t first, bool answer, ScriptStep& s) {
  // The line is split anew because the caller's words know nothing of quotes. first is the index
  // of the first action and the id stands just before it: 3 for an answer, 2 for a dialog step.
  const std::optional<std::vector<Token>> tokens = tokens_of(line);
  if (!tokens || tokens->size() <= first - 1) return false;
  const std::vector<Token>& t = *tokens;
  // An answer for "any" dialog takes whichever asks next.
  const auto id = answer && t[first - 1].text == "any" ? std::optional<long>(kAnyDialog) : number_of(t[first - 1].text);
  if (!id) return false;
  s.number = static_cast<int>(*id);
  for (size_t i = first; i < t.size();) {
    const std::string& verb = t[i].text;
    DialogAction a;
    // A verb with too few words after it fails this test and the ones below, and as it is no
    // button either, the line is refused.
    if ((verb == "set" || verb == "check" || verb == "select") && i + 2 < t.size()) {
      const auto control = number_of(t[i + 1].text);
      if (!control) return false;
      a.control = static_cast<int>(*control);
      if (verb == "set") {
        a.kind = DialogAction::Kind::kSet;
        a.text = t[i + 2].text;
      } else {
        const auto n = number_of(t[i + 2].text);
        // A check state is 0 or 1; an entry to select may be any number from 0 up.
        if (!n || (verb == "check" && *n != 0 && *n != 1) || *n < 0) return false;
        a.kind = verb == "check" ? DialogAction::Kind::kCheck : DialogAction::Kind::kSelect;
        a.number = static_cast<int>(*n);
      }
      s.actions.push_back(std::move(a));
      i += 3;
    } else if (verb == "drop" && i + 1 < t.size()) {
      const auto control = number_of(t[i + 1].text);
      if (!control) return false;
      a.kind = DialogAction::Kind::kDrop;
      a.control = static_cast<int>(*control);
      s.actions.push_back(std::move(a));
      i += 2;
    } else if ((verb == "shot" || verb == "screen" || verb == "texts") && i + 1 < t.size()) {
      a.kind = verb == "shot"     ? DialogAction::Kind::kShot
               : verb == "screen" ? DialogAction::Kind::kScreen
                                  : DialogAction::Kind::kTexts;
      // A file named last may hold blanks unquoted, as a shot's always could.
      std::string file = t[i + 1].text;
      size_t next = i + 2;
      // With "shot my file.png" both words are the name. With "shot a.png ok" the second word is a
      // button, so the name ends at a.png. A bare name with a number standing alone, as in "shot
      // run 2.png 3", is cut after its first word too, because 3 could be a control id; quotes
      // avoid this.
      if (next < t.size() && line[t[i + 1].at] != '"') {
        // Taken from the line and not joined from the tokens, so that the blanks inside the name
        // stay as they were written.
        std::string_view rest = line.substr(t[i + 1].at);
        while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t')) rest.remove_suffix(1);
        bool more_actions = false;
        for (size_t k = next; k < t.size(); ++k)
          if (t[k].text == "set" || t[k].text == "check" || t[k].text == "select" || t[k].text == "shot" || t[k].text == "screen" ||
              t[k].text == "texts" || t[k].text == "drop" || buttons_of(t[k].text))
            more_actions = true;
        if (!more_actions) {
          file = std::string(rest);
          next = t.size();
        }
      }
      a.text = file;
      s.actions.push_back(std::move(a));
      i = next;
    } else if (const auto presses = buttons_of(verb)) {
      // "1001,ok" becomes two presses in the order written, so they keep their place among the
      // other actions.
      for (int b : *presses) {
        DialogAction p;
        p.kind = DialogAction::Kind::kPress;
        p.control = b;
        s.actions.push_back(std::move(p));
      }
      ++i;
    } else {
      return false;
    }
  }
  // The last press, wherever it stands, is the one that closes.
  auto last = s.actions.end();
  for (auto it = s.actions.begin(); it != s.actions.end(); ++it)
    if (it->kind == DialogAction::Kind::kPress) last = it;
  if (answer) {
    // An answer has to close its dialog, so one without a press is malformed.
    if (last == s.actions.end()) return false;
    // From "1001,ok shot a.png" the ok goes to button, while 1001 and the shot stay in actions.
    // The control is read before the erase, which makes last invalid.
    s.button = last->control;
    s.actions.erase(last);
  }
  // presses and text repeat what actions holds, without the order. Of several shots, text keeps
  // the last one's file.
  for (const DialogAction& a : s.actions) {
    if (a.kind == DialogAction::Kind::kPress) s.presses.push_back(a.control);
    if (a.kind == DialogAction::Kind::kShot) s.text = a.text;
  }
  return true;
}

// "answer font cancel", or the size, the styles and the face (the rest of
// the line: a face's name may hold blanks).
bool parse_font(std::string_view line, ScriptStep& s) {
  const std::vector<std::string> w = words_of(line, 4);
  // The step's font stays empty, which marks the cancelled answer.
  if (w.size() == 3 && w[2] == "cancel") return true;
  if (w.size() < 4) return false;
  const auto size = number_of(w[2]);
  if (!size || *size <= 0 || *size > 999) return false;
  FontChoice f;
  f.point_size = static_cast<int>(*size);
  std::string_view rest = w[3];
  // Takes styles off the front, in either order, until a word is none. "bold italic DejaVu Sans"
  // sets both flags and leaves "DejaVu Sans" as the face.
  for (;;) {
    const size_t blank = rest.find(' ');
    const std::string_view word = rest.substr(0, blank);
    if (word != "bold" && word != "italic") break;
    // The return also keeps the loop finite: npos + 1 wraps to 0, so nothing would be removed and
    // the same word would be read again.
    if (blank == std::string_view::npos) return false;  // styles without a face
    (word == "bold" ? f.bold : f.italic) = true;
    rest.remove_prefix(blank + 1);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  }
  if (rest.empty()) return false;
  f.face = rest;
  s.font = std::move(f);
  return true;
}

// An answer step's (answer KIND ...) rest into s; false when malformed.
bool parse_answer(const std::vector<std::string>& w, std::string_view line, ScriptStep& s) {
  // The caller has made sure of at least three words, so w[1] and w[2] exist. A kind may be set
  // before the rest proves malformed; the caller then drops the step.
  bool ok = false;
  const std::string& what = w[1];
  if (what == "message" && w.size() == 3) {
    if (auto b = button_of(w[2])) {
      s.kind = ScriptStep::Kind::kAnswerMessage;
      s.number = *b;
      ok = true;
    }
  } else if (what == "file") {
    s.kind = ScriptStep::Kind::kAnswerFile;
    std::vector<std::string> rest = words_of(line, 3);
    if (rest.size() == 3) {
      // No text stands for a cancelled chooser, so a file really named cancel has to be written
      // with a path, such as "./cancel".
      if (rest[2] != "cancel") s.text = rest[2];
      ok = true;
    }
  } else if (what == "colour" && w.size() == 3) {
    s.kind = ScriptStep::Kind::kAnswerColour;
    ok = true;
    if (w[2] != "cancel") {
      auto v = number_of(w[2]);
      // "cancel" leaves colour unset and is still well formed; another word has to be a number.
      ok = v.has_value();
      if (v) s.colour = static_cast<unsigned>(*v);
    }
  } else if (what == "font") {
    s.kind = ScriptStep::Kind::kAnswerFont;
    ok = parse_font(line, s);
  } else if (what == "dialog" && w.size() >= 4) {
    s.kind = ScriptStep::Kind::kAnswerDialog;
    ok = parse_dialog(line, 3, true, s);
  }
  return ok;
}

// A wait's step (until, until-KIND with its bound first) into s; false
// when malformed or no wait.
bool parse_wait(const std::string& verb, const std::vector<std::string>& w, std::string_view line, ScriptStep& s) {
  // The bound comes first in each form and may not be negative. "until 5000 Build done" gives
  // number 5000 and text "Build done". An unknown verb that begins with until matches no branch
  // and stays false.
  bool ok = false;
  if (verb == "until" && w.size() >= 3) {
    if (auto ms = number_of(w[1]); ms && *ms >= 0) {
      s.kind = ScriptStep::Kind::kUntil;
      s.number = static_cast<int>(*ms);
      s.text = words_of(line, 3)[2];
      ok = true;
    }
  } else if ((verb == "until-gone" || verb == "until-focus" || verb == "until-closed" || verb == "until-open") &&
             w.size() >= 3) {
    // Only until-gone looks for free text; the other three take a name, which is one word, so a
    // fourth word makes them malformed.
    if (auto ms = number_of(w[1]); ms && *ms >= 0 && (verb == "until-gone" || w.size() == 3)) {
      s.kind = verb == "until-gone"    ? ScriptStep::Kind::kUntilGone
               : verb == "until-focus" ? ScriptStep::Kind::kUntilFocus
               : verb == "until-open"  ? ScriptStep::Kind::kUntilOpen
                                       : ScriptStep::Kind::kUntilClosed;
      s.number = static_cast<int>(*ms);
      s.text = words_of(line, 3)[2];
      ok = true;
    }
  } else if (verb == "until-active" && w.size() == 3) {
    if (auto ms = number_of(w[1]); ms && *ms >= 0) {
      s.kind = ScriptStep::Kind::kUntilActive;
      s.number = static_cast<int>(*ms);
      s.text = w[2];
      ok = true;
    }
  } else if ((verb == "until-idle" || verb == "until-answered") && w.size() == 2) {
    if (auto ms = number_of(w[1]); ms && *ms >= 0) {
      s.kind = verb == "until-idle" ? ScriptStep::Kind::kUntilIdle : ScriptStep::Kind::kUntilAnswered;
      s.number = static_cast<int>(*ms);
      ok = true;
    }
  } else if (verb == "until-closed" && w.size() == 2) {
    // Without a name: every dialog and question is over.
    if (auto ms = number_of(w[1]); ms && *ms >= 0) {
      // text stays unset here, which sets this form apart from the one with a name.
      s.kind = ScriptStep::Kind::kUntilClosed;
      s.number = static_cast<int>(*ms);
      ok = true;
    }
  } else if (verb == "until-menu" && w.size() >= 2) {
    if (auto ms = number_of(w[1]); ms && *ms >= 0) {
      s.kind = ScriptStep::Kind::kUntilMenu;
      s.number = static_cast<int>(*ms);
      // Without a text any pop-up menu will do.
      if (w.size() >= 3) s.text = words_of(line, 3)[2];
      ok = true;
    }
  } else if (verb == "until-file" && w.size() >= 4) {
    const auto ms = number_of(w[1]), bytes = number_of(w[2]);
    if (ms && *ms >= 0 && bytes && *bytes >= 0) {
      s.kind = ScriptStep::Kind::kUntilFile;
      s.number = static_cast<int>(*ms);
      // number already holds the time, so the byte count travels in presses: "until-file 9000 1
      // a.log" gives 9000 and {1}.
      s.presses = {static_cast<int>(*bytes)};
      s.text = words_of(line, 4)[3];
      ok = true;
    }
  } else if (verb == "until-holds" && w.size() >= 4) {
    if (const auto ms = number_of(w[1]); ms && *ms >= 0) {
      const std::vector<std::string> rest = words_of(line, 4);
      s.kind = ScriptStep::Kind::kUntilHolds;
      s.number = static_cast<int>(*ms);
      s.file = rest[2];
      s.text = rest[3];
      ok = true;
    }
  }
  return ok;
}

}  // namespace

// On an error the steps read before the bad line stay in the result, so a caller has to look at
// error before it uses them. An empty text gives no steps and no error.
ScriptParse parse_script(std::string_view text) {
  ScriptParse out;
  int line_no = 0;
  while (!text.empty() && out.error.empty()) {
    const size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    // A last line without a line break leaves text empty, which ends the loop after this pass.
    text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
    ++line_no;
    // words_of does not count a carriage return as a blank, so one left here would cling to the
    // last word: "quit" would not be known.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // The limit lies above the largest count tested below, 5 for a drag, so a surplus word shows
    // in the size and is refused rather than joined to the last word.
    std::vector<std::string> w = words_of(line, 8);
    // Blanks before the '#' do not matter, as the first word is tested. The line was counted
    // already, so the numbers in errors match the script's.
    if (w.empty() || w[0][0] == '#') continue;
    ScriptStep s;
    s.line = line_no;
    bool ok = false;
    const std::string& verb = w[0];
    if (verb == "answer" && w.size() >= 3) {
      ok = parse_answer(w, line, s);
    } else if (verb == "dialog" && w.size() >= 3) {
      s.kind = ScriptStep::Kind::kDialog;
      ok = parse_dialog(line, 2, false, s);
    } else if (verb == "command" && w.size() == 2) {
      if (auto id = number_of(w[1])) {
        s.kind = ScriptStep::Kind::kCommand;
        s.number = static_cast<int>(*id);
        ok = true;
      }
    } else if (verb == "type" && w.size() >= 2) {
      s.kind = ScriptStep::Kind::kType;
      s.text = words_of(line, 2)[1];
      ok = true;
    } else if (verb == "menu" && w.size() == 2) {
      s.kind = ScriptStep::Kind::kMenu;
      s.text = w[1];
      ok = true;
    } else if ((verb == "key" || verb == "shot" || verb == "screen" || verb == "texts" || verb == "templates") &&
               w.size() >= 2) {
      s.kind = verb == "key"       ? ScriptStep::Kind::kKey
               : verb == "shot"    ? ScriptStep::Kind::kShot
               : verb == "screen"  ? ScriptStep::Kind::kScreen
               : verb == "texts"   ? ScriptStep::Kind::kTexts
                                   : ScriptStep::Kind::kTemplates;
      // These kinds share one form: what follows the verb is one text, blanks and all, be it keys
      // or a file.
      s.text = words_of(line, 2)[1];
      ok = true;
    } else if (verb == "menus" && w.size() >= 2) {
      s.kind = ScriptStep::Kind::kMenus;
      s.text = words_of(line, 2)[1];
      ok = true;
    } else if (verb == "focus" && w.size() == 2) {
      s.kind = ScriptStep::Kind::kFocus;
      s.text = w[1];
      ok = true;
    } else if (verb == "opened" && w.size() >= 3) {
      // The label is one word; the file the rest of the line.
      const std::vector<std::string> rest = words_of(line, 3);
      s.kind = ScriptStep::Kind::kOpened;
      s.label = rest[1];
      s.text = rest[2];
      ok = true;
    } else if (verb == "shows" && w.size() >= 4) {
      const std::vector<std::string> rest = words_of(line, 4);
      s.kind = ScriptStep::Kind::kShows;
      s.label = rest[1];
      s.file = rest[2];
      s.text = rest[3];
      ok = true;
    } else if (verb == "allow" && w.size() >= 3 && (w[1] == "japanese" || w[1] == "english")) {
      s.kind = w[1] == "japanese" ? ScriptStep::Kind::kAllowJapanese : ScriptStep::Kind::kAllowEnglish;
      s.text = words_of(line, 3)[2];
      ok = true;
    } else if ((verb == "double" || verb == "hover" || verb == "right") && w.size() == 4) {
      s.kind = verb == "double"  ? ScriptStep::Kind::kDoubleClick
               : verb == "right" ? ScriptStep::Kind::kRightClick
                                 : ScriptStep::Kind::kHover;
      s.text = w[1];
      const auto x = number_of(w[2]), y = number_of(w[3]);
      ok = x.has_value() && y.has_value();
      // The point goes into presses as X, Y, with the widget's name in text.
      if (ok) s.presses = {static_cast<int>(*x), static_cast<int>(*y)};
    } else if (verb == "drag" && (w.size() == 5 || w.size() == 4)) {
      s.kind = ScriptStep::Kind::kDrag;
      ok = true;
      // The word count tells the two forms apart. "drag 10 20 5 0" has five words and gives four
      // numbers with no text; "drag bar5008/splitter 30 0" has four and gives the name and {30,
      // 0}.
      size_t first = 1;
      if (w.size() == 4) {
        s.text = w[1];
        first = 2;
      }
      for (size_t i = first; i < w.size() && ok; ++i) {
        const auto v = number_of(w[i]);
        ok = v.has_value();
        if (v) s.presses.push_back(static_cast<int>(*v));
      }
    } else if (verb == "wait" && w.size() == 2) {
      if (auto ms = number_of(w[1]); ms && *ms >= 0) {
        s.kind = ScriptStep::Kind::kWait;
        s.number = static_cast<int>(*ms);
        ok = true;
      }
    } else if (verb == "state" && w.size() == 4) {
      if (auto id = number_of(w[3])) {
        s.kind = ScriptStep::Kind::kState;
        s.label = w[1];
        s.file = w[2];
        s.number = static_cast<int>(*id);
        ok = true;
      }
    } else if (verb == "layout" && w.size() >= 3) {
      const std::vector<std::string> rest = words_of(line, 3);
      s.kind = ScriptStep::Kind::kLayout;
      s.label = rest[1];
      s.text = rest[2];
      ok = true;
    } else if (verb.starts_with("until")) {
      // Has to match by prefix, as parse_wait tells the waits apart by the whole verb.
      ok = parse_wait(verb, w, line, s);
    } else if (verb == "quit" && w.size() == 1) {
      s.kind = ScriptStep::Kind::kQuit;
      ok = true;
    }
    if (!ok) {
      out.error = "line ";
      out.error += std::to_string(line_no);
      out.error += ": ";
      out.error.append(line.data(), line.size());
      break;
    }
    out.steps.push_back(std::move(s));
  }
  return out;
}

}  // namespace ui
