/*
 * Maps the first word of a directive line to the function that runs it and to the usage text shown
 * for a malformed line. The table is constant, and find_directive scans it from the top for an
 * exact name. usage_of goes back to the same table with the words a directive was given, so a
 * directive can refuse a line without holding a copy of its own usage string. That works only
 * while words[0] is still the name as the table spells it, leading dot included.
 */
#include "tools/dbgrun/directives.h"

#include <iterator>

namespace dbgrun {
namespace {

// Fields stand in DirectiveRow's order: name, usage, function. The order of the rows carries no
// meaning while the names differ; of two rows with one name the upper would win. Both views point
// at string literals, so they stay valid for the whole run.
constexpr DirectiveRow kDirectives[] = {
    {".parse", ".parse LINE", parse_directive},
    {".expand", ".expand LINE", expand_directive},
    {".map", ".map START END CLASS", map_directive},
    {".image", ".image FILE", image_directive},
    {".regs", ".regs", regs_directive},
    {".reg", ".reg NAME or .reg NAME=VALUE", reg_directive},
    {".regsave", ".regsave FILE", regsave_directive},
    {".regload", ".regload FILE", regload_directive},
    {".loadfile", ".loadfile abs|srec|ihx|ehx|hex|alias|ckp|regs FILE or .loadfile bin FILE ADDR [LENGTH [OFFSET [WIDTH]]]",
     loadfile_directive},
    {".savefile", ".savefile alias|ckp|regs FILE or .savefile bin FILE START END", savefile_directive},
    {".mem", ".mem ADDR[:BIT] [COUNT]", mem_directive},
    {".write", ".write ADDR BB... or .write ADDR:BIT 0|1", write_directive},
    {".fill", ".fill START END BB...", fill_directive},
    {".copy", ".copy START END DEST", copy_directive},
    {".compare", ".compare START END DEST", compare_directive},
    {".search", ".search START END STEP BB...", search_directive},
    {".break", ".break ADDR [COUNT]", break_directive},
    {".dbreak", ".dbreak ADDR r|w|rw [byte|word|long|any] [VALUE MASK] [COUNT]", dbreak_directive},
    {".unbreak", ".unbreak N", unbreak_directive},
    {".undbreak", ".undbreak N", undbreak_directive},
    {".enable", ".enable N [data]", enable_directive},
    {".disable", ".disable N [data]", disable_directive},
    {".breaks", ".breaks", breaks_directive},
    {".go", ".go [ADDR]", go_directive},
    {".call", ".call NAME(ARGS)", call_directive},
    {".step", ".step [N] [line]", step_directive},
    {".over", ".over [N] [line]", over_directive},
    {".status", ".status", status_directive},
    {".reset", ".reset", reset_directive},
    {".timer", ".timer", timer_directive},
    {".scale", ".scale N", scale_directive},
    {".trace", ".trace [instr|source|data|multi] [FIRST..LAST]", trace_directive},
    {".srcmode", ".srcmode 0|1", srcmode_directive},
    {".tracesave", ".tracesave PATH FIRST LAST", tracesave_directive},
    {".setup", ".setup [chip|bus|pod|rom|cmd9|extbus|exeram=N] [volt=V] [romarea|romtable=START..END] [icr=N,...]",
     setup_directive},
    {".menu", ".menu FIRST[..LAST]...", menu_directive},
    {".brkmap", ".brkmap", brkmap_directive},
    {".rtmem", ".rtmem", rtmem_directive},
    {".features", ".features TEXT or .features select N", features_directive},
    {".autowait", ".autowait CLOCK", autowait_directive},
    {".volt", ".volt", volt_directive},
    {".perf", ".perf N [START END WIDTH]", perf_directive},
    {".guard", ".guard START END ACCESS", guard_directive},
    {".unguard", ".unguard START END", unguard_directive},
    {".guards", ".guards", guards_directive},
    {".load", ".load FILE [MODE]", load_directive},
    {".modules", ".modules", modules_directive},
    {".sym", ".sym NAME", sym_directive},
    {".eval", ".eval EXPR", eval_directive},
    {".radix", ".radix 2|8|10|16", radix_directive},
    {".line", ".line [FILE]$N", line_directive},
    {".where", ".where ADDR", where_directive},
    {".src", ".src FILE LINE [COUNT]", src_directive},
    {".path", ".path [DIRS]", path_directive},
    {".cwd", ".cwd DIR", cwd_directive},
    {".scope", ".scope", scope_directive},
    {".locals", ".locals", locals_directive},
    {".globals", ".globals", globals_directive},
    {".demangle", ".demangle NAME", demangle_directive},
    {".float", ".float TEXT [4|8|12 [4|8|12]]", float_directive},
    {".dis", ".dis ADDR [COUNT]", dis_directive},
    {".disradix", ".disradix 2|8|10|16", disradix_directive},
    {".rtos", ".rtos [task|sem|flg|mbx|mpl|cyc|alm|rdq N] or .rtos tmrq|almq", rtos_directive},
    {".xbreak", ".xbreak FROM|- TO|- or .xbreak off", xbreak_directive},
    {".sbreak", ".sbreak CALL TASK|- or .sbreak off", sbreak_directive},
};
// Adding or removing a row stops the build until this number is changed with it.
static_assert(std::size(kDirectives) == 65);

}  // namespace

// The match takes the whole name and its case: ".reg" finds its own row and not ".regs", and
// ".REG" finds none. The pointer leads into the constant table, so the caller may keep it but does
// not own it.
const DirectiveRow* find_directive(std::string_view name) {
  for (const DirectiveRow& d : kDirectives)
    if (d.name == name) return &d;
  return nullptr;
}

// An empty list is looked up as "", which no row has, so words[0] is not read from an empty
// vector. The result has ok false on both paths.
Outcome usage_of(const Words& words) {
  const DirectiveRow* d = find_directive(words.empty() ? "" : words[0]);
  return refused(d ? std::string(d->usage) : "not a directive");
}

}  // namespace dbgrun
