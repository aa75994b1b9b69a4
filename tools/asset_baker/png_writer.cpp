// Sections: the colour layouts; filtering rows; the chunks; choosing the smallest.

#include "png_writer.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>

namespace pellora {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The colour layouts ------------------------------------------------------------------------

// PNG's colour types, with the bytes a pixel takes.
enum class Layout : std::uint8_t { Grey = 0, Rgb = 2, Palette = 3, GreyAlpha = 4, Rgba = 6 };

// Also the distance FilterRow looks back to find the same channel of the previous pixel. A palette
// pixel takes one byte because Encode writes eight-bit indices.
int BytesPerPixel(Layout layout) {
  switch (layout) {
    case Layout::Grey:
    case Layout::Palette:
      return 1;
    case Layout::GreyAlpha:
      return 2;
    case Layout::Rgb:
      return 3;
    case Layout::Rgba:
      return 4;
  }
  return 4;
}

struct Image {
  int width = 0;
  int height = 0;
  Bytes rgba;

  // Takes a pixel's index, not a byte offset, and does not check it against Pixels().
  const std::uint8_t* At(std::size_t pixel) const { return rgba.data() + pixel * 4; }
  std::size_t Pixels() const { return static_cast<std::size_t>(width) * static_cast<std::size_t>(height); }
};

// The fewest true-colour channels that hold every pixel.
Layout TrueColourLayout(const Image& image) {
  // Both flags can only fall from true to false, so one pixel decides for the whole picture.
  // Opaque greys with a single pixel of 10, 10, 10, 128 give GreyAlpha, two bytes a pixel instead
  // of four.
  bool opaque = true;
  bool grey = true;
  for (std::size_t i = 0; i < image.Pixels(); ++i) {
    const std::uint8_t* p = image.At(i);
    opaque = opaque && p[3] == 255;
    grey = grey && p[0] == p[1] && p[1] == p[2];
  }
  if (grey) return opaque ? Layout::Grey : Layout::GreyAlpha;
  return opaque ? Layout::Rgb : Layout::Rgba;
}

// Drops channels without checking them, so nothing is lost only when the layout came from
// TrueColourLayout for this image. Palette would fall into the default case and get four bytes a
// pixel; palette pixels come from MakePalette instead.
Bytes Pack(const Image& image, Layout layout) {
  Bytes out;
  out.reserve(image.Pixels() * static_cast<std::size_t>(BytesPerPixel(layout)));
  for (std::size_t i = 0; i < image.Pixels(); ++i) {
    const std::uint8_t* p = image.At(i);
    switch (layout) {
      case Layout::Grey:
        out.push_back(p[0]);
        break;
      case Layout::GreyAlpha:
        out.insert(out.end(), {p[0], p[3]});
        break;
      case Layout::Rgb:
        out.insert(out.end(), p, p + 3);
        break;
      default:
        out.insert(out.end(), p, p + 4);
        break;
    }
  }
  return out;
}

// Colours stand in order of first appearance, and indices holds one byte per pixel pointing into
// them.
struct Palette {
  std::vector<std::array<std::uint8_t, 4>> colours;
  Bytes indices;
};

// False when the image has more colours than a palette holds.
bool MakePalette(const Image& image, Palette& palette) {
  std::map<std::uint32_t, std::uint8_t> index;
  palette.indices.reserve(image.Pixels());
  for (std::size_t i = 0; i < image.Pixels(); ++i) {
    const std::uint8_t* p = image.At(i);
    // Alpha is part of the key, so the same colour at two opacities takes two entries.
    const std::uint32_t key = static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                              static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
    auto [found, added] = index.try_emplace(key, static_cast<std::uint8_t>(palette.colours.size()));
    if (added) {
      // Must come before the push: a 257th colour would have had its index wrapped to 0 by the
      // cast above. On this return the palette is left half filled and must not be used.
      if (palette.colours.size() == 256) return false;
      palette.colours.push_back({p[0], p[1], p[2], p[3]});
    }
    palette.indices.push_back(found->second);
  }
  return true;
}

// Filtering rows ----------------------------------------------------------------------------

int Paeth(int a, int b, int c) {
  // Picks the neighbour nearest to a + b - c. With a = 50, b = 80 and c = 50 the estimate is 80,
  // so b is returned. Ties go to a, then b, an order PNG fixes so that a decoder makes the same
  // choice.
  const int p = a + b - c;
  const int pa = std::abs(p - a);
  const int pb = std::abs(p - b);
  const int pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

// Returns length + 1 bytes, the filter's number and then the differences. Predictions read the
// unfiltered row and the one above it, never the output; a null above, as for the top row, counts
// as zeros.
Bytes FilterRow(int type, const std::uint8_t* row, const std::uint8_t* above, std::size_t length, int step) {
  Bytes out(length + 1);
  out[0] = static_cast<std::uint8_t>(type);
  const auto back = static_cast<std::size_t>(step);
  for (std::size_t i = 0; i < length; ++i) {
    const int left = i >= back ? row[i - back] : 0;
    const int up = above != nullptr ? above[i] : 0;
    const int corner = above != nullptr && i >= back ? above[i - back] : 0;
    int predicted = 0;
    switch (type) {
      case 1:
        predicted = left;
        break;
      case 2:
        predicted = up;
        break;
      case 3:
        predicted = (left + up) / 2;
        break;
      case 4:
        predicted = Paeth(left, up, corner);
        break;
      default:
        break;
    }
    // The difference wraps modulo 256 and a decoder's addition wraps back: 5 predicted as 10 is
    // stored as 251, and 251 + 10 gives 5 again.
    out[i + 1] = static_cast<std::uint8_t>(row[i] - predicted);
  }
  return out;
}

// Each row takes `fixed` when it is one of PNG's five filters; otherwise the filter whose output
// is smallest taken as signed bytes, the usual guess at what deflates best.
constexpr int Guess = -1;

Bytes FilterRows(const Bytes& packed, int width, int height, Layout layout, int fixed) {
  const int step = BytesPerPixel(layout);
  const std::size_t length = static_cast<std::size_t>(width) * static_cast<std::size_t>(step);
  Bytes out;
  out.reserve((length + 1) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = packed.data() + length * static_cast<std::size_t>(y);
    const std::uint8_t* above = y > 0 ? row - length : nullptr;
    Bytes best;
    long bestCost = -1;
    // Guess runs through filters 0 to 4, while a fixed filter makes the loop run once.
    for (int type = fixed == Guess ? 0 : fixed; type <= (fixed == Guess ? 4 : fixed); ++type) {
      Bytes filtered = FilterRow(type, row, above, length, step);
      long cost = 0;
      // Starts at 1 to leave out the filter's number. Read as signed, a stored 251 is -5 and costs
      // 5, so small differences either way are cheap.
      for (std::size_t i = 1; i < filtered.size(); ++i) cost += std::abs(static_cast<std::int8_t>(filtered[i]));
      if (bestCost < 0 || cost < bestCost) {
        bestCost = cost;
        best = std::move(filtered);
      }
    }
    out.insert(out.end(), best.begin(), best.end());
  }
  return out;
}

// The chunks --------------------------------------------------------------------------------

void PutBigEndian(Bytes& out, std::uint32_t value) {
  // Highest byte first, as PNG stores its integers: 336 becomes 0, 0, 1, 80.
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutChunk(Bytes& out, const char (&type)[5], const Bytes& data) {
  PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
  // The checksum covers the type and the data but not the length, so its start is marked after the
  // length is written.
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
  PutBigEndian(out, static_cast<std::uint32_t>(crc));
}

Bytes Deflate(const Bytes& data, int strategy) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15, 9, strategy) != Z_OK) {
    throw std::runtime_error("deflate failed");
  }
  // Room for the worst case lets a single deflate call finish the whole stream.
  Bytes out(deflateBound(&stream, static_cast<uLong>(data.size())));
  stream.next_in = const_cast<Bytef*>(data.data());
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = deflate(&stream, Z_FINISH);
  // Cuts the buffer from the worst case to the bytes written. The stream is then released before
  // the result is checked, so a failed deflate frees it too.
  out.resize(stream.total_out);
  deflateEnd(&stream);
  if (result != Z_STREAM_END) throw std::runtime_error("deflate failed");
  return out;
}

