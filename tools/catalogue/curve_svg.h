#pragma once

#include <string>
#include <vector>

namespace tj::catalogue {

/// One level's point on the curve.
struct CurvePoint {
    int Level = 0;
    int Colors = 0;
    double Score = 0.0;
    double StuckRate = 0.0;
    bool Hidden = false;
};

/// The difficulty curve as a picture: the first levels one by one (score, colours, hidden levels marked), and
/// the repeating part as running means.
[[nodiscard]] std::string CurveSvg(const std::vector<CurvePoint>& points);

}  // namespace tj::catalogue
