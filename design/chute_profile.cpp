/*
 * Computes the water surface along one chute reach by splitting its drop into 100 equal elevation
 * steps and solving the energy equation at each step with Newton's method. Each step writes a row
 * of state.ChuteProfile at position.ProfileRow and advances the shared row and station, so a later
 * call continues the table where this one ended.
 */
#include "design/chute_profile.h"

#include "app/checked.h"
#include "app/hydraulics.h"

#include <cmath>

namespace torlena {

float YO(DesignState& state, ProfilePosition& position, double y0, double b, double z, double n, double S,
         double zStart, double zEnd)
{
    const double Q = state.Discharge;
    // L is the reach's horizontal length. For zStart 100, zEnd 90 and S 0.05, L is 200, dz is 0.1
    // and ds is 2 * sqrt(1.0025), about 2.0025.
    const double L = cdiv(zStart - zEnd, S);
    const double dz = (zStart - zEnd) / 100;
    const double ds = L * csqrt(1 + S * S) / 100;
    const double sideFactor = csqrt(1 + z * z);

    const double A0 = y0 * (y0 * z + b);
    const double V0 = cdiv(Q, A0);
    // The first step carries no friction term of its starting section.
    double H = y0 + dz + velocityHead(V0);
    // Newton starts from half the entry depth here; each later step starts from 0.9 of the
    // previous step's depth.
    double y = y0 / 2;
    double zb = zStart;
    float yPrev = 0;

    for (int step = 1; step <= 100; ++step) {
        position.ProfileRow = toInt16(position.ProfileRow + 1);

        double V = 0, Sf = 0;
        int iterations = 0;
        do {
            if (++iterations > kMaxIterations)
                failNoConvergence();
            yPrev = single(y);
            const double T = b + 2 * z * y;
            const double A = y * (y * z + b);
            V = cdiv(Q, A);
            const double P = b + 2 * y * sideFactor;
            const double R = cdiv(A, P);
            Sf = finite(std::pow(cdiv(V * n, cpow(R, 2.0 / 3.0)), 2));
            // G is depth plus velocity head plus half the friction loss over ds, minus the carried
            // energy H. dG is its derivative in y, and its first bracket is 1 minus the Froude
            // number squared.
            const double G = y + velocityHead(V) + 0.5 * ds * Sf - H;
            const double dG = (1 - cdiv(V * V * T, kGravity * A)) -
                              cdiv(0.5 * ds * n * n, cpow(R, 7.0 / 3.0)) *
                                  (cdiv(2 * R * T * V * V, A) +
                                   cdiv(4 * V * V, 3 * P * P) * (P * T - 2 * A * sideFactor));
            // The loop stops when successive depths differ by less than 0.00001; yPrev is held as
            // a float.
            y = finite(y - cdiv(G, dG));
        } while (!(std::fabs(static_cast<double>(yPrev) - y) < 0.00001));

        // dz / S is the horizontal length of one step.
        position.ProfileStation = single(position.ProfileStation + cdiv(dz, S));
        zb -= dz;

        // V (and Sf below) are those of the last iteration; y is the final depth.
        Table1<float>& profile = state.ChuteProfile;
        const int row = position.ProfileRow;
        profile(row, 1) = position.ProfileStation;
        profile(row, 2) = single(y);
        profile(row, 3) = single(zb);
        profile(row, 4) = single(V);
        profile(row, 5) = single(zb + y + velocityHead(V));

        // The next step's energy is this section's energy plus the drop dz, less half this step's
        // friction; with the half in G, friction is averaged over both ends of the step.
        H = y + dz + velocityHead(V) - Sf * ds / 2;
        y = 0.9 * y;
    }
    // This is the depth before the last Newton update of step 100, rounded to float.
    return yPrev;
}

} // namespace torlena
