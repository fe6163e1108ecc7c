// This file is compiled to Shift-JIS.
#include "debugger/windows/dialogs/ports/port_text.h"

#include "common/ui/model/resources.h"
#include "debugger/windows/dialogs/base/dialog_text.h"

namespace {

const ui::StringEntry kStrings[] = {
    {8144, "I/O Port Setting", "I/Oポートの設定"},
    {8223, "Input Port", "入力ポート"},
    {8224, "Output Port", "出力ポート"},
    // The units of a port's data: the names stay as the lines show them.
    {8044, "ASC", "ASC"},
    {8045, "BYTE", "BYTE"},
    {8046, "HALF", "HALF"},
    {8047, "WORD", "WORD"},
    {8048, "LONG", "LONG"},
};

const ui::Translation kTexts[] = {
    {"Address  Mask               Size   Cycle Source", "アドレス Mask               Size   Cycle 入力元"},
    {"Address  Mask               Mode Destination", "アドレス Mask               Mode 出力先"},
    {"&Port address:", "ポートアドレス(&P):"},
    {"&Mask:", "マスク(&M):"},
    {"&Cycles:", "サイクル数(&C):"},
    {"Input from", "入力元"},
    {"Output to", "出力先"},
    {"&Terminal", "ターミナル(&T)"},
    {"&File", "ファイル(&F)"},
    {"Data", "データ"},
    {"A&SCII", "ASCII(&S)"},
    {"Bi&nary", "バイナリ(&N)"},
    {"Si&ze:", "サイズ(&Z):"},
    {"File &name:", "ファイル名(&N):"},
    {"B&rowse...", "参照(&R)..."},
};

constinit DebDialogTexts texts{kStrings, kTexts};

}  // namespace

std::string DebPortText(int string_id) { return texts.Text(string_id); }

void DebRegisterPortTexts() { texts.Register(); }
