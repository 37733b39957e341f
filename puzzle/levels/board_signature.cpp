/*
 * Builds a text from a board that does not depend on bottle order or colour names. All colours
 * start with label 0; each round describes the bottles in the current labels, gathers for each
 * colour the places it occupies, and ranks those profiles into new labels. The final bottle shapes
 * are sorted and joined, and an empty board gives an empty text.
 */
#include "puzzle/levels/board_signature.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>

namespace tj {

namespace {

constexpr int kRounds = 4;
constexpr int kCodes = 16;

using Bottle = std::array<int, 4>;  // slot 0 at the bottom

// A bottle in the current labels: per slot the colour's label and which of the bottle's colours it is.
std::uint64_t BottleShape(const Bottle& bottle, const std::array<int, kCodes>& labels) {
    std::uint64_t shape = 0;
    std::array<int, 4> seen{};
    int distinct = 0;
    for (const int code : bottle) {
        // Marks an empty slot or a code outside 1 to 15. Labels are ranks up to 14, so a real
        // entry is at most 14 * 4 + 3 = 59 and cannot equal it.
        std::uint64_t entry = 0xFFFF;
        if (code > 0 && code < kCodes) {
            // Numbers colours by first appearance in the bottle, so two colours that share a label
            // stay distinct: 5, 5, 7, 5 gives 0, 0, 1, 0.
            int local = 0;
            while (local < distinct && seen[static_cast<std::size_t>(local)] != code) {
                ++local;
            }
            if (local == distinct) {
                seen[static_cast<std::size_t>(distinct++)] = code;
            }
            entry = static_cast<std::uint64_t>(labels[static_cast<std::size_t>(code)]) * 4 +
                    static_cast<unsigned>(local);
        }
        shape = shape << 16 | entry;
    }
    return shape;
}

}  // namespace

std::string BoardSignature(std::span<const std::vector<int>> rows) {
    std::vector<Bottle> bottles;
    for (const auto& row : rows) {
        Bottle bottle{};
        for (std::size_t entry = 0; entry < 4 && entry < row.size(); ++entry) {
            // Rows run top first, so entry 0 goes to slot 3.
            bottle[3 - entry] = row[entry];
        }
        bottles.push_back(bottle);
    }
    std::array<int, kCodes> labels{};
    for (int round = 0; round < kRounds; ++round) {
        std::array<std::vector<std::uint64_t>, kCodes> profiles;
        for (const Bottle& bottle : bottles) {
            const std::uint64_t shape = BottleShape(bottle, labels);
            for (int slot = 0; slot < 4; ++slot) {
                const int code = bottle[static_cast<std::size_t>(slot)];
                if (code > 0 && code < kCodes) {
                    // The slot fits in the three bits freed. The shift drops the top three bits of
                    // slot 0's entry, but 0xFFFF still differs from values up to 59.
                    profiles[static_cast<std::size_t>(code)].push_back(shape * 8 +
                                                                       static_cast<unsigned>(slot));
                }
            }
        }
        // New labels are ranks of (old label, sorted profile), so they depend on the puzzle, not on the
        // names.
        std::map<std::pair<int, std::vector<std::uint64_t>>, int> ranks;
        for (int code = 1; code < kCodes; ++code) {
            auto& profile = profiles[static_cast<std::size_t>(code)];
            std::sort(profile.begin(), profile.end());
            // Keeping the old label in the key means colours once told apart are never merged
            // again; colours with equal keys share a rank.
            ranks.try_emplace({labels[static_cast<std::size_t>(code)], profile}, 0);
        }
        int rank = 0;
        for (auto& entry : ranks) {
            entry.second = rank++;
        }
        std::array<int, kCodes> next{};
        for (int code = 1; code < kCodes; ++code) {
            next[static_cast<std::size_t>(code)] =
                ranks.at({labels[static_cast<std::size_t>(code)], profiles[static_cast<std::size_t>(code)]});
        }
        labels = next;
    }
    std::vector<std::uint64_t> shapes;
    for (const Bottle& bottle : bottles) {
        shapes.push_back(BottleShape(bottle, labels));
    }
    std::sort(shapes.begin(), shapes.end());
    std::string signature;
    for (const std::uint64_t shape : shapes) {
        signature += std::to_string(shape) + ".";
    }
    return signature;
}

}  // namespace tj
