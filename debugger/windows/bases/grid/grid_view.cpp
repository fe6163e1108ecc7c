/*
 * A notice from the grid control first runs the subclass's overridable operation, then the base's
 * own follow-up, such as opening the pop-up menu or moving the current cell. The default
 * operations do nothing, except that they let editing start. The font is chosen in steps: the
 * document's, then the set-up's fixed font, then a default GridFont.
 */
#include "debugger/windows/bases/grid/grid_view.h"

#include "debugger/core/object/core.h"

void CGridView::OnCellRButton(int, int, int, int, int) {}
void CGridView::OnCellLButton(int, int, int, int, int) {}
void CGridView::OnEditEnd(int, int, const std::string&, int) {}
void CGridView::OnEditNext(int, int, int&, int&) {}
void CGridView::OnDeleteKey() {}
int CGridView::OnCharKey(int, int) { return 0; }
int CGridView::OnEditBegin(int, int) { return 1; }
int CGridView::OnCreateGrid() { return 0; }

void CGridView::NotifyRButton(int column, int row, int down, int screen_x, int screen_y) {
  OnCellRButton(column, row, down, screen_x, screen_y);
  // One menu a click: it opens when the button comes up.
  if (!down && show_context_menu) show_context_menu(screen_x, screen_y);
}

void CGridView::NotifyLButton(int column, int row, int down, int screen_x, int screen_y) {
  OnCellLButton(column, row, down, screen_x, screen_y);
  if (down) grid_.SetCurrentCell(column, row);
}

int CGridView::NotifyEditBegin(int column, int row) { return OnEditBegin(column, row) ? 1 : 0; }

void CGridView::NotifyEditEnd(int column, int row, const std::string& text, int cancelled) {
  OnEditEnd(column, row, text, cancelled);
}

void CGridView::NotifyEditNext(int column, int row, int next_column, int next_row) {
  // The override gets the next cell by reference, so it can redirect the move before the line
  // below makes that cell current.
  OnEditNext(column, row, next_column, next_row);
  grid_.SetCurrentCell(next_column, next_row);
}

void CGridView::NotifyKeyDown(int key) {
  constexpr int kKeyDelete = 46;
  if (key == kKeyDelete) OnDeleteKey();
}

int CGridView::NotifyChar(int character, int flags) { return OnCharKey(character, flags); }

int CGridView::ApplyFont(const std::optional<GridFont>& document_font) {
  return grid_.SetFont(document_font ? *document_font : DebSetupWindowFont());
}

GridFont DebSetupWindowFont() {
  GridFont font;
  if (CDebCore* core = DebGetCore()) {
    const SetupFont& f = core->setup().font(SetupFontRole::kFixed);
    // An empty face keeps the whole default font, while a size of zero or less keeps just the
    // default size.
    if (!f.face.empty()) font = {f.face, f.tenths > 0 ? f.tenths : font.size_tenths};
  }
  return font;
}
