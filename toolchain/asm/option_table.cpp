// Compiled to Shift-JIS: the Japanese halves of the texts are the bytes
// the help prints.
#include "toolchain/asm/option_table.h"

#include <climits>
#include <cstring>

#include "common/frame/values.h"
#include "toolchain/asm/option_handlers.h"
#include "toolchain/asm/option_ids.h"

namespace qasm {
namespace {

using cap::Kind;
using cap::KeywordRule;
using cap::NumberRule;
using cap::Row;

// English, 0x01, Japanese.
#define BI(en, ja) en "\x01" ja

// The show class of a row concerns the help only. find_option_row never looks at it, so a hidden
// spelling such as Xlf is found just as l is. Ordinary rows are the usage line, the headings of
// the object, listing and other sections, and the options listed for everyday use. An X-form can
// be ordinary too, as Xg and Xl are.
constexpr uint8_t kOrd = cap::kShowOrdinary;
// Marks the heading of the preprocessor section and the rows p, P, Pf, D, U, I, H and C. The class
// is not the same as the section: Xp, XP, XPf, undef, @Hf, XOoutmsg and XOforward stand between
// the same headings but are hidden. A row added to that section therefore needs its class chosen
// by who should see it, not by its neighbours.
constexpr uint8_t kPre = cap::kShowPreproc;
// Hidden rows still carry help texts, because the text of HELP promises a listing that includes
// the concealed options. Some are second spellings of a visible option: x and Xdof have the same
// kind and text, and only Xdof is ordinary. Others are cancelling forms, such as Xpl and Xpw, or
// switches with no visible counterpart, such as undef. Changing a row from hidden to ordinary
// changes the help but not what the option does.
constexpr uint8_t kHid = cap::kShowHidden;
// Used for the snap heading and the sixteen number rows whose names begin with an underscore.
// Those rows have no argument, help or default text, so giving one of them another class would put
// a bare name in the help. The rows dqerr and Xdqerr come after them in the table but are hidden
// rather than test rows, and the nearest heading above them that can be shown is the one for the
// other options.
constexpr uint8_t kTst = cap::kShowTest;

// Number rules.
constexpr NumberRule kPageLines[] = {NumberRule::exactly(0), NumberRule::range(20, 255), NumberRule::end()};
// For pw. One range is enough here, while the page length above needs an extra entry because 0 is
// allowed beside 20 to 255; a width of 0 is refused. The default of 100 lies inside the range, and
// 79 and 1024 lie outside it. The bounds are written a second time in the row's argument text,
// {80-1023}, so the two must be changed together.
constexpr NumberRule kPageWidth[] = {NumberRule::range(80, 1023), NumberRule::end()};
// For lobjwid, the width of the object column in the listing. The row's default of 29 is inside
// the range, 13 and 47 are not. As with the other number rules, the end entry closes the list,
// since the row holds just a pointer to the first rule and no count.
constexpr NumberRule kObjWidth[] = {NumberRule::range(14, 46), NumberRule::end()};
// For tab. Zero is an accepted width, so code that reads this entry must cope with it, for
// instance by not dividing by the width or taking a remainder with it. The row's default is 8, and
// 33 is the first number refused at the upper end.
constexpr NumberRule kTabWidth[] = {NumberRule::range(0, 32), NumberRule::end()};
// For @abi, which takes 0, 1 or 2. Its row has no argument text and no default text, so unlike the
// other ranges of this kind the bounds are not repeated in the help and stand only here.
constexpr NumberRule kAbi[] = {NumberRule::range(0, 2), NumberRule::end()};
// For mdefalign. The powers of two are listed one by one because a range from 1 to 16 would also
// let through 3, 6 or 12, which are no powers of two. Zero is refused as well, so an accepted
// value can be turned into a mask by subtracting one: 8 gives 7. A further alignment needs an
// entry before the end and a change to the argument text {1|2|4|8|16}. The row's default, 2, has
// to remain one of the listed values.
constexpr NumberRule kAlign[] = {NumberRule::exactly(1), NumberRule::exactly(2), NumberRule::exactly(4),
                                 NumberRule::exactly(8), NumberRule::exactly(16), NumberRule::end()};
// For w, whose kind is OptNumber: the square brackets in its argument text, [0-3], tell the user
// that the number may be left out. The rule lists of the OptNumber rows (this one and the next
// two) give their end entry a number, and the lists of the plain Number rows do not. Here that
// number is 2, the same as the row's deflt and default text, so a new default level means changing
// all three places.
constexpr NumberRule kWarnLevel[] = {NumberRule::range(0, 3), NumberRule::end(2)};
// For @bra_opt_mode, again an OptNumber row. Only 0 and 1 pass, and the 1 in the end entry equals
// the row's deflt and default text. A third mode would need a wider range here and a new argument
// text in place of [0-1].
constexpr NumberRule kBraOptMode[] = {NumberRule::range(0, 1), NumberRule::end(1)};
// For FIXED, the third OptNumber row; 16 is the number in the end entry, in the row's deflt and in
// its default text. The largest accepted number is 31, so 32 is refused. FLOAT, the row before it,
// keeps an entry of its own, and both rows use the common handlers of the frame, not one of the
// handlers here that cancel a rival option. Code that reads the two entries should not take it
// from this table that setting one clears the other.
constexpr NumberRule kFixedBits[] = {NumberRule::range(0, 31), NumberRule::end(16)};
// For mblimit and the sixteen snap rows. The bounds are those of int32_t, the type in which option
// values are stored, so the rule turns away nothing that an entry could hold. Negative numbers and
// zero therefore pass too, and the code that uses the value has to expect them. The default of
// mblimit is 0x100000, which is 1048576, and its default text repeats it in hexadecimal.
constexpr NumberRule kAnyNumber[] = {NumberRule::range(INT32_MIN, INT32_MAX), NumberRule::end()};

// Keyword rules.
constexpr KeywordRule kOnOff[] = {{"ON", 1}, {"OFF", 0}, {nullptr, 0}};
// For lexp, the one listing option with a third choice. ON and OFF keep the numbers they have in
// kOnOff, so a test for a nonzero value covers both ON and OBJ, and telling these two apart needs
// a comparison with 2. The row's deflt is 2, matching its default text OBJ, so leaving the option
// out is not the same as giving ON.
constexpr KeywordRule kOnOffObj[] = {{"OFF", 0}, {"ON", 1}, {"OBJ", 2}, {nullptr, 0}};
// For e. The number beside the keyword does double duty: on_language stores it in the entry kOpt_e
// and also hands it to the analyser as the language, before it opens the message file. With -e EUC
// both receive 2. Renumbering a keyword here would therefore change what the analyser is told, not
// just the stored value. The row is the only one marked immediate, and it states no default.
constexpr KeywordRule kMessageCode[] = {{"ASCII", 0}, {"SJIS", 1}, {"EUC", 2}, {nullptr, 0}};
// For kanji. SJIS and EUC have the same numbers as in kMessageCode, so the two options can be
// compared directly, but they are kept in separate entries. ASCII is not offered here, so no
// keyword of this list yields 0. The row's deflt of 1 stands for SJIS, as its default text says.
constexpr KeywordRule kKanjiCode[] = {{"SJIS", 1}, {"EUC", 2}, {nullptr, 0}};

// Shared texts.
constexpr const char* kArgFile = BI(" filename", " ファイル名");
// The leading blank separates the argument from the option name in the help, and the other
// argument texts begin with one too. There is no 0x01 in this text because it reads the same in
// both languages, so code that splits a text at that byte has to accept one without it and use it
// whole. It goes with kOnOff; lexp, which has a third keyword, spells out its own text.
constexpr const char* kArgOnOff = " {ON|OFF}";
// Default text of g and l. It tells what happens when the option is absent, while the deflt of
// those rows is 1, the value stored when the option is given; the two are not meant to agree. In
// the joined text the byte 0x01 comes from a literal of its own. That ends the hexadecimal escape
// before the second half is appended, so a half that began with a letter such as A could not be
// read as part of the number.
constexpr const char* kNoOutput = BI("no output", "出力しない");
// Default text of switches that print something when given: H, V, @V, help, HELP, cmsg, @cline and
// @Xcline. Each has a deflt of 1, which again is the value for the option being present. Despite
// its name, @Xcline does not cancel the entry of @cline: it switches on a separate entry,
// kOpt_Xcline, so code that wants to know whether the display is on may have to look at both.
constexpr const char* kNoDisplay = BI("no display", "表示しない");
// Default text of the ON/OFF rows whose deflt is 1, such as linf and mpack. The help text is not
// worked out from the number: a row whose deflt changes to 0 must also be given kOff, or the help
// would tell the user the opposite of what happens.
constexpr const char* kOn = "ON";
// Default text of the ON/OFF rows whose deflt is 0, such as lcros and mtopop. The row llittle also
// has 0 but writes its own text, OFF:big, because a bare OFF would not say which byte order the
// listing then uses.
constexpr const char* kOff = "OFF";

}  // namespace

// The options in help order, under headings. An X-form normally names the entry of the option it
// undoes: g and Xg share kOpt_g. The exception is o: its deflt is kOptObject, an entry id and not
// a value, and Xo cancels that entry, leaving the file name in kOpt_o. For a switch, deflt is
// stored when the option is given; for pl or linf it is also the value in the default text. Rows
// without an id, such as W and XW, keep no value here. Where absence means the X-form, as with
// XOVFW and XLBA, that row carries the default text.
const Row kOptionTable[] = {
    {.name = "", .kind = Kind::Usage, .show = kOrd, .arg_text = "qasm513s [-option ...] filename"},

    // ------------------------------------------------------------------
    {.name = "", .kind = Kind::Heading, .show = kOrd,
     .arg_text = BI("object & debug options", "オブジェクト・デバッグ関連オプション")},
    {.name = "o", .kind = Kind::OptString, .id = kOpt_o, .show = kOrd, .deflt = kOptObject,
     .handler = cap::handle::string, .arg_text = kArgFile,
     .help_text = BI("specificaion of object file name", "オブジェクトファイル名の指定"),
     .default_text = BI("outputs", "出力する")},
    {.name = "Xo", .kind = Kind::Switch, .id = kOptObject, .show = kOrd, .handler = cap::handle::cancel,
     .help_text = BI("object file is not made", "オブジェクトファイルを作成しない")},
    {.name = "g", .kind = Kind::Switch, .id = kOpt_g, .show = kOrd, .deflt = 1,
     .handler = cap::handle::switch_on,
     .help_text = BI("debugging information output", "デバッグ情報の出力"), .default_text = kNoOutput},
    {.name = "Xg", .kind = Kind::Switch, .id = kOpt_g, .show = kOrd, .handler = cap::handle::cancel,
     .help_text = BI("cancellation of debugging information output", "デバッグ情報出力の取り消し")},

    // ------------------------------------------------------------------
    {.name = "", .kind = Kind::Heading, .show = kOrd,
     .arg_text = BI("listing options", "リスト関連オプション")},
    {.name = "l", .kind = Kind::Switch, .id = kOpt_l, .show = kOrd, .deflt = 1, .handler = opt::on_list,
     .help_text = BI("list file output", "リストファイルの出力"), .default_text = kNoOutput},
    {.name = "lf", .kind = Kind::String, .id = kOpt_lf, .show = kOrd, .handler = opt::on_list,
     .arg_text = kArgFile,
     .help_text = BI("list file output (file name specification)", "リストファイルの出力（ファイル名指定）")},
    {.name = "Xl", .kind = Kind::Switch, .id = kOpt_l, .show = kOrd, .handler = opt::on_list_cancel,
     .help_text = BI("cancellation of list file output", "リストファイル出力の取り消し")},
    {.name = "Xlf", .kind = Kind::Switch, .id = kOpt_lf, .show = kHid, .handler = opt::on_list_cancel,
     .help_text = BI("list file output cancellation", "リストファイル出力の取り消し")},
    {.name = "pl", .kind = Kind::Number, .id = kOpt_pl, .show = kOrd, .deflt = 60, .numbers = kPageLines,
     .handler = cap::handle::number, .arg_text = " {0|20-255}",
     .help_text = BI("the number of lines of list in clause 1", "リストの１ページの行数"), .default_text = "60"},
    {.name = "Xpl", .kind = Kind::Switch, .id = kOpt_pl, .show = kHid, .handler = cap::handle::cancel,
     .help_text = BI("the number of lines of the list on page 1 are returned to default",
                     "リストの１ページの行数を初期値に戻す")},
    {.name = "pw", .kind = Kind::Number, .id = kOpt_pw, .show = kOrd, .deflt = 100, .numbers = kPageWidth,
     .handler = cap::handle::number, .arg_text = " {80-1023}",
     .help_text = BI("number of characters of widths of list", "リストの１行の文字数"), .default_text = "100"},
    {.name = "Xpw", .kind = Kind::Switch, .id = kOpt_pw, .show = kHid, .handler = cap::handle::cancel,
     .help_text = BI("the number of characters of widths of the list is returned to default",
                     "リストの１行の文字数を初期値に戻す")},
    {.name = "linf", .kind = Kind::Keyword, .id = kOpt_linf, .show = kOrd, .deflt = 1, .keywords = kOnOff,
     .handler = cap::handle::keyword, .arg_text = kArgOnOff,
     .help_text = BI("information list output", "インフォメーションリストの出力"), .default_text = kOn},
    {.name = "lsrc", .kind = Kind::Keyword, .id = kOpt_lsrc, .show = kOrd, .deflt = 1, .keywords = kOnOff,
     .handler = cap::handle::keyword, .arg_text = kArgOnOff,
     .help_text = BI("source list output", "ソースリストの出力"), .default_text = kOn},
    {.name = "lsec", .kind = Kind::Keyword, .id = kOpt_lsec, .show = kOrd, .deflt = 1, .keywords = kOnOff,
     .handler = cap::handle::keyword, .arg_text = kArgOnOff,
     .help_text = BI("section list output", "セクションリストの出力"), .default_text = kOn},
    {.name = "lcros", .kind = Kind::Keyword, .id = kOpt_lcros, .show = kOrd, .deflt = 0, .keywords = kOnOff,
     .handler = cap::handle::keyword, .arg_text = kArgOnOff,
     .help_text = BI("crossing reference list output", "クロスリファレンスリストの出力"), .default_text = kOff},
    {.name = "linc", .kind = Kind::Keyword, .id = kOpt_linc, .show = kOrd, .deflt = 1, .keywords = kOnOff,
     .handler = cap::handle::keyword, .arg_text = kArgOnOff,
     .help_text = BI("include file list output", "インクルードファイルのリスト出力"), .default_text = kOn},
    {.name = "lexp", .kind = Kind::Keyword, .id = kOpt_lexp, .show = kOrd, .deflt = 2, .keywords = kOnOffObj,
     .handler = cap::handle::keyword, .arg_text = " {ON|OFF|OBJ}",
     .help_text = BI("macro expansion list output", "マクロ展開部のリスト出力"), .default_text = "OBJ"},
    {.name = "llittle", .kind = Kind::Keyword, .id = kOpt_llittle, .show = kHid, .deflt = 0,
     .keywords = kOnOff, .handler = cap::handle::keyword, .arg_text = kArgOnOff,
     .help_text = BI("little endian form list output", "リトルエンディアン形式のリスト出力"),
     .default_text = BI("OFF:big", "OFF:ビッグ")},
    {.name = "llline", .kind = Kind::Keyword, .id = kOpt_llline, .show = kHid, .deflt = 1, .keywords = kOnOff,
     .handler = cap::handle::keyword, .arg_text = kArgOnOff,
     .help_text = BI("LLINE column output", "LLINE欄の出力"), .default_text = kOn},
    {.name = "llnest", .kind = Kind::Keyword, .id = kOpt_llnest, .show = kHid, .deflt = 1, .keywords = kOnOff,
     .handler = cap::handle::keyword, .arg_text = kArgOnOff,
     .help_text = BI("output of nest number column of LLINE column", "LLINE欄のネスト番号の出力"),
     .default_text = kOn},
    {.name = "lsline", .kind = Kind::Keyword, .id = kOpt_lsline, .show = kHid, .deflt = 0, .keywords = kOnOff,
     .handler = cap::handle::keyword, .arg_text = kArgOnOff,
     .help_text = BI("SLINE column output", "SLINE欄の出力"), .default_text = kOff},
    {.name = "lfn", .kind = Kind::Keyword, .id = kOpt_lfn, .show = kHid, .deflt = 0, .keywords = kOnOff,
     .handler = cap::handle::keyword, .arg_text = kArgOnOff,
     .help_text = BI("FN column (file number) output", "FN欄（ファイル番号）の出力"), .default_text = kOff},
    {.name = "lfnx", .kind = Kind::Keyword, .id = kOpt_lfnx, .show = kHid, .deflt = 0, .keywords = kOnOff,
     .handler = cap::handle::keyword, .arg_text = kArgOnOff,
     .help_text = BI("the FN column is changed into the file name initial output",
                     "FN欄をファイル名の頭文字の出力に変更する"),
     .default_text = kOff},
    {.name = "lsn", .kind = Kind::Keyword, .id = kOpt_lsn, .show = kHid, .deflt = 1, .keywords = kOnOff,
     .handler = cap::handle::keyword, .arg_text = kArgOnOff,
     .help_text = BI("SN column (section name) output", "SN欄（セクション名）の出力"), .default_text = kOn},
    {.name = "@abi", .kind = Kind::Number, .id = kOpt_abi, .show = kHid, .numbers = kAbi,
     .handler = cap::handle::number,
     .help_text = BI("CPU name discernment child forcible change", "CPU名識別子の強制変更")},
    {.name = "lsnx", .kind = Kind::Keyword, .id = kOpt_lsnx, .show = kHid, .deflt = 0, .keywords = kOnOff,
     .handler = cap::handle::keyword, .arg_text = kArgOnOff,
     .help_text = BI("the SN column is changed into the section number output",
                     "SN欄をセクション番号の出力に変更する"),
     .default_text = kOff},
    {.name = "lobjwid", .kind = Kind::Number, .id = kOpt_lobjwid, .show = kHid, .deflt = 29,
     .numbers = kObjWidth, .handler = cap::handle::number, .arg_text = " {14-46}",
     .help_text = BI("width of part OBJ of list (Number of display character difits)",
                     "リストのOBJ欄の幅（表示桁数）"),
     .default_text = "29"},
    {.name = "tab", .kind = Kind::Number, .id = kOpt_tab, .show = kOrd, .deflt = 8, .numbers = kTabWidth,
     .handler = cap::handle::number, .arg_text = " {0-32}", .help_text = BI("setting of tab", "タブの設定"),
     .default_text = "8"},

    // ------------------------------------------------------------------
    {.name = "", .kind = Kind::Heading, .show = kPre,
     .arg_text = BI("pre-processor options", "プリプロセッサ関連オプション")},
    {.name = "p", .kind = Kind::Switch, .id = kOpt_p, .show = kPre, .deflt = 1,
     .handler = opt::on_preproc_mode,
     .help_text = BI("pre-processor is not started", "プリプロセッサを起動しない"),
     .default_text = BI("starts", "起動する")},
    {.name = "Xp", .kind = Kind::Switch, .id = kOpt_p, .show = kHid, .handler = opt::on_preproc_cancel,
     .help_text = BI("cancellation of pre-processor control", "プリプロセッサ制御の取り消し")},
    {.name = "P", .kind = Kind::Switch, .id = kOpt_P, .show = kPre, .deflt = 1,
     .handler = opt::on_preproc_mode,
     .help_text = BI("start only of pre-processor", "プリプロセッサのみ起動")},
    {.name = "XP", .kind = Kind::Switch, .id = kOpt_P, .show = kHid, .handler = opt::on_preproc_cancel,
     .help_text = BI("it is a cancellation as for the start only of pre-processor",
                     "プリプロセッサのみ起動の取り消し")},
    {.name = "Pf", .kind = Kind::String, .id = kOpt_Pf, .show = kPre, .handler = opt::on_preproc_mode,
     .arg_text = kArgFile,
     .help_text = BI("start only of pre-processor (file name specification)",
                     "プリプロセッサのみ起動（ファイル名指定）")},
    {.name = "XPf", .kind = Kind::Switch, .id = kOpt_Pf, .show = kHid, .handler = opt::on_preproc_cancel,
     .help_text = BI("it is a cancellation as for the start only pre-processcor",
                     "プリプロセッサのみ起動（ファイル名指定）の取り消し")},
    {.name = "D", .kind = Kind::Define, .id = kOpt_D, .show = kPre, .handler = cap::handle::define,
     .arg_text = BI(" name[=def]", " 名前[=定義]"),
     .help_text = BI("specification of macro name", "マクロ名の指定")},
    {.name = "U", .kind = Kind::Name, .id = kOpt_U, .show = kPre, .handler = cap::handle::chain,
     .arg_text = BI(" name", " 名前"), .help_text = BI("cancellation of macro name", "マクロ名の取り消し")},
    {.name = "undef", .kind = Kind::Switch, .id = kOpt_undef, .show = kHid, .deflt = 1,
     .handler = cap::handle::switch_on,
     .help_text = BI("deletion of all macro define value", "すべての定義済みマクロの削除")},
    {.name = "I", .kind = Kind::String, .id = kOpt_I, .show = kPre, .handler = cap::handle::chain,
     .arg_text = BI(" path", " パス"),
     .help_text = BI("specification of passing include", "インクルードパスの指定")},
    {.name = "H", .kind = Kind::Switch, .id = kOpt_H, .show = kPre, .deflt = 1, .handler = cap::handle::switch_on,
     .help_text = BI("include passing is display", "インクルードパスの表示"), .default_text = kNoDisplay},
    {.name = "@Hf", .kind = Kind::String, .id = kOpt_Hf, .show = kHid, .handler = cap::handle::string,
     .arg_text = kArgFile,
     .help_text = BI("include passing file output (file name specification)",
                     "インクルードパスのファイル出力（ファイル名指定）")},
    {.name = "C", .kind = Kind::Switch, .id = kOpt_C, .show = kPre, .deflt = 1, .handler = cap::handle::switch_on,
     .help_text = BI("the comment is left for pre-processor output",
                     "プリプロセッサ出力にコメントを残す"),
     .default_text = BI("no leave", "残さない")},
    {.name = "XOoutmsg", .kind = Kind::Switch, .id = kOpt_XOoutmsg, .show = kHid, .deflt = 1,
     .handler = cap::handle::switch_on,
     .help_text = BI("warning put out to the line by which the optimization processing is executed is controlled",
                     "最適化処理を行った行に出力するワーニングを抑止する")},
    {.name = "XOforward", .kind = Kind::Switch, .id = kOpt_XOforward, .show = kHid, .deflt = 1,
     .handler = cap::handle::switch_on,
     .help_text = BI("branch optimaization is controlled", "分岐最適化を抑止する")},

    // ------------------------------------------------------------------
    {.name = "", .kind = Kind::Heading, .show = kOrd,
     .arg_text = BI("other options", "その他のオプション")},
    {.name = "x", .kind = Kind::CancelDefault, .show = kHid,
     .help_text = BI("cancellation of default option file", "デフォルトオプションファイルの取り消し")},
    {.name = "Xdof", .kind = Kind::CancelDefault, .show = kOrd,
     .help_text = BI("cancellation of default option file", "デフォルトオプションファイルの取り消し")},
    {.name = "f", .kind = Kind::OptionFile, .show = kOrd, .handler = cap::handle::option_file,
     .arg_text = kArgFile, .help_text = BI("specification of option file", "オプションファイルの指定")},
    {.name = "Xf", .kind = Kind::CancelFiles, .show = kHid,
     .help_text = BI("cancellation of all option files", "すべてのオプションファイルの取り消し")},
    {.name = "W", .kind = Kind::String, .show = kHid, .handler = opt::on_work_dir,
     .arg_text = BI(" dir", " ディレクトリ"),
     .help_text = BI("specification of directory for work file", "ワークファイル用ディレクトリの指定")},
    {.name = "XW", .kind = Kind::Switch, .show = kHid, .handler = opt::on_work_dir_default,
     .help_text = BI("the directory passing for the work file is returned to the default directory passing",
                     "ワークファイル用ディレクトリを初期値に戻す")},
    {.name = "mfquit", .kind = Kind::Switch, .id = kOpt_mfquit, .show = kHid, .deflt = 1,
     .handler = cap::handle::switch_on,
     .help_text = BI("quit file name in OBJ file", "OBJファイルにファイル名を出力しない")},
    {.name = "mtopop", .kind = Kind::Keyword, .id = kOpt_mtopop, .show = kHid, .deflt = 0, .keywords = kOnOff,
     .handler = cap::handle::keyword, .arg_text = kArgOnOff,
     .help_text = BI("permission of the first column instruction description", "１カラム目からの命令記述の許可"),
     .default_text = kOff},
    {.name = "mnotop", .kind = Kind::Keyword, .id = kOpt_mnotop, .show = kHid, .deflt = 1, .keywords = kOnOff,
     .handler = cap::handle::keyword, .arg_text = kArgOnOff,
     .help_text = BI("switch of comment and operation of '!'\nON:operator  OFF:comment",
                     "'!'のコメントと演算子の切り替え\nON:演算子  OFF:コメント"),
     .default_text = kOn},
    {.name = "mmultiop", .kind = Kind::Keyword, .id = kOpt_mmultiop, .show = kHid, .deflt = 0,
     .keywords = kOnOff, .handler = cap::handle::keyword, .arg_text = kArgOnOff,
     .help_text = BI("switch of comment and description of multiple instructions of ';'\n"
                     "ON:multiple instructions  OFF:comment",
                     "';'のコメントと複数命令記述の切り替え\nON:複数命令  OFF:コメント"),
     .default_text = kOff},
    {.name = "mblimit", .kind = Kind::Number, .id = kOpt_mblimit, .show = kHid, .deflt = 0x100000,
     .numbers = kAnyNumber, .handler = cap::handle::number, .arg_text = " n",
     .help_text = BI("limitation od datab directive", "DATAB疑似命令の制限"), .default_text = "0x100000"},
    {.name = "msymundef", .kind = Kind::Keyword, .id = kOpt_msymundef, .show = kHid, .deflt = 1,
     .keywords = kOnOff, .handler = cap::handle::keyword, .arg_text = kArgOnOff,
     .help_text = BI("an undefined symbol makes an error\nON:error  OFF:not error",
                     "未定義シンボルをエラーにする\nON:エラー  OFF:エラーにしない"),
     .default_text = kOn},
    {.name = "mdefsec", .kind = Kind::Name, .id = kOpt_mdefsec, .show = kHid, .handler = cap::handle::string,
     .arg_text = BI(" section-name", " セクション名"),
     .help_text = BI("specification of default section name", "デフォルトセクション名の指定"),
     .default_text = "CODE"},
    {.name = "mdefalign", .kind = Kind::Number, .id = kOpt_mdefalign, .show = kHid, .deflt = 2,
     .numbers = kAlign, .handler = cap::handle::number, .arg_text = " {1|2|4|8|16}",
     .help_text = BI("setting default ALIGN value", "デフォルトのALIGN値の設定"), .default_text = "2"},
    {.name = "mchkalign", .kind = Kind::Keyword, .id = kOpt_mchkalign, .show = kHid, .deflt = 1,
     .keywords = kOnOff, .handler = cap::handle::keyword, .arg_text = kArgOnOff,
     .help_text = BI("Check alignment", "アラインメントのチェック"), .default_text = kOn},
    {.name = "mpack", .kind = Kind::Keyword, .id = kOpt_mpack, .show = kHid, .deflt = 1, .keywords = kOnOff,
     .handler = cap::handle::keyword, .arg_text = kArgOnOff,
     .help_text = BI("packing data of data definition directive", "データ定義疑似命令のデータのパッキング"),
     .default_text = kOn},
    {.name = "e", .immediate = 1, .kind = Kind::Keyword, .id = kOpt_e, .show = kHid, .keywords = kMessageCode,
     .handler = opt::on_language, .arg_text = " {ASCII|SJIS|EUC}",
     .help_text = BI("display form of error message", "エラーメッセージの表示形式")},
    {.name = "w", .kind = Kind::OptNumber, .id = kOpt_w, .show = kOrd, .deflt = 2, .numbers = kWarnLevel,
     .handler = cap::handle::number, .arg_text = " [0-3]",
     .help_text = BI("level specification of warning message display", "ワーニングメッセージの表示レベルの指定"),
     .default_text = "2"},
    {.name = "name", .kind = Kind::String, .id = kOpt_name, .show = kOrd, .handler = opt::on_module_name,
     .arg_text = BI(" module-name", " モジュール名"),
     .help_text = BI("specification of module name", "モジュール名の指定")},
    {.name = "div486", .kind = Kind::Switch, .id = kOpt_div486, .show = kOrd, .deflt = 1,
     .handler = cap::handle::switch_on,
     .help_text = BI("output CPU div instruction ", "CPUの除算命令を出力する"),
     .default_text = BI("output CPU div instruction ", "CPUの除算命令を出力する")},
    {.name = "Xdiv486", .kind = Kind::Switch, .id = kOpt_div486, .show = kOrd, .handler = cap::handle::cancel,
     .help_text = BI("convert div instruction into proxy codes", "除算命令を代替コードに変換する")},
    {.name = "div_check", .kind = Kind::Switch, .id = kOpt_div_check, .show = kOrd, .deflt = 1,
     .handler = cap::handle::switch_on,
     .help_text = BI("check the div instruction existing.", "除算命令の有無をチェックする"),
     .default_text = BI("check", "チェックする")},
    {.name = "Xdiv_check", .kind = Kind::Switch, .id = kOpt_div_check, .show = kOrd, .handler = cap::handle::cancel,
     .help_text = BI("not check the div instruction existing.", "除算命令の有無をチェックしない")},
    {.name = "V", .kind = Kind::Switch, .id = kOpt_V, .show = kOrd, .deflt = 1, .handler = opt::on_banner,
     .help_text = BI("opening message display", "オープニングメッセージの表示"), .default_text = kNoDisplay},
    {.name = "@V", .kind = Kind::Switch, .id = kOpt_atV, .show = kHid, .deflt = 1, .handler = opt::on_banner,
     .help_text = BI("opening message display with library version",
                     "ライブラリバージョン付きオープニングメッセージの表示"),
     .default_text = kNoDisplay},
    {.name = "XV", .kind = Kind::Switch, .id = kOpt_V, .show = kOrd, .handler = opt::on_banner_cancel,
     .help_text = BI("cancellation of opening message display", "オープニングメッセージ表示の取り消し")},
    {.name = "help", .kind = Kind::Switch, .id = kOpt_help, .show = kOrd, .deflt = 1, .handler = cap::handle::switch_on,
     .help_text = BI("help message display", "ヘルプメッセージの表示"), .default_text = kNoDisplay},
    {.name = "HELP", .kind = Kind::Switch, .id = kOpt_HELP, .show = kHid, .deflt = 1, .handler = cap::handle::switch_on,
     .help_text = BI("help message display (the concealment option is display)",
                     "ヘルプメッセージの表示（隠しオプションも表示）"),
     .default_text = kNoDisplay},
    {.name = "cwno", .kind = Kind::Switch, .id = kOpt_cwno, .show = kOrd, .deflt = 1, .handler = cap::handle::switch_on,
     .help_text = BI("specification of closed warning number", "終了時のワーニング番号の指定"),
     .default_text = "0"},
    {.name = "Xcwno", .kind = Kind::Switch, .id = kOpt_cwno, .show = kOrd, .handler = cap::handle::cancel,
     .help_text = BI("cancellation of specification of closed warning number",
                     "終了時のワーニング番号の指定の取り消し")},
    {.name = "cmsg", .kind = Kind::Switch, .id = kOpt_cmsg, .show = kOrd, .deflt = 1, .handler = cap::handle::switch_on,
     .help_text = BI("closed message display", "終了メッセージの表示"), .default_text = kNoDisplay},
    {.name = "Xcmsg", .kind = Kind::Switch, .id = kOpt_cmsg, .show = kOrd, .handler = cap::handle::cancel,
     .help_text = BI("cancellation of closed message display", "終了メッセージ表示の取り消し")},
    {.name = "cpu", .kind = Kind::String, .id = kOpt_cpu, .show = kOrd, .handler = cap::handle::string,
     .arg_text = " KQ51***", .help_text = BI("selection of target CPU", "ターゲットCPUの選択")},
    {.name = "cif", .kind = Kind::String, .id = kOpt_cif, .show = kOrd, .handler = cap::handle::string,
     .arg_text = kArgFile,
     .help_text = BI("specification of CPU information file", "CPU情報ファイルの指定")},
    {.name = "rp", .kind = Kind::Switch, .id = kOpt_rp, .show = kOrd, .deflt = 1, .handler = cap::handle::switch_on,
     .help_text = BI("The parameter of a function outputs the object module passed by the register",
                     "関数の引数をレジスタ渡しとするオブジェクトモジュールを出力する")},
    {.name = "Xrp", .kind = Kind::Switch, .id = kOpt_rp, .show = kOrd, .handler = cap::handle::cancel,
     .help_text = BI("The parameter of a function outputs the object module passed by the stack",
                     "関数の引数をスタック渡しとするオブジェクトモジュールを出力する")},
    {.name = "kanji", .kind = Kind::Keyword, .id = kOpt_kanji, .show = kOrd, .deflt = 1,
     .keywords = kKanjiCode, .handler = cap::handle::keyword, .arg_text = " {SJIS|EUC}",
     .help_text = BI("selection of japanese code", "漢字コードの選択"), .default_text = "SJIS"},
    {.name = "XOVFW", .kind = Kind::Switch, .id = kOpt_OVFW, .show = kOrd, .handler = cap::handle::cancel,
     .help_text = BI("when expression result is out of range, assembler output the ERROR message.",
                     "式の結果が範囲外のとき、エラーメッセージを出力する"),
     .default_text = BI("output the ERROR message", "エラーメッセージを出力")},
    {.name = "OVFW", .kind = Kind::Switch, .id = kOpt_OVFW, .show = kOrd, .deflt = 1, .handler = cap::handle::switch_on,
     .help_text = BI("when expression result is out of range, assembler output the WARNING message.",
                     "式の結果が範囲外のとき、ワーニングメッセージを出力する")},
    {.name = "OVFM0", .kind = Kind::Switch, .id = kOpt_OVFM0, .show = kOrd, .deflt = 1,
     .handler = opt::on_overflow_mode,
     .help_text = BI("The overflow check is done by the method before V30L10. ",
                     "V30L10以前の方法でオーバーフローチェックを行う"),
     .default_text = BI("check operand size", "オペランドサイズでチェック")},
    {.name = "OVFM1", .kind = Kind::Switch, .id = kOpt_OVFM1, .show = kOrd, .deflt = 1,
     .handler = opt::on_overflow_mode,
     .help_text = BI("The overflow check of the expression is done by the V30L11. ",
                     "V30L11の方法で式のオーバーフローチェックを行う")},
    {.name = "OVFM2", .kind = Kind::Switch, .id = kOpt_OVFM2, .show = kOrd, .deflt = 1,
     .handler = opt::on_overflow_mode,
     .help_text = BI("The overflow check of the expression is done by the operand size. ",
                     "オペランドサイズで式のオーバーフローチェックを行う")},
    {.name = "XLBA", .kind = Kind::Switch, .id = kOpt_LBA, .show = kOrd, .handler = cap::handle::cancel,
     .help_text = BI("when the label is defined after bit-addressing pseudo instruction, assembler treats the "
                     "label as bit-addressing.",
                     "ビットアドレッシング疑似命令の後に定義されたラベルをビットアドレスとして扱う"),
     .default_text = BI("bit-addressing", "ビットアドレス")},
    {.name = "LBA", .kind = Kind::Switch, .id = kOpt_LBA, .show = kOrd, .deflt = 1, .handler = cap::handle::switch_on,
     .help_text = BI("when the label is defined after bit-addressing pseudo instruction, assembler treats the "
                     "label as byte-addressing.",
                     "ビットアドレッシング疑似命令の後に定義されたラベルをバイトアドレスとして扱う")},
    {.name = "reglst_check", .kind = Kind::Switch, .id = kOpt_reglst_check, .show = kOrd, .deflt = 1,
     .handler = cap::handle::switch_on,
     .help_text = BI("When duplication in the specification of the register list, assembler output the WARNING "
                     "message.",
                     "レジスタリストの指定が重複しているとき、ワーニングメッセージを出力する")},
    {.name = "Xreglst_check", .kind = Kind::Switch, .id = kOpt_reglst_check, .show = kOrd,
     .handler = cap::handle::cancel,
     .help_text = BI("When duplication in the specification of the register list, assembler does not output "
                     "the WARNING message.",
                     "レジスタリストの指定が重複しているとき、ワーニングメッセージを出力しない")},
    {.name = "@bra_opt_mode", .kind = Kind::OptNumber, .id = kOpt_bra_opt_mode, .show = kHid, .deflt = 1,
     .numbers = kBraOptMode, .handler = cap::handle::number, .arg_text = " [0-1]",
     .help_text = BI("Branch optimization mode specification ", "分岐最適化モードの指定"), .default_text = "1"},
    {.name = "@Xb_b", .kind = Kind::Switch, .id = kOpt_b_b, .show = kHid, .handler = cap::handle::cancel,
     .help_text = BI("evaluate for branch optimize performance(suppress evaluation) ",
                     "分岐最適化性能の評価（評価しない）")},
    {.name = "@b_b", .kind = Kind::Switch, .id = kOpt_b_b, .show = kHid, .deflt = 1, .handler = cap::handle::switch_on,
     .help_text = BI("evaluate for branch optimize performance(execute evaluation) ",
                     "分岐最適化性能の評価（評価する）")},
    {.name = "CO", .kind = Kind::Switch, .id = kOpt_CO, .show = kHid, .deflt = 1, .handler = cap::handle::switch_on,
     .help_text = BI("Specification of output common object.", "共通オブジェクト出力の指定")},
    {.name = "@movs_16FX", .kind = Kind::Switch, .id = kOpt_movs_16FX, .show = kHid, .deflt = 1,
     .handler = cap::handle::switch_on,
     .help_text = BI("MOVS instruction trouble evasion code output for Z4QN-16FX ",
                     "Z4QN-16FX用MOVS命令の不具合回避コードを出力する")},
    {.name = "@Xmovs_16FX", .kind = Kind::Switch, .id = kOpt_movs_16FX, .show = kHid,
     .handler = cap::handle::cancel,
     .help_text = BI("cancellation of -@movs_16FX option ", "-@movs_16FXオプションの取り消し")},
    {.name = "FLOAT", .kind = Kind::Switch, .id = kOpt_FLOAT, .show = kHid, .deflt = 1,
     .handler = cap::handle::switch_on, .help_text = BI("floating pont type", "浮動小数点型")},
    {.name = "FIXED", .kind = Kind::OptNumber, .id = kOpt_FIXED, .show = kHid, .deflt = 16,
     .numbers = kFixedBits, .handler = cap::handle::number, .arg_text = " [0-31]",
     .help_text = BI("fixed pont type", "固定小数点型"), .default_text = "16"},
    {.name = "@tmp", .kind = Kind::Switch, .id = kOpt_tmp, .show = kHid, .deflt = 1, .handler = cap::handle::switch_on,
     .help_text = BI("not delete tmp file", "テンポラリファイルを削除しない")},
    {.name = "@tt", .kind = Kind::Switch, .id = kOpt_tt, .show = kHid, .deflt = 1, .handler = cap::handle::switch_on,
     .help_text = BI("set test time", "テスト用時刻の設定")},
    {.name = "@cline", .kind = Kind::Switch, .id = kOpt_cline, .show = kHid, .deflt = 1,
     .handler = cap::handle::switch_on, .help_text = BI("C sorce line display", "Cソース行の表示"),
     .default_text = kNoDisplay},
    {.name = "@Xcline", .kind = Kind::Switch, .id = kOpt_Xcline, .show = kHid, .deflt = 1,
     .handler = cap::handle::switch_on, .help_text = BI("C sorce line display", "Cソース行の表示"),
     .default_text = kNoDisplay},

    // ------------------------------------------------------------------
    // The snap options are test switches and never shown, so neither is
    // their heading.
    {.name = "", .kind = Kind::Heading, .show = kTst, .arg_text = BI("SNAP options", "SNAPオプション")},
    {.name = "_QASM", .kind = Kind::Number, .id = kOpt_snap_QASM, .show = kTst, .numbers = kAnyNumber, .handler = cap::handle::number},
    {.name = "_IN", .kind = Kind::Number, .id = kOpt_snap_IN, .show = kTst, .numbers = kAnyNumber, .handler = cap::handle::number},
    {.name = "_PP", .kind = Kind::Number, .id = kOpt_snap_PP, .show = kTst, .numbers = kAnyNumber, .handler = cap::handle::number},
    {.name = "_FE", .kind = Kind::Number, .id = kOpt_snap_FE, .show = kTst, .numbers = kAnyNumber, .handler = cap::handle::number},
    {.name = "_MP", .kind = Kind::Number, .id = kOpt_snap_MP, .show = kTst, .numbers = kAnyNumber, .handler = cap::handle::number},
    {.name = "_BE", .kind = Kind::Number, .id = kOpt_snap_BE, .show = kTst, .numbers = kAnyNumber, .handler = cap::handle::number},
    {.name = "_OSY", .kind = Kind::Number, .id = kOpt_snap_OSY, .show = kTst, .numbers = kAnyNumber, .handler = cap::handle::number},
    {.name = "_OBJ", .kind = Kind::Number, .id = kOpt_snap_OBJ, .show = kTst, .numbers = kAnyNumber, .handler = cap::handle::number},
    {.name = "_LST", .kind = Kind::Number, .id = kOpt_snap_LST, .show = kTst, .numbers = kAnyNumber, .handler = cap::handle::number},
    {.name = "_ED", .kind = Kind::Number, .id = kOpt_snap_ED, .show = kTst, .numbers = kAnyNumber, .handler = cap::handle::number},
    {.name = "_AM", .kind = Kind::Number, .id = kOpt_snap_AM, .show = kTst, .numbers = kAnyNumber, .handler = cap::handle::number},
    {.name = "_ER", .kind = Kind::Number, .id = kOpt_snap_ER, .show = kTst, .numbers = kAnyNumber, .handler = cap::handle::number},
    {.name = "_MM", .kind = Kind::Number, .id = kOpt_snap_MM, .show = kTst, .numbers = kAnyNumber, .handler = cap::handle::number},
    {.name = "_SYM", .kind = Kind::Number, .id = kOpt_snap_SYM, .show = kTst, .numbers = kAnyNumber, .handler = cap::handle::number},
    {.name = "_HM", .kind = Kind::Number, .id = kOpt_snap_HM, .show = kTst, .numbers = kAnyNumber, .handler = cap::handle::number},
    {.name = "_CPU", .kind = Kind::Number, .id = kOpt_snap_CPU, .show = kTst, .numbers = kAnyNumber, .handler = cap::handle::number},
    {.name = "dqerr", .kind = Kind::Switch, .id = kOpt_dqerr, .show = kHid, .deflt = 1, .handler = cap::handle::switch_on,
     .help_text = BI("bundle the file name with a double quotation", "ファイル名をダブルクォーテーションで囲む"),
     .default_text = BI("not bundle", "囲まない")},
    {.name = "Xdqerr", .kind = Kind::Switch, .id = kOpt_dqerr, .show = kHid, .handler = cap::handle::cancel,
     .help_text = BI("cancellation of bundle with a double quotation", "ダブルクォーテーションで囲むことの取り消し")},

    {.name = nullptr},
};

#undef BI

// The array takes its size from the rows above, so this catches a row added or dropped without a
// change to kOptionRows. The usage line and the headings count among the 126; the extra one is the
// row with the null name. The check sees only the number of rows, not their order: the null row
// must also stay last, because the search below stops at it, and rows placed after it would never
// be found.
static_assert(std::size(kOptionTable) == kOptionRows + 1, "126 rows and the end row");

// Finds a row by its full name, without the leading dash, by walking the table from the start.
// Case matters: p and P, or help and HELP, are different options. Nothing is matched by prefix, so
// l does not find lf, and an argument written onto the name has to be split off first. An empty
// name finds the usage row, the first of several rows with that name. The name must not be null,
// as strcmp reads it. The result points into the constant table, so it stays valid and must not be
// freed.
const cap::Row* find_option_row(const char* name) {
  // The loop condition tests the name before strcmp sees it, so the end row's null pointer is
  // never compared. An unknown name costs one comparison for each of the 126 rows, and a known one
  // stops at its first match. Should a name be entered twice, the later row could not be reached
  // through this function.
  for (const cap::Row* row = kOptionTable; row->name; ++row)
    if (std::strcmp(row->name, name) == 0) return row;
  // Reached only at the end row, when no name was equal. Null is the sole sign of an unknown
  // option, and nothing is reported here, so the caller has to test the result before reading a
  // field of it.
  return nullptr;
}

}  // namespace qasm
