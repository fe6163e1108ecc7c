// The message boxes the runner shows speak the interface's language on
// their buttons too, and each button gives its own answer.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <algorithm>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <utility>
#include <vector>

#include "common/ui/qt/runner.h"
#include "common/ui/testing/text_audit.h"

namespace {

// One box to show: the language and button set going in, the buttons and texts expected, the
// button to press and the answer that press must give.
struct BoxCase {
  ui::Language lang;
  ui::Buttons kind;
  std::vector<std::pair<QMessageBox::StandardButton, QString>> buttons;
  QMessageBox::StandardButton pressed;
  int answer;
};

// Shows the box and, once it is up, reads its buttons and presses one.
std::vector<std::pair<QMessageBox::StandardButton, QString>> shown_buttons(const BoxCase& c, int& answer) {
  std::vector<std::pair<QMessageBox::StandardButton, QString>> seen;
  QTimer poll;
  // message_box does not return until the box is closed, so the box can be read and pressed only
  // from a timer that fires inside its event loop.
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // The box may not be up at this tick; the timer keeps running and tries again.
    if (box == nullptr) return;
    // Stopped before the press, so no later tick adds the buttons to the list a second time.
    poll.stop();
    for (QAbstractButton* b : box->buttons()) seen.emplace_back(box->standardButton(b), b->text());
    // If the wanted button is absent the box is rejected instead, so that message_box returns and
    // the case fails on its comparison rather than hanging.
    if (QAbstractButton* b = box->button(c.pressed)) b->click();
    else box->reject();
  });
  poll.start(10);
  ui::qt::QtRunner runner;
  answer = runner.message_box("The text", ui::Icon::kQuestion, c.kind);
  return seen;
}

TEST(MessageBoxView, TheButtonsSpeakTheInterfacesLanguage) {
  using SB = QMessageBox;
  const BoxCase cases[] = {
      {ui::Language::kEnglish, ui::Buttons::kOk, {{SB::Ok, "OK"}}, SB::Ok, ui::kOk},
      {ui::Language::kJapanese, ui::Buttons::kOk, {{SB::Ok, "OK"}}, SB::Ok, ui::kOk},
      {ui::Language::kEnglish, ui::Buttons::kOkCancel, {{SB::Ok, "OK"}, {SB::Cancel, "Cancel"}}, SB::Cancel,
       ui::kCancel},
      {ui::Language::kJapanese, ui::Buttons::kOkCancel, {{SB::Ok, "OK"}, {SB::Cancel, QStringLiteral("ｷｬﾝｾﾙ")}},
       SB::Cancel, ui::kCancel},
      {ui::Language::kEnglish, ui::Buttons::kYesNo, {{SB::Yes, "&Yes"}, {SB::No, "&No"}}, SB::No, ui::kNo},
      {ui::Language::kJapanese, ui::Buttons::kYesNo,
       {{SB::Yes, QStringLiteral("はい(&Y)")}, {SB::No, QStringLiteral("いいえ(&N)")}}, SB::Yes, ui::kYes},
      {ui::Language::kJapanese, ui::Buttons::kYesNoCancel,
       {{SB::Yes, QStringLiteral("はい(&Y)")}, {SB::No, QStringLiteral("いいえ(&N)")},
        {SB::Cancel, QStringLiteral("ｷｬﾝｾﾙ")}},
       SB::No, ui::kNo},
      {ui::Language::kEnglish, ui::Buttons::kYesNoCancel, {{SB::Yes, "&Yes"}, {SB::No, "&No"}, {SB::Cancel, "Cancel"}},
       SB::Cancel, ui::kCancel},
  };
  for (const BoxCase& c : cases) {
    // The scope has to exist before the box is built, and it covers one case, so each row sets its
    // own language.
    const ui::testing::LanguageScope scope(c.lang);
    int answer = 0;
    auto seen = shown_buttons(c, answer);
    auto want = c.buttons;
    // The order of buttons in a box depends on the platform's style, so both lists are sorted and
    // only the pairs of button and text count.
    std::sort(seen.begin(), seen.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(seen, want) << static_cast<int>(c.kind) << (c.lang == ui::Language::kJapanese ? " ja" : " en");
    EXPECT_EQ(answer, c.answer) << static_cast<int>(c.kind);
  }
}

}  // namespace
