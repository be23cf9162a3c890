// Reading the tables of a model file (toml++): a table that remembers the
// keys asked of it, so that every other key is reported as unknown (or as a
// key of another kind of the same table), typed values with their key path
// and position, and the arrays of tables. Used by model_read.cpp only: the
// toml++ header is compiled there once.
#pragma once
#include <toml++/toml.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "host/model.h"
#include "host/model_names.h"

namespace ormyx::host::model_toml {


struct Read_Failure {
  toml::source_position at;
  std::string key, message;
};

using Positions = std::map<std::string, toml::source_position>;

inline std::string Type_Name(const toml::node& n) {
  switch (n.type()) {
    case toml::node_type::table: return "a table";
    case toml::node_type::array: return "an array";
    case toml::node_type::string: return "a string";
    case toml::node_type::integer: return "an integer";
    case toml::node_type::floating_point: return "a real number";
    case toml::node_type::boolean: return "a boolean";
    default: return "a date or time";
  }
}

inline std::vector<std::string> Names(const std::vector<Word>& words) {
  std::vector<std::string> v;
  for (const Word& w : words) v.push_back(w.name);
  return v;
}

inline std::string Quoted_List(const std::vector<std::string>& v) {
  std::string s;
  for (std::size_t i = 0; i < v.size(); ++i) s += (i ? (i + 1 == v.size() ? " or " : ", ") : "") + ("\"" + v[i] + "\"");
  return s;
}

// A table being read: remembers the keys asked for, so that the others are
// reported as unknown.
class Tbl {
 public:
  Tbl(const toml::table& t, std::string path, Positions& pos) : t_(t), path_(std::move(path)), pos_(pos) {
    pos_[path_] = t.source().begin;
  }
  std::string Path(const std::string& key) const { return path_.empty() ? key : path_ + "." + key; }
  const toml::table& table() const { return t_; }

  const toml::node* Get(const std::string& key) {
    asked_.push_back(key);
    const toml::node* n = t_.get(key);
    if (n) pos_[Path(key)] = n->source().begin;
    return n;
  }
  [[noreturn]] void Fail(const std::string& key, const std::string& message) const {
    const toml::node* n = t_.get(key);
    throw Read_Failure{n ? n->source().begin : t_.source().begin, Path(key), message};
  }
  // A required key that is absent: a misspelt key of the table that means it
  // is named first, since that is the likely fault (a key already read is
  // no misspelling: "n" beside a missing "k").
  [[noreturn]] void Missing(const std::string& key, const std::string& what) const {
    for (auto&& [k, v] : t_) {
      const std::string other(k.str());
      if (!Asked(other) && fn_Suggest(other, {key}) == key)
        throw Read_Failure{k.source().begin, Path(other), "unknown key; did you mean \"" + key + "\"?"};
    }
    for (auto&& [k, v] : t_)
      for (const std::string& e : elsewhere_)
        if (e == k.str() && !Asked(e)) throw Read_Failure{k.source().begin, Path(e), "not a key of " + kind_};
    throw Read_Failure{t_.source().begin, Path(key), "missing: " + what + " is required here"};
  }
  bool Has(const std::string& key) {
    return Get(key) != nullptr;
  }

  double Real(const std::string& key, const double* def = nullptr) {
    const toml::node* n = Get(key);
    if (!n) {
      if (def) return *def;
      Missing(key, "a number");
    }
    return Number(*n, Path(key));
  }
  double Real(const std::string& key, double def) { return Real(key, &def); }
  int Integer(const std::string& key, const int* def = nullptr) {
    const toml::node* n = Get(key);
    if (!n) {
      if (def) return *def;
      Missing(key, "an integer");
    }
    return Int(*n, Path(key));
  }
  int Integer(const std::string& key, int def) { return Integer(key, &def); }
  bool Bool(const std::string& key, bool def) {
    const toml::node* n = Get(key);
    if (!n) return def;
    if (!n->is_boolean()) Fail(key, "expected true or false, found " + Type_Name(*n));
    return n->as_boolean()->get();
  }
  std::string String(const std::string& key, const std::string* def = nullptr) {
    const toml::node* n = Get(key);
    if (!n) {
      if (def) return *def;
      Missing(key, "a string");
    }
    if (!n->is_string()) Fail(key, "expected a string, found " + Type_Name(*n));
    return n->as_string()->get();
  }
  // One of the words; a misspelt one gets a suggestion.
  int Choice(const std::string& key, const std::vector<Word>& words, const int* def = nullptr) {
    const toml::node* n = Get(key);
    if (!n) {
      if (def) return *def;
      Missing(key, "one of " + Quoted_List(Names(words)));
    }
    if (!n->is_string()) Fail(key, "expected one of " + Quoted_List(Names(words)) + ", found " + Type_Name(*n));
    return Word_Code(*n, Path(key), std::string(n->as_string()->get()), words);
  }
  int Choice(const std::string& key, const std::vector<Word>& words, int def) { return Choice(key, words, &def); }

