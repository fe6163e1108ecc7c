// uxohost's window: one editor control made the way every host makes it,
// a File menu, and a status line with the file type, the caret and the
// events the control fired last.
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <deque>
#include <string>

#include "ide/shared/control_host.h"

namespace uxohost {

enum Command : int {
  kCmdOpen = 57601,
  kCmdSave = 57603,
  kCmdSaveAs = 57604,
  kCmdPrint = 57607,
  kCmdPreview = 57609,
  kCmdExit = 57665,
  kCmdFind = 57636,
  kCmdReplace = 57641,
  kCmdJump = 32810,
  kCmdTagList = 32811,
};

// The menus' items and the members they call on the control (none: the
// host's own command).
struct MenuItem {
  int menu;  // 0 File, 1 Edit
  int id;
  const char* text;
  const char* shortcut;  // a key sequence, or none
  const char* member;
};
inline constexpr MenuItem kMenuItems[] = {
    {0, kCmdOpen, "&Open...", "Ctrl+O", nullptr},
    {0, kCmdSave, "&Save", "Ctrl+S", nullptr},
    {0, kCmdSaveAs, "Save &As...", nullptr, nullptr},
    {0, 0, nullptr, nullptr, nullptr},
    {0, kCmdPrint, "&Print...", "Ctrl+P", "MenuPrint"},
    {0, kCmdPreview, "Print Pre&view", nullptr, "MenuPreview"},
    {0, 0, nullptr, nullptr, nullptr},
    {0, kCmdExit, "E&xit", nullptr, nullptr},
    {1, kCmdFind, "&Find...", "Ctrl+F", "ShowFind"},
    {1, kCmdReplace, "&Replace...", "Ctrl+H", "ShowFindRep"},
    {1, kCmdJump, "&Jump to Line...", nullptr, "ShowJump"},
    {1, kCmdTagList, "&Tag List...", nullptr, "ShowTagList"},
};

class HostWindow : public QMainWindow, public uxo::DUxoEd2Events {
 public:
  HostWindow();
  // False, with why, when the control cannot be made.
  bool make_control(std::string& why);
  uxo::DUxoEd2& control() { return control_->control(); }
  // Loads a file as File Open does; false when it could not be.
  bool open(const std::string& file, int code, bool read_only);
  void command(int id);
  void update_status();

  // Events.
  void Change() override { log("Change"); }
  void GetScrollRange(int32_t min, int32_t max) override {
    log("GetScrollRange(" + std::to_string(min) + "," + std::to_string(max) + ")");
  }
  void CursorPos(int32_t line, int32_t column) override;
  void InsChange(int mode) override { log("InsChange(" + std::to_string(mode) + ")"); }
  void Click() override { log("Click"); }
  void KeyDown(int16_t& code, int16_t) override { last_key_ = code; }
  void KeyUp(int16_t&, int16_t) override {}
  void MouseDown(int16_t button, int16_t, int32_t, int32_t) override { log("MouseDown(" + std::to_string(button) + ")"); }
  void MouseUp(int16_t button, int16_t, int32_t, int32_t) override { log("MouseUp(" + std::to_string(button) + ")"); }
  void BackUpFileCreated(const std::string& path) override { log("BackUpFileCreated(" + path + ")"); }

 private:
  void log(const std::string& event);
  void save_as();

  ide::ControlPtr control_;
  std::string file_;
  int32_t line_ = 1, column_ = 1;
  int16_t last_key_ = 0;
  std::deque<std::string> events_;
  QLabel* status_ = nullptr;
};

}  // namespace uxohost
