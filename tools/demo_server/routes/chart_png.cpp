/*
 * Draws a price line chart and encodes it as a PNG without an image library. Closes are linearly
 * interpolated into one line height per pixel column, each row of RGB pixels is written behind a
 * zero filter byte, and the rows are deflated with zlib. The compressed data is wrapped in IHDR,
 * IDAT and IEND chunks, each with its length and CRC, after the PNG signature.
 */
#include "chart_png.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <zlib.h>

namespace
{
using Rgb = std::array<uint8_t, 3>;

// PNG stores every integer most significant byte first, so the shift runs 24, 16, 8, 0.
void appendBigEndian(QByteArray &out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(char((value >> shift) & 0xFF));
}

// Writes a chunk as its data length, then the type and data, then a CRC-32 taken over the type and
// data together but not the length.
void appendChunk(QByteArray &png, const char *type, const QByteArray &data)
{
    appendBigEndian(png, uint32_t(data.size()));
    QByteArray typed(type, 4);
    typed += data;
    png += typed;
    appendBigEndian(png, uint32_t(crc32(0, reinterpret_cast<const Bytef *>(typed.constData()), uInt(typed.size()))));
}

// Linear blend per channel: t of 0 gives a, t of 1 gives b, and 0.5 of 0 and 200 gives 100.
Rgb mix(const Rgb &a, const Rgb &b, double t)
{
    Rgb out;
    for (size_t i = 0; i < 3; ++i)
        out[i] = uint8_t(std::lround(a[i] + (b[i] - a[i]) * t));
    return out;
}
} // namespace

QByteArray chartPng(const std::vector<double> &closes, int width, int height)
{
    const Rgb background { 0x16, 0x1B, 0x22 };
    // Red only when there are at least two closes and the last is below the first; an empty or
    // single-close series, or a flat one, is drawn green.
    const Rgb line
        = closes.size() > 1 && closes.back() < closes.front() ? Rgb { 0xEF, 0x53, 0x50 } : Rgb { 0x4C, 0xAF, 0x50 };
    const auto [low, high] = closes.empty() ? std::pair { 0.0, 1.0 } : [&] {
        const auto [min, max] = std::minmax_element(closes.begin(), closes.end());
        return std::pair { *min, *max };
    }();
    // A flat series has high equal to low, so span falls back to 1 to keep the scale below finite.
    const double span = high > low ? high - low : 1.0;
    const int margin = height / 8;
    // The line's height in each column.
    std::vector<double> top(size_t(width), height - margin);
    // Maps column x onto a fractional index into closes; with width 5 and three closes, x 4 gives
    // at 2, i is clamped to 1, and the value is exactly closes[2]. With fewer than two closes
    // every column stays at the bottom margin.
    for (int x = 0; x < width && closes.size() > 1; ++x) {
        const double at = double(x) / (width - 1) * double(closes.size() - 1);
        const size_t i = std::min(size_t(at), closes.size() - 2);
        const double value = closes[i] + (closes[i + 1] - closes[i]) * (at - double(i));
        // The highest close lands at y equal to margin and the lowest at height minus margin,
        // because image rows grow downward.
        top[size_t(x)] = margin + (high - value) / span * (height - 2 * margin);
    }
    QByteArray raw;
    raw.reserve(qsizetype(height) * (1 + 3 * width));
    for (int y = 0; y < height; ++y) {
        raw.append(char(0)); // no filter
        for (int x = 0; x < width; ++x) {
            const double distance = y - top[size_t(x)];
            Rgb pixel = background;
            // Pixels within 1.5 rows of the line take its colour; below it the fill fades from 55%
            // toward the background at the image's bottom edge, and above it only every
            // quarter-height row is lightened as a grid line.
            if (std::fabs(distance) < 1.5)
                pixel = line;
            else if (distance > 0)
                pixel = mix(line, background, 0.55 + 0.45 * distance / (height - top[size_t(x)]));
            else if (y % (height / 4) == 0)
                pixel = mix(background, Rgb { 0xFF, 0xFF, 0xFF }, 0.06); // grid
            raw.append(reinterpret_cast<const char *>(pixel.data()), 3);
        }
    }
    // compressBound gives the worst-case size; compress2 writes the true size back into
    // packedSize, and the buffer is cut to it.
    uLongf packedSize = compressBound(uLong(raw.size()));
    QByteArray packed(qsizetype(packedSize), Qt::Uninitialized);
    compress2(reinterpret_cast<Bytef *>(packed.data()),
        &packedSize,
        reinterpret_cast<const Bytef *>(raw.constData()),
        uLong(raw.size()),
        Z_BEST_SPEED);
    packed.resize(qsizetype(packedSize));

    // IHDR holds width, height, 8 bits per sample, colour type 2 for truecolour RGB, and zero for
    // compression, filter and interlace methods.
    QByteArray header;
    appendBigEndian(header, uint32_t(width));
    appendBigEndian(header, uint32_t(height));
    header.append(char(8)); // bits per sample
    header.append(char(2)); // RGB
    header.append(3, char(0)); // compression, filter, no interlace
    QByteArray png("\x89PNG\r\n\x1A\n", 8);
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", packed);
    appendChunk(png, "IEND", {});
    return png;
}
