/*
 * Loads libpng at run time and hands out its functions as a table of pointers. The first call to
 * Get opens the library and looks up each function by name; later calls return the same table or
 * the same failure.
 */
#include "platform/gdi/PngLibrary.h"

#include <dlfcn.h>

#include <optional>

namespace desk16 {
namespace {

// Two steps are needed: an argument next to # is not expanded, so the outer macro expands it
// first. With one step the name would contain the macro's own name instead of 16.
#define DESK16_TEXT_OF(value) #value
#define DESK16_TEXT(value) DESK16_TEXT_OF(value)
// The run-time name of the libpng whose header we compile with: libpng16.so.16.
constexpr const char* kLibraryName =
    "libpng" DESK16_TEXT(PNG_LIBPNG_VER_DLLNUM) ".so." DESK16_TEXT(PNG_LIBPNG_VER_SONUM);

template <typename Function>
bool Resolve(void* handle, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(handle, name));
  return function != nullptr;
}

std::optional<PngLibrary> Load(std::string& error) {
  void* handle = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    error = std::string("cannot load ") + kLibraryName + " (package libpng16-16): " + dlerror();
    return std::nullopt;
  }
  PngLibrary library;
  // The chain stops at the first name not found, so the dlerror call below reports that one.
  bool found = Resolve(handle, "png_create_write_struct", library.createWriteStruct) &&
               Resolve(handle, "png_create_info_struct", library.createInfoStruct) &&
               Resolve(handle, "png_destroy_write_struct", library.destroyWriteStruct) &&
               Resolve(handle, "png_set_longjmp_fn", library.setLongjmpFn) &&
               Resolve(handle, "png_set_write_fn", library.setWriteFn) &&
               Resolve(handle, "png_get_io_ptr", library.getIoPtr) &&
               Resolve(handle, "png_set_IHDR", library.setIhdr) &&
               Resolve(handle, "png_set_compression_level", library.setCompressionLevel) &&
               Resolve(handle, "png_set_filter", library.setFilter) &&
               Resolve(handle, "png_write_info", library.writeInfo) &&
               Resolve(handle, "png_write_row", library.writeRow) &&
               Resolve(handle, "png_write_end", library.writeEnd);
  if (!found) {
    error = std::string(kLibraryName) + " lacks " + dlerror();
    dlclose(handle);
    return std::nullopt;
  }
  // Kept loaded to the end of the process: later shots use it again.
  return library;
}

}  // namespace

const PngLibrary* PngLibrary::Get(std::string& error) {
  // Must be declared before library, whose initialiser writes to it. Both are set up once, so a
  // failed load is remembered and not tried again.
  static std::string loadError;
  static const std::optional<PngLibrary> library = Load(loadError);
  error = loadError;
  return library ? &*library : nullptr;
}

}  // namespace desk16
