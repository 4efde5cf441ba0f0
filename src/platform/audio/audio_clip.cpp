#include "platform/audio/audio_clip.h"

#include <cstring>
#include <map>

#include "platform/system/assets.h"
#include "platform/system/files.h"
#include "platform/system/log.h"

namespace {
template <class T>
T ReadAt(std::string_view bytes, std::size_t offset) {
  T value = 0;
  if (offset + sizeof value <= bytes.size()) std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

// The last Ogg page counts the samples and the first Vorbis header holds their rate, so nothing needs decoding and the
// length is the same with or without a sound card.
double LengthOf(std::string_view ogg) {
  constexpr std::size_t kSampleCountOffset = 6;
  constexpr std::size_t kRateOffset = 12;
  const std::size_t header = ogg.find("\x01vorbis");
  const std::size_t lastPage = ogg.rfind("OggS");
  if (header == std::string_view::npos || lastPage == std::string_view::npos) return 0;
  const auto rate = ReadAt<std::uint32_t>(ogg, header + kRateOffset);
  return rate == 0 ? 0 : static_cast<double>(ReadAt<std::int64_t>(ogg, lastPage + kSampleCountOffset)) / rate;
}
}  // namespace

const AudioClip* AudioClip::Load(std::string_view path) {
  static std::map<std::string, AudioClip, std::less<>> clips;
  if (const auto found = clips.find(path); found != clips.end()) return &found->second;

  AudioClip clip{std::string(path), Assets::FilePath(fmt::format("audio/{}.ogg", path))};
  clip.seconds = LengthOf(Files::Read(clip.file).value_or(""));
  clip.isMusic = path.starts_with("Music/");
  if (clip.seconds <= 0) {
    Log::Error("missing clip {}", path);
    return nullptr;
  }
  return &clips.emplace(path, std::move(clip)).first->second;
}
