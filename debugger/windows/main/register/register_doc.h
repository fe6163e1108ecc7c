// The register window's document: its one pane, the updates after a
// stop, font and colour commands, the queries, and the selection of
// shown registers kept in the set-up between openings.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "debugger/windows/bases/kinds/document.h"
#include "debugger/windows/main/register/register_view.h"

inline constexpr int32_t kRegisterKind = 0x1003;
// The open argument that carries the register indexes to show.
inline constexpr int32_t kOpenRegisterSelection = 16;
// The pop-up menu's selection and edit dialogs; a double click edits.
inline constexpr int kCmdRegisterSelect = 35411, kCmdRegisterEdit = 35412;

class CRegDoc : public CCmnDoc {
 public:
  CRegDoc();
  void OnNewDocument(const DebWindowRequest* argument) override;
  bool OnCreateViews() override;
  int Update(const DebWindowUpdate& update) override;
  int Command(int32_t code, int32_t value, const char* text) override;
  int Query(DebWindowQuery& query) override;
  int SaveState() override;
  int OnCommand(int id) override;
  bool IsCommandEnabled(int id) const override;

  CRegView& view() { return *view_; }
  std::shared_ptr<CRegView> shared_view() const { return view_; }

  using ScreenCells = std::function<std::pair<int, int>()>;
  static void SetScreenCells(ScreenCells cells);

 private:
  std::shared_ptr<CRegView> view_;
};
