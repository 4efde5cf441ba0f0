/*
 * Finds resources under the assets folder beside the program and reads them as text or JSON.
 * LoadText and LoadJson turn a name into a path with TextFile, then read it through ReadFile,
 * where an override wins over the disk.
 */
#include "platform/system/assets.h"

#include <fmt/core.h>

#include <map>
#include <optional>

#include "platform/backend/host.h"
#include "platform/system/files.h"

namespace Assets {
namespace {
constexpr std::string_view kDataPrefix = "Data/";
constexpr std::string_view kConfigFile = "config.json";

std::map<std::string, std::string, std::less<>> g_overrides;
std::optional<JsonNode> g_config;
}  // namespace

std::string FilePath(std::string_view relative) {
  static const std::string kRoot = Host::ExecutableFolder() + "assets/";
  return kRoot + std::string(relative);
}

std::string ReadFile(std::string_view relative) {
  if (const auto found = g_overrides.find(relative); found != g_overrides.end()) return found->second;
  std::optional<std::string> content = Files::Read(FilePath(relative));
  if (!content) throw AssetError(fmt::format("{} is missing or cannot be read", FilePath(relative)));
  return std::move(*content);
}

std::string TextFile(std::string_view resource) {
  // "Data/items" becomes "data/items.json", while "first" becomes "maps/first.txt".
  return resource.starts_with(kDataPrefix) ? fmt::format("data/{}.json", resource.substr(kDataPrefix.size()))
                                           : fmt::format("maps/{}.txt", resource);
}

std::string LoadText(std::string_view resource) { return ReadFile(TextFile(resource)); }

JsonNode LoadJson(std::string_view resource) {
  return JsonNode::Parse(LoadText(resource), FilePath(TextFile(resource)));
}

const JsonNode& Config() {
  // Parsed on first use and kept. The returned reference holds only until config.json is
  // overridden or the overrides are cleared.
  if (!g_config) g_config = JsonNode::Parse(ReadFile(kConfigFile), FilePath(kConfigFile));
  return *g_config;
}

void Override(std::string relative, std::string content) {
  // The parsed configuration is dropped so that the next Config call reads the override. The test
  // comes before `relative` is moved from.
  if (relative == kConfigFile) g_config.reset();
  g_overrides[std::move(relative)] = std::move(content);
}

void ClearOverrides() {
  g_overrides.clear();
  g_config.reset();
}

}  // namespace Assets
