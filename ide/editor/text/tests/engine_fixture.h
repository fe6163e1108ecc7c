// What the engine's tests share: a host that records what the engine
// shows and answers its questions from a queue, and an engine fed with a
// text whose line table is checked against the store after every step.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ide/editor/text/engine.h"

namespace uxo_test {

// Binary mode keeps line ends as they are in the file. A file that cannot be opened gives an empty
// string.
inline std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class RecordingHost : public uxo::EngineHost {
 public:
  void ShowMessage(const uxo::Message& m) override { messages.push_back(m); }
  // Notes the byte, then gives the next queued answer. With the queue empty it aborts, so a test
  // must queue an answer for each question it wants to get past.
  uxo::InvalidCharAnswer AskInvalidChar(unsigned char byte, const uxo::Message&) override {
    asked_bytes.push_back(byte);
    if (invalid_answers.empty()) return uxo::InvalidCharAnswer::kAbort;
    const uxo::InvalidCharAnswer a = invalid_answers.front();
    invalid_answers.pop_front();
    return a;
  }
  // Gives the same answer however often it is asked, unlike the queue above.
  uxo::ConvertedAnswer AskOpenConverted() override {
    ++converted_questions;
    return converted_answer;
  }
  void BackupCreated(const std::string& path) override { backups.push_back(path); }
  void TextChanged() override { ++changes; }

  // The message numbers in the order shown, so a test can compare the whole sequence at once.
  std::vector<int> numbers() const {
    std::vector<int> n;
    for (const uxo::Message& m : messages) n.push_back(m.number);
    return n;
  }

  std::vector<uxo::Message> messages;
  std::deque<uxo::InvalidCharAnswer> invalid_answers;
  std::vector<unsigned char> asked_bytes;
  uxo::ConvertedAnswer converted_answer;
  int converted_questions = 0;
  std::vector<std::string> backups;
  int changes = 0;
};

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() {
    engine.set_host(&host);
    engine.set_language(ui::Language::kEnglish);
  }
  void SetText(const std::string& text) {
    engine.ResetText(text);
    ExpectConsistent();
  }
  // Records a failure without ending the test. Only SetText calls it; after other edits a test
  // does so itself.
  void ExpectConsistent() const {
    EXPECT_TRUE(uxo::TableMatchesStore(engine.lines(), engine.store()));
  }
  std::string Text() const { return engine.store().GetText(); }
  // Sets the selection the next edit works on: Sel(0, 2) and then SetSelText("") delete the first
  // two bytes.
  void Sel(int32_t s, int32_t e) { engine.SetSel(s, e); }
  // Sends each byte as a call of its own, so a double-byte character would arrive in two.
  void Type(const std::string& text) {
    for (char c : text) engine.TypeChar(std::string(1, c));
  }

  // Declared before the engine, which is given a pointer to it, so that it is destroyed after the
  // engine.
  RecordingHost host;
  uxo::TextEngine engine;
};

}  // namespace uxo_test
