// The one look of the game: the twelve piece colours, the kit's colours, and the type sizes.
#pragma once

#include <array>
#include <cstdint>

#include <glm/glm.hpp>

namespace content
{

// Piece kinds 1 to 12, each a colour and an emblem, so that colour is never the only cue.
enum class Emblem
{
    Heart,
    Triangle,
    Star,
    Leaf,
    Plus,
    Drop,
    Square,
    Diamond,
    Cross,
    Ring,
    Moon,
    Bolt,
};

struct PieceKind
{
    uint32_t Body;
    Emblem Mark;
    // Emblems are white on dark bodies and dark on the two light ones.
    bool DarkMark;
};

struct Theme
{
    static constexpr int KindCount = 12;
    static constexpr std::array<PieceKind, KindCount> Kinds = {{
        {0xE8413C, Emblem::Heart, false},
        {0xFF8F2B, Emblem::Triangle, false},
        {0xFFD83D, Emblem::Star, true},
        {0x9BD93C, Emblem::Leaf, true},
        {0x1F9D62, Emblem::Plus, false},
        {0x35CFE0, Emblem::Drop, false},
        {0x2F6BEA, Emblem::Square, false},
        {0x9457E8, Emblem::Diamond, false},
        {0xFF8FC7, Emblem::Cross, false},
        {0x8A5635, Emblem::Ring, false},
        {0xF7F7FB, Emblem::Moon, true},
        {0x414A5E, Emblem::Bolt, false},
    }};
    // Kind 1 to 12; anything else reads as a neutral grey.
    static glm::vec4 KindColor(int kind);
    static const PieceKind& Kind(int kind);

    // The sky behind the board, top and bottom.
    static constexpr uint32_t SkyTop = 0x3D8FE0;
    static constexpr uint32_t SkyBottom = 0xA9DDF5;
    static constexpr uint32_t Cream = 0xFFF4DF;
    static constexpr uint32_t CreamShade = 0xE9D3AE;
    static constexpr uint32_t RackWood = 0xE4B77E;
    static constexpr uint32_t Seat = 0xEBD3A8;
    static constexpr uint32_t Ink = 0x3B2E5A;
    static constexpr uint32_t White = 0xFFFFFF;
    static constexpr uint32_t ButtonOrange = 0xFF9A2E;
    static constexpr uint32_t ButtonOrangeLip = 0xD46A12;
    static constexpr uint32_t ButtonGreen = 0x3FBF4F;
    static constexpr uint32_t ButtonGreenLip = 0x23903A;
    static constexpr uint32_t ButtonBlue = 0x3B5FC9;
    static constexpr uint32_t ButtonBlueLip = 0x26418F;
    static constexpr uint32_t BadgeRed = 0xE8413C;
    static constexpr uint32_t BannerRed = 0xEC4259;
    static constexpr uint32_t Gold = 0xFFC531;
    static constexpr uint32_t SkinPurple = 0x4B3D9E;
    static constexpr uint32_t NightBlue = 0x1F2D4F;

    // The sun over the board and the showcase, as Euler angles in degrees: high and to the left, so the
    // pieces' highlight sits on their upper left shoulder, clear of the faces.
    static constexpr glm::vec3 SunAngles{70, 45, 0};

    // Type sizes in canvas units of the 640-wide reference screen.
    static constexpr float TitleSize = 64;
    static constexpr float HeadingSize = 44;
    static constexpr float BodySize = 30;
    static constexpr float SmallSize = 24;
    // The smallest touch target, canvas units.
    static constexpr float TouchTarget = 96;
};

} // namespace content
