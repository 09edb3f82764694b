#pragma once
// The shared design state: every value that a design calculation leaves for the
// windows that read it later (sheets, drawings, basin sheets, CAD export).
// One object owned by the program; names and precision as the design rules give them.
#include "app/checked.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace torlena {

// A table indexed from 1, as the profiles are; an index outside it is a failure.
template <typename T>
class Table1 {
public:
    void allocate(int rows, int columns)
    {
        if (rows < 0 || columns < 0)
            throw CalcError(Fault::OutOfRange);
        rows_ = rows;
        columns_ = columns;
        data_.assign(static_cast<size_t>(rows) * static_cast<size_t>(columns), T{});
    }
    void clear() { allocate(0, 0); }
    bool allocated() const { return !data_.empty(); }
    int rows() const { return rows_; }
    int columns() const { return columns_; }
    T& operator()(int row, int column) { return data_[index(row, column)]; }
    const T& operator()(int row, int column) const { return data_[index(row, column)]; }

private:
    size_t index(int row, int column) const
    {
        if (row < 1 || row > rows_ || column < 1 || column > columns_)
            throw CalcError(Fault::OutOfRange);
        return static_cast<size_t>(row - 1) * static_cast<size_t>(columns_) + static_cast<size_t>(column - 1);
    }
    int rows_ = 0;
    int columns_ = 0;
    std::vector<T> data_;
};

struct DesignState {
    // Flow and the canals upstream and downstream
    float Discharge = 0;
    float UpstreamBottomWidth = 0;
    float UpstreamSideSlope = 0;
    float UpstreamManningN = 0;
    float UpstreamBedSlope = 0;
    double UpstreamBedAngle = 0;
    float UpstreamNormalDepth = 0;
    float UpstreamVelocity = 0;
    float UpstreamFroude = 0;
    float UpstreamWallHeight = 0;
    float UpstreamTopWidth = 0;
    float DownstreamBottomWidth = 0;
    float DownstreamSideSlope = 0;
    float DownstreamManningN = 0;
    float DownstreamBedSlope = 0;
    float DownstreamNormalDepth = 0;
    float DownstreamVelocity = 0;
    float DownstreamWallHeight = 0;
    float DownstreamTopWidth = 0;

    // Stations, elevations and the control section
    float StartStation = 0;
    float EndStation = 0;
    float DropStartElevation = 0;
    float OutletElevation = 0;
    float RampTopElevation = 0;
    float ControlDepth = 0;
    float ControlWidth = 0;
    float ControlSectionRise = 0;
    float ControlSectionLength = 0;
    float ControlTopWidth = 0;
    float DropStartDepth = 0;
    float DropStartVelocity = 0;
    float DropStartFroude = 0;
    float InletTransitionLength = 0;
    float OutletTransitionLength = 0;
    float TransitionAngle = 0;

    // Chute and drop geometry
    float CurveHorizontalLength = 0;
    float CurveInnerHorizontalLength = 0;
    float CurveRadius = 0;
    float SillFaceSlope = 0;
    float EntryRampSlope = 0;
    float ExitRampSlope = 0;
    float ChuteWallHeight = 0;
    float StructureLength = 0;
    float SegmentLength1 = 0;
    float SegmentLength2 = 0;
    float SegmentLength3 = 0;
    float TrajectoryCoefA = 0;
    float TrajectoryCoefB = 0;

    // Hydraulic jump and stilling basin
    float JumpDepth1 = 0;
    float JumpDepth2 = 0;
    float JumpVelocity1 = 0;
    float JumpVelocity2 = 0;
    float JumpFroude1 = 0;
    float SubmergenceFactor = 0;
    float BasinFloorElevation = 0;
    float BasinDepth = 0;
    float BasinLength = 0;
    float BasinLengthFactor = 0;
    float BasinWidth = 0;
    float BasinSideSlope = 0;
    float BasinWallHeight = 0;
    float BasinTopWidth = 0;
    float BasinType = 0;

    // Chute only
    int16_t ChuteReachCount = 0;
    float ChuteStartElevation = 0;
    float Reach2StartElevation = 0;
    float Reach3StartElevation = 0;
    float ChuteSlope1 = 0;
    float ChuteSlope2 = 0;
    float ChuteSlope3 = 0;
    float LastReachSlope = 0;
    float ChuteBottomWidth = 0;
    float ChuteSideSlope = 0;
    float ChuteManningN = 0;
    float ChuteBasinWidth = 0;
    float ChuteBasinSideSlope = 0;
    float Reach1EndDepth = 0;
    float Reach2EndDepth = 0;
    // Rows 1..100 per reach; columns: station, depth, bed elevation, velocity, energy elevation.
    Table1<float> ChuteProfile;

    // Vertical drop only
    float PoolDepth = 0;
    // The completed design's nappe is drowned: outside the method, which its notice says.
    bool NappeDrowned = false;
    float LateralContraction = 0;
    float AerationMode = 0;
    std::string VentPipeMaterial;
    float VentPipeLength = 0;
    float VentPipeDiameter = 0;
    // The nominal diameter as typed in the parameter window (inches), printed as it stands.
    std::string VentPipeDiameterText;
    float VentPipeCount = 0;
    // Rows 1..10 (or 15); columns: station, depth.
    Table1<double> ApproachProfile;

    // Drawing, views and export
    std::array<float, 32> ScaleSteps{}; // index 1..31; element 0 unused
    float ViewXMin = 0;
    float ViewXMax = 0;
    float ViewYMin = 0;
    float ViewYMax = 0;
    double DrawX1 = 0;
    double DrawY1 = 0;
    double DrawX2 = 0;
    double DrawY2 = 0;
    float GridVerticalInterval = 0;
    float GridHorizontalInterval = 0;
    float DrawingTextHeight = 0;

    // Design file
    std::string DesignFileName;
    bool DesignIsUntitled = false;
    // The folder of the design file (not shown; the file dialogs start there).
    std::string DesignFileFolder;
};

// Fills ScaleSteps(1..31) with the 1-2-5 series from 0.0001 to 1000000, once at start-up.
void fillScaleSteps(DesignState& state);

} // namespace torlena