// No one way of filtering and deflating wins on every picture, so each is tried.
Bytes SmallestImageData(const Bytes& packed, int width, int height, Layout layout) {
  Bytes best;
  // Relies on Guess being -1, just below filter 0: six filterings times two strategies make twelve
  // candidates.
  for (int fixed = Guess; fixed <= 4; ++fixed) {
    const Bytes filtered = FilterRows(packed, width, height, layout, fixed);
    for (const int strategy : {Z_DEFAULT_STRATEGY, Z_FILTERED}) {
      Bytes deflated = Deflate(filtered, strategy);
      if (best.empty() || deflated.size() < best.size()) best = std::move(deflated);
    }
  }
  return best;
}

// The packed bytes must already be in the given layout, and Layout::Palette needs a non-null
// palette, since PNG requires a PLTE chunk for it.
Bytes Encode(int width, int height, Layout layout, const Bytes& packed, const Palette* palette) {
  Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  PutBigEndian(header, static_cast<std::uint32_t>(width));
  PutBigEndian(header, static_cast<std::uint32_t>(height));
  // Eight bits per sample, the colour type from the enum's own value, then the standard
  // compression and filter methods and no interlacing.
  header.insert(header.end(), {8, static_cast<std::uint8_t>(layout), 0, 0, 0});
  PutChunk(out, "IHDR", header);
  if (palette != nullptr) {
    Bytes colours;
    Bytes alphas;
    for (const auto& colour : palette->colours) {
      colours.insert(colours.end(), colour.begin(), colour.begin() + 3);
      alphas.push_back(colour[3]);
    }
    // PNG wants PLTE before tRNS, and both before IDAT.
    PutChunk(out, "PLTE", colours);
    // Alphas after the last translucent colour are opaque by default.
    while (!alphas.empty() && alphas.back() == 255) alphas.pop_back();
    if (!alphas.empty()) PutChunk(out, "tRNS", alphas);
  }
  PutChunk(out, "IDAT", SmallestImageData(packed, width, height, layout));
  PutChunk(out, "IEND", {});
  return out;
}

}  // namespace

