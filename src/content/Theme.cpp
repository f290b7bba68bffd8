/*
 * Looks up piece kinds by their one-based number and unpacks 0xRRGGBB colours into opaque float
 * ones.
 */
#include "content/Theme.h"

namespace content
{
namespace
{
glm::vec4 FromRgb(uint32_t rgb)
{
    // 0xFF8F2B splits into 255, 143 and 43, giving about (1, 0.56, 0.17, 1).
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1};
}
} // namespace

glm::vec4 Theme::KindColor(int kind)
{
    return kind >= 1 && kind <= KindCount ? FromRgb(Kind(kind).Body) : glm::vec4(0.7f);
}

const PieceKind& Theme::Kind(int kind)
{
    static const PieceKind neutral{0xB0B0B8, Emblem::Ring, false};
    return kind >= 1 && kind <= KindCount ? Kinds[static_cast<size_t>(kind - 1)] : neutral;
}

} // namespace content
