// Whole files, read and written in one go.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Files {

std::optional<std::string> Read(const std::string& path);
// Replaces the file, never leaving half of it. False when it could not be written.
[[nodiscard]] bool Write(const std::string& path, std::string_view content);

}  // namespace Files

// A fresh folder for temporary files, removed with all it holds when this object goes.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};
