// Pictures: a region of a texture drawn plain, nine-sliced or partly filled, and any texture as it is.
#pragma once

#include <memory>
#include <string_view>

#include "engine/ui/Visual.h"

namespace engine
{

class Texture;

// A region of a texture, in texture pixels with the origin at the top left; an empty region is all of it.
// Border is the nine-slice frame in texture pixels: left, bottom, right, top.
struct Sprite
{
    std::shared_ptr<Texture> Source;
    glm::vec4 Region{0};
    glm::vec4 Border{0};

    static Sprite Whole(std::shared_ptr<Texture> texture) { return {std::move(texture), glm::vec4(0), glm::vec4(0)}; }
    // Through Resources; an empty sprite when the picture is missing.
    static Sprite Load(std::string_view path);
    glm::vec2 PixelSize() const;
};

enum class ImageMode
{
    Simple,
    // The corners keep their size, the edges stretch along and the middle both ways.
    Sliced,
    // Only FillAmount of the picture shows, cut by FillMethod.
    Filled,
};

enum class FillMethod
{
    Horizontal,
    Vertical,
    // A sweep about the centre that starts at the top.
    Radial,
};

// Without a texture an image is a plain rectangle of its colour.
class Image : public Visual
{
public:
    Sprite Source;
    ImageMode Mode = ImageMode::Simple;
    // Simple pictures keep their shape inside the rectangle, centred.
    bool PreserveAspect = false;
    // Units per texture pixel of the nine-slice border.
    float BorderScale = 1;
    FillMethod Fill = FillMethod::Horizontal;
    float FillAmount = 1;
    // Horizontal fills grow from the right, vertical ones from the top, radial ones counter-clockwise.
    bool FillFromEnd = false;

    void Paint(UiPainter& painter) override;
};

// Any texture (a render target, a downloaded picture) over the whole rectangle. UvRect is x, y, width and
// height in texture coordinates, v running from the top of a picture down.
class TextureImage : public Visual
{
public:
    std::shared_ptr<Texture> Source;
    glm::vec4 UvRect{0, 0, 1, 1};

    void Paint(UiPainter& painter) override;
};

} // namespace engine
