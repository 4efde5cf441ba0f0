/*
 * Holds one writing for the whole program, alphabetic until the first SetWriting, and maps a
 * writing to its CJK face; Japanese and alphabetic share the default case.
 */
#include "platform/text/writing.h"

namespace {
Writing g_writing = Writing::Alphabetic;
}  // namespace

void SetWriting(Writing writing) { g_writing = writing; }
Writing CurrentWriting() { return g_writing; }

CjkFace FaceOf(Writing writing) {
  switch (writing) {
    case Writing::Korean:
      return CjkFace::Korean;
    case Writing::SimplifiedChinese:
      return CjkFace::SimplifiedChinese;
    case Writing::TraditionalChinese:
      return CjkFace::TraditionalChinese;
    default:
      return CjkFace::Japanese;
  }
}
