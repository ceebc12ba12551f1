// Fits a path into a width too small for it, as the File Open dialog's "Directory:" line shows
// it: the parts nearest the start give way to "..." ("/.../parent/name"), so that the directory
// the user is in stays visible whatever the length of the path above it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace desk16 {

class PathShortener {
 public:
  // How wide a text is drawn, in the units of the width it must fit.
  using Measure = std::function<int(std::string_view text)>;

  explicit PathShortener(Measure measure) : measure_(std::move(measure)) {}

  // path itself when it fits; else "/..." followed by the most whole trailing parts that fit
  // (at least the last); when even the last part alone is too wide, "..." and as much of its
  // end as fits, cut between characters.
  std::string Fit(std::string_view path, int width) const;

 private:
  std::string FitLastPart(std::string_view lastPart, int width) const;

  Measure measure_;
};

}  // namespace desk16
