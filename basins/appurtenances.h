#pragma once
// Sizes the chute blocks, baffle blocks and dentated sill of the stilling basins
// "USBR - I", "USBR - II", "USBR - III" and SAF from the hydraulic jump. Every reader
// (the dimension sheets, the drawing layers, the CAD export) evaluates the set afresh
// from plain inputs, so nothing is cached and nothing is written back.
#include "app/parameters.h"
#include "basins/basin_type.h"
#include "basins/block_rows.h"

#include <string>
#include <vector>

namespace torlena {

// The minimum block height of a parameter window: when its check box is checked, a
// height strictly below the number in its box is raised to that number. The box and
// the check box are read at every raise, never kept.
class MinBlockHeight {
public:
    explicit MinBlockHeight(const BasinDesignParameters& basinDesignParameters) : check_(&basinDesignParameters.minBlockHeightLimited), text_(&basinDesignParameters.minBlockHeight) {}
    explicit MinBlockHeight(const VerticalDropParameters& verticalDropParameters) : check_(&verticalDropParameters.minBlockHeightLimited), text_(&verticalDropParameters.minBlockHeight) {}
    // The height after the rule, in double precision.
    double raise(double height) const;
    // The same rule for a height kept in single precision: the typed minimum is stored
    // as a single before the comparison.
    float raise(float height) const;

private:
    const bool* check_;
    const std::string* text_;
};

// What the rules are evaluated from; the design state keeps these in single precision
// and the rules compute in double.
struct AppurtenanceInputs {
    double y1 = 0; // jump.Depth1
    double y2 = 0; // jump.Depth2
    double F1 = 0; // jump.Froude1
    double B = 0;  // basin width between the side walls
    double LB = 0; // basin.Length
    double Z1 = 0; // profile.EntryRampSlope
};

// One row of equal elements across the basin.
struct ElementRow {
    double height = 0;  // after the minimum-height rule (where it applies)
    double divisor = 0; // the type's factor times the height: count = Round(B / divisor)
    double count = 0;   // nearest whole number, halves to the even one, never clamped
    // Width, clear space between neighbours and wall dimension; formed only when the
    // count is not 0 (they divide by it).
    bool sized = false;
    double width = 0;
    double space = 0;
    double wall = 0;
};

struct BasinAppurtenances {
    AppurtenanceType type = AppurtenanceType::UsbrI;
    ElementRow chute;       // h1, N1, w1, s1, e1 (SAF: e1 = 3·h1/8 is formed whatever N1)
    double topLength = 0;   // Z1·h1, the horizontal top of a chute block
    ElementRow baffle;      // h3, N3, w3, s3, e3: "USBR - II" and SAF
    double baffleX = 0;     // x3, upstream face of the baffle blocks from the basin start
    ElementRow dentate;     // h2, N2, w2, s2: "USBR - III" (s2 = w2, no wall space)
    double endSill = 0;     // h4 = 0.07·y2: SAF, shown on its sheet only

    bool hasBaffles() const { return type == AppurtenanceType::UsbrII || type == AppurtenanceType::Saf; }
    bool hasDentates() const { return type == AppurtenanceType::UsbrIII; }
    // Whether each row of the set is drawn, as every sheet, drawing and export takes it.
    bool chuteRowDrawn() const { return blockRowOf(chute, kChuteBlockKind).drawn() == RowDrawn::Drawn; }
    bool baffleRowDrawn() const { return hasBaffles() && blockRowOf(baffle, kBaffleBlockKind).drawn() == RowDrawn::Drawn; }
    bool dentateRowDrawn() const { return hasDentates() && blockRowOf(dentate, kDentateKind).drawn() == RowDrawn::Drawn; }
    // The set's rows across a basin `basinWidth` wide: the chute blocks, then the baffle
    // blocks or the dentates.
    std::vector<BlockRow> rows(double basinWidth) const;

private:
    static BlockRow blockRowOf(const ElementRow& row, BlockKind kind, double basinWidth = 0);
};

// The dimension set of a type. A row whose count is 0 has no room for one element: it
// is left unsized, and the evaluation goes on.
BasinAppurtenances basinAppurtenances(AppurtenanceType type, const AppurtenanceInputs& in,
                                      const MinBlockHeight& minimum);

// Positions across the basin, from the first side wall. A row of more than
// kMaxDrawingElements elements is not laid out: it fails with TooManyElements.
struct AcrossSpan {
    double from = 0; // lower edge
    double to = 0;   // upper edge
};

// The chute-block row across the basin, in drawing order (SAF: full blocks, then the
// wall block at the first wall, then the one at the second wall).
std::vector<AcrossSpan> chuteBlockLayout(const BasinAppurtenances& set, double B);
// Baffle blocks ("USBR - II": w3/2 from the first wall; SAF: e3), i = 1 to N3.
std::vector<AcrossSpan> baffleBlockLayout(const BasinAppurtenances& set);
// Dentates of the sill, i = 1 to N2 (none for N2 = 0).
std::vector<AcrossSpan> dentateLayout(const BasinAppurtenances& set);

} // namespace torlena
