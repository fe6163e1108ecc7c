#include "common/ui/model/script.h"

#include <algorithm>
#include <cstdlib>

#include "common/ui/model/prompts.h"

namespace ui {

namespace {

std::vector<std::string> words_of(std::string_view line, size_t max_words) {
  std::vector<std::string> w;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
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

std::optional<long> number_of(const std::string& w) {
  if (w.empty()) return std::nullopt;
  char* end = nullptr;
  const long v = std::strtol(w.c_str(), &end, 0);
  if (*end != '\0') return std::nullopt;
  return v;
}

}  // namespace

ScriptParse parse_script(std::string_view text) {
  ScriptParse out;
  int line_no = 0;
  while (!text.empty() && out.error.empty()) {
    const size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
    ++line_no;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::vector<std::string> w = words_of(line, 8);
    if (w.empty() || w[0][0] == '#') continue;
    ScriptStep s;
    s.line = line_no;
    bool ok = false;
    const std::string& verb = w[0];
    if (verb == "answer" && w.size() >= 3) {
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
          if (rest[2] != "cancel") s.text = rest[2];
          ok = true;
        }
      } else if (what == "colour" && w.size() == 3) {
        s.kind = ScriptStep::Kind::kAnswerColour;
        ok = true;
        if (w[2] != "cancel") {
          auto v = number_of(w[2]);
          ok = v.has_value();
          if (v) s.colour = static_cast<unsigned>(*v);
        }
      } else if (what == "dialog" && w.size() >= 4) {
        s.kind = ScriptStep::Kind::kAnswerDialog;
        auto id = number_of(w[2]);
        std::optional<int> b;
        std::string list = w[3];
        for (size_t at = 0; at <= list.size();) {
          const size_t comma = std::min(list.find(',', at), list.size());
          const std::string one = list.substr(at, comma - at);
          b = button_of(one);
          if (!b) {
            if (auto n = number_of(one)) b = static_cast<int>(*n);
          }
          if (!b) break;
          s.presses.push_back(*b);
          at = comma + 1;
        }
        if (id && b) {
          s.presses.pop_back();
          s.number = static_cast<int>(*id);
          s.button = *b;
          ok = w.size() == 4;
          if (w.size() >= 6 && w[4] == "shot") {
            std::vector<std::string> rest = words_of(line, 6);
            s.text = rest[5];
            ok = true;
          }
        }
      }
    } else if (verb == "command" && w.size() == 2) {
      if (auto id = number_of(w[1])) {
        s.kind = ScriptStep::Kind::kCommand;
        s.number = static_cast<int>(*id);
        ok = true;
      }
    } else if ((verb == "key" || verb == "shot") && w.size() >= 2) {
      s.kind = verb == "key" ? ScriptStep::Kind::kKey : ScriptStep::Kind::kShot;
      s.text = words_of(line, 2)[1];
      ok = true;
    } else if (verb == "drag" && (w.size() == 5 || w.size() == 4)) {
      s.kind = ScriptStep::Kind::kDrag;
      ok = true;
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
