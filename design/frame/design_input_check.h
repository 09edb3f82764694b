#pragma once
// What the boxes of the three design windows share before a calculation starts: the
// canal columns, the basin and its ramps, the ranges of a discharge, a roughness and a
// bed slope, sections that must have a width and a drop that must fall. Each check names
// the first wrong box by its caption; none when it passes.
#include "app/input_check.h"

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace torlena {

// Manning's n and a bed slope within the ranges of a canal.
BoxCheck roughnessCheck(const std::string& text, std::string_view label);
BoxCheck bedSlopeCheck(const std::string& text, std::string_view label);
BoxCheck dischargeCheck(const std::string& text);

// The submergence k is a share of the sequent depth, in per cent.
constexpr double kLargestSubmergencePercent = 100;

// The two canal columns of Frame5, shared by the three windows.
struct CanalColumn {
    const std::string& width;
    const std::string& sideSlope;
    const std::string& manningN;
    const std::string& bedSlope;
};

// Adds the checks of a canal column; `labels` keeps their captions while the list is checked.
void addCanal(std::vector<BoxCheck>& checks, const CanalColumn& canal, const char* side, const char* slopeCaption,
              std::vector<std::string>& labels);

// Frame6 and the two ramps of the chute and the inclined drop.
void addBasinAndRamps(std::vector<BoxCheck>& checks, const std::string& width, const std::string& sideSlope,
                      const std::string& entryRamp, const std::string& exitRamp);

// The first of the sections (width box, side-slope box, width caption) without width.
std::optional<std::string> checkSectionsHaveWidth(
    const std::vector<std::tuple<const std::string&, const std::string&, std::string>>& sections);

// A drop must fall from its top to its outlet, compared as stored, in single precision.
std::optional<std::string> checkDropFalls(const std::string& dropStartElevation, const std::string& outletElevation);

} // namespace torlena
