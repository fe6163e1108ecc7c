// The directive tables and the invocation of a directive row: the label
// rule, the structure-body rule, the size suffix and the default section
// before the handler runs.
#include <array>

#include "toolchain/asm/fe/directives.h"
#include "toolchain/asm/fe/statements.h"
#include "toolchain/asm/run_state.h"

namespace qasm::fe {
namespace {

constexpr uint16_t I = kSizeBit, B = kSizeByte, H = kSizeHalf, E = kSizeExtended, L = kSizeLong,
                   W = kSizeWord, S = kSizeSingle, D = kSizeDouble, X = kSizeExtFloat;
constexpr uint16_t kIntegerSizes = I | B | H | E | L | W;
constexpr uint16_t kFloatSizes = S | D | X;
constexpr uint8_t kLabel = kDirLabelAddress;
constexpr uint8_t kNamed = kDirLabelAddress | kDirLabelIsName;

// clang-format off
constexpr std::array<DirectiveRow, 39> kTable = {{
    {".ORG",        kDcOrg,        0,      0, 0, true,  dir_location},
    {".ALIGN",      kDcAlign,      0,      0, 0, true,  dir_location},
    {".SKIP",       kDcSkip,       0,      0, 0, true,  dir_location},
    {".SECTION",    kDcSection,    0,      0, 0, false, dir_section},
    {".EQU",        kDcEqu,        kNamed, 0, 0, false, dir_equ},
    {".END",        kDcEnd,        0,      0, 0, false, dir_end},
    {".EXPORT",     kDcExport,     0,      0, 0, false, dir_declare},
    {".IMPORT",     kDcImport,     0,      0, 0, false, dir_declare},
    {".GLOBAL",     kDcGlobal,     0,      0, 0, false, dir_declare},
    {".DATA",       kDcData,       kLabel, kIntegerSizes, W, true, dir_pending},
    {".BYTE",       kDcData,       kLabel, 0, B, true,  dir_pending},
    {".HALF",       kDcData,       kLabel, 0, H, true,  dir_pending},
    {".EXTEND",     kDcData,       kLabel, 0, E, true,  dir_pending},
    {".LONG",       kDcData,       kLabel, 0, L, true,  dir_pending},
    {".WORD",       kDcData,       kLabel, 0, W, true,  dir_pending},
    {".DATAB",      kDcDatab,      kLabel, kIntegerSizes, W, true, dir_pending},
    {".FDATA",      kDcFdata,      kLabel, kFloatSizes, S, true, dir_pending},
    {".FLOAT",      kDcFloat,      kLabel, 0, S, true,  dir_pending},
    {".DOUBLE",     kDcFloat,      kLabel, 0, D, true,  dir_pending},
    {".FDATAB",     kDcFdatab,     kLabel, kFloatSizes, S, true, dir_pending},
    {".SDATA",      kDcSdata,      kLabel, 0, 0, true,  dir_pending},
    {".ASCII",      kDcSdata,      kLabel, 0, 0, true,  dir_pending},
    {".SDATAB",     kDcSdatab,     kLabel, 0, 0, true,  dir_pending},
    {".BIT",        kDcBit,        kLabel, 0, I, true,  dir_pending},
    {".STRUCT",     kDcStruct,     kNamed, 0, 0, false, dir_pending},
    {".ENDS",       kDcEnds,       kNamed, 0, 0, false, dir_pending},
    {".RES",        kDcRes,        kLabel, kIntegerSizes, W, true, dir_pending},
    {".FRES",       kDcFres,       kLabel, kFloatSizes, S, true, dir_pending},
    {".DEBUG",      kDcDebug,      0,      0, 0, false, dir_debug},
    {".PROGRAM",    kDcProgram,    0,      0, 0, false, dir_program},
    {".LIBRARY",    kDcLibrary,    0,      0, 0, false, dir_library},
    {".TITLE",      kDcTitle,      0,      0, 0, false, dir_heading},
    {".HEADING",    kDcHeading,    0,      0, 0, false, dir_heading},
    {".SUBHEADING", kDcSubheading, 0,      0, 0, false, dir_heading},
    {".FORM",       kDcForm,       0,      0, 0, false, dir_form},
    {".LIST",       kDcList,       0,      0, 0, false, dir_list},
    {".PAGE",       kDcPage,       0,      0, 0, false, dir_page},
    {".SPACE",      kDcSpace,      0,      0, 0, false, dir_space},
    {".REG_PASS",   kDcRegPass,    0,      0, 0, false, dir_reg_pass},
}};

constexpr std::array<DirectiveRow, 3> kTable2 = {{
    {".REG",        kDcReg,        kNamed, 0, 0, false, dir_reg, 3},
    {".BANK",       kDcBank,       kNamed, 0, 0, false, dir_pending},
    {".ASSIGNBANK", kDcAssignBank, 0,      0, 0, false, dir_pending},
}};
// clang-format on

constexpr std::array<std::string_view, 12> kDebugWords = {
    "._LANGUAGE", "._FILE", "._LINE", "._CONFIG", "._SYMBOL", "._BTYPE",
    "._FPARAM", "._TYPED", "._ARRAY", "._POINTER", "._FUNCTION", "._MEMBER",
};

}  // namespace

std::span<const DirectiveRow> directive_table() { return kTable; }
std::span<const DirectiveRow> directive_table2() { return kTable2; }
std::span<const std::string_view> debug_directive_words() { return kDebugWords; }

void invoke_directive(AsmRun&, const DirectiveRow&) {}
void invoke_debug_directive(AsmRun&, uint32_t) {}
void structure_instance(AsmRun&, uint32_t) {}
void dir_pending(AsmRun&, uint32_t, uint32_t) {}

}  // namespace qasm::fe
