// The colours of the build's end message: the settings hold the ones in
// use, the environment settings keep working copies that the colour
// dialog edits until the environment sheet applies them. A colour is a
// 0x00BBGGRR word.
#pragma once

#include <array>
#include <cstdint>

namespace man_end_msg_color_ids {
inline constexpr int kDialog = 5279, kGroup = 6033;
// The buttons of aborted, normal end, warning, error, fatal error and
// start failed, in the order of the settings' colours 1 to 6.
inline constexpr int kFirstButton = 6040, kButtonCount = 6;
}  // namespace man_end_msg_color_ids

class CManEnvSettings {
 public:
  enum Colour : int { kAbort = 1, kNoError = 2, kWarning = 3, kError = 4, kFatal = 5, kStartFailed = 6 };
  // The working copies, numbered 1 to 6 (0 outside).
  uint32_t GetColor(int number) const;
  void SetColor(int number, uint32_t color);
  // The colours in use copied to the working copies, and back.
  void StartEditing();
  void ApplyEditing();

 private:
  std::array<uint32_t, 6> working_{};
  bool started_ = false;
};

// The module's one object (its working copies start from the settings
// the first time they are asked for).
CManEnvSettings& ManGetEnvSettings();

// A button that shows a colour and lets the user choose another through
// the colour dialog (answerable by a test or a script).
class CManColorButton {
 public:
  uint32_t color = 0;
  // The colour dialog, black to start with: true when a colour was taken.
  bool Choose();
};

class CManGuiEndMsgColor {
 public:
  std::array<CManColorButton, man_end_msg_color_ids::kButtonCount> buttons;
  void OnInitDialog();
  // The button of control id chose a colour: true when it took one.
  bool OnButton(int id);
  void OnOK();
};

// The dialog over the working colours, kept on OK: the button that closed
// it.
int ManRunEndMsgColor();