  static int Word_Code(const toml::node& n, const std::string& path, const std::string& w,
                       const std::vector<Word>& words) {
    for (const Word& x : words)
      if (w == x.name) return x.code;
    const std::string s = fn_Suggest(w, Names(words));
    throw Read_Failure{n.source().begin, path,
                       "\"" + w + "\" is not one of " + Quoted_List(Names(words)) +
                           (s.empty() ? "" : "; did you mean \"" + s + "\"?")};
  }
  static double Number(const toml::node& n, const std::string& path) {
    double x = 0.0;
    if (n.is_integer()) x = double(n.as_integer()->get());
    else if (n.is_floating_point()) x = n.as_floating_point()->get();
    else throw Read_Failure{n.source().begin, path, "expected a number, found " + Type_Name(n)};
    if (!std::isfinite(x)) throw Read_Failure{n.source().begin, path, "expected a finite number"};
    return x == 0.0 ? 0.0 : x;  // no negative zero
  }
  static int Int(const toml::node& n, const std::string& path) {
    if (!n.is_integer())
      throw Read_Failure{n.source().begin, path, "expected an integer, found " + Type_Name(n)};
    const int64_t v = n.as_integer()->get();
    if (v < INT32_MIN || v > INT32_MAX)
      throw Read_Failure{n.source().begin, path, "the integer is outside -2147483648 to 2147483647"};
    return int(v);
  }

  // The kind of this table (a section type, a soil model ...) and the keys
  // of the other kinds, which are then named as such.
  void Variant(const std::string& kind, const std::vector<std::string>& elsewhere) {
    kind_ = kind;
    elsewhere_ = elsewhere;
  }
  bool Asked(const std::string& key) const {
    for (const std::string& a : asked_)
      if (a == key) return true;
    return false;
  }

  // Every key not asked for is an error.
  void Done() const {
    for (auto&& [k, v] : t_) {
      const std::string key(k.str());
      if (Asked(key)) continue;
      bool other = false;
      for (const std::string& e : elsewhere_) other = other || e == key;
      if (other && !kind_.empty())
        throw Read_Failure{k.source().begin, Path(key), "not a key of " + kind_};
      const std::string s = fn_Suggest(key, asked_);
      throw Read_Failure{k.source().begin, Path(key),
                         "unknown key" + (s.empty() ? std::string() : "; did you mean \"" + s + "\"?")};
    }
  }

 private:
  const toml::table& t_;
  std::string path_;
  Positions& pos_;
  std::vector<std::string> asked_;
  std::string kind_;
  std::vector<std::string> elsewhere_;
};

// The keys of `all` that are not among `mine`.
inline std::vector<std::string> Minus(const std::vector<std::string>& all, const std::vector<std::string>& mine) {
  std::vector<std::string> v;
  for (const std::string& a : all) {
    bool own = false;
    for (const std::string& b : mine) own = own || a == b;
    if (!own) v.push_back(a);
  }
  return v;
}

inline std::string Index(const std::string& path, std::size_t i) { return path + "[" + std::to_string(i + 1) + "]"; }

// The tables of an array of tables (or of an array of inline tables); none
// when the key is absent.
inline std::vector<const toml::table*> Tables(Tbl& parent, const std::string& key) {
  std::vector<const toml::table*> v;
  const toml::node* n = parent.Get(key);
  if (!n) return v;
  const toml::array* a = n->as_array();
  if (!a) parent.Fail(key, "expected an array of tables ([[" + parent.Path(key) + "]]), found " + Type_Name(*n));
  for (std::size_t i = 0; i < a->size(); ++i) {
    const toml::node& e = *a->get(i);
    if (!e.is_table())
      throw Read_Failure{e.source().begin, Index(parent.Path(key), i), "expected a table, found " + Type_Name(e)};
    v.push_back(e.as_table());
  }
  return v;
}

// An array of {a, b} tables as pairs.
inline std::vector<Pair> Points(Tbl& parent, const std::string& key, const char* a, const char* b, Positions& pos) {
  std::vector<Pair> v;
  const std::vector<const toml::table*> t = Tables(parent, key);
  for (std::size_t i = 0; i < t.size(); ++i) {
    Tbl p(*t[i], Index(parent.Path(key), i), pos);
    const double x = p.Real(a);
    v.push_back({x, p.Real(b)});
    p.Done();
  }
  return v;
}

inline std::vector<double> Numbers(Tbl& parent, const std::string& key, bool& present) {
  std::vector<double> v;
  const toml::node* n = parent.Get(key);
  present = n != nullptr;
  if (!n) return v;
  const toml::array* a = n->as_array();
  if (!a) parent.Fail(key, "expected an array of numbers, found " + Type_Name(*n));
  for (std::size_t i = 0; i < a->size(); ++i) v.push_back(Tbl::Number(*a->get(i), Index(parent.Path(key), i)));
  return v;
}

// A sub-table (section.concrete ...): null when absent.
inline const toml::table* Sub_Table(Tbl& parent, const std::string& key) {
  const toml::node* n = parent.Get(key);
  if (!n) return nullptr;
  if (!n->is_table()) parent.Fail(key, "expected a table, found " + Type_Name(*n));
  return n->as_table();
}

}  // namespace ormyx::host::model_toml
