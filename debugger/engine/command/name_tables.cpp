#include "debugger/engine/command/name_tables.h"

#include <cstring>
#include <list>
#include <string>

#include "debugger/engine/errors.h"
#include "debugger/engine/tokens/tokens.h"

namespace {

struct Named {
  std::string name;
  std::string text;
};

// An alias or variable list: newest first, names without regard to case.
class NamedList {
 public:
  Named* find(const char* name);
  void add_front(const char* name, const char* text) { list_.push_front({name, text}); }
  int remove(const char* name);
  void clear() { list_.clear(); }
  void iter_begin() { cursor_ = list_.begin(); }
  void iter_next(const char** name, const char** text);
  int count() const { return int(list_.size()); }
  const char* name_at(int index) const;

 private:
  std::list<Named> list_;
  std::list<Named>::const_iterator cursor_;
};

struct Macro {
  std::string name;
  std::string params;  // the block, 0xFF-ended
  std::string body;
};

// The command language's names: one struct for the three tables.
struct NameTables {
  NamedList aliases;
  NamedList variables;
  std::list<Macro> macros;  // oldest first
  bool pending_open = false;
  Macro pending;
};

NameTables& tables() {
  static NameTables t;
  return t;
}

char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool same_name(const std::string& a, const char* b) {
  size_t i = 0;
  for (; i < a.size() && b[i]; ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return i == a.size() && !b[i];
}

bool lead_byte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

std::list<Macro>::iterator find_macro(const char* name) {
  auto& m = tables().macros;
  for (auto it = m.begin(); it != m.end(); ++it)
    if (same_name(it->name, name)) return it;
  return m.end();
}

Named* NamedList::find(const char* name) {
  for (Named& n : list_)
    if (same_name(n.name, name)) return &n;
  return nullptr;
}

int NamedList::remove(const char* name) {
  for (auto it = list_.begin(); it != list_.end(); ++it)
    if (same_name(it->name, name)) {
      list_.erase(it);
      return 0;
    }
  return 272;
}

void NamedList::iter_next(const char** name, const char** text) {
  if (cursor_ == list_.cend()) {
    *name = nullptr;
    if (text) *text = nullptr;
    return;
  }
  *name = cursor_->name.c_str();
  if (text) *text = cursor_->text.c_str();
  ++cursor_;
}

const char* NamedList::name_at(int index) const {
  for (const Named& n : list_)
    if (index-- == 0) return n.name.c_str();
  return nullptr;
}

const char* skip_blanks(const char* p) {
  while (*p == ' ' || *p == '\t') ++p;
  return p;
}

}  // namespace

// ---- aliases ----

int alias_text_check(const char* text) {
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
    if (lead_byte(*p)) {
      if (!p[1]) return err_push(261);
      ++p;
    } else if (*p < 0x20 && *p != '\t') {
      return err_push(261);
    }
  }
  return 0;
}

int alias_define(const char* name, const char* text) {
  if (alias_text_check(text) != 0) return -1;
  NamedList& a = tables().aliases;
  if (a.find(name)) return err_push(271);
  a.add_front(name, text);
  return 0;
}

int alias_delete(const char* name) {
  if (!name) return tables().aliases.clear(), 0;
  return tables().aliases.remove(name);
}

void alias_remove_all() { tables().aliases.clear(); }

const char* alias_find(const char* name) {
  const Named* n = tables().aliases.find(name);
  return n ? n->text.c_str() : nullptr;
}

void alias_iter_begin() { tables().aliases.iter_begin(); }
void alias_iter_next(const char** name, const char** text) { tables().aliases.iter_next(name, text); }
int alias_count() { return tables().aliases.count(); }
const char* alias_name_at(int index) { return tables().aliases.name_at(index); }

// ---- variables ----

int var_define(const char* name, const char* text) {
  NamedList& v = tables().variables;
  v.remove(name);
  v.add_front(name, text);
  return 0;
}

int var_delete(const char* name) {
  if (!name) return tables().variables.clear(), 0;
  return tables().variables.remove(name);
}

void var_remove_all() { tables().variables.clear(); }

const char* var_find(const char* name) {
  const Named* n = tables().variables.find(name);
  return n ? n->text.c_str() : nullptr;
}

void var_iter_begin() { tables().variables.iter_begin(); }
void var_iter_next(const char** name, const char** text) { tables().variables.iter_next(name, text); }
int var_table_count() { return tables().variables.count(); }
const char* var_name_at(int index) { return tables().variables.name_at(index); }

// ---- macros ----

int macro_begin(const char* name, const char* params) {
  NameTables& t = tables();
  if (find_macro(name) != t.macros.end()) return 262;
  std::string block;
  if (params) {
    const char* p = params;
    while (uint8_t(*p) != 0xFF) {
      block.append(p, std::strlen(p) + 1);
      p += std::strlen(p) + 1;
    }
  }
  block += '\xFF';
  t.pending = {name, block, std::string(1, '\xFF')};
  t.pending_open = true;
  return 0;
}

int macro_add_line(const char* line) {
  NameTables& t = tables();
  if (!t.pending_open) return err_push(264);
  if (!line) {
    t.macros.push_back(std::move(t.pending));
    t.pending_open = false;
    return 0;
  }
  std::string& body = t.pending.body;
  body.pop_back();
  body.append(line, std::strlen(line) + 1);
  body += '\xFF';
  return 0;
}

