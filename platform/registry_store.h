// The per-user registry: a text store of our own below the user's
// configuration folder, keyed exactly as the programs' registry paths.
// One file holds one key and everything below it (the key a program
// opens, such as "Software\Kelvora\Meridax\RamView"), written as a
// REGEDIT4 export is; key and value names compare without case. Values
// are 32-bit numbers (DWORD) or byte strings. Changes are kept in memory
// and merged into the file by flush(), under a lock and by a rename, so
// two programs writing the same store lose neither's values.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

class RegistryStore {
 public:
  // The store of root_key (with '\' between its parts) in the user's
  // configuration folder; loads it.
  explicit RegistryStore(std::string root_key);
  // The store kept in file, for tests and tools that name it.
  RegistryStore(std::string root_key, std::string file);
  // Flushes what is still pending.
  ~RegistryStore();
  RegistryStore(const RegistryStore&) = delete;
  RegistryStore& operator=(const RegistryStore&) = delete;

  const std::string& root_key() const { return root_; }
  const std::string& file() const { return file_; }

  // subkey is a path below the root ("" the root itself; parts split by
  // '\'). A value of the other type reads as missing.
  std::optional<uint32_t> get_dword(std::string_view subkey, std::string_view name) const;
  std::optional<std::string> get_string(std::string_view subkey, std::string_view name) const;
  std::vector<std::string> subkeys(std::string_view subkey) const;
  // True when the key is there (values or none).
  bool has_key(std::string_view subkey) const { return key(subkey) != nullptr; }
  std::vector<std::string> value_names(std::string_view subkey) const;

  void set_dword(std::string_view subkey, std::string_view name, uint32_t value);
  void set_string(std::string_view subkey, std::string_view name, std::string_view value);
  void remove_value(std::string_view subkey, std::string_view name);
  // Removes the key with every key and value below it.
  void remove_key(std::string_view subkey);
  // Makes the key when it is missing, without a value (a key that is there
  // only as a name, such as a folder of an empty list).
  void create_key(std::string_view subkey);

  // Writes the pending changes into the file (made when missing); false
  // when it cannot be written, the changes staying pending.
  bool flush();
  // Reads the file again, keeping pending changes on top.
  void reload();
  // Lines of the file that the last reading could not take (a damaged or
  // cut store): their values read as missing, and the next flush leaves
  // them out.
  size_t unreadable_lines() const { return unreadable_; }

  // The form by which two key paths are one key: ASCII letters upper-cased,
  // the second byte of a Shift-JIS pair left as it is.
  static std::string fold(std::string_view path);

  struct Value {
    enum class Type { kDword, kString } type = Type::kString;
    uint32_t dword = 0;
    std::string text;
  };

 private:
  // Keys by their upper-cased path; each keeps the path as first written.
  struct Key {
    std::string path;
    std::vector<std::pair<std::string, Value>> values;  // in order of writing
  };
  using Tree = std::map<std::string, Key>;
  struct Change {
    enum class Kind { kSet, kRemoveValue, kRemoveKey, kCreateKey } kind;
    std::string subkey;
    std::string name;
    Value value;
  };

  static void apply(Tree& tree, const Change& c);
  static Tree parse(std::string_view text, std::string_view root, size_t* unreadable = nullptr);
  std::string serialize(const Tree& tree) const;
  const Key* key(std::string_view subkey) const;
  void change(Change c);

  std::string root_;
  std::string file_;
  Tree tree_;
  std::vector<Change> pending_;
  size_t unreadable_ = 0;
};

// The class library's profile calls on the registry: the program's key
// "Software\<registry key>\<application name>", sections as keys below it.
class AppProfile {
 public:
  AppProfile(std::string_view registry_key, std::string_view app_name);
  explicit AppProfile(RegistryStore* store) : store_(store) {}

  int32_t get_int(std::string_view section, std::string_view entry, int32_t def) const;
  std::string get_string(std::string_view section, std::string_view entry, std::string_view def = {}) const;
  void write_int(std::string_view section, std::string_view entry, int32_t value);
  void write_string(std::string_view section, std::string_view entry, std::string_view value);
  void remove_entry(std::string_view section, std::string_view entry) { store_->remove_value(section, entry); }
  void remove_section(std::string_view section) { store_->remove_key(section); }
  bool flush() { return store_->flush(); }
  RegistryStore& store() { return *store_; }

 private:
  std::optional<RegistryStore> own_;
  RegistryStore* store_ = nullptr;
};

}  // namespace plat
