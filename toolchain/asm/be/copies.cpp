// Deep copies of expressions and operand element lists, for the statements
// the back end makes from others (pseudo-branches, bit-position fields). A
// copy is evaluated afresh in its own statement: its evaluated copy is not
// taken over, nor the marks that belonged to the original's evaluation.
#include <algorithm>
#include <utility>

#include "toolchain/asm/be/back_end.h"
#include "toolchain/asm/diag.h"
#include "toolchain/asm/fe/operands.h"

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

// The front end shares an operand that is only a register or register
// list between statements: it is never the statement's own.
bool shared_operand(const BeRun& run, const fe::OperandItem& op) {
  const auto key = fe::plain_operand_key(op);
  if (!key) return false;
  const auto& shared = run.fe.operands.plain_items;
  const auto found = shared.find(*key);
  return found != shared.end() && found->second == &op;
}

// What duplicate_expression gives, made of the expression itself.
void renew_expression(fe::Expression& expr) {
  // A copy owns its items, up to the one marked last.
  if (expr.items.shared()) (void)expr.items.data();
  const size_t count = through_last(expr.items);
  if (count < expr.items.size()) expr.items.erase(std::as_const(expr.items).begin() + count, expr.items.end());
  expr.item_count = static_cast<uint8_t>(count);
  expr.flags = static_cast<uint16_t>(expr.flags & ~(fe::kExprReported | fe::kExprForward));
  expr.evaluated.recycle();
  expr.evaluated_count = 0;
}

void renew_elements(fe::OperandElement* list) {
  for (; list; list = list->next) {
    if (list->expr) renew_expression(*list->expr);
    renew_elements(list->inner);
  }
}

}  // namespace

void recycle_replaced(BeRun& run, fe::MachineRecord& machine) {
  if (&machine == &run.fe.statements.nop) return;
  BackEnd& be = run.be;
  const int count = std::min(machine.operand_count(), fe::kMaxOperands);
  for (int i = 0; i < count; ++i) {
    fe::OperandItem* op = machine.operands[static_cast<size_t>(i)];
    if (!op || shared_operand(run, *op)) continue;
    recycle_expression(be, op->expr);
    recycle_elements(be, op->elements);
    be.operand_items.recycle(*op);
  }
  be.machines.recycle(machine);
}

size_t copy_items(BeRun& run, std::span<const fe::PostfixItem> from, fe::ItemList& to) {
  const size_t count = through_last(from);
  guarded(run, "BEXcpy_EXPS", [&] { to.assign(from.begin(), from.begin() + static_cast<std::ptrdiff_t>(count)); });
  return count;
}

size_t copy_items(BeRun& run, std::span<const fe::PostfixItem> from, std::vector<fe::PostfixItem>& to) {
  const size_t count = through_last(from);
  guarded(run, "BEXcpy_EXPS", [&] { to.assign(from.begin(), from.begin() + static_cast<std::ptrdiff_t>(count)); });
  return count;
}

fe::Expression* duplicate_expression(BeRun& run, const fe::Expression& expr) {
  fe::Expression* copy = guarded(run, "BMGcpy_EX", [&] { return &run.be.expressions.emplace_back(); });
  copy->relative = expr.relative;
  copy->relative_count = expr.relative_count;
  copy->flags = static_cast<uint16_t>(expr.flags & ~(fe::kExprReported | fe::kExprForward));
  copy->outer = expr.outer;
  copy->item_count = static_cast<uint8_t>(copy_items(run, expr.items, copy->items));
  copy->evaluated_count = 0;
  return copy;
}

std::vector<fe::Expression*> duplicate_expressions(BeRun& run, const std::vector<fe::Expression*>& list) {
  std::vector<fe::Expression*> copies;
  guarded(run, "BMGcpy_EXLIST", [&] { copies.reserve(list.size()); });
  for (const fe::Expression* e : list) copies.push_back(e ? duplicate_expression(run, *e) : nullptr);
  return copies;
}

fe::OperandElement* duplicate_elements(BeRun& run, const fe::OperandElement* list) {
  fe::OperandElement* head = nullptr;
  fe::OperandElement** link = &head;
  for (const fe::OperandElement* e = list; e; e = e->next) {
    fe::OperandElement* copy = guarded(run, "BMGcpy_ITEM", [&] { return &run.be.elements.emplace_back(*e); });
    copy->next = nullptr;
    copy->expr = e->expr ? duplicate_expression(run, *e->expr) : nullptr;
    copy->inner = duplicate_elements(run, e->inner);
    *link = copy;
    link = &copy->next;
  }
  return head;
}

bool renew_machine(BeRun& run, fe::MachineRecord& machine) {
  if (&machine == &run.fe.statements.nop) return false;
  const int count = std::min(machine.operand_count(), fe::kMaxOperands);
  for (size_t i = 0; i < machine.operands.size(); ++i) {
    fe::OperandItem*& op = machine.operands[i];
    if (!op) continue;
    if (static_cast<int>(i) >= count) {
      op = nullptr;
      continue;
    }
    if (shared_operand(run, *op)) {
      const fe::OperandItem& from = *op;
      fe::OperandItem& to = guarded(run, "BMGcpy_MCODE", [&]() -> fe::OperandItem& {
        return run.be.operand_items.emplace_back(from);
      });
      if (from.expr) to.expr = duplicate_expression(run, *from.expr);
      to.elements = duplicate_elements(run, from.elements);
      to.qualifiers = duplicate_elements(run, from.qualifiers);
      op = &to;
      continue;
    }
    if (op->expr) renew_expression(*op->expr);
    renew_elements(op->elements);
    // A qualifier list may be named by other operands too: it is copied.
    if (op->qualifiers) op->qualifiers = duplicate_elements(run, op->qualifiers);
  }
  machine.code = nullptr;
  machine.code_length = 0;
  machine.relocations = nullptr;
  run.be.fresh_copy = &machine;
  return true;
}

}  // namespace qasm::be
