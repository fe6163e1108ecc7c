// Pass-2 evaluation of expressions.
#include "toolchain/asm/be/back_end.h"
#include "toolchain/asm/run_state.h"

namespace qasm::be {

int BEXevaluate(AsmRun&, fe::Expression&) { return 0; }
int BEXclassify(AsmRun&, const fe::Expression&) { return kClassAbsolute; }
uint32_t BEXvalue(const fe::Expression&) { return 0; }
uint32_t BEXbit_offset(const fe::Expression&) { return 0; }
bool BEXis_signed(const fe::Expression&) { return false; }
std::optional<SectionOffset> BEXsection_offset(AsmRun&, const fe::Expression&) { return std::nullopt; }
void BEXset_absval(AsmRun&, fe::Expression&, uint32_t, uint32_t) {}
int evaluate_operand(AsmRun&, fe::Expression&) { return kValueAbsolute; }
void report_not_absolute(AsmRun&, const fe::Expression&, bool, int) {}
bool data_value_fits(AsmRun&, uint32_t, uint32_t, bool) { return true; }
void append_subtract_location(AsmRun&, fe::Expression&) {}
void append_subtract_constant(AsmRun&, fe::Expression&, uint32_t) {}
void strip_items(fe::Expression&, int) {}

}  // namespace qasm::be
