// The art folder's files, baked through a cache so that only those that changed are rendered again.
#pragma once

#include <filesystem>

#include "drawing.h"

std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, const std::string& content);

// The files that make sprites, in a fixed order.
std::vector<std::filesystem::path> FindSources(const std::filesystem::path& artFolder);
// Throws std::runtime_error, naming the file.
std::vector<BakedSprite> BakeSource(const std::filesystem::path& file, const std::filesystem::path& artFolder,
                                    const std::filesystem::path& cacheFolder);
