#include "ide/editor/control/tests/control_fixture.h"

#include "ide/editor/control/control_strings.h"

namespace uxo_test {

void FakeWindow::DefaultKey(const uxo::KeyRecord& key) { control->Navigate(key); }

ControlTest::ControlTest() {
  answers.on_unanswered = [](const std::string&) {};
  window.control = &control;
  control.Paint();
}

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
    // The id whose text, up to its first insert, begins the message longest.
    int found = 0;
    size_t best = 0;
    for (int id = 1400; id < 1480; ++id) {
      std::string head(uxo::ControlText(id, control.engine().language()));
      head = head.substr(0, head.find('%'));
      if (head.size() > best && asked.text.compare(0, head.size(), head) == 0) {
        found = id;
        best = head.size();
      }
    }
    out.push_back(found);
  }
  return out;
}

}  // namespace uxo_test
