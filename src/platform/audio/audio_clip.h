// A sound file. Clips live as long as the process, so a `const AudioClip*` may be kept anywhere.
#pragma once

#include <string>
#include <string_view>

struct AudioClip {
  // "Effect/Warning" is assets/audio/Effect/Warning.ogg. A missing one is logged as an error and gives null.
  static const AudioClip* Load(std::string_view path);

  std::string path;
  std::string file;
  double seconds = 0;
  // Whatever is under "Music/" is streamed, one at a time.
  bool isMusic = false;
};
