// The names a user gives in the command language: aliases for command
// words, variables (named texts) and macros (named, parameterised lines).
// Names compare without regard to ASCII case. Aliases and variables walk
// newest first, macros oldest first.
#pragma once

#include <cstdint>

inline constexpr int kCmdNameRoom = 36;  // 35 characters and the terminator

// 0, or error 261 for a control character other than a tab or a text
// that ends inside a double-byte character.
int alias_text_check(const char* text);
// Aliases: 0, or the pushed error (261 bad character, 271 defined).
int alias_define(const char* name, const char* text);
// With a name: 272 (not pushed) when not defined, else 0; null empties.
int alias_delete(const char* name);
void alias_remove_all();
const char* alias_find(const char* name);
void alias_iter_begin();
// The next alias from the newest; *name null after the last.
void alias_iter_next(const char** name, const char** text);
int alias_count();
const char* alias_name_at(int index);

int var_define(const char* name, const char* text);
int var_delete(const char* name);
void var_remove_all();
const char* var_find(const char* name);
void var_iter_begin();
void var_iter_next(const char** name, const char** text);
int var_table_count();
const char* var_name_at(int index);

// Macros. Parameter lists and bodies are blocks of zero-terminated
// strings ended by one byte 0xFF.
int macro_register(const char* head, const char* body);
int macro_parse_head(char* head, const char** params, int replace);
int macro_begin(const char* name, const char* params);
int macro_add_line(const char* line);
// Forgets the macro begun and not yet ended.
void macro_discard_pending();
int macro_find(const char* name, const char** params, const char** body);
const char* macro_body(const char* name);
int macro_param_count(const char* name);
int macro_at(int index, const char** name, const char** params);
const char* macro_name_at(int index);
int macro_count();
int macro_remove(const char* name);
int macro_remove_all();

struct MacroInstance;
MacroInstance* macro_instance_new(const char* name);
// Copies the line at the cursor into buffer (2049 bytes) and moves on: 1;
// at the end the buffer is emptied: 0.
int macro_instance_next_line(MacroInstance* instance, char* buffer);
int macro_instance_free(MacroInstance* instance);
const char* macro_instance_name(const MacroInstance* instance);
const char* macro_instance_params(const MacroInstance* instance);
