// The compiler bar: three labelled lists that change project-wide
// settings without a dialog (the result view an analysis opens, the
// message language of every family's tools, the 513 family's register
// passing), and the rules that enable them while the program idles.
#pragma once

#include <span>

namespace cinspect {

class CInspectApp;
class CMainFrame;

namespace combo_ids {
inline constexpr int kViewLabel = 1448, kView = 1447, kLanguageLabel = 1458, kLanguage = 1459;
inline constexpr int kRpLabel = 1503, kRp = 1505;
// The bar's own menu: popup 13 of the context menus.
inline constexpr int kBarMenu = 13;
}  // namespace combo_ids

// An entry of the view list: its text and the result view it opens. The
// entry's place is the project's stored default view, so a project keeps
// the view it had: 0 the call graph, 1 the call tree.
struct ViewListEntry {
  int text;
  int command;
};
std::span<const ViewListEntry> ViewListEntries();
// The result view a finished analysis opens for the stored default view
// (a value no entry has opens the first entry's view).
int DefaultViewCommand(int default_view);

class CComboToolBar {
 public:
  CComboToolBar(CInspectApp& app, CMainFrame& frame) : app_(app), frame_(frame) {}

  // The first selections; an English system started with English
  // messages cannot choose Japanese ones.
  void OnCreate();
  void OnSelchangeView(int selection);
  void OnSelchangeLanguage(int selection);
  void OnSelchangeRp(int selection);
  // The update pass: each list follows its setting and its rule.
  void OnUpdate();
  // A right click shows the bar's menu outside the three lists only.
  static bool shows_menu(bool on_a_list) { return !on_a_list; }

  int view = 0, language = 0, rp = 0;  // the selections shown
  bool view_enabled = false, language_enabled = true, rp_enabled = false;

 private:
  CInspectApp& app_;
  CMainFrame& frame_;
};

}  // namespace cinspect
