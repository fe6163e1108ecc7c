// Deep copies of expressions and operand element lists, for the statements
// the back end makes from others (pseudo-branches, bit-position fields). A
// copy is evaluated afresh in its own statement: its evaluated copy is not
// taken over, nor the marks that belonged to the original's evaluation.
#include <algorithm>

#include "toolchain/asm/be/back_end.h"
#include "toolchain/asm/fe/operands.h"
#include "toolchain/asm/diag.h"
#include "toolchain/asm/run_state.h"

namespace qasm::be {

namespace {

// The items up to and including the one marked last.
size_t through_last(std::span<const fe::PostfixItem> from) {
  size_t count = 0;
  while (count < from.size() && !from[count].last) ++count;
  return count < from.size() ? count + 1 : count;
}

void recycle_expression(BackEnd& be, fe::Expression* expr) {
  if (!expr) return;
  expr->evaluated.recycle();
  expr->items.recycle();
  be.expressions.recycle(*expr);
}

void recycle_elements(BackEnd& be, fe::OperandElement* list) {
  while (list) {
    fe::OperandElement* next = list->next;
    recycle_expression(be, list->expr);
    recycle_elements(be, list->inner);
    be.elements.recycle(*list);
    list = next;
  }
}

}  // namespace

void recycle_replaced(AsmRun& run, fe::MachineRecord& machine) {
  if (&machine == &run.fe.statements.nop) return;
  BackEnd& be = run.be;
  const auto& shared = run.fe.operands.plain_items;
  const int count = std::min(machine.operand_count(), fe::kMaxOperands);
  for (int i = 0; i < count; ++i) {
    fe::OperandItem* op = machine.operands[static_cast<size_t>(i)];
    if (!op) continue;
    if (const auto key = fe::plain_operand_key(*op)) {
      const auto found = shared.find(*key);
      if (found != shared.end() && found->second == op) continue;
    }
    recycle_expression(be, op->expr);
    recycle_elements(be, op->elements);
    be.operand_items.recycle(*op);
  }
  be.machines.recycle(machine);
}

size_t BEXcpy_EXPS(AsmRun& run, std::span<const fe::PostfixItem> from, fe::ItemList& to) {
  const size_t count = through_last(from);
  guarded(run, "BEXcpy_EXPS", [&] { to.assign(from.begin(), from.begin() + static_cast<std::ptrdiff_t>(count)); });
  return count;
}

size_t BEXcpy_EXPS(AsmRun& run, std::span<const fe::PostfixItem> from, std::vector<fe::PostfixItem>& to) {
  const size_t count = through_last(from);
  guarded(run, "BEXcpy_EXPS", [&] { to.assign(from.begin(), from.begin() + static_cast<std::ptrdiff_t>(count)); });
  return count;
}

fe::Expression* BMGcpy_EX(AsmRun& run, const fe::Expression& expr) {
  fe::Expression* copy = guarded(run, "BMGcpy_EX", [&] { return &run.be.expressions.emplace_back(); });
  copy->relative = expr.relative;
  copy->relative_count = expr.relative_count;
  copy->flags = static_cast<uint16_t>(expr.flags & ~(fe::kExprReported | fe::kExprForward));
  copy->outer = expr.outer;
  copy->item_count = static_cast<uint8_t>(BEXcpy_EXPS(run, expr.items, copy->items));
  copy->evaluated_count = 0;
  return copy;
}

std::vector<fe::Expression*> BMGcpy_EXLIST(AsmRun& run, const std::vector<fe::Expression*>& list) {
  std::vector<fe::Expression*> copies;
  guarded(run, "BMGcpy_EXLIST", [&] { copies.reserve(list.size()); });
  for (const fe::Expression* e : list) copies.push_back(e ? BMGcpy_EX(run, *e) : nullptr);
  return copies;
}

fe::OperandElement* BMGcpy_ITEM(AsmRun& run, const fe::OperandElement* list) {
  fe::OperandElement* head = nullptr;
  fe::OperandElement** link = &head;
  for (const fe::OperandElement* e = list; e; e = e->next) {
    fe::OperandElement* copy = guarded(run, "BMGcpy_ITEM", [&] { return &run.be.elements.emplace_back(*e); });
    copy->next = nullptr;
    copy->expr = e->expr ? BMGcpy_EX(run, *e->expr) : nullptr;
    copy->inner = BMGcpy_ITEM(run, e->inner);
    *link = copy;
    link = &copy->next;
  }
  return head;
}

}  // namespace qasm::be
