#pragma once
// Texts that the chute, inclined-drop and vertical-drop exports write alike.
//
// Usage: an export's annotation step takes the labels its structure's drawing composes
// for LabelOutput::Export (text and the point it names, chuteSharedLabels and its kin,
// rounded values in kExportPrecision), and places its shared texts through the routines
// below, handing over what differs among the structures as parameters: the labels
// composed for both outputs and the side of the exit ramp its "1:" stands on. Every
// routine reads the design from the
// context, measures w with the context's text measures, places on "TEXT" with
// AnnotationTextHeight, and fails (CalcError) where its arithmetic cannot be done, so
// the export ends without a file. Conditions (reach counts, zero slopes and depths,
// Froude numbers) stay with the caller unless a routine says otherwise.
#include "cadexport/export_context.h"
#include "drawing/frame/label_texts.h"

#include <string>

namespace torlena {

// R: the export writes a rounded value as the single-precision value the file stores, at
// most seven significant digits: 2.5 → "2.5", 0.12345 → "0.123", 1234.5678 → "1234.568".
// G, an unrounded value, is its floatText: 0.0025 → "0.0025".
inline constexpr TextPrecision kExportPrecision = precisionOf(LabelOutput::Export);

// WindowTextWidth of the text in metres: its twips over the given divisor.
double exportTextWidth(const ExportContext& context, const std::string& text, double divisor);

// The call-out pair at a break point, both texts upright (kQuarterTurn), at its point
// (x, baseY): "Est:" & station at (x, baseY + 0.2), "E:" & elevation at
// (x + 1.5·ht, baseY + 0.2).
void placeCallOut(const ExportContext& context, const CallOutLabels& callOut);
// Its two halves, for an export that does something between them.
void placeCallOutStation(const ExportContext& context, const CallOutLabels& callOut);
void placeCallOutElevation(const ExportContext& context, const CallOutLabels& callOut);

// A label centred on its point: from w/3000 before it, its base line ht/2 under it.
void placeCentred(const ExportContext& context, const PointLabel& label);
// A label along its bed, rotated −Atn(its slope): its base line `drop` under its point.
void placeAlongBed(const ExportContext& context, const SlopeLabel& label, double drop);

// A canal's flow and slope texts as the structure composed them for the export (the
// chute's shared labels, dropUpstreamFlowLabel and its kin, downstreamCanalLabels): the
// flow centred on its point by height, the slope hanging from its point, both along the
// bed.
void placeCanalTexts(const ExportContext& context, const SlopeLabel& flow, const SlopeLabel& slope);

// "Y1=" R(y1) at the start of the jump and "Y2=" R(y2) at its middle less w/3000, each
// at half its depth over the basin floor less ht/2, both without rotation.
void placeJumpDepthTexts(const ExportContext& context, const JumpDepthLabels& depths);

// "Sección de control" ending w/3000 past x, 0.15 + ht/2 under the control floor floorY.
void placeControlSectionName(const ExportContext& context, double x, double floorY);

// The drops' critical depth (dropCriticalDepthLabel), only when upstream.Froude < 1:
// centred on its point by height, rotated along the upstream bed.
void placeCriticalDepthText(const ExportContext& context, const SlopeLabel& criticalDepth);

// The entry ramp's "1:" G(profile.EntryRampSlope) (entryRampLabel): at the ramp's middle,
// (0.15 + ht)/Cos(Atn(1/Z1)) under it, rotated −Atn(1/Z1).
void placeEntryRampText(const ExportContext& context, const SlopeLabel& ramp);

// Which side of the exit ramp its text stands on.
enum class ExitRampTextSide { Below, Above };

// The exit ramp's "1:" G(profile.ExitRampSlope) (exitRampLabel): at the ramp's middle,
// 0.15/Sin(Atn(1/Z2)) below or above it, rotated +Atn(1/Z2).
void placeExitRampText(const ExportContext& context, const SlopeLabel& ramp, ExitRampTextSide side);

} // namespace torlena
