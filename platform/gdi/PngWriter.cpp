/*
 * Encodes a surface with libpng into memory, then writes the finished bytes to a file in one go.
 * Encode owns the buffers and the libpng structures, while WriteImage makes the calls that can
 * fail and reports failure as false. An empty result stands for failure, which WriteFile turns
 * into a message.
 */
#include "platform/gdi/PngWriter.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace desk16 {
namespace {

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  // The pointer is the output vector that WriteImage registered with png_set_write_fn.
  auto* output = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  output->insert(output->end(), data, data + length);
}

void FlushNothing(png_structp) {}

void ExpandRow(const Surface& surface, int y, std::vector<png_byte>& row) {
  const uint32_t* pixels = surface.Row(y);
  for (int x = 0; x < surface.Width(); ++x) {
    // Pixels hold red in bits 16 to 23, so 0x00123456 gives the bytes 12, 34, 56 in hexadecimal.
    // The row must have room for three bytes per pixel.
    row[3 * x] = static_cast<png_byte>(pixels[x] >> 16);
    row[3 * x + 1] = static_cast<png_byte>(pixels[x] >> 8);
    row[3 * x + 2] = static_cast<png_byte>(pixels[x]);
  }
}

// Everything libpng may jump out of stays in this function, which owns no C++ objects of its
// own: the buffers it uses live in the caller.
bool WriteImage(png_structp png, png_infop info, const Surface& surface,
                std::vector<uint8_t>& output, std::vector<png_byte>& row) {
  // Returns zero when first called; a libpng error jumps back here with a nonzero value. It must
  // come before the calls below, which rely on it.
  if (setjmp(png_jmpbuf(png))) {
    return false;
  }
  png_set_write_fn(png, &output, AppendBytes, FlushNothing);
  png_set_IHDR(png, info, static_cast<png_uint_32>(surface.Width()),
               static_cast<png_uint_32>(surface.Height()), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, 6);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  png_write_info(png, info);
  for (int y = 0; y < surface.Height(); ++y) {
    ExpandRow(surface, y, row);
    png_write_row(png, row.data());
  }
  png_write_end(png, info);
  return true;
}

}  // namespace

std::vector<uint8_t> PngWriter::Encode(const Surface& surface) {
  std::vector<uint8_t> output;
  // PNG has no empty images, so a surface without pixels gives no bytes.
  if (surface.Width() == 0 || surface.Height() == 0) {
    return output;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) {
    return output;
  }
  png_infop info = png_create_info_struct(png);
  std::vector<png_byte> row(static_cast<size_t>(surface.Width()) * 3);
  // WriteImage runs only if the info structure could be made.
  bool written = info != nullptr && WriteImage(png, info, surface, output, row);
  // Reached on success and failure alike, so both structures are freed either way.
  png_destroy_write_struct(&png, &info);
  if (!written) {
    // A failure midway may leave part of a file in the output.
    output.clear();
  }
  return output;
}

bool PngWriter::WriteFile(const Surface& surface, const std::string& path, std::string& error) {
  // Encoding comes before opening, so a failed encode does not truncate an existing file.
  std::vector<uint8_t> bytes = Encode(surface);
  if (bytes.empty()) {
    error = "cannot write " + path + ": the image cannot be encoded";
    return false;
  }
  // Closes the file on an early exit; the normal path releases it first, so it is closed once.
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
  if (file == nullptr) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  // A short write skips the flush, which pushes buffered bytes out so that their errors show.
  bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
                 std::fflush(file.get()) == 0;
  // Closing may still fail (a full disk on a network file system reports it only here).
  bool closed = std::fclose(file.release()) == 0;
  if (!written || !closed) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace desk16
