/*
 * Sets up the control for a test and turns its state into values that are easy to compare. Text
 * and selection go in and come out in one marked notation, so a test can state before and after
 * alike, and recorded messages are turned back into their string ids.
 */
#include "ide/editor/control/tests/control_fixture.h"

#include <cctype>

#include "ide/editor/control/control_strings.h"

namespace uxo_test {

void FakeWindow::DefaultKey(const uxo::KeyRecord& key) { control->Navigate(key); }

ControlTest::ControlTest() {
  answers.on_unanswered = [](const std::string&) {};
  window.control = &control;
  control.Paint();
  // The first paint may fire events, and a test should see only its own.
  sink.events.clear();
}

// Marks are taken out and their byte offsets kept: "a[bc]d" gives the text "abcd" with the
// selection 1 to 3. Without a mark the caret goes to 0. The three mark characters can't be part of
// the text itself.
void ControlTest::Set(const std::string& marked) {
  std::string text;
  int32_t s = -1, e = -1;
  for (char c : marked) {
    if (c == '|') {
      s = e = static_cast<int32_t>(text.size());
    } else if (c == '[') {
      s = static_cast<int32_t>(text.size());
    } else if (c == ']') {
      e = static_cast<int32_t>(text.size());
    } else {
      text += c;
    }
  }
  control.engine().ResetText(text);
  control.SelectionFromView(s < 0 ? 0 : s, e < 0 ? 0 : e);
}

std::string ControlTest::Marked() const {
  int32_t s, e;
  control.engine().GetSel(s, e);
  const std::string text = control.engine().store().GetText();
  const size_t a = static_cast<size_t>(s), b = static_cast<size_t>(e);
  if (a == b) return text.substr(0, a) + "|" + text.substr(a);
  return text.substr(0, a) + "[" + text.substr(a, b - a) + "]" + text.substr(b);
}

std::vector<int> ControlTest::MessageNumbers() const {
  std::vector<int> out;
  for (const auto& asked : answers.asked()) {
    if (asked.kind != ui::AnswerQueue::Asked::Kind::kMessage) continue;
    // The id whose literal pieces (its inserts left out) the message holds
    // in order, the most of them.
    int found = 0;
    // Starting at 0 with a strict comparison means a text made of inserts alone never wins, a tie
    // keeps the lower id, and a message that fits none is reported as 0.
    size_t best = 0;
    for (int id = 1400; id < 1480; ++id) {
      const std::string text(uxo::ControlText(id, control.engine().language()));
      size_t at = 0, matched = 0;
      bool ok = !text.empty();
      for (size_t i = 0; ok && i < text.size();) {
        size_t j = text.find('%', i);
        if (j == std::string::npos) j = text.size();
        const std::string piece = text.substr(i, j - i);
        const size_t where = asked.text.find(piece, at);
        if (where == std::string::npos) ok = false;
        at = where + piece.size();
        matched += piece.size();
        i = j + 1;
        while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]))) ++i;
      }
      if (ok && matched > best) {
        found = id;
        best = matched;
      }
    }
    out.push_back(found);
  }
  return out;
}

}  // namespace uxo_test