// Choosing the smallest ---------------------------------------------------------------------

std::vector<std::uint8_t> EncodePng(int width, int height, int channels, const std::vector<std::uint8_t>& pixels) {
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  // The sign tests come first, so a count made from a negative side is never compared.
  const bool fits = width > 0 && height > 0 && (channels == 3 || channels == 4) &&
                    pixels.size() == count * static_cast<std::size_t>(channels);
  if (!fits) {
    throw std::invalid_argument("EncodePng: the pixels do not match the size");
  }
  Image image{width, height, {}};
  image.rgba.reserve(count * 4);
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t* p = pixels.data() + i * static_cast<std::size_t>(channels);
    image.rgba.insert(image.rgba.end(), {p[0], p[1], p[2], channels == 4 ? p[3] : std::uint8_t{255}});
  }
  const Layout layout = TrueColourLayout(image);
  // The true-colour encoding works for every picture, so it is the fallback when there are too
  // many colours for a palette.
  Bytes best = Encode(width, height, layout, Pack(image, layout), nullptr);
  Palette palette;
  if (MakePalette(image, palette)) {
    Bytes indexed = Encode(width, height, Layout::Palette, palette.indices, &palette);
    // Indexed pixels can still lose, as the palette itself takes three bytes or more per colour. A
    // tie keeps true colour.
    if (indexed.size() < best.size()) best = std::move(indexed);
  }
  return best;
}

void WritePng(const std::filesystem::path& file, int width, int height, int channels,
              const std::vector<std::uint8_t>& pixels) {
  // Encoding comes before the file is opened, so pixels that do not match the size throw without
  // truncating an existing picture.
  const Bytes bytes = EncodePng(width, height, channels, pixels);
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes what is still buffered, so a late write failure shows in the check below.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace pellora
