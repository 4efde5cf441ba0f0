// A parsed JSON document that never fails a lookup: what is absent reads as an empty placeholder.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class JsonNode {
 public:
  enum class Kind { Absent, Null, Bool, Number, String, Array, Object };

  // Throws AssetError, naming `source`, when the text is not JSON.
  static JsonNode Parse(std::string_view text, std::string_view source);

  const JsonNode& operator[](std::string_view key) const;
  // An array's entry, or an object's member by its position in the document.
  const JsonNode& operator[](int index) const;
  int Count() const { return static_cast<int>(children_.size()); }
  auto begin() const { return children_.begin(); }
  auto end() const { return children_.end(); }

  Kind GetKind() const { return kind_; }
  bool Exists() const { return kind_ != Kind::Absent; }
  bool IsNull() const { return kind_ == Kind::Null; }
  // The name this node has in its object.
  const std::string& Key() const { return key_; }
  const std::string& Text() const { return text_; }
  int Int() const;
  float Float() const { return static_cast<float>(number_); }
  bool Bool() const { return number_ != 0; }

 private:
  friend struct JsonConverter;

  Kind kind_ = Kind::Absent;
  double number_ = 0;
  std::string key_;
  std::string text_;
  std::vector<JsonNode> children_;
};
