// What the end-to-end tests read from a program run to its end, and how they look for output.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace desk16::testing {

struct Outcome {
  std::optional<int> exitCode;
  std::string output;
  std::string errors;
};

// Each expected piece must come after the one before it.
inline void ExpectInOrder(const std::string& output, const std::vector<std::string>& pieces) {
  size_t position = 0;
  for (const std::string& piece : pieces) {
    size_t found = output.find(piece, position);
    ASSERT_NE(found, std::string::npos) << "missing in order: " << piece << "\n" << output;
    position = found + piece.size();
  }
}

}  // namespace desk16::testing
