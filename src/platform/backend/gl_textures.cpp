/*
 * Reaches past SDL to the GL texture behind an SDL_Texture. For looks up the GL functions and
 * gives nothing if one is absent; the upload methods then do their work inside WithBound, which
 * binds the texture, runs the calls and unbinds it. A coverage texture needs MakeCoverage once,
 * before UploadCoverage fills rows of it.
 */
#include "platform/backend/gl_textures.h"

#include <SDL.h>
#include <SDL_opengl.h>

namespace {
// A level is used down to half its size, which is as far as linear filtering goes without shimmering.
constexpr float kMipBias = -0.5f;
constexpr int kBytesPerPixel = 4;

template <class Function>
Function* Find(const char* name) {
  return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}
}  // namespace

// The lookups are member initializers, so they run as the object is made; the renderer must exist
// by then.
struct GlTextures::Functions {
  decltype(&glTexParameteri) setInt = Find<decltype(glTexParameteri)>("glTexParameteri");
  decltype(&glTexParameterf) setFloat = Find<decltype(glTexParameterf)>("glTexParameterf");
  decltype(&glTexParameteriv) setInts = Find<decltype(glTexParameteriv)>("glTexParameteriv");
  decltype(&glPixelStorei) store = Find<decltype(glPixelStorei)>("glPixelStorei");
  decltype(&glTexSubImage2D) fill = Find<decltype(glTexSubImage2D)>("glTexSubImage2D");
  PFNGLTEXSTORAGE2DPROC allot = Find<std::remove_pointer_t<PFNGLTEXSTORAGE2DPROC>>("glTexStorage2D");

  bool Complete() const { return setInt && setFloat && setInts && store && fill && allot; }
};

std::unique_ptr<GlTextures> GlTextures::For(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  // SDL's other GL renderers, such as the one for OpenGL ES, have other names and are turned down
  // here.
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl") return nullptr;
  auto functions = std::make_unique<Functions>();
  if (!functions->Complete()) return nullptr;
  // The constructor is private, which std::make_unique could not call.
  return std::unique_ptr<GlTextures>(
      new GlTextures(std::move(functions), SDL_GL_ExtensionSupported("GL_ARB_texture_swizzle") == SDL_TRUE));
}

GlTextures::GlTextures(std::unique_ptr<Functions> functions, bool canSwizzle)
    : gl_(std::move(functions)), canSwizzle_(canSwizzle) {}

// Defined here because the unique_ptr needs the complete Functions to delete it, and the header
// just declares that type.
GlTextures::~GlTextures() = default;

// With the texture bound while `work` runs.
template <class Work>
bool GlTextures::WithBound(SDL_Texture* texture, Work work) const {
  if (SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return false;
  work(*gl_);
  SDL_GL_UnbindTexture(texture);
  return true;
}

bool GlTextures::UploadWithMipmaps(SDL_Texture* texture, const PixelRows& picture,
                                   const std::vector<Picture>& halvings) const {
  return WithBound(texture, [&](const Functions& gl) {
    const auto levels = static_cast<GLsizei>(halvings.size() + 1);
    // This takes the place of the single level that SDL made room for.
    gl.allot(GL_TEXTURE_2D, levels, GL_RGBA8, picture.size.x, picture.size.y);
    // Levels count from 0: three halvings make four levels, and the highest is 3.
    gl.setInt(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
    // One level is picked and filtered linearly, with no blending between two. Unbiased, the
    // switch to the next level would come at about 0.71 of the size; the bias moves it to 0.5.
    gl.setInt(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    gl.setFloat(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kMipBias);
    const auto upload = [&gl](int level, const PixelRows& rows) {
      // GL counts the row length in pixels and the pitch is in bytes, so a pitch of 1024 becomes
      // 256.
      gl.store(GL_UNPACK_ROW_LENGTH, rows.pitch / kBytesPerPixel);
      gl.fill(GL_TEXTURE_2D, level, 0, 0, rows.size.x, rows.size.y, GL_RGBA, GL_UNSIGNED_BYTE, rows.rgba);
    };
    gl.store(GL_UNPACK_ALIGNMENT, kBytesPerPixel);
    upload(0, picture);
    for (std::size_t level = 0; level < halvings.size(); ++level) {
      upload(static_cast<int>(level + 1), halvings[level].Rows());
    }
    // This setting belongs to the context and not to the texture, so it would otherwise carry over
    // to later uploads.
    gl.store(GL_UNPACK_ROW_LENGTH, 0);
  });
}

bool GlTextures::MakeCoverage(SDL_Texture* texture, Vec2Int size) const {
  return canSwizzle_ && WithBound(texture, [size](const Functions& gl) {
           gl.allot(GL_TEXTURE_2D, 1, GL_R8, size.x, size.y);
           // Red, green and blue read as one and alpha reads the stored byte, so a coverage of 128
           // is white at about half opacity.
           const GLint white[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
           gl.setInts(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, white);
         });
}

bool GlTextures::UploadCoverage(SDL_Texture* texture, Vec2Int size, int first, int rows,
                                const std::uint8_t* coverage) const {
  return WithBound(texture, [&](const Functions& gl) {
    // Rows are packed without padding. With an alignment of 4, a row 5 pixels wide would be read
    // as 8 bytes.
    gl.store(GL_UNPACK_ALIGNMENT, 1);
    gl.store(GL_UNPACK_ROW_LENGTH, 0);
    // The first byte of `coverage` belongs to row `first`, not to the top of the texture.
    gl.fill(GL_TEXTURE_2D, 0, 0, first, size.x, rows, GL_RED, GL_UNSIGNED_BYTE, coverage);
  });
}
