/*
 * Checks the two parameter sets as freshly built and after option calls. Each default is read
 * through its reader method and compared with a number, then the flags, captions and the aeration
 * choice are checked. The aeration tests call selectPipes, selectContraction and
 * disablePipeControls in turn on one object, so each expectation depends on the calls made before
 * it.
 */
#include "app/parameters.h"

#include <gtest/gtest.h>

#include <functional>

using namespace torlena;

namespace {

// Pairs a label for failure messages with a deferred reader, so the whole table is built before
// any reader runs and each mismatch names its parameter.
struct Reading {
    const char* name;
    std::function<double()> read;
    double expected;
};

} // namespace

// Default texts of both parameter windows, as the readers take them (values from
// the default texts the windows are described with).
TEST(ParameterDefaults, ReadersTakeTheDefaultTexts)
{
    const BasinDesignParameters f2;
    const VerticalDropParameters f25;
    // The lambdas capture f2 and f25 by reference; both outlive the loop below, so each call reads
    // the object as constructed.
    const Reading readings[] = {
        {"Form2 upstream freeboard", [&] { return f2.FreeboardUpstream(); }, 0.2},
        {"Form2 chute freeboard", [&] { return f2.FreeboardChute(); }, 0.3},
        {"Form2 basin freeboard", [&] { return f2.FreeboardBasin(); }, 0.3},
        {"Form2 downstream freeboard", [&] { return f2.FreeboardDownstream(); }, 0.2},
        {"Form2 flare angle", [&] { return f2.TransitionAngle(); }, 12.5},
        {"Form2 K rectangular", [&] { return f2.BasinLengthFactorRectangular(); }, 5},
        {"Form2 K USBR I", [&] { return f2.BasinLengthFactorUsbrI(); }, 6.1},
        {"Form2 K USBR II", [&] { return f2.BasinLengthFactorUsbrII(); }, 2.8},
        {"Form2 K USBR III", [&] { return f2.BasinLengthFactorUsbrIII(); }, 4.4},
        {"Form2 K trapezoidal", [&] { return f2.BasinLengthFactorTrapezoidal(); }, 6},
        {"Form2 minimum block height", [&] { return f2.MinBlockHeight(); }, 0.2},
        {"Form25 upstream freeboard", [&] { return f25.FreeboardUpstream(); }, 0.2},
        {"Form25 downstream freeboard", [&] { return f25.FreeboardDownstream(); }, 0.2},
        {"Form25 flare angle", [&] { return f25.TransitionAngle(); }, 12.5},
        {"Form25 K", [&] { return f25.BasinLengthFactorRectangular(); }, 5},
        {"Form25 minimum block height", [&] { return f25.MinBlockHeight(); }, 0.2},
        {"Form25 contraction", [&] { return f25.LateralContractionValue(); }, 0.2},
        {"Form25 pipe length", [&] { return f25.VentPipeLengthValue(); }, 2},
        {"Form25 pipe diameter (in)", [&] { return f25.VentPipeDiameterInches(); }, 2},
    };
    // EXPECT rather than ASSERT, so one wrong default does not hide the others.
    for (const Reading& r : readings)
        EXPECT_DOUBLE_EQ(r.read(), r.expected) << r.name;

    EXPECT_FALSE(f2.LimitMinBlockHeight());
    EXPECT_FALSE(f25.LimitMinBlockHeight());
    EXPECT_EQ(f2.slopingChannelFreeboardCaption, "En canal rápida:");
    EXPECT_EQ(f25.ventPipeMaterial, "Tubería de PVC");
    EXPECT_EQ(f25.aeration, Aeration::LateralContraction);
    EXPECT_TRUE(f25.contractionControlsEnabled);
    EXPECT_TRUE(f25.pipeControlsEnabled);
}

// Each aeration option sets its own enabled group and clears the other option,
// whatever came before; the design's verticalDrop.AerationMode is the calculation's to write.
TEST(VerticalDropParameters, AerationOptionsSwitchControls)
{
    VerticalDropParameters p;

    // Pipes first, then contraction: a fresh object already has contraction selected, so this
    // order shows each call undoing the other's flags.
    p.selectPipes();
    EXPECT_EQ(p.aeration, Aeration::VentilationPipes);
    EXPECT_FALSE(p.contractionControlsEnabled);
    EXPECT_TRUE(p.pipeControlsEnabled);

    p.selectContraction();
    EXPECT_EQ(p.aeration, Aeration::LateralContraction);
    EXPECT_TRUE(p.contractionControlsEnabled);
    EXPECT_FALSE(p.pipeControlsEnabled);
}

// Greying the pipe controls keeps the option chosen earlier.
TEST(VerticalDropParameters, DisablingPipeControlsKeepsTheOptions)
{
    VerticalDropParameters p;
    p.selectPipes();
    // Called after selectPipes so the kept option is not the default, which is LateralContraction.
    p.disablePipeControls();
    EXPECT_FALSE(p.pipeControlsEnabled);
    EXPECT_FALSE(p.contractionControlsEnabled);
    EXPECT_EQ(p.aeration, Aeration::VentilationPipes);
}

// A diameter outside the list is taken as typed (3.5 inches).
TEST(VerticalDropParameters, TypedDiameterIsReadAsInches)
{
    VerticalDropParameters p;
    p.ventPipeDiameter = "3.5";
    EXPECT_DOUBLE_EQ(p.VentPipeDiameterInches(), 3.5);
    // An empty diameter text reads as zero rather than throwing.
    p.ventPipeDiameter = "";
    EXPECT_DOUBLE_EQ(p.VentPipeDiameterInches(), 0.0);
}
