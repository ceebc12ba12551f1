/*
 * Shortens a path by trying candidates against the caller's measure function, longest acceptable
 * tail last. Fit adds whole parts from the right, and hands over to FitLastPart when not even one
 * whole part fits behind the gap. Text is cut as UTF-8.
 */
#include "platform/framework/PathShortener.h"

namespace desk16 {
namespace {

constexpr std::string_view kGap = "...";

bool IsContinuationByte(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// "/..." before tail, which starts at a '/'.
std::string BehindGap(std::string_view tail) {
  return "/" + std::string(kGap) + std::string(tail);
}

}  // namespace

std::string PathShortener::Fit(std::string_view path, int width) const {
  if (measure_(path) <= width) {
    return std::string(path);
  }
  // The tail starts at a '/' and grows leftwards one part at a time while it fits.
  size_t lastSlash = path.rfind('/');
  if (lastSlash == std::string_view::npos || lastSlash + 1 == path.size()) {
    return FitLastPart(path, width);
  }
  std::string best = BehindGap(path.substr(lastSlash));
  if (measure_(best) > width) {
    return FitLastPart(path.substr(lastSlash + 1), width);
  }
  size_t tailStart = lastSlash;
  while (tailStart > 0) {
    size_t previous = path.rfind('/', tailStart - 1);
    // Stops before the first part: the gap in front of the whole path would be longer than the
    // path, which already failed to fit. "/a/b/c" can become "/.../b/c" at most.
    if (previous == std::string_view::npos || previous == 0) {
      break;
    }
    std::string candidate = BehindGap(path.substr(previous));
    if (measure_(candidate) > width) {
      break;
    }
    best = std::move(candidate);
    tailStart = previous;
  }
  return best;
}

std::string PathShortener::FitLastPart(std::string_view lastPart, int width) const {
  size_t start = 0;
  while (start < lastPart.size()) {
    std::string candidate = std::string(kGap) + std::string(lastPart.substr(start));
    if (measure_(candidate) <= width) {
      return candidate;
    }
    // Drops one whole character, its continuation bytes included, so that no candidate starts in
    // the middle of one.
    ++start;
    while (start < lastPart.size() && IsContinuationByte(lastPart[start])) {
      ++start;
    }
  }
  // Returned unmeasured, so it can be wider than width.
  return std::string(kGap);
}

}  // namespace desk16
