#pragma once
// The shared design state: every value that a design calculation leaves for the
// windows that read it later (sheets, drawings, basin sheets, CAD export).
// One object owned by the program; names and precision as the design rules give them.
#include "app/aeration.h"
#include "app/chosen_basin.h"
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

// The upstream canal, as the design window's boxes give it and its normal flow.
struct UpstreamCanalState {
    float BottomWidth = 0;
    float SideSlope = 0;
    float ManningN = 0;
    float BedSlope = 0;
    double BedAngle = 0;
    float NormalDepth = 0;
    float Velocity = 0;
    float Froude = 0;
    float WallHeight = 0;
    float TopWidth = 0; // at wall height
};

// The downstream canal, as the design window's boxes give it and its normal flow.
struct DownstreamCanalState {
    float BottomWidth = 0;
    float SideSlope = 0;
    float ManningN = 0;
    float BedSlope = 0;
    float NormalDepth = 0;
    float Velocity = 0;
    float WallHeight = 0;
    float TopWidth = 0; // at wall height
};

// Stations, elevations and the structure's profile along its axis.
struct ProfileState {
    float StartStation = 0;
    float EndStation = 0;
    float DropStartElevation = 0;
    float OutletElevation = 0;
    float RampTopElevation = 0;
    float StructureLength = 0;
    float CurveHorizontalLength = 0;
    float CurveInnerHorizontalLength = 0;
    float CurveRadius = 0;
    float SillFaceSlope = 0;
    float EntryRampSlope = 0;
    float ExitRampSlope = 0;
    float SegmentLength1 = 0;
    float SegmentLength2 = 0;
    float SegmentLength3 = 0;
    float TrajectoryCoefA = 0;
    float TrajectoryCoefB = 0;
};

// The control section, and the flow it hands to the drop at its end.
struct ControlSectionState {
    float Depth = 0;
    float Width = 0;
    float Rise = 0;
    float Length = 0;
    float TopWidth = 0; // at wall height
    float DropStartDepth = 0;
    float DropStartVelocity = 0;
    float DropStartFroude = 0;
};

// The inlet and outlet transitions.
struct TransitionState {
    float InletLength = 0;
    float OutletLength = 0;
    float Angle = 0;
};

// The chute's channel and its reaches.
struct ChuteState {
    int16_t ReachCount = 0;
    float StartElevation = 0;
    float Reach2StartElevation = 0;
    float Reach3StartElevation = 0;
    float Slope1 = 0;
    float Slope2 = 0;
    float Slope3 = 0;
    float LastReachSlope = 0;
    float BottomWidth = 0;
    float SideSlope = 0;
    float ManningN = 0;
    float WallHeight = 0; // of the chute channel, or of the inclined drop's ramp
    float Reach1EndDepth = 0;
    float Reach2EndDepth = 0;
    // Rows 1..100 per reach; columns: station, depth, bed elevation, velocity, energy elevation.
    Table1<float> Profile;
};

// The hydraulic jump: its toe (1) and its sequent depth (2).
struct JumpState {
    float Depth1 = 0;
    float Depth2 = 0;
    float Velocity1 = 0;
    float Velocity2 = 0;
    float Froude1 = 0;
    float ToeTopWidth = 0;     // the water's top width at the toe
    float SequentTopWidth = 0; // the water's top width at the sequent depth
    float SubmergenceFactor = 0;
};

// The stilling basin.
struct BasinState {
    float FloorElevation = 0;
    float Depth = 0;
    float Length = 0;
    float LengthFactor = 0;
    float Width = 0;
    float SideSlope = 0;
    float ChuteWidth = 0;     // the chute's basin, as its window gives it
    float ChuteSideSlope = 0;
    float WallHeight = 0;
    float TopWidth = 0; // at wall height
    ChosenBasin Type;
};

// The vertical drop's pool, aeration and approach.
struct VerticalDropState {
    float PoolDepth = 0;
    // The completed design's nappe is drowned: outside the method, which its notice says.
    bool NappeDrowned = false;
    float LateralContraction = 0;
    Aeration AerationMode = Aeration::LateralContraction;
    std::string VentPipeMaterial;
    float VentPipeLength = 0;
    float VentPipeDiameter = 0;
    // The nominal diameter as typed in the parameter window (inches), printed as it stands.
    std::string VentPipeDiameterText;
    float VentPipeCount = 0;
    // Rows 1..10 (or 15); columns: station, depth.
    Table1<double> ApproachProfile;
};

// Drawing, views and export.
struct ViewState {
    std::array<float, 32> ScaleSteps{}; // index 1..31; element 0 unused
    float XMin = 0;
    float XMax = 0;
    float YMin = 0;
    float YMax = 0;
    float GridVerticalInterval = 0;
    float GridHorizontalInterval = 0;
    float TextHeight = 0;
};

// The design file.
struct DesignFileState {
    std::string Name;
    bool IsUntitled = false;
    // The folder of the design file (not shown; the file dialogs start there).
    std::string Folder;
};

// The state by what it describes; the discharge belongs to the whole design.
struct DesignState {
    float Discharge = 0;
    UpstreamCanalState upstream;
    ProfileState profile;
    ControlSectionState control;
    TransitionState transitions;
    ChuteState chute;
    JumpState jump;
    BasinState basin;
    DownstreamCanalState downstream;
    VerticalDropState verticalDrop;
    ViewState view;
    DesignFileState file;
};

// Fills ScaleSteps(1..31) with the 1-2-5 series from 0.0001 to 1000000, once at start-up.
void fillScaleSteps(ViewState& view);

} // namespace torlena
