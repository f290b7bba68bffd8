/*
 * Builds an animated PNG in memory and writes it to disk in one go. Each frame gets a control
 * chunk with its place and delay, followed by its pixels: the first frame whole, later ones cut to
 * the box that differs from the frame before. The pixels are filtered row by row and deflated with
 * zlib, and the chunk helper adds length and checksum. Because frames are drawn over one another,
 * a later frame is right only if those before it were drawn in order.
 */
#include "gallery/AnimatedPng.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include <zlib.h>

namespace gallery
{
namespace
{
using Bytes = std::vector<uint8_t>;

// Highest byte first, as PNG requires: 0x01020304 is written as 01 02 03 04.
void Put32(Bytes& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
    {
        out.push_back(static_cast<uint8_t>(value >> shift));
    }
}

void Put16(Bytes& out, uint16_t value)
{
    out.push_back(static_cast<uint8_t>(value >> 8));
    out.push_back(static_cast<uint8_t>(value));
}

// The type has to be four characters. Empty data is allowed and gives a length of 0, as for the
// closing chunk.
void Chunk(Bytes& file, const char* type, const Bytes& data)
{
    Put32(file, static_cast<uint32_t>(data.size()));
    // Taken after the length is written, because the checksum covers the type and the data but not
    // the length.
    const size_t start = file.size();
    file.insert(file.end(), type, type + 4);
    file.insert(file.end(), data.begin(), data.end());
    const uLong crc = crc32(0, file.data() + start, static_cast<uInt>(file.size() - start));
    Put32(file, static_cast<uint32_t>(crc));
}

struct Box
{
    int X = 0, Y = 0, Width = 0, Height = 0;
};

// The smallest rectangle holding every pixel that differs between the two frames; at least one pixel.
Box Changed(const platform::Image& before, const platform::Image& after)
{
    // The bounds start inside out, so the first differing pixel sets all four. Both frames must
    // have the same size, which the caller has checked.
    int left = after.Width, right = -1, top = after.Height, bottom = -1;
    for (int y = 0; y < after.Height; ++y)
    {
        for (int x = 0; x < after.Width; ++x)
        {
            const size_t at = (static_cast<size_t>(y) * after.Width + x) * 4;
            // Compares red, green and blue; alpha is not stored, so a change in it does not count.
            if (!std::equal(after.Pixels.begin() + at, after.Pixels.begin() + at + 3, before.Pixels.begin() + at))
            {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // Identical frames still need a box, as a frame of zero size is not allowed.
    if (right < 0)
    {
        return {0, 0, 1, 1};
    }
    // The right and bottom edges are inclusive: columns 3 to 5 are 3 wide.
    return {left, top, right - left + 1, bottom - top + 1};
}

// Predicts a byte from its left (a), upper (b) and upper-left (c) neighbours by taking the one
// nearest to a + b - c. For 50, 60 and 58 that is 52, so 50 is chosen. Ties go to a, then b; a
// decoder uses the same order, so it must not change.
int Paeth(int a, int b, int c)
{
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : (pb <= pc ? b : c);
}

// The box's pixels as filtered RGB rows (the Paeth filter on every row), deflated.
bool Compress(const platform::Image& frame, const Box& box, Bytes& out)
{
    const int stride = box.Width * 3;
    Bytes raw;
    raw.reserve(static_cast<size_t>(stride + 1) * box.Height);
    // The row above the first counts as zeros.
    Bytes previous(stride, 0);
    Bytes row(stride);
    for (int y = 0; y < box.Height; ++y)
    {
        for (int x = 0; x < box.Width; ++x)
        {
            const size_t at = (static_cast<size_t>(box.Y + y) * frame.Width + box.X + x) * 4;
            std::copy_n(frame.Pixels.begin() + at, 3, row.begin() + static_cast<std::ptrdiff_t>(x) * 3);
        }
        // Filter type 4, Paeth, stands before the bytes of each row.
        raw.push_back(4);
        for (int i = 0; i < stride; ++i)
        {
            // Three bytes back is the same channel of the pixel to the left; the first pixel has
            // none and uses 0.
            const int left = i >= 3 ? row[i - 3] : 0;
            const int upLeft = i >= 3 ? previous[i - 3] : 0;
            // The difference wraps within a byte: 5 - 10 is stored as 251, and adding 10 again
            // gives 5.
            raw.push_back(static_cast<uint8_t>(row[i] - Paeth(left, previous[i], upLeft)));
        }
        previous = row;
    }
    // Goes in as the room available and comes back as the length used, hence the second resize.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    out.resize(size);
    if (compress2(out.data(), &size, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION) != Z_OK)
    {
        return false;
    }
    out.resize(size);
    return true;
}
} // namespace

// The file is written after the last frame has been compressed, so a bad frame leaves whatever was
// at the path untouched.
bool SaveAnimatedPng(const std::filesystem::path& path, const std::vector<platform::Image>& frames, int delayMs,
                     std::string& error)
{
    if (frames.empty() || frames[0].Empty())
    {
        error = "no frames";
        return false;
    }
    const int width = frames[0].Width;
    const int height = frames[0].Height;
    Bytes file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    Put32(header, width);
    Put32(header, height);
    // 8-bit truecolour, no alpha; deflate, adaptive filtering, no interlace.
    header.insert(header.end(), {8, 2, 0, 0, 0});
    Chunk(file, "IHDR", header);
    Bytes control;
    Put32(control, static_cast<uint32_t>(frames.size()));
    // Zero plays means looping without end.
    Put32(control, 0);
    Chunk(file, "acTL", control);

    // One count shared by control and data chunks. The first frame uses 0 for its control alone,
    // the second 1 and 2, the third 3 and 4.
    uint32_t sequence = 0;
    for (size_t i = 0; i < frames.size(); ++i)
    {
        const platform::Image& frame = frames[i];
        if (frame.Width != width || frame.Height != height)
        {
            error = "frames differ in size";
            return false;
        }
        const Box box = i == 0 ? Box{0, 0, width, height} : Changed(frames[i - 1], frame);
        Bytes frameControl;
        Put32(frameControl, sequence++);
        Put32(frameControl, box.Width);
        Put32(frameControl, box.Height);
        Put32(frameControl, box.X);
        Put32(frameControl, box.Y);
        // The delay is a fraction of a second, delayMs over 1000. It has 16 bits, so it must stay
        // within 65535.
        Put16(frameControl, static_cast<uint16_t>(delayMs));
        Put16(frameControl, 1000);
        // Left in place, drawn over what was there.
        frameControl.insert(frameControl.end(), {0, 0});
        Chunk(file, "fcTL", frameControl);
        Bytes pixels;
        if (!Compress(frame, box, pixels))
        {
            error = "cannot compress a frame";
            return false;
        }
        if (i == 0)
        {
            Chunk(file, "IDAT", pixels);
        }
        else
        {
            // Same compressed data as in an IDAT, with the sequence number in front.
            Bytes data;
            Put32(data, sequence++);
            data.insert(data.end(), pixels.begin(), pixels.end());
            Chunk(file, "fdAT", data);
        }
    }
    Chunk(file, "IEND", {});

    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    // Covers a file that could not be opened as well as a failed write.
    if (!out)
    {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

} // namespace gallery
