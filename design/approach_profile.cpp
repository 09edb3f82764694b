#include "design/approach_profile.h"

#include "app/checked.h"
#include "app/hydraulics.h"

#include <cmath>

namespace torlena {

namespace {

constexpr int kStepsPerReach = 5;
constexpr double kDepthTolerance = 0.0001;

struct SectionState {
    double A; // area
    double R; // hydraulic radius
};

SectionState sectionAt(double b, double z, double y)
{
    const double A = sectionArea(b, z, y);
    const double P = sectionPerimeter(b, z, y);
    return {A, cdiv(A, P)};
}

// Energy to be met at the next section: specific energy at depth y with velocity V
// plus the bed rise S·dx (dx < 0) less half the friction loss over the step, R being
// the hydraulic radius of the section that V flows through.
double headForNextStep(double V, double y, double R, double n, double S, double dx)
{
    const double Vn = V * n;
    return S * dx + y + velocityHead(V) - cdiv(dx * Vn * Vn, 2 * cpow(R, 4.0 / 3.0));
}

} // namespace

float Yrm(DesignState& state, ProfileRun& run, double Q, double y0, double b1, double b2, double z1,
          double z2, double n, double S, double L)
{
    const double dx = L / kStepsPerReach;

    const SectionState start = sectionAt(b1, z1, y0);
    // The start velocity is kept in JumpVelocity1, and the head is formed from the
    // value stored there.
    state.JumpVelocity1 = single(cdiv(Q, start.A));
    double H = headForNextStep(state.JumpVelocity1, y0, start.R, n, S, dx);

    double y = y0;
    for (int k = 1; k <= kStepsPerReach; ++k) {
        run.ProfileRow = toInt16(static_cast<double>(run.ProfileRow) + 1);

        // The section moves linearly from (b1, z1) to (b2, z2) over the five steps, so
        // the last step of an inlet transition lies in the canal's own section.
        const double b = b1 + (b2 - b1) * k / kStepsPerReach;
        const double z = z1 + (z2 - z1) * k / kStepsPerReach;
        const double w = csqrt(1 + z * z);

        SectionState last{};
        double yp = 0;
        int iterations = 0;
        do {
            if (++iterations > kMaxIterations)
                failNoConvergence();
            yp = y;
            const double A = sectionArea(b, z, y);
            const double P = sectionPerimeter(b, z, y);
            const double R = cdiv(A, P);
            const double T = sectionTopWidth(b, z, y);
            const double kq = cdiv(Q * Q, cpow(A, 3));
            const double cubeRootR = cpow(R, 1.0 / 3.0);
            const double F = y + kq * A / 19.62 + cdiv(dx * kq * P * n * n, 2 * cubeRootR) - H;
            const double Fp =
                1 - kq * T / 9.81 + cdiv(dx * kq * n * n * (4 * w - cdiv(5 * T, R)), 3 * cubeRootR);
            y = finite(y - cdiv(F, Fp));
            last = {A, R};
        } while (!(std::fabs(yp - y) < kDepthTolerance));

        run.ProfileStation = single(static_cast<double>(run.ProfileStation) + dx);
        state.ApproachProfile(run.ProfileRow, 1) = run.ProfileStation;
        state.ApproachProfile(run.ProfileRow, 2) = y;
        run.sections.push_back({b, z});

        // The next head takes the area and radius of the last Newton pass (at yp).
        H = headForNextStep(cdiv(Q, last.A), y, last.R, n, S, dx);
    }
    return single(y);
}

ProfileRun ComputeApproachProfile(DesignState& s)
{
    ProfileRun run;
    const double Q = s.Discharge;
    const double B = s.BasinWidth;
    const double b = s.UpstreamBottomWidth;
    const double z = s.UpstreamSideSlope;
    const double n = s.UpstreamManningN;
    const double S = s.UpstreamBedSlope;
    const bool hasTransition = s.InletTransitionLength != 0;

    s.ApproachProfile.allocate(hasTransition ? 15 : 10, 2);
    double y = Yrm(s, run, Q, s.ControlDepth, B, B, 0, 0, n, S, -static_cast<double>(s.ControlSectionLength));
    if (hasTransition)
        y = Yrm(s, run, Q, y, B, b, 0, z, n, S, -static_cast<double>(s.InletTransitionLength));
    Yrm(s, run, Q, y, b, b, z, z, n, S, -5);
    return run;
}

} // namespace torlena
