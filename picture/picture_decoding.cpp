// Picture decoding with stb_image: the header is read first (stbi_info, and our own look at the
// common formats' headers to tell a zero size from a damaged file), then the pixels.
#include "picture/picture_decoding.h"

#include <stb_image.h>

#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "formats/file_bytes.h"

namespace qz {

namespace {

struct HeaderSize {
  std::int64_t width = 0;
  std::int64_t height = 0;
};

std::uint32_t bigEndian(const std::uint8_t* p, int bytes) {
  std::uint32_t value = 0;
  for (int i = 0; i < bytes; ++i) value = value << 8 | p[i];
  return value;
}

std::uint32_t littleEndian(const std::uint8_t* p, int bytes) {
  std::uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = value << 8 | p[i];
  return value;
}

bool startsWith(const std::uint8_t* data, std::size_t size, const char* signature, std::size_t length) {
  return size >= length && std::memcmp(data, signature, length) == 0;
}

// A JPEG's size stands in its first start-of-frame segment, after any number of other segments.
std::optional<HeaderSize> jpegSize(const std::uint8_t* data, std::size_t size) {
  std::size_t at = 2;
  while (at + 4 <= size) {
    if (data[at] != 0xFF) return std::nullopt;
    const std::uint8_t marker = data[at + 1];
    if (marker == 0xFF) {
      ++at;
      continue;
    }
    const std::size_t length = bigEndian(data + at + 2, 2);
    const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (startOfFrame) {
      if (at + 9 > size) return std::nullopt;
      return HeaderSize{bigEndian(data + at + 7, 2), bigEndian(data + at + 5, 2)};
    }
    at += 2 + length;
  }
  return std::nullopt;
}

// The size the header of a PNG, GIF, BMP or JPEG states, when the bytes begin as one does; nothing
// for anything else. Used where stb_image refuses the header, to say which of the refusals it is.
std::optional<HeaderSize> knownHeaderSize(const std::uint8_t* data, std::size_t size, bool& known) {
  known = true;
  if (startsWith(data, size, "\x89PNG\r\n\x1a\n", 8))
    return size >= 24 ? std::optional(HeaderSize{bigEndian(data + 16, 4), bigEndian(data + 20, 4)}) : std::nullopt;
  if (startsWith(data, size, "GIF87a", 6) || startsWith(data, size, "GIF89a", 6))
    return size >= 10 ? std::optional(HeaderSize{littleEndian(data + 6, 2), littleEndian(data + 8, 2)}) : std::nullopt;
  if (startsWith(data, size, "BM", 2)) {
    if (size < 26) return std::nullopt;
    // Heights are negative in top-down bitmaps.
    const auto width = std::int32_t(littleEndian(data + 18, 4));
    const auto height = std::int32_t(littleEndian(data + 22, 4));
    return HeaderSize{std::llabs(width), std::llabs(height)};
  }
  if (startsWith(data, size, "\xFF\xD8", 2)) return jpegSize(data, size);
  known = false;
  return std::nullopt;
}

std::string sizeText(const HeaderSize& size) {
  return std::to_string(size.width) + " × " + std::to_string(size.height);
}

}  // namespace

struct PictureDecoder {
  static RgbPicture fromStb(int width, int height, std::uint8_t* pixels) {
    RgbPicture picture;
    picture.width_ = width;
    picture.height_ = height;
    picture.pixels_ = {pixels, stbi_image_free};
    return picture;
  }
  static void adopt(RgbPicture& picture, int width, int height, std::uint8_t* pixels) {
    picture.width_ = width;
    picture.height_ = height;
    picture.pixels_ = {pixels, std::free};
  }
};

RgbPicture::RgbPicture(int width, int height, const std::vector<std::uint8_t>& rgb) {
  auto* pixels = static_cast<std::uint8_t*>(std::malloc(rgb.empty() ? 1 : rgb.size()));
  if (!pixels) throw std::bad_alloc();
  if (!rgb.empty()) std::memcpy(pixels, rgb.data(), rgb.size());
  PictureDecoder::adopt(*this, width, height, pixels);
}

std::optional<RgbPicture> decodePicture(const std::uint8_t* data, std::size_t size, std::string& error,
                                        const PictureLimits& limits) {
  const int length = size > std::size_t(INT_MAX) ? INT_MAX : int(size);
  int width = 0;
  int height = 0;
  int channels = 0;
  std::optional<HeaderSize> stated;
  bool known = true;
  if (length > 0 && stbi_info_from_memory(data, length, &width, &height, &channels)) stated = HeaderSize{width, height};
  else stated = knownHeaderSize(data, size, known);
  if (!stated) {
    error = known ? "Картинка повреждена: её заголовок не удаётся прочитать."
                  : "Файл не является картинкой: Qz читает картинки PNG, JPEG, GIF и BMP.";
    return std::nullopt;
  }
  if (stated->width <= 0 || stated->height <= 0) {
    error = "В картинке нет ни одной точки: её размер " + sizeText(*stated) + ".";
    return std::nullopt;
  }
  if (stated->width > limits.largestSide || stated->height > limits.largestSide ||
      stated->width * stated->height > limits.mostPixels) {
    error = "Картинка слишком велика: " + sizeText(*stated) + " точек. Qz берёт картинки не больше " +
            std::to_string(limits.largestSide) + " точек по стороне и " +
            std::to_string(limits.mostPixels / 1'000'000) + " миллионов точек всего.";
    return std::nullopt;
  }
  // Grey and colour pictures without alpha come as three channels; with alpha as four, laid over
  // white below in the same memory.
  const bool alpha = channels == 2 || channels == 4;
  std::uint8_t* pixels = stbi_load_from_memory(data, length, &width, &height, &channels, alpha ? 4 : 3);
  if (!pixels || std::int64_t(width) != stated->width || std::int64_t(height) != stated->height) {
    stbi_image_free(pixels);
    error = "Картинка повреждена или обрезана: её точки не удаётся прочитать.";
    return std::nullopt;
  }
  if (alpha) {
    const std::size_t count = std::size_t(width) * std::size_t(height);
    for (std::size_t i = 0; i < count; ++i) {
      const int opacity = pixels[i * 4 + 3];
      for (int c = 0; c < 3; ++c)
        pixels[i * 3 + c] = std::uint8_t((pixels[i * 4 + c] * opacity + 255 * (255 - opacity) + 127) / 255);
    }
  }
  return PictureDecoder::fromStb(width, height, pixels);
}

bool hasPictureExtension(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  const std::size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return false;
  std::string extension = path.substr(dot + 1);
  for (char& c : extension) c = char(std::tolower(static_cast<unsigned char>(c)));
  return extension == "png" || extension == "jpg" || extension == "jpeg" || extension == "gif";
}

std::optional<RgbPicture> readPicture(const std::string& path, std::string& error, const PictureLimits& limits) {
  const FileResult<Bytes> bytes = readFileBytes(path);
  if (!bytes) {
    error = "Не удаётся прочитать файл " + path + ": " + bytes.status().reason();
    return std::nullopt;
  }
  return decodePicture(bytes->data(), bytes->size(), error, limits);
}

}  // namespace qz
