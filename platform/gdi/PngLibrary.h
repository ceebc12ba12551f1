// libpng, loaded the first time a picture is written rather than at every start: most runs take
// no shot, and those pay nothing for it (neither libpng nor zlib is mapped until then).
#pragma once

#include <png.h>

#include <string>

namespace desk16 {

struct PngLibrary {
  decltype(&png_create_write_struct) createWriteStruct;
  decltype(&png_create_info_struct) createInfoStruct;
  decltype(&png_destroy_write_struct) destroyWriteStruct;
  decltype(&png_set_longjmp_fn) setLongjmpFn;
  decltype(&png_set_write_fn) setWriteFn;
  decltype(&png_get_io_ptr) getIoPtr;
  decltype(&png_set_IHDR) setIhdr;
  decltype(&png_set_compression_level) setCompressionLevel;
  decltype(&png_set_filter) setFilter;
  decltype(&png_write_info) writeInfo;
  decltype(&png_write_row) writeRow;
  decltype(&png_write_end) writeEnd;

  // The library, loaded on the first call; null with the reason in error when it cannot be.
  static const PngLibrary* Get(std::string& error);
};

}  // namespace desk16
