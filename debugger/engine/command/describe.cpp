#include "debugger/engine/command/describe.h"

#include <cstdio>

#include "debugger/engine/command/cmd_records.h"
#include "debugger/engine/command/cmd_tables.h"
#include "debugger/engine/registers/register_display.h"
#include "debugger/engine/text/value_text.h"

namespace {

std::string hex6(uint32_t v) {
  char b[16];
  std::snprintf(b, sizeof b, "%06X", v & 0xFFFFFF);
  return b;
}

std::string value_text(const typed_value* v) {
  char b[256];
  return val_to_text(b, v, 16, 1) ? std::string(b) : std::string("?");
}

std::string describe_arg(const cmd_arg* a) {
  char b[64];
  if (a->kind >= 0x4100 && a->kind <= 0x4C00) {
    const char* name = cmd_keyword_name(a->kind);
    return std::string("key ") + (name ? name : "?");
  }
  switch (a->kind) {
    case kind_end: return "empty";
    case kind_dot: return "dot";
    case kind_here: return "here";
    case kind_addr: {
      const cmd_expr_arg* e = cmd_arg_expr(a);
      std::string s = "addr " + hex6(e->start.address);
      if (e->is_range) s += ".." + hex6(e->end);
      return s;
    }
    case kind_bitaddr: {
      const cmd_expr_arg* e = cmd_arg_expr(a);
      std::string s = "bitaddr " + hex6(e->start.address) + ":" + std::to_string(e->start.bit_offset);
      if (e->is_range) s += " +" + std::to_string(e->end);
      return s;
    }
    case kind_value: case kind_addrexpr: {
      const cmd_expr_arg* e = cmd_arg_expr(a);
      if (!e->expr.value_loaded && e->expr.has_address) return "value " + hex6(e->expr.address.address);
      return "value " + value_text(&e->expr.value);
    }
    case kind_data:
      return "data " + value_text(reinterpret_cast<const typed_value*>(*a->cell));
    case kind_num: {
      if (!cmd_arg_is_num_range(a)) return "num " + std::to_string(int32_t(cmd_arg_value(a)->value.low));
      const cmd_num_range* n = cmd_arg_num_range(a);
      std::string s = "num " + std::to_string(n->first);
      if (n->is_range) s += ".." + std::to_string(n->last);
      return s;
    }
    case kind_maskaddr: {
      auto* m = reinterpret_cast<const cmd_mask_addr*>(*a->cell);
      std::string s = "maskaddr " + hex6(m->address.address);
      if (m->has_mask) {
        std::snprintf(b, sizeof b, "&=%08X", m->mask);
        s += b;
      }
      return s;
    }
    case kind_reg: {
      const char* name = reg_name_by_code(uint16_t(*a->cell));
      return std::string("reg ") + (name ? name : "?");
    }
    case kind_line: {
      auto* l = reinterpret_cast<const cmd_line_arg*>(*a->cell);
      const char* module = l->module ? l->module : l->module_single;
      std::string s = std::string("line ") + (module ? module : "") + "$" + std::to_string(l->first);
      if (l->is_range) s += ".." + std::to_string(l->last);
      return s;
    }
    case kind_maskdata: {
      auto* m = reinterpret_cast<const cmd_mask_data*>(*a->cell);
      std::string s = "maskdata " + value_text(&m->value);
      if (m->has_mask) {
        std::snprintf(b, sizeof b, "&=%08X%08X", uint32_t(m->mask.high), m->mask.low);
        s += b;
      }
      return s;
    }
    case kind_bytes: {
      auto* by = reinterpret_cast<const cmd_bytes*>(*a->cell);
      std::string s = "bytes ";
      for (int32_t i = 0; i < by->length; ++i) {
        std::snprintf(b, sizeof b, "%02X", by->data[i]);
        s += b;
      }
      return s;
    }
    default: {
      std::string s(1, '"');
      s += cmd_arg_text(a);
      s += '"';
      return s;
    }
  }
}

}  // namespace

std::string cmd_args_describe(int code, const cmd_args* args) {
  std::string s = "code=" + std::to_string(code) + " quals=";
  bool first = true;
  for (int g = 0; args->quals && g < 16; ++g) {
    if (!args->quals[g]) continue;
    if (!first) s += ",";
    s += std::to_string(g) + ":" + std::to_string(args->quals[g]);
    first = false;
  }
  s += " args=";
  for (uint16_t i = 0; i < args->count; ++i) {
    if (i) s += "; ";
    s += describe_arg(args->items[i]);
  }
  return s;
}
