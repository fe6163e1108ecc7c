/*
 * Copies the stored settings into one editor control by a fixed series of calls: keyword files,
 * colours, switches, then the font. The C++ calls are made only in C++ mode. Afterwards the font
 * is read back from the control, which makes the store an output as well as an input.
 */
#include "ide/common/editor/settings_push.h"

#include <cstdint>
#include <string>

#include "ide/common/editor/editor_settings.h"
#include "ide/editor/control/member_interface.h"

namespace cmn {
namespace {

// One bit for each language; the same value goes to KWReset and KWResetEx.
constexpr int16_t kKindC = 1, kKindAsm = 2, kKindExt = 4, kKindCpp = 8;

// Red is the lowest byte of a colour: 0x00FF80 splits into red 128, green 255, blue 0.
int16_t red(int32_t c) { return static_cast<int16_t>(c & 0xFF); }
int16_t green(int32_t c) { return static_cast<int16_t>((c >> 8) & 0xFF); }
int16_t blue(int32_t c) { return static_cast<int16_t>((c >> 16) & 0xFF); }

}  // namespace

void ApplyEditorSettings(uxo::DUxoEd2& c, CUxoEdDataBase& store, const PushModes& modes,
                         const std::function<void()>& repaint) {
  const KeywordFiles& k = store.keywords;
  if (modes.keyword_mode) {
    // The last argument is 1 for C and C++ and 0 for the other two.
    c.KWResetEx(k.CKeyFileDir, k.CKeyFileName, kKindC, 1);
    if (modes.cpp_mode) c.KWResetEx(k.CppKeyFileDir, k.CppKeyFileName, kKindCpp, 1);
    c.KWResetEx(k.AsmKeyFileDir, k.AsmKeyFileName, kKindAsm, 0);
    c.KWResetEx(k.ExtKeyFileDir, k.ExtKeyFileName, kKindExt, 0);
  } else {
    c.KWReset(k.CKeyFileDir, kKindC);
    if (modes.cpp_mode) c.KWReset(k.CppKeyFileDir, kKindCpp);
    c.KWReset(k.AsmKeyFileDir, kKindAsm);
    c.KWReset(k.ExtKeyFileDir, kKindExt);
  }
  const EditorValues& v = store.values();
  c.SetTagCol(red(v.TagCol), green(v.TagCol), blue(v.TagCol));
  c.SetErrCol(red(v.ErrCol), green(v.ErrCol), blue(v.ErrCol));
  c.SetHlCCol(red(v.CColor), green(v.CColor), blue(v.CColor));
  // C++ keywords have no colour of their own and take the C colour; their on/off switch below is
  // separate.
  if (modes.cpp_mode) c.SetHlCppCol(red(v.CColor), green(v.CColor), blue(v.CColor));
  c.SetHlACol(red(v.ASMColor), green(v.ASMColor), blue(v.ASMColor));
  c.SetHlECol(red(v.EXTColor), green(v.EXTColor), blue(v.EXTColor));

  c.SetTabNum(static_cast<int16_t>(v.TabNum));
  c.SetDpRet(v.Ret);
  c.SetDpTab(v.Tab);
  c.SetDpEof(v.Eof);
  c.SetDpNum(v.Number);
  c.SetDpSp(v.Space);
  c.SetDpRuler(v.Ruler);
  c.SetAutoIndent(v.AutoIndent);

  c.HlCKeyWd(v.CHilite);
  if (modes.cpp_mode) c.HlCppKeyWd(v.CPPHilite);
  c.HlAKeyWd(v.ASMHilite);
  c.HlEKeyWd(v.EXTHilite);
  c.HlComment(v.REMHilite);

  c.SetRetCol(red(v.RetCol), green(v.RetCol), blue(v.RetCol));
  c.SetTabCol(red(v.TabCol), green(v.TabCol), blue(v.TabCol));
  c.SetSpCol(red(v.ZspcCol), green(v.ZspcCol), blue(v.ZspcCol));
  c.SetCommentCol(red(v.RemCol), green(v.RemCol), blue(v.RemCol));

  c.SetFontName(store.FontName());
  c.SetFontSize(static_cast<int16_t>(store.FontSize()));
  if (repaint) repaint();

  // Read after the repaint, so a font the control settles on while painting is seen too.
  const std::string face = c.GetFName();
  const int16_t size = c.GetFSize();
  // The store is written only on a difference, for instance FixedSys 14 asked for and another face
  // reported.
  if (face != store.FontName() || size != store.FontSize()) {
    store.SetFontSize(size);
    store.SetFontName(face);
  }
  if (modes.undo_stack_size != 0) c.SetUndoRedoStackSize(modes.undo_stack_size);
}

}  // namespace cmn
