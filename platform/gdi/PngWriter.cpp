/*
 * Encodes a surface to PNG bytes in memory, then optionally writes them to a file. Encode gets the
 * function table, creates libpng's structures and lets WriteImage feed the rows through; libpng
 * passes its output to AppendBytes, which collects it in a vector. WriteFile opens the file only
 * once encoding has succeeded, so a failed encoding leaves an existing file as it was.
 */
#include "platform/gdi/PngWriter.h"

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/gdi/PngLibrary.h"

namespace desk16 {
namespace {

// Called by libpng, which Encode has loaded.
void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  std::string ignored;
  // The pointer is the output vector that WriteImage registered with setWriteFn.
  auto* output = static_cast<std::vector<uint8_t>*>(PngLibrary::Get(ignored)->getIoPtr(png));
  output->insert(output->end(), data, data + length);
}

void FlushNothing(png_structp) {}

void ExpandRow(const Surface& surface, int y, std::vector<png_byte>& row) {
  const uint32_t* pixels = surface.Row(y);
  for (int x = 0; x < surface.Width(); ++x) {
    // The bytes are stored in the order red, green, blue: pixel 0x00112233 becomes 11 22 33, and
    // the top byte is dropped.
    row[3 * x] = static_cast<png_byte>(pixels[x] >> 16);
    row[3 * x + 1] = static_cast<png_byte>(pixels[x] >> 8);
    row[3 * x + 2] = static_cast<png_byte>(pixels[x]);
  }
}

// Everything libpng may jump out of stays in this function, which owns no C++ objects of its
// own: the buffers it uses live in the caller.
bool WriteImage(const PngLibrary& png, png_structp writer, png_infop info, const Surface& surface,
                std::vector<uint8_t>& output, std::vector<png_byte>& row) {
  // A libpng error in a later call jumps back here with a nonzero value, so this must come before
  // the other calls that use the writer.
  if (setjmp(*png.setLongjmpFn(writer, std::longjmp, sizeof(std::jmp_buf)))) {
    return false;
  }
  png.setWriteFn(writer, &output, AppendBytes, FlushNothing);
  png.setIhdr(writer, info, static_cast<png_uint_32>(surface.Width()),
              static_cast<png_uint_32>(surface.Height()), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
              PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png.setCompressionLevel(writer, 6);
  png.setFilter(writer, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  png.writeInfo(writer, info);
  for (int y = 0; y < surface.Height(); ++y) {
    ExpandRow(surface, y, row);
    png.writeRow(writer, row.data());
  }
  png.writeEnd(writer, info);
  return true;
}

}  // namespace

std::vector<uint8_t> PngWriter::Encode(const Surface& surface, std::string& error) {
  std::vector<uint8_t> output;
  const PngLibrary* library = PngLibrary::Get(error);
  if (library == nullptr) {
    return output;
  }
  // Set in advance for every failure below. It stays set on success too, so an empty result, not
  // this text, is the sign of failure.
  error = "the image cannot be encoded";
  if (surface.Width() == 0 || surface.Height() == 0) {
    return output;
  }
  png_structp writer = library->createWriteStruct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (writer == nullptr) {
    return output;
  }
  png_infop info = library->createInfoStruct(writer);
  // Three bytes for each pixel, reused for every row.
  std::vector<png_byte> row(static_cast<size_t>(surface.Width()) * 3);
  bool written = info != nullptr && WriteImage(*library, writer, info, surface, output, row);
  library->destroyWriteStruct(&writer, &info);
  // libpng may have delivered some bytes before it failed; a partial picture must not pass for a
  // whole one.
  if (!written) {
    output.clear();
  }
  return output;
}

std::vector<uint8_t> PngWriter::Encode(const Surface& surface) {
  std::string ignored;
  return Encode(surface, ignored);
}

bool PngWriter::WriteFile(const Surface& surface, const std::string& path, std::string& error) {
  std::vector<uint8_t> bytes = Encode(surface, error);
  if (bytes.empty()) {
    error = "cannot write " + path + ": " + error;
    return false;
  }
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
  if (file == nullptr) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  // Flushing here brings out errors in buffered bytes that fwrite has already accepted.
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
