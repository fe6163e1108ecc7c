/*
 * Ties command ids to calls on one editor control, some with a rule that sets whether the command
 * is enabled. The handlers and rules hold a reference to that control, so it must live for as long
 * as the view can run them. Each rule asks the control or the clipboard function afresh when it
 * runs; no state is cached here.
 */
#include "checker/cverify/model/source_commands.h"

#include "common/ui/model/resources.h"

namespace cverify {

namespace {

namespace id = source_ids;
using srcgui::CUxoEd2;
using ui::CommandState;

// A command that is always enabled and calls one member.
struct Plain {
  int id;
  // A plain pointer is enough because the table's lambdas capture nothing, and it lets the table
  // be constexpr.
  void (*run)(CUxoEd2&);
};

constexpr Plain kPlain[] = {
    {id::kShowAscii, [](CUxoEd2& c) { c.ShowAscii(); }},
    {id::kShowKanji, [](CUxoEd2& c) { c.ShowKanji(); }},
    {id::kSelectAll, [](CUxoEd2& c) { c.SelectAll(); }},
    {id::kFind, [](CUxoEd2& c) { c.ShowFind(); }},
    {id::kReplace, [](CUxoEd2& c) { c.ShowFindRep(); }},
    {id::kGoToLine,
     [](CUxoEd2& c) {
       c.ShowJump();
       c.SetFocus();
     }},
    {id::kTopOfFile, [](CUxoEd2& c) { c.JumpTop(); }},
    {id::kEndOfFile, [](CUxoEd2& c) { c.JumpBtm(); }},
    {id::kToggleTag, [](CUxoEd2& c) { c.SetResetTag(); }},
    {id::kTagList, [](CUxoEd2& c) { c.ShowTagList(); }},
    {id::kPrint, [](CUxoEd2& c) { c.MenuPrint(); }},
};

// Find next and previous repeat the control's last find from the caret.
void find_again(CUxoEd2& c, bool forward) {
  // The text and the four options are read back from the control and passed on unchanged, so the
  // two commands differ only in direction.
  const std::string text = c.FindStr();
  const bool word = c.FindWord(), caps = c.FindCaps(), regular = c.FindSeiki(), fuzzy = c.FindAimai();
  c.StartFind(text, forward, 0, word, caps, regular, fuzzy);
  c.NextFind();
}

}  // namespace

bool tags_reported(const std::string& disp_tag_all) {
  // "3", nine spaces and "12" is cut to the first ten characters and trimmed to "3", which gives
  // true; "0" padded the same way gives false. A shorter text is taken whole, and an empty one
  // ends at the blank test below.
  const std::string first = disp_tag_all.substr(0, 10);
  const size_t begin = first.find_first_not_of(' ');
  if (begin == std::string::npos) return false;
  const size_t end = first.find_last_not_of(' ');
  return first.substr(begin, end - begin + 1) != "0";
}

void add_source_commands(ui::CommandTarget& view, CUxoEd2& control, ClipboardHasText clipboard_has_text) {
  CUxoEd2& c = control;
  for (const Plain& p : kPlain) view.on_command(p.id, [&c, run = p.run] { run(c); });

  // Undo and Redo follow the control's own steps: the document's " *"
  // follows its text, so any number of steps may be taken back.
  view.on_command(id::kUndo, [&c] { c.Undo(); }, [&c](CommandState& s) { s.enabled = c.UndoSts(); });
  view.on_command(id::kRedo, [&c] { c.Redo(); }, [&c](CommandState& s) { s.enabled = c.RedoSts(); });
  auto selection = [&c](CommandState& s) { s.enabled = c.SelLength() != 0; };
  view.on_command(id::kCut, [&c] { c.Cut(); }, selection);
  view.on_command(id::kCopy, [&c] { c.Copy(); }, selection);
  view.on_command(id::kDelete, [&c] { c.Clear(); }, selection);
  // The function is tested before it is called: with none supplied, Paste stays disabled instead
  // of the call throwing.
  view.on_command(id::kPaste, [&c] { c.Paste(); },
                  [has = std::move(clipboard_has_text)](CommandState& s) { s.enabled = has && has(); });

  view.on_command(id::kFindNext, [&c] { find_again(c, true); });
  view.on_command(id::kFindPrevious, [&c] { find_again(c, false); });

  auto tagged = [&c](CommandState& s) { s.enabled = tags_reported(c.DispTagAll()); };
  view.on_command(id::kClearTags, [&c] { c.ResetTagAllLines(); }, tagged);
  view.on_command(id::kPreviousTag, [&c] { c.JumpTag(false); }, tagged);
  view.on_command(id::kNextTag, [&c] { c.JumpTag(true); }, tagged);

  view.on_command(id::kPrintPreview, [&c] {
    // Looked up and set at each preview, before it opens, not once when the commands are added.
    c.SetWideUseKeywordKindName(srcgui::kKeywordUser, std::string(ui::text(id::kUserFunctionLegend)));
    c.MenuPreview();
  });
}

}  // namespace cverify
