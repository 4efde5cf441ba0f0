/*
 * Turns an SVG text into cropped bitmaps with their measurements. pugixml reads the structure and
 * the data- attributes, and librsvg renders an edited copy of the document, once for the whole
 * picture and once for each part. The Drawing is parsed once and not changed afterwards; each
 * sprite starts again from its document. SVG coordinates and bitmap rows run downwards, while the
 * facts are measured from a pivot with y upwards, so y is flipped wherever facts are made.
 */
#include "drawing.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>
#include <pugixml.hpp>
#include <regex>
#include <sstream>

namespace {
struct Point {
  double x, y;
};

// Reading stops at the first thing that is not a number: "1,2 3" gives three numbers, "4 x 5" only
// the 4, and an empty text none. Callers check the count.
std::vector<double> Numbers(std::string text) {
  std::ranges::replace(text, ',', ' ');
  std::istringstream stream(text);
  return {std::istream_iterator<double>(stream), {}};
}

Point ReadPoint(const pugi::xml_attribute& attribute) {
  const std::vector<double> numbers = Numbers(attribute.value());
  if (numbers.size() != 2) throw std::runtime_error(std::string(attribute.name()) + " needs two numbers");
  return {numbers[0], numbers[1]};
}

// Takes a point from the coordinates inside `node` to those of the whole drawing.
Point ToRoot(Point point, const pugi::xml_node& node) {
  static const std::regex kStep(R"((\w+)\s*\(([^)]*)\))");
  if (!node) return point;
  cairo_matrix_t matrix;
  cairo_matrix_init_identity(&matrix);
  const std::string transform = node.attribute("transform").value();
  // Cairo applies the step added last to the point first, which is also how SVG reads its list.
  // "translate(10,0) scale(2)" therefore takes (3,1) to (16,2).
  for (std::sregex_iterator step(transform.begin(), transform.end(), kStep), end; step != end; ++step) {
    const std::vector<double> n = Numbers((*step)[2]);
    if ((*step)[1] == "translate") {
      cairo_matrix_translate(&matrix, n.at(0), n.size() > 1 ? n[1] : 0);
    } else if ((*step)[1] == "scale") {
      // A single number scales both axes, since front and back are then the same. A step without
      // numbers throws from at().
      cairo_matrix_scale(&matrix, n.at(0), n.back());
    } else {
      throw std::runtime_error("a part with a pivot may lie only in groups that translate or scale");
    }
  }
  cairo_matrix_transform_point(&matrix, &point.x, &point.y);
  // Goes outwards group by group, innermost transform first, and ends at the empty node above the
  // document.
  return ToRoot(point, node.parent());
}

void ThrowIf(GError* error) {
  if (!error) return;
  // The message belongs to the error, so it is copied before the error is freed.
  const std::string message = error->message;
  g_error_free(error);
  throw std::runtime_error(message);
}

// Cairo stores colours already multiplied by alpha, and the division undoes that: 64 at alpha 128
// becomes 127. Wholly transparent pixels are skipped, which avoids dividing by zero and leaves
// them all zero.
Bitmap Unpremultiply(const std::vector<std::uint32_t>& argb, int width, int height) {
  Bitmap bitmap(width, height);
  for (std::size_t i = 0; i < argb.size(); ++i) {
    const std::uint32_t alpha = argb[i] >> 24;
    if (alpha == 0) continue;
    const auto channel = [&](int shift) { return static_cast<std::uint8_t>((argb[i] >> shift & 0xff) * 255 / alpha); };
    bitmap.pixels[i] = {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
  }
  return bitmap;
}

class Drawing {
 public:
  Drawing(const std::string& svg, std::string stylesheet) : stylesheet_(std::move(stylesheet)) {
    if (const auto parsed = document_.load_string(svg.c_str()); !parsed) throw std::runtime_error(parsed.description());
    root_ = document_.document_element();
    const std::vector<double> box = Numbers(root_.attribute("viewBox").value());
    if (box.size() != 4 || box[2] <= 0 || box[3] <= 0) throw std::runtime_error("it has no viewBox");
    corner_ = {box[0], box[1]};
    size_ = {box[2], box[3]};
    const pugi::xml_attribute pivot = root_.attribute("data-pivot");
    // Without data-pivot the middle of the viewBox serves: "0 0 100 50" gives (50,25).
    pivot_ = pivot ? ReadPoint(pivot) : Point{corner_.x + size_.x / 2, corner_.y + size_.y / 2};
  }

  std::vector<BakedSprite> Bake(const std::string& path) const {
    std::vector<BakedSprite> sprites;
    // The empty node has an empty id, which SourceFor and Render take to mean the whole drawing.
    if (!root_.attribute("data-parts-only")) sprites.push_back(BakeSprite(path, {}));
    // The search covers the whole document, so a part inside another part becomes a sprite of its
    // own as well. Part "arm" of "Cat" is named "Cat/arm".
    for (const pugi::xpath_node& part : root_.select_nodes("//*[@data-part]")) {
      sprites.push_back(BakeSprite(path + "/" + part.node().attribute("id").value(), part.node()));
    }
    return sprites;
  }

 private:
  // The source with one part shown and the parts inside it hidden; the whole of it for no id.
  std::string SourceFor(const std::string& id) const {
    pugi::xml_document copy;
    // Edits go to a copy, so that what is hidden for one part is still there for the next.
    copy.reset(document_);
    if (!id.empty()) {
      pugi::xml_node part = copy.select_node(("//*[@id='" + id + "']").c_str()).node();
      part.remove_attribute("display");
      for (const pugi::xpath_node& nested : part.select_nodes(".//*[@data-part]")) {
        // Appending does not replace an attribute, so an old display has to go first or there
        // would be two.
        nested.node().remove_attribute("display");
        nested.node().append_attribute("display") = "none";
      }
    }
    // Without a size or aspect ratio of its own the drawing fills the viewport exactly, even where
    // rounding up to whole pixels has changed the proportions a little.
    for (const char* fixedSize : {"width", "height", "preserveAspectRatio"})
      copy.document_element().remove_attribute(fixedSize);
    copy.document_element().append_attribute("preserveAspectRatio") = "none";
    std::ostringstream text;
    copy.save(text, "", pugi::format_raw);
    return text.str();
  }

  Bitmap Render(const std::string& id) const {
    const auto bytes = [](const std::string& text) { return reinterpret_cast<const guint8*>(text.data()); };
    const std::string source = SourceFor(id);
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(bytes(source), source.size(), &error), g_object_unref);
    ThrowIf(error);
    if (!stylesheet_.empty()) rsvg_handle_set_stylesheet(handle.get(), bytes(stylesheet_), stylesheet_.size(), &error);
    ThrowIf(error);

    const double scale = root_.attribute("data-scale").as_double(1);
    // Rounded up so that no edge is cut off: a width of 10.2 at scale 2 becomes 21 pixels.
    // BakeSprite therefore converts by the real pixel count and not by data-scale.
    const RsvgRectangle viewport{0, 0, std::ceil(size_.x * scale), std::ceil(size_.y * scale)};
    const int width = static_cast<int>(viewport.width);
    const int height = static_cast<int>(viewport.height);
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(width) * height);
    // Cairo draws straight into argb, so the vector must outlive the surface. ARGB32 takes four
    // bytes a pixel, which makes the row length width * 4.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(argb.data()),
                                                                   CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* context = cairo_create(surface);
    rsvg_handle_render_layer(handle.get(), context, id.empty() ? nullptr : ("#" + id).c_str(), &viewport, &error);
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    // The error is looked at only after the context and surface are released, so that throwing
    // leaks neither.
    ThrowIf(error);
    return Unpremultiply(argb, width, height);
  }

