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

// The first boxes of every design window: the discharge, then the start station.
std::vector<BoxCheck> designHeadChecks(const std::string& discharge, const std::string& startStation);
// The elevation and submergence boxes the windows share, by their captions.
BoxCheck dropStartElevationCheck(const std::string& text);
BoxCheck outletElevationCheck(const std::string& text);
BoxCheck submergenceCheck(const std::string& text, double largest = kLargestSubmergencePercent);
BoxCheck exitRampCheck(const std::string& text);

// The two canal columns of the canals' frame, shared by the three windows.
struct CanalColumn {
    const std::string& width;
    const std::string& sideSlope;
    const std::string& manningN;
    const std::string& bedSlope;
};

// Adds the checks of a canal column; `labels` keeps their captions while the list is checked.
void addCanal(std::vector<BoxCheck>& checks, const CanalColumn& canal, const char* side, const char* slopeCaption,
              std::vector<std::string>& labels);

// A section's bottom width and side slope as every design window checks them.
void addSection(std::vector<BoxCheck>& checks, const std::string& width, const std::string& sideSlope,
                std::string_view widthCaption, std::string_view sideSlopeCaption);

// Whether "OK" takes the boxes a live preview or hint reads: `checks` pass and the
// sections (width box, side-slope box, width caption) have width. A preview shows nothing
// for a text "OK" would refuse ("1,000.5" reads as 1 but is refused); an empty box is
// left to the preview's own rule.
bool previewTakes(const std::vector<BoxCheck>& checks,
                  const std::vector<std::tuple<const std::string&, const std::string&, std::string>>& sections = {});

// The same for a preview that reads the discharge and the upstream canal column, and
// then `checks` and `sections` of its own.
bool upstreamPreviewTakes(const std::string& discharge, const CanalColumn& upstream, const char* slopeCaption,
                          const std::vector<BoxCheck>& checks = {},
                          const std::vector<std::tuple<const std::string&, const std::string&, std::string>>& sections = {});

// The discharge box alone, for the hints that read only it: given, and taken.
bool dischargeTaken(const std::string& discharge);

// The basin of the chute and the inclined drop: its width and side slope.
extern const char* const kDischargeCaption;     // "Caudal (Q)"
extern const char* const kBasinWidthCaption;    // "Ancho Tanque(B)"
extern const char* const kUpstreamWidthCaption; // "Ancho de base(b) aguas arriba"
void addBasin(std::vector<BoxCheck>& checks, const std::string& width, const std::string& sideSlope);

// The basin and the two ramps of the chute and the inclined drop.
void addBasinAndRamps(std::vector<BoxCheck>& checks, const std::string& width, const std::string& sideSlope,
                      const std::string& entryRamp, const std::string& exitRamp);

// The first of the sections (width box, side-slope box, width caption) without width.
std::optional<std::string> checkSectionsHaveWidth(
    const std::vector<std::tuple<const std::string&, const std::string&, std::string>>& sections);

// The sections of the two canal columns, for checkSectionsHaveWidth.
std::tuple<const std::string&, const std::string&, std::string> upstreamCanalSection(const CanalColumn& canal);
std::tuple<const std::string&, const std::string&, std::string> downstreamCanalSection(const CanalColumn& canal);

// A design window's boxes: the first wrong of `checks`, in their order, then the first of
// `sections` without width.
std::optional<std::string> checkDesignBoxes(
    const std::vector<BoxCheck>& checks,
    const std::vector<std::tuple<const std::string&, const std::string&, std::string>>& sections);

// A drop must fall from its top to its outlet, compared as stored, in single precision.
std::optional<std::string> checkDropFalls(const std::string& dropStartElevation, const std::string& outletElevation);

} // namespace torlena
