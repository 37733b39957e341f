#pragma once

#include <span>
#include <string>
#include <vector>

namespace tj {

/// A text that two boards share whenever one is the other with bottles reordered and colours renamed. Each
/// colour is labelled by how its balls sit among the others, refined a few rounds, and the signature lists
/// the bottles in those labels, sorted. Boards with different signatures are certainly different puzzles; the
/// catalogue never ships two levels with the same signature. Rows are four codes, top first.
[[nodiscard]] std::string BoardSignature(std::span<const std::vector<int>> rows);

}  // namespace tj
