// The stations from the entry ramp's top through the basin to the end of the outlet
// transition, summed in the precision the caller asks for.
#include "drawing/frame/station_chain.h"

#include "tests/drawing/chute/chute_drawing_fixture.h"

#include <gtest/gtest.h>

using namespace torlena;
using torlena::testing::breakPointExample;

namespace {

// The chute's worked example, from P.T. at 24: ramps 2:1 from 97 down to 95 and 1.5:1 up
// to 96, a 10 m basin, a 3 m outlet. By hand 24 + 2·2 = 28, + 10 = 38, + 1·1.5 = 39.5,
// + 3 = 42.5, the same in either precision, every sum being exact.
TEST(StationChain, WorkedExampleInBothPrecisions)
{
    const DesignState s = breakPointExample();
    const BasinStations<double> d = basinStations(s, 24.0);
    EXPECT_EQ(d.basinStart, 28);
    EXPECT_EQ(d.basinEnd, 38);
    EXPECT_EQ(d.exitRampTop, 39.5);
    EXPECT_EQ(d.outletEnd, 42.5);
    const BasinStations<float> f = basinStations(s, 24.0f);
    EXPECT_EQ(f.basinStart, 28.0f);
    EXPECT_EQ(f.outletEnd, 42.5f);
}

// Each step is rounded to the caller's precision: from 2^24 a single-precision sum
// of 1 m falls back to 2^24 (half to even), the double sum does not.
TEST(StationChain, SingleSumsRoundAtEveryStep)
{
    DesignState s;
    s.profile.RampTopElevation = 100;
    s.basin.FloorElevation = 100; // no entry ramp
    s.profile.EntryRampSlope = 2;
    s.basin.Length = 1;
    s.profile.OutletElevation = 101;
    s.profile.ExitRampSlope = 1;
    s.transitions.OutletLength = 1;
    const BasinStations<float> f = basinStations(s, 16777216.0f);
    EXPECT_EQ(f.basinEnd, 16777216.0f);
    EXPECT_EQ(f.exitRampTop, 16777216.0f);
    EXPECT_EQ(f.outletEnd, 16777216.0f);
    const BasinStations<double> d = basinStations(s, 16777216.0);
    EXPECT_EQ(d.basinEnd, 16777217);
    EXPECT_EQ(d.exitRampTop, 16777218);
    EXPECT_EQ(d.outletEnd, 16777219);
}

// The exit ramp rises 1 m (96 − 95) by the elevations, 0.5 m by the basin depth: from a
// basin end at 10 its top is at 11.5 or 10.75, the outlet 3 m further.
TEST(StationChain, ExitRampByElevationsOrByBasinDepth)
{
    DesignState s = breakPointExample();
    s.basin.Depth = 0.5f;
    const OutletStations<double> byElevations = outletStations(s, 10.0);
    EXPECT_EQ(byElevations.exitRampTop, 11.5);
    EXPECT_EQ(byElevations.outletEnd, 14.5);
    const OutletStations<double> byDepth = outletStations(s, 10.0, ExitRampRise::BasinDepth);
    EXPECT_EQ(byDepth.exitRampTop, 10.75);
    EXPECT_EQ(byDepth.outletEnd, 13.75);
}

} // namespace
