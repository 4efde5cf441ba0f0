/*
 * Copies a document parsed by the JSON library into a tree of JsonNode values and answers lookups
 * on it. Parse runs the library and JsonConverter walks the result recursively, so the nodes do
 * not depend on the library's objects afterwards. A failed lookup returns a shared empty node,
 * which lets a chain of lookups run on.
 */
#include "platform/system/json.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "platform/system/assets.h"
#include "platform/system/math.h"

struct JsonConverter {
  static void Fill(JsonNode& node, const nlohmann::ordered_json& json) {
    using Kind = JsonNode::Kind;
    if (json.is_structured()) {
      node.kind_ = json.is_object() ? Kind::Object : Kind::Array;
      node.children_.reserve(json.size());
      for (auto member = json.begin(); member != json.end(); ++member) {
        JsonNode& child = node.children_.emplace_back();
        // Only an object's iterator has a key; asking an array's for one throws.
        if (json.is_object()) child.key_ = member.key();
        Fill(child, *member);
      }
    } else if (json.is_string()) {
      node.kind_ = Kind::String;
      node.text_ = json.get<std::string>();
    } else if (json.is_null()) {
      node.kind_ = Kind::Null;
    } else {
      node.kind_ = json.is_boolean() ? Kind::Bool : Kind::Number;
      // true is stored as 1, which is what Bool tests, and the text form is kept beside it.
      node.number_ = json.is_boolean() ? json.get<bool>() : json.get<double>();
      node.text_ = json.dump();
    }
  }
};

namespace {
// It has no children, so indexing it gives the placeholder again.
const JsonNode& Placeholder() {
  static const JsonNode kPlaceholder;
  return kPlaceholder;
}
}  // namespace

JsonNode JsonNode::Parse(std::string_view text, std::string_view source) {
  JsonNode root;
  try {
    JsonConverter::Fill(root, nlohmann::ordered_json::parse(text));
  } catch (const nlohmann::json::exception& error) {
    throw AssetError(fmt::format("{} is not valid JSON: {}", source, error.what()));
  }
  return root;
}

const JsonNode& JsonNode::operator[](std::string_view key) const {
  if (kind_ != Kind::Object) return Placeholder();
  // A linear search, since the children stay in document order for access by index.
  const auto found = std::ranges::find(children_, key, &JsonNode::key_);
  return found == children_.end() ? Placeholder() : *found;
}

const JsonNode& JsonNode::operator[](int index) const {
  return index >= 0 && index < Count() ? children_[index] : Placeholder();
}

// The first clamp keeps the conversion to 64 bits defined, and Saturate then applies the int
// limits: 2.9 gives 2 and 1e12 gives 2147483647.
int JsonNode::Int() const { return Saturate(static_cast<std::int64_t>(std::clamp(number_, -4e9, 4e9))); }
