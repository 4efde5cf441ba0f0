#include "platform/backend/gl_textures.h"

#include <SDL.h>
#include <SDL_opengl.h>

namespace GlTextures {
namespace {
// A level is used down to half its size, which is as far as linear filtering goes without shimmering.
constexpr float kMipBias = -0.5f;
constexpr int kBytesPerPixel = 4;

template <class Function>
Function* Find(const char* name) {
  return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

struct Gl {
  decltype(&glTexParameteri) setInt = Find<decltype(glTexParameteri)>("glTexParameteri");
  decltype(&glTexParameterf) setFloat = Find<decltype(glTexParameterf)>("glTexParameterf");
  decltype(&glTexParameteriv) setInts = Find<decltype(glTexParameteriv)>("glTexParameteriv");
  decltype(&glPixelStorei) store = Find<decltype(glPixelStorei)>("glPixelStorei");
  decltype(&glTexSubImage2D) fill = Find<decltype(glTexSubImage2D)>("glTexSubImage2D");
  PFNGLTEXSTORAGE2DPROC allot = Find<std::remove_pointer_t<PFNGLTEXSTORAGE2DPROC>>("glTexStorage2D");

  bool Complete() const { return setInt && setFloat && setInts && store && fill && allot; }
};

// The functions, with the texture bound while `work` runs, if they are all there.
template <class Work>
bool WithBound(SDL_Texture* texture, Work work) {
  static const Gl kGl;
  if (!kGl.Complete() || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return false;
  work(kGl);
  SDL_GL_UnbindTexture(texture);
  return true;
}
}  // namespace

bool UploadWithMipmaps(SDL_Texture* texture, const PixelRows& picture, const std::vector<Picture>& halvings) {
  return WithBound(texture, [&](const Gl& gl) {
    const auto levels = static_cast<GLsizei>(halvings.size() + 1);
    // This takes the place of the single level that SDL made room for.
    gl.allot(GL_TEXTURE_2D, levels, GL_RGBA8, picture.size.x, picture.size.y);
    gl.setInt(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
    gl.setInt(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    gl.setFloat(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kMipBias);
    const auto upload = [&gl](int level, const PixelRows& rows) {
      gl.store(GL_UNPACK_ROW_LENGTH, rows.pitch / kBytesPerPixel);
      gl.fill(GL_TEXTURE_2D, level, 0, 0, rows.size.x, rows.size.y, GL_RGBA, GL_UNSIGNED_BYTE, rows.rgba);
    };
    gl.store(GL_UNPACK_ALIGNMENT, kBytesPerPixel);
    upload(0, picture);
    for (std::size_t level = 0; level < halvings.size(); ++level) {
      upload(static_cast<int>(level + 1), halvings[level].Rows());
    }
    gl.store(GL_UNPACK_ROW_LENGTH, 0);
  });
}

bool MakeCoverage(SDL_Texture* texture, Vec2Int size) {
  if (!SDL_GL_ExtensionSupported("GL_ARB_texture_swizzle")) return false;
  return WithBound(texture, [size](const Gl& gl) {
    gl.allot(GL_TEXTURE_2D, 1, GL_R8, size.x, size.y);
    const GLint white[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    gl.setInts(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, white);
  });
}

bool UploadCoverage(SDL_Texture* texture, Vec2Int size, int first, int rows, const std::uint8_t* coverage) {
  return WithBound(texture, [&](const Gl& gl) {
    gl.store(GL_UNPACK_ALIGNMENT, 1);
    gl.store(GL_UNPACK_ROW_LENGTH, 0);
    gl.fill(GL_TEXTURE_2D, 0, 0, first, size.x, rows, GL_RED, GL_UNSIGNED_BYTE, coverage);
  });
}

}  // namespace GlTextures
