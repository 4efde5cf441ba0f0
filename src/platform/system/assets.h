// The shipped files, found beside the executable whatever the working directory is.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/system/json.h"

// A shipped file is missing or malformed. It ends the game with its message, which names the file.
class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace Assets {

// The full path of a file under assets/.
std::string FilePath(std::string_view relative);
// The file under assets/ of a text's resource path: "Data/English" is data/English.json, "wld_Main" is
// maps/wld_Main.txt.
std::string TextFile(std::string_view resource);
std::string LoadText(std::string_view resource);
JsonNode LoadJson(std::string_view resource);
// assets/config.json, read once for each launch.
const JsonNode& Config();

// Until the next ClearOverrides, this file under assets/ reads as `content`. For tests and tools.
void Override(std::string relative, std::string content);
void ClearOverrides();
std::string ReadFile(std::string_view relative);

}  // namespace Assets
