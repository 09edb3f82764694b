/*
 * Draws tick rulers into a picture. Each ruler clears the picture and sets a world scale in which
 * From..To fills the usable width or height. It then picks a tick step from the caller's table and
 * draws major ticks with labels and minor ticks at fifths of the step. Label sizes measured in
 * twips are turned into world units through the scale's units-per-twip ratio.
 */
#include "drawing/frame/rulers.h"

#include "app/checked.h"
#include "app/numtext.h"
#include "app/twips.h"
#include "app/masks.h"

#include <cmath>

namespace torlena {

namespace {

const PictureFont kRulerFont{"ARIAL", 8, false, false};

// trunc(v / s) as a whole number; a quotient that does not fit fails.
int32_t truncQuotient(double v, float s)
{
    // Truncation goes toward zero, so for From 7.5 and s 2 the first index is 3 and its tick at 6
    // lies below From; the loops skip such ticks.
    const double q = std::trunc(cdiv(v, s));
    return toInt32(q);
}

} // namespace

const RulerConstants& rulerConstants(RulerFamily family)
{
    static const RulerConstants drawing{960, 28, 1.98f, 1.65f, 1.97f, 1.8f, 1.75f, 1.88f};
    static const RulerConstants section{720, 31, 1.98f, 1.65f, 2.0f, 1.9f, 1.75f, 1.9f};
    static const RulerConstants trajectory{720, 28, 1.98f, 1.75f, 2.0f, 1.9f, 1.8f, 1.9f};
    switch (family) {
    case RulerFamily::DrawingWindow: return drawing;
    case RulerFamily::SectionSheet: return section;
    case RulerFamily::TrajectorySheet: return trajectory;
    }
    return drawing;
}

float chooseRulerStep(double r, int stepsSearched, const std::array<float, 32>& scaleSteps)
{
    float candidate[5];
    // For r 10 the targets are 2.5, 2, 1.667, 1.429 and 1.25, so a table holding 2 gives an exact
    // match.
    for (int i = 4; i <= 8; ++i)
        candidate[i - 4] = single(r / i);
    float best = 1e11f;
    float step = 0;
    // Candidates are the outer loop and table entries 1..stepsSearched the inner one, so ties keep
    // the earlier pair. Entry 0 is never looked at, and with stepsSearched below 1 the step stays
    // 0.
    for (int k = 0; k < 5; ++k)
        for (int j = 1; j <= stepsSearched; ++j) {
            const float d = single(std::fabs(double(candidate[k]) - scaleSteps[size_t(j)]));
            if (d < best) {
                best = d;
                step = scaleSteps[size_t(j)];
            }
        }
    return step;
}

std::string printedNumber(const std::string& plain)
{
    if (!plain.empty() && plain[0] == '-')
        return plain + " ";
    return " " + plain + " ";
}

void stationRuler(double From, double To, Canvas& pic, RulerFamily family, const RulerMeasures& measures,
                  const std::array<float, 32>& scaleSteps)
{
    const RulerConstants& k = rulerConstants(family);
    pic.Cls();
    const float r = single(To - From);
    // Ruler pictures have no border: their size in twips is their pixels' size.
    const double W = pic.pixelWidth() * kTwipsPerPixel;
    const double M = k.leftMargin;
    // The left M twips become margin: W-M twips span r, so one twip is r/(W-M) units and the left
    // edge moves out by M of them. y runs from 2 at top to 0 at bottom.
    pic.Scale(From - r * M / (W - M), 2, To, 0);
    if (family != RulerFamily::DrawingWindow)
        pic.setFont(kRulerFont);
    const float s = chooseRulerStep(r, k.stepsSearched, scaleSteps);
    const int32_t first = truncQuotient(From, s);
    // The index after To's truncated quotient, so the ticks run to or past To.
    const int32_t last = truncQuotient(To, s) + 1;
    // The sheets clip with the ruler's own width of "0.00"; the others centre and
    // clip with the window's measure of the plain number.
    const double sectionClip = family == RulerFamily::SectionSheet ? pic.TextWidth("0.00") : 0;
    const double sectionHalf = family == RulerFamily::SectionSheet && measures.sectionPicture
                                   ? measures.sectionPicture->TextWidth("0.00") / 2
                                   : 0;
    for (int32_t i = first; i <= last; ++i) {
        const float x = single(double(i) * s);
        if (!(x < From))
            pic.Line(x, k.majorY1, x, k.majorY2);
        std::string label;
        double w;
        double printX;
        if (family == RulerFamily::SectionSheet) {
            label = maskText(Round(x, 2), "0.00");
            w = sectionClip;
            printX = x - sectionHalf;
        } else {
            w = measures.window.textWidth(numText(x));
            label = family == RulerFamily::DrawingWindow ? maskText(x, "0+000.00")
                                                         : printedNumber(numText(x));
            printX = x - w * r / (2 * (W - M));
        }
        pic.setCurrentX(printX);
        pic.setCurrentY(1.6);
        if (family == RulerFamily::DrawingWindow)
            pic.setFont(kRulerFont);
        // A label may overhang From into the margin by up to two thirds of its width, but its
        // right end must not pass To; a skipped label still keeps its tick.
        if (pic.CurrentX() < From - w * r / (1.5 * (W - M)) || x + w * r / (2 * (W - M)) > To)
            continue;
        pic.Print(label);
    }
    const double b = double(first) * s;
    // Five minor intervals per major one, counted in 64 bits so the product cannot overflow int32.
    const int64_t minorCount = (int64_t(last) - first) * 5;
    for (int64_t i = 0; i <= minorCount; ++i) {
        const float xm = single(b + double(i) * s / 5);
        if (!(xm < From))
            pic.Line(xm, k.minorY1, xm, k.minorY2);
    }
}

void elevationRuler(double From, double To, Canvas& pic, RulerFamily family, const RulerMeasures& measures,
                    const std::array<float, 32>& scaleSteps)
{
    const RulerConstants& k = rulerConstants(family);
    pic.Cls();
    const float r = single(To - From);
    const double W = pic.pixelWidth() * kTwipsPerPixel; // no border, as in stationRuler
    const double H = pic.pixelHeight() * kTwipsPerPixel;
    // No margin here: x runs 0 to 2 across W twips, and y runs from To at top to From at bottom,
    // so one twip of height is r/H units.
    pic.Scale(0, To, 2, From);
    const float s = chooseRulerStep(r, k.stepsSearched, scaleSteps);
    const int32_t first = truncQuotient(From, s);
    const int32_t last = truncQuotient(To, s) + 1;
    for (int32_t i = first; i <= last; ++i) {
        const float y = single(double(i) * s);
        if (!(y < From))
            pic.Line(k.majorX1, y, 2, y);
        // The drawing windows print the single value; the sheets round to 3 decimals.
        const std::string plain = family == RulerFamily::DrawingWindow ? numText(y)
                                                                       : numText(Round(y, 3));
        const double tw = measures.window.textWidth(plain);
        const double th = measures.window.textHeight(plain);
        // Ends the measured text at x 1.5 (2/W units per twip) and centres it vertically on the
        // tick.
        pic.setCurrentX(1.5 - 2 * tw / W);
        pic.setCurrentY(y + th * r / (2 * H));
        pic.setFont(kRulerFont);
        if (pic.CurrentY() > To || y - th * r / (2 * H) < From)
            continue;
        pic.Print(printedNumber(plain));
    }
    const double b = double(first) * s;
    const int64_t minorCount = (int64_t(last) - first) * 5;
    for (int64_t i = 0; i <= minorCount; ++i) {
        const float ym = single(b + double(i) * s / 5);
        if (!(ym < From))
            pic.Line(k.minorX1, ym, 2, ym);
    }
}

} // namespace torlena
