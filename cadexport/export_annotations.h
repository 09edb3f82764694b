#pragma once
// Texts that the chute, inclined-drop and vertical-drop exports write alike.
//
// Usage: an export's annotation step takes the labels its structure's drawing composes
// for both outputs (text and the point it names, chuteSharedLabels and its kin) and its
// other texts from drawing/frame/label_texts.h, its rounded values (depths, velocities, the
// discharge, rises) in kExportPrecision, and places its shared texts through the
// routines below, handing over what differs among the structures as parameters: the
// labels composed for both outputs, the bed where the upstream canal's texts stand and
// the depth that places the flow text, the top of the entry ramp and the side of the
// exit ramp its "1:" stands on. Every routine reads the design from the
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
inline constexpr TextPrecision kExportPrecision = TextPrecision::Single;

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

// Where the upstream canal's slope text starts: under the flow text (the chute) or
// its own width/3000 before it (the drops).
enum class UpstreamSlopeTextStart { AtFlowText, WidthBefore };

// The upstream canal's two texts, both rotated −Atn(upstream.BedSlope), at the station x
// whose bed lies at bedY: "Q= " R(Q) "m³/s; Yn= " R(yn) "; V= " R(V) "m/s" at
// (x, bedY + placingDepth/2 − ht/2), then "Canal aguas arriba; s=-" G(Su) at
// (x or x − w/3000, bedY − 0.1 − ht). placingDepth is the normal depth, or the depth the
// approach profile gives there.
void placeUpstreamCanalTexts(const ExportContext& context, double x, double bedY, double placingDepth,
                             UpstreamSlopeTextStart slopeTextStart);

// The downstream canal's two texts, both rotated −Atn(downstream.BedSlope), from the top
// of the exit ramp (start of the outlet transition, at profile.OutletElevation):
// "Yn= " R(ydn) "; V= " R(Vd) "m/s" over the middle of the outlet transition and
// "Canal aguas abajo; s=-" G(Sd) 1 m past its end, 0.1 + ht under the bed.
void placeDownstreamCanalTexts(const ExportContext& context, double outletStartX);

// "Y1=" R(y1) at the start of the jump and "Y2=" R(y2) at its middle less w/3000, each
// at half its depth over the basin floor less ht/2, both without rotation.
void placeJumpDepthTexts(const ExportContext& context, const JumpDepthLabels& depths);

// "Sección de control" ending w/3000 past x, 0.15 + ht/2 under the control floor floorY.
void placeControlSectionName(const ExportContext& context, double x, double floorY);

// The drops' critical depth, only when upstream.Froude < 1: "Yc= " R(control.DropStartDepth) at
// (profile.StartStation − control.Length/2, profile.DropStartElevation + control.DropStartDepth/2 − ht/2),
// rotated −Atn(upstream.BedSlope).
void placeCriticalDepthText(const ExportContext& context);

// The entry ramp's "1:" G(profile.EntryRampSlope) from the ramp top at rampTopX down to the
// basin floor: at the ramp's middle, (0.15 + ht)/Cos(Atn(1/Z1)) under it, rotated
// −Atn(1/Z1). An profile.EntryRampSlope of 0 fails.
void placeEntryRampText(const ExportContext& context, double rampTopX);

// Which side of the exit ramp its text stands on.
enum class ExitRampTextSide { Below, Above };

// The exit ramp's "1:" G(profile.ExitRampSlope) (exitRampLabel): at the ramp's middle,
// 0.15/Sin(Atn(1/Z2)) below or above it, rotated +Atn(1/Z2).
void placeExitRampText(const ExportContext& context, const SlopeLabel& ramp, ExitRampTextSide side);

} // namespace torlena
