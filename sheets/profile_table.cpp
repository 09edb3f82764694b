/*
 * Builds the 28-row hydraulic profile table from a computed DesignState. Each row is a Section
 * whose values are lambdas, and writeSection evaluates them through putCell, so a value that
 * cannot be formed empties only its own cell. The chute points are read from chute.Profile at the
 * indexes given by profileSampleIndexes. The stations after the chute come from basinStations and
 * outletStations.
 */
#include "sheets/profile_table.h"

#include "app/checked.h"
#include "app/numtext.h"
#include "app/masks.h"
#include "drawing/frame/station_chain.h"
#include "hydraulics/air_entrained_depth.h"
#include "hydraulics/hydraulics.h"

#include <functional>

namespace torlena {

const char* const kProfileTableCaption = "Perfil Hidráulico de la Rápida";
const char* const kProfileTableFormat = "^  ESTACION  |^ELEVACION|^VELOCIDAD|^ELEVACION ENERGIA|^  TIRANTE  |^  "
                                        "TIRANTE* |^DESCRIPCION           ";
const char* const kProfileTableNote = "TIRANTE*: Tirante con ingreso de aire";

namespace {

// Column order matches the seven fields of kProfileTableFormat.
enum Column { Station = 0, Elevation, Velocity, Energy, Depth, AirDepth, Description };

constexpr int kProfileSamples = 20;

std::string station(double metres)
{
    return maskText(metres, "0+000.00");
}

double energyLevel(double bed, double depth, double velocity)
{
    return finite(bed + depth + velocityHead(velocity));
}

// One section row: bed elevation, velocity and depth; its energy elevation is formed
// from them unless the row gives its own.
struct Section {
    int row;
    const char* description;
    std::function<double()> bed, velocity, depth, airDepth, energy;
};

void writeSection(SheetTable& t, const Section& s)
{
    if (s.description)
        t.cell(s.row, Description) = s.description;
    if (s.bed)
        putCell(t, s.row, Elevation, [&] { return rounded4(s.bed()); });
    putCell(t, s.row, Velocity, [&] { return rounded4(s.velocity()); });
    putCell(t, s.row, Depth, [&] { return rounded4(s.depth()); });
    putCell(t, s.row, AirDepth, [&] { return rounded4(s.airDepth()); });
    // An energy lambda given by the row takes precedence over the bed + depth + V²/2g sum.
    if (s.energy)
        putCell(t, s.row, Energy, [&] { return rounded4(s.energy()); });
    else if (s.bed)
        putCell(t, s.row, Energy, [&] { return rounded4(energyLevel(s.bed(), s.depth(), s.velocity())); });
}

} // namespace

// Example: 100 rows give s = 5 and indexes 1, 6, …, 96, while 10 rows give s = 0.5 and 19 indexes
// with repeats, since 1.5 and 2.5 both round to 2.
std::vector<int> profileSampleIndexes(int profileRows)
{
    std::vector<int> indexes;
    if (profileRows <= 0)
        return indexes;
    const double step = profileRows / double(kProfileSamples);
    for (int k = 0;; ++k) {
        const double i = 1 + k * step;
        // Stops at the first index past the last row, so no more than 20 full steps fit when
        // profileRows ≥ 20.
        if (i > profileRows)
            break;
        indexes.push_back(int(roundHalfEven(i)));
    }
    return indexes;
}

SheetTable hydraulicProfileTable(const DesignState& s)
{
    SheetTable t(kProfileTableRows, kProfileTableColumns);
    setFormatString(t, kProfileTableFormat);
    // Six units for the six numeric columns, and none for Description; row 0's headers come from
    // the format string.
    const char* const units[] = {"( Km+m )", "( msnm )", "( m/seg )", "( msnm )", "( m )", "( m )"};
    for (int c = 0; c < 6; ++c)
        t.cell(1, c) = units[c];

    // The upstream canal: no station, bed or energy elevation.
    writeSection(t, {2, "Canal Aguas Arriba", nullptr, [&] { return double(s.upstream.Velocity); },
                     [&] { return double(s.upstream.NormalDepth); },
                     [&] {
                         return airEntrainedDepth(s.upstream.NormalDepth, s.upstream.Velocity, s.upstream.BottomWidth,
                                                  s.upstream.SideSlope);
                     },
                     nullptr});

    // The chute start: the control section's critical depth in the chute section.
    const double yc = s.control.Depth;
    // The chute-start velocity uses the trapezoid area (b + Z·yc)·yc, with the control depth
    // placed in the chute's section.
    const auto Vc = [&] {
        return cdiv(s.Discharge, (double(s.chute.BottomWidth) + double(s.chute.SideSlope) * yc) * yc);
    };
    // The station is rounded in single precision after adding, unlike the rows from 24 on, which
    // round the distance before adding the start station.
    putCell(t, 3, Station, [&] { return station(Round(single(double(s.profile.StartStation) + 0), 2)); });
    writeSection(t, {3, "Inicio de la Rápida", [&] { return double(s.chute.StartElevation); }, Vc, [&] { return yc; },
                     [&] { return airEntrainedDepth(yc, Vc(), s.chute.BottomWidth, s.chute.SideSlope); }, nullptr});

    // Twenty points of the profile; a profile that was never computed leaves them empty.
    const Table1<float>& p = s.chute.Profile;
    const std::vector<int> samples = profileSampleIndexes(100 * int(s.chute.ReachCount));
    for (size_t k = 0; k < samples.size() && k < size_t(kProfileSamples); ++k) {
        const int i = samples[k];
        const int row = 4 + int(k);
        putCell(t, row, Station, [&] { return station(Round(single(double(s.profile.StartStation) + p(i, 1)), 2)); });
        writeSection(t, {row, nullptr, [&] { return double(p(i, 3)); }, [&] { return double(p(i, 4)); },
                         [&] { return double(p(i, 2)); },
                         [&] { return airEntrainedDepth(p(i, 2), p(i, 4), s.chute.BottomWidth, s.chute.SideSlope); },
                         [&] { return double(p(i, 5)); }});
    }

    // P.C., the toe and the end of the jump, and the downstream canal.
    const BasinStations<double> basin = basinStations(s, double(s.profile.StructureLength) + s.profile.CurveHorizontalLength);
    const double Xb = basin.basinStart;
    putCell(t, 24, Station, [&] { return station(Round(s.profile.StructureLength, 2) + s.profile.StartStation); });
    writeSection(t, {24, "Inicio de la Trayectoria", [&] { return double(s.profile.DropStartElevation); },
                     [&] { return double(s.control.DropStartVelocity); }, [&] { return double(s.control.DropStartDepth); },
                     [&] {
                         return airEntrainedDepth(s.control.DropStartDepth, s.control.DropStartVelocity, s.chute.BottomWidth,
                                                  s.chute.SideSlope);
                     },
                     nullptr});
    putCell(t, 25, Station, [&] { return station(Round(Xb, 2) + s.profile.StartStation); });
    // The jump rows repeat the depth itself in the air-entrained column.
    writeSection(t, {25, "Inicio del Resalto", [&] { return double(s.basin.FloorElevation); },
                     [&] { return double(s.jump.Velocity1); }, [&] { return double(s.jump.Depth1); },
                     [&] { return double(s.jump.Depth1); }, nullptr});
    putCell(t, 26, Station, [&] { return station(Round(basin.basinEnd, 2) + s.profile.StartStation); });
    writeSection(t, {26, "Final del Resalto", [&] { return double(s.basin.FloorElevation); },
                     [&] { return double(s.jump.Velocity2); }, [&] { return double(s.jump.Depth2); },
                     [&] { return double(s.jump.Depth2); }, nullptr});
    putCell(t, 27, Station, [&] {
        // The downstream canal's station is the top of the exit ramp, found from the basin end
        // rounded to two decimals.
        return station(outletStations(s, Round(basin.basinEnd, 2)).exitRampTop + s.profile.StartStation);
    });
    writeSection(t, {27, "Canal Aguas Abajo", [&] { return double(s.profile.OutletElevation); },
                     [&] { return double(s.downstream.Velocity); }, [&] { return double(s.downstream.NormalDepth); },
                     [&] {
                         return airEntrainedDepth(s.downstream.NormalDepth, s.downstream.Velocity,
                                                  s.downstream.BottomWidth, s.downstream.SideSlope);
                     },
                     nullptr});
    return t;
}

} // namespace torlena