  BakedSprite BakeSprite(const std::string& path, const pugi::xml_node& part) const {
    const Bitmap whole = Render(part.attribute("id").value());
    // Only the whole drawing can have a border; a part gets an empty list. One number stands for
    // all four sides.
    std::vector<double> border = Numbers(part ? "" : root_.attribute("data-border").value());
    if (border.size() == 1) border.resize(4, border.front());
    if (whole.Ink().width == 0) throw std::runtime_error(path + " draws nothing");
    // A drawing with a border keeps its full size, because cropping would shift the edges that the
    // border is measured from.
    const PixelRect ink = border.empty() ? whole.Ink() : PixelRect{0, 0, whole.width, whole.height};

    const pugi::xml_attribute ownPivot = part.attribute("data-pivot");
    // A part's pivot is written in the coordinates of its parent, so the conversion starts there
    // and leaves out the part's own transform.
    const Point pivot = ownPivot ? ToRoot(ReadPoint(ownPivot), part.parent()) : pivot_;
    // Gives left, bottom, right and top in viewBox units from the pivot. With a 100 by 100 viewBox
    // drawn at 200 pixels and the pivot at (50,50), the rectangle {100, 0, 50, 200} gives 0, -50,
    // 25, 50.
    const auto edges = [&](const PixelRect& rect) {
      const auto x = [&](int column) { return corner_.x + column * size_.x / whole.width - pivot.x; };
      const auto y = [&](int row) { return pivot.y - corner_.y - row * size_.y / whole.height; };
      return std::array{x(rect.x), y(rect.y + rect.height), x(rect.x + rect.width), y(rect.y)};
    };
    const std::array inkEdges = edges(ink);
    std::array box = edges({0, 0, whole.width, whole.height});
    // A part with its own pivot gets a box centred on it. Without data-box the longer reach on
    // each axis is doubled: ink from -10 to 30 gives a width of 60, so the box runs from -30 to
    // 30.
    if (ownPivot) {
      const Point size = part.attribute("data-box")
                             ? ReadPoint(part.attribute("data-box"))
                             : Point{2 * std::max(-inkEdges[0], inkEdges[2]), 2 * std::max(-inkEdges[1], inkEdges[3])};
      box = {-size.x / 2, -size.y / 2, size.x / 2, size.y / 2};
    }

    nlohmann::json facts{{"box", box}, {"ink", inkEdges}};
    if (ownPivot) facts["offset"] = {pivot.x - pivot_.x, pivot_.y - pivot.y};
    if (!border.empty()) facts["border"] = border;
    // Looks only at direct children of the root and takes cx and cy as written, without applying a
    // transform.
    for (const pugi::xpath_node& found : root_.select_nodes("*[@data-point]")) {
      const pugi::xml_node mark = found.node();
      facts["points"][mark.attribute("data-point").value()] = {mark.attribute("cx").as_double() - pivot.x,
                                                               pivot.y - mark.attribute("cy").as_double()};
    }
    return {path, whole.Crop(ink), facts};
  }

  pugi::xml_document document_;
  // A handle into document_, valid only as long as that lives.
  pugi::xml_node root_;
  std::string stylesheet_;
  // In viewBox units with y downwards, as in the source.
  Point corner_{}, size_{}, pivot_{};
};
}  // namespace

std::vector<BakedSprite> BakeDrawing(const std::string& path, const std::string& svg, const std::string& stylesheet) {
  return Drawing(svg, stylesheet).Bake(path);
}
