/*
 * Reads and replaces whole files and manages a temporary folder's lifetime. File failures come
 * back as an empty optional or false, while a folder that cannot be made throws.
 */
#include "platform/system/files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

std::optional<std::string> Files::Read(const std::string& path) {
  std::error_code error;
  std::ifstream file(path, std::ios::binary);
  if (!file || fs::is_directory(path, error)) return std::nullopt;
  std::ostringstream content;
  content << file.rdbuf();
  return std::move(content).str();
}

bool Files::Write(const std::string& path, std::string_view content) {
  const std::string partial = path + ".partial";
  std::ofstream file(partial, std::ios::binary);
  file << content;
  // Closing flushes the last bytes, so a failed write shows in the stream's state before the
  // rename replaces the old file.
  file.close();
  std::error_code error;
  if (file) fs::rename(partial, path, error);
  if (file && !error) return true;
  fs::remove(partial, error);
  return false;
}

TemporaryFolder::TemporaryFolder() : path_((fs::temp_directory_path() / "pinepaw-XXXXXX").string()) {
  // mkdtemp overwrites the X's in place, leaving the real name in path_.
  if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make the temporary folder " + path_);
}

TemporaryFolder::~TemporaryFolder() {
  // Taking the error code keeps remove_all from throwing file system errors out of the destructor.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}
