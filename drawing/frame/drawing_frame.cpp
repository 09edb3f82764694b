/*
 * Drives a drawing window: it loads a structure's drawing, chooses the world window shown, and
 * redraws the graph and two pictures through the shared layers. Presets, zooms and a dragged band
 * each produce a WorldWindow, which must fit and stay within the size limits before it is written
 * into s_.view. setView redraws through redrawView. redrawView keeps a short most-recently-used
 * list of whole redraws, keyed on the full state before them, and replays a match from the kept
 * pictures. load empties that list.
 */
#include "drawing/frame/drawing_frame.h"

#include "app/checked.h"
#include "app/design_state.h"
#include "app/session.h"
#include "app/masks.h"

#include <algorithm>
#include <cmath>

namespace torlena {

const char* const kDrawingLoadFailedMessage = "No es posible procesar, verificar datos";
const char* const kViewTooWideMessage = "No se puede mostrar una vista de más de 100 km";
const char* const kViewTooNarrowMessage = "No se puede mostrar una vista de menos de 0.01 m";

float drawingPlanMaxWidth(const UpstreamCanalState& upstream, const ControlSectionState& control,
                          const DownstreamCanalState& downstream, double basinTopWidth)
{
    // The widest of the four top widths is passed through finite before being narrowed to float.
    return single(finite(
        MaxOf(MaxOf(upstream.TopWidth, downstream.TopWidth), MaxOf(control.TopWidth, basinTopWidth))));
}

const char* viewRefusal(const WorldWindow& w)
{
    // The differences are taken in double so that large float bounds keep their width; too wide on
    // either axis is checked before too narrow.
    const double width = double(w.xMax) - w.xMin;
    const double height = double(w.yMax) - w.yMin;
    if (width > kViewMaxExtent || height > kViewMaxExtent)
        return kViewTooWideMessage;
    if (width < kViewMinExtent || height < kViewMinExtent)
        return kViewTooNarrowMessage;
    return nullptr;
}

std::string drawingCaption(const DesignFileState& file)
{
    // The name stays behind when another design window loads or a design is begun anew;
    // only a titled design is the one on screen.
    return file.IsUntitled ? std::string() : file.Name;
}

bool draggedFarEnough(double x1, double y1, double x2, double y2)
{
    // Both axes must move at least 0.01, so a drag of 0.5 by 0.005 counts as a click.
    return std::fabs(x1 - x2) >= 0.01 && std::fabs(y1 - y2) >= 0.01;
}

DrawingFrame::DrawingFrame(Session& session, DrawingLayers& layers, Canvas& graf, Canvas& picture1,
                           Canvas& picture2, const TextMeasures& text, Messages& messages)
    : session_(session), s_(session.state), layers_(layers), graf_(graf), picture1_(picture1),
      picture2_(picture2), text_(text), messages_(messages),
      context_{graf, session, session.state, values_, text}
{
}

bool DrawingFrame::load(const std::function<void(const std::string&)>& setCaption)
{
    // The list is emptied so that no redraw kept before this load can be replayed.
    keptViews_.clear();
    try {
        const StructureDrawing& drawing = layers_.drawing();
        // The end station is stored before the plan values are computed, and the axis uses the
        // width computed just before it.
        s_.profile.EndStation = drawing.endStation(s_);
        if (setCaption)
            setCaption(drawingCaption(s_.file));
        values_.PlanMaxWidth = drawing.planMaxWidth(s_);
        values_.PlanAxisY = drawing.planAxisY(s_, values_.PlanMaxWidth);
    } catch (const CalcError&) {
        messages_.inform(kDrawingLoadFailedMessage);
        graf_.Cls();
        return false;
    }
    ShowBasinView();
    return true;
}

void DrawingFrame::RedrawAll(RedrawOrder order, OnFailure onFailure)
{
    torlena::RedrawAll(order, context_, {picture1_, picture2_}, layers_, onFailure);
}

bool DrawingFrame::fitsAndWithinBounds(const WorldWindow& w) const
{
    WorldWindow fitted;
    try {
        fitted = windowOf(fitWindow(w));
    } catch (const CalcError&) {
        return false; // a window that cannot be fitted is passed over silently
    }
    // A view out of bounds would leave the picture empty or hold the window: say why.
    if (const char* refusal = viewRefusal(fitted)) {
        messages_.inform(refusal);
        return false;
    }
    return true;
}

void DrawingFrame::setView(const Formula& xMin, const Formula& xMax, const Formula& yMin, const Formula& yMax,
                           RedrawOrder order)
{
    WorldWindow w{s_.view.XMin, s_.view.XMax, s_.view.YMin, s_.view.YMax};
    // Each value is its own statement: one that fails keeps its previous value.
    auto set = [](float& target, const Formula& f) {
        try {
            target = single(f());
        } catch (const CalcError&) {
        }
    };
    set(w.xMin, xMin);
    set(w.xMax, xMax);
    set(w.yMin, yMin);
    set(w.yMax, yMax);
    // A window that cannot be fitted, or is refused, leaves s_.view and the pictures unchanged.
    if (!fitsAndWithinBounds(w))
        return;
    s_.view.XMin = w.xMin;
    s_.view.XMax = w.xMax;
    s_.view.YMin = w.yMin;
    s_.view.YMax = w.yMax;
    redrawView(order);
}

namespace {

bool sameView(const ViewState& a, const ViewState& b)
{
    return a.ScaleSteps == b.ScaleSteps && a.XMin == b.XMin && a.XMax == b.XMax && a.YMin == b.YMin &&
           a.YMax == b.YMax && a.GridVerticalInterval == b.GridVerticalInterval &&
           a.GridHorizontalInterval == b.GridHorizontalInterval && a.TextHeight == b.TextHeight;
}

bool sameValues(const DrawingWindowValues& a, const DrawingWindowValues& b)
{
    return a.PlanMaxWidth == b.PlanMaxWidth && a.PlanAxisY == b.PlanAxisY &&
           a.GraphPixelWidth == b.GraphPixelWidth && a.GraphPixelHeight == b.GraphPixelHeight &&
           std::equal(a.PolygonPoints.begin(), a.PolygonPoints.end(), b.PolygonPoints.begin(), b.PolygonPoints.end(),
                      [](const PixelPoint& p, const PixelPoint& q) { return p.x == q.x && p.y == q.y; });
}

} // namespace

DrawingFrame::RedrawState DrawingFrame::redrawState() const
{
    return {s_.view, values_, layers_.leftOut(), {graf_.state(), picture1_.state(), picture2_.state()}};
}

void DrawingFrame::redrawView(RedrawOrder order)
{
    const RedrawState before = redrawState();
    // A kept redraw matches only when its order and the whole state before it equal the present
    // state, including all three canvases' drawing states.
    for (auto kept = keptViews_.begin(); kept != keptViews_.end(); ++kept) {
        const RedrawState& b = kept->before;
        if (kept->order != order || !sameView(b.view, before.view) || !sameValues(b.values, before.values) ||
            b.leftOut != before.leftOut || b.canvases != before.canvases)
            continue;
        // A hit moves to the front, so the view evicted from the back is the least recently used
        // one.
        keptViews_.splice(keptViews_.begin(), keptViews_, kept);
        const KeptView& k = keptViews_.front();
        s_.view = k.after.view;
        values_ = k.after.values;
        layers_.restoreLeftOut(k.after.leftOut);
        Canvas* canvases[] = {&graf_, &picture1_, &picture2_};
        for (size_t i = 0; i < 3; ++i) {
            canvases[i]->restoreState(k.after.canvases[i]);
            canvases[i]->restorePainted(*k.painted[i]);
        }
        return;
    }
    // Only a whole redraw is kept: a failed step leaves part of the pictures as they were.
    if (!torlena::RedrawAll(order, context_, {picture1_, picture2_}, layers_, OnFailure::SkipStep))
        return;
    KeptView kept{order, before, redrawState(),
                  {graf_.keepPainted(), picture1_.keepPainted(), picture2_.keepPainted()}};
    // If any canvas cannot keep its painting, nothing is stored, since a replay restores all
    // three.
    if (!kept.painted[0] || !kept.painted[1] || !kept.painted[2])
        return;
    if (keptViews_.size() >= kMaxKeptViews)
        keptViews_.pop_back();
    keptViews_.push_front(std::move(kept));
}

void DrawingFrame::showPreset(const ViewPreset& preset, RedrawOrder order)
{
    if (!preset)
        return;
    const DesignState& s = s_;
    const DrawingWindowValues& v = values_;
    setView([&] { return preset.xMin(s, v); }, [&] { return preset.xMax(s, v); }, [&] { return preset.yMin(s, v); },
            [&] { return preset.yMax(s, v); }, order);
}

void DrawingFrame::ShowWholeDrawing()
{
    showPreset(layers_.drawing().wholeDrawing, RedrawOrder::A);
}

void DrawingFrame::ShowBasinView()
{
    showPreset(layers_.drawing().basinView, RedrawOrder::B);
}

void DrawingFrame::ShowBasinPlanView()
{
    showPreset(layers_.drawing().basinPlanView, RedrawOrder::B);
}

void DrawingFrame::ShowControlSectionView()
{
    showPreset(layers_.drawing().controlSectionView, RedrawOrder::B);
}

void DrawingFrame::ZoomIn()
{
    const double l = graf_.ScaleLeft(), w = graf_.ScaleWidth(), t = graf_.ScaleTop(), h = graf_.ScaleHeight();
    // Zooming in trims a quarter of the width and height from each side: left 0, width 100, top 50
    // and height −50 give x 25..75 and y 12.5..37.5.
    setView([=] { return l + 0.25 * w; }, [=] { return l + w - 0.25 * w; }, [=] { return t + h - 0.25 * h; },
            [=] { return t + 0.25 * h; }, RedrawOrder::B);
}

void DrawingFrame::ZoomOut()
{
    const double l = graf_.ScaleLeft(), w = graf_.ScaleWidth(), t = graf_.ScaleTop(), h = graf_.ScaleHeight();
    // Zooming out adds a quarter on each side instead, so the same scale gives x −25..125 and y
    // −12.5..62.5.
    setView([=] { return l - 0.25 * w; }, [=] { return l + w + 0.25 * w; }, [=] { return t + h + 0.25 * h; },
            [=] { return t - 0.25 * h; }, RedrawOrder::B);
}

void DrawingFrame::mouseDown(float x, float y)
{
    dragStart_ = {x, y};
    band_.height = 0;
    band_.width = 0;
    band_.visible = true;
}

std::string DrawingFrame::mouseMove(float x, float y)
{
    const float x1 = float(dragStart_.x);
    const float y1 = float(dragStart_.y);
    // left takes the smaller x and top the larger y: starting at (2, 5) and moving to (1, 3) gives
    // left 1, top 5, width 1 and height 2. If either coordinate equals the start, the corner keeps
    // its last position.
    if (x1 > x) {
        if (y1 < y) {
            band_.left = x;
            band_.top = y;
        } else if (y1 > y) {
            band_.left = x;
            band_.top = y1;
        }
    } else if (x1 < x) {
        if (y1 > y) {
            band_.left = x1;
            band_.top = y1;
        } else if (y1 < y) {
            band_.left = x1;
            band_.top = y;
        }
    }
    band_.height = float(std::fabs(double(y) - dragStart_.y));
    band_.width = float(std::fabs(double(x) - dragStart_.x));
    // The readout shows x as a station, offset by the profile's start station, and y as it is,
    // both to three decimals.
    return "(" + maskText(single(double(s_.profile.StartStation) + x), "0.000") + "," + maskText(y, "0.000") + ")";
}

bool DrawingFrame::mouseUp(float x, float y)
{
    try {
        const WorldPoint start = dragStart_;
        const WorldPoint end{x, y};
        if (!draggedFarEnough(start.x, start.y, end.x, end.y)) {
            band_.visible = false;
            return false;
        }
        // Ordering the corners by min and max gives the same window whichever way the drag went.
        const WorldWindow w{single(std::min(start.x, end.x)), single(std::max(start.x, end.x)),
                            single(std::min(start.y, end.y)), single(std::max(start.y, end.y))};
        band_.visible = false;
        if (!fitsAndWithinBounds(w))
            return false;
        s_.view.XMin = w.xMin;
        s_.view.XMax = w.xMax;
        s_.view.YMin = w.yMin;
        s_.view.YMax = w.yMax;
        // This redraw stops at the first failure and calls RedrawAll directly, bypassing
        // redrawView's kept views.
        RedrawAll(RedrawOrder::A, OnFailure::Stop);
        return true;
    } catch (const CalcError&) {
        // A calculation error clears and disables the graph, and true is still returned.
        band_.visible = false;
        graf_.Cls();
        grafEnabled_ = false;
        return true;
    }
}

} // namespace torlena