void macro_discard_pending() { tables().pending_open = false; }

int macro_parse_head(char* head, const char** params, int replace) {
  static std::string param_block;
  const char* p = skip_blanks(head);
  const char* name_end = p;
  while (*name_end && *name_end != ' ' && *name_end != '\t' && *name_end != ',') ++name_end;
  std::string name(p, size_t(name_end - p));
  if (name.empty()) return err_push(518);
  char word[kTokWordRoom];
  if (*name_end == ',' || tok_single_word(word, name.c_str()) != 0 || name.size() >= kCmdNameRoom) return err_push(3);
  param_block.clear();
  const char* q = skip_blanks(name_end);
  while (*q) {
    q = skip_blanks(q);
    const char* end = std::strchr(q, ',');
    std::string param = end ? std::string(q, size_t(end - q)) : std::string(q);
    while (!param.empty() && (param.back() == ' ' || param.back() == '\t')) param.pop_back();
    if (param.empty() || param.find(' ') != std::string::npos || tok_single_word(word, param.c_str()) != 0)
      return err_push(7);
    param_block.append(param.c_str(), param.size() + 1);
    if (!end) break;
    q = end + 1;
    if (!*skip_blanks(q)) return err_push(7);
  }
  param_block += '\xFF';
  NameTables& t = tables();
  if (replace && find_macro(name.c_str()) != t.macros.end()) macro_remove(name.c_str());
  if (int e = macro_begin(name.c_str(), param_block.c_str())) return err_push_text(uint32_t(e), name.c_str());
  std::strcpy(head, name.c_str());
  if (params) *params = t.pending.params.c_str();
  return 0;
}

int macro_register(const char* head, const char* body) {
  size_t head_len = head ? std::strlen(head) : 0;
  if (head_len == 0 || head_len > 2048 || !*skip_blanks(head)) return err_push(5);
  std::string h(head);
  if (macro_parse_head(h.data(), nullptr, 0) != 0) return -1;
  NameTables& t = tables();
  size_t body_len = body ? std::strlen(body) : 0;
  if (body_len == 0 || body_len > 2048) {
    t.pending_open = false;
    return err_push(5);
  }
  int lines = 0;
  const char* p = body;
  for (;;) {
    while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n') ++p;
    if (!*p) break;
    const char* end = std::strchr(p, '\r');
    const char* lf = std::strchr(p, '\n');
    if (!end || (lf && lf < end)) end = lf;
    std::string line = end ? std::string(p, size_t(end - p)) : std::string(p);
    macro_add_line(line.c_str());
    ++lines;
    if (!end) break;
    p = end;
  }
  if (!lines) {
    t.pending_open = false;
    return err_push(5);
  }
  return macro_add_line(nullptr);
}

int macro_find(const char* name, const char** params, const char** body) {
  auto it = find_macro(name);
  if (it == tables().macros.end()) return -1;
  if (params) *params = it->params.c_str();
  if (body) *body = it->body.c_str();
  return 0;
}

const char* macro_body(const char* name) {
  const char* body = nullptr;
  return macro_find(name, nullptr, &body) == 0 ? body : nullptr;
}

int macro_param_count(const char* name) {
  const char* params = nullptr;
  if (!name || !*name || macro_find(name, &params, nullptr) != 0) return -1;
  int n = 0;
  for (const char* q = params; uint8_t(*q) != 0xFF; q += std::strlen(q) + 1) ++n;
  return n;
}

int macro_at(int index, const char** name, const char** params) {
  for (const auto& m : tables().macros)
    if (index-- == 0) {
      if (name) *name = m.name.c_str();
      if (params) *params = m.params.c_str();
      return 0;
    }
  return -1;
}

const char* macro_name_at(int index) {
  const char* name = nullptr;
  return macro_at(index, &name, nullptr) == 0 ? name : nullptr;
}

int macro_count() { return int(tables().macros.size()); }

int macro_remove(const char* name) {
  auto it = find_macro(name);
  if (it == tables().macros.end()) return -1;
  tables().macros.erase(it);
  return 0;
}

int macro_remove_all() {
  auto& m = tables().macros;
  if (m.empty()) return -1;
  m.clear();
  return 0;
}

struct MacroInstance {
  std::string name;
  std::string params;
  std::string body;
  size_t cursor = 0;
};

MacroInstance* macro_instance_new(const char* name) {
  auto it = find_macro(name);
  if (it == tables().macros.end()) return nullptr;
  return new MacroInstance{it->name, it->params, it->body, 0};
}

int macro_instance_next_line(MacroInstance* instance, char* buffer) {
  if (instance->cursor >= instance->body.size() || uint8_t(instance->body[instance->cursor]) == 0xFF) {
    buffer[0] = '\0';
    return 0;
  }
  const char* line = instance->body.c_str() + instance->cursor;
  size_t n = std::strlen(line);
  size_t kept = n > 2048 ? 2048 : n;
  std::memcpy(buffer, line, kept);
  buffer[kept] = '\0';
  instance->cursor += n + 1;
  return 1;
}

int macro_instance_free(MacroInstance* instance) {
  delete instance;
  return 1;
}

const char* macro_instance_name(const MacroInstance* instance) { return instance->name.c_str(); }
const char* macro_instance_params(const MacroInstance* instance) { return instance->params.c_str(); }
