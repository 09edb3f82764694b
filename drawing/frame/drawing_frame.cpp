#include "drawing/frame/drawing_frame.h"

#include "app/checked.h"
#include "app/design_state.h"
#include "app/session.h"
#include "app/masks.h"

#include <cmath>

namespace torlena {

const char* const kDrawingLoadFailedMessage = "No es posible procesar, verificar datos";
const char* const kViewTooWideMessage = "No se puede mostrar una vista de más de 100 km";
const char* const kViewTooNarrowMessage = "No se puede mostrar una vista de menos de 0.01 m";

float drawingPlanMaxWidth(const DesignState& s, double basinTopWidth)
{
    return single(finite(
        MaxOf(MaxOf(s.upstream.TopWidth, s.downstream.TopWidth), MaxOf(s.control.TopWidth, basinTopWidth))));
}

const char* viewRefusal(const WorldWindow& w)
{
    const double width = double(w.xMax) - w.xMin;
    const double height = double(w.yMax) - w.yMin;
    if (width > kViewMaxExtent || height > kViewMaxExtent)
        return kViewTooWideMessage;
    if (width < kViewMinExtent || height < kViewMinExtent)
        return kViewTooNarrowMessage;
    return nullptr;
}

std::string drawingCaption(const DesignState& s)
{
    // The name stays behind when another design window loads or a design is begun anew;
    // only a titled design is the one on screen.
    return s.file.IsUntitled ? std::string() : s.file.Name;
}

bool draggedFarEnough(double x1, double y1, double x2, double y2)
{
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
    try {
        const StructureDrawing& drawing = layers_.drawing();
        s_.profile.EndStation = drawing.endStation(s_);
        if (setCaption)
            setCaption(drawingCaption(s_));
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
    if (!fitsAndWithinBounds(w))
        return;
    s_.view.XMin = w.xMin;
    s_.view.XMax = w.xMax;
    s_.view.YMin = w.yMin;
    s_.view.YMax = w.yMax;
    RedrawAll(order);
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
    setView([=] { return l + 0.25 * w; }, [=] { return l + w - 0.25 * w; }, [=] { return t + h - 0.25 * h; },
            [=] { return t + 0.25 * h; }, RedrawOrder::B);
}

void DrawingFrame::ZoomOut()
{
    const double l = graf_.ScaleLeft(), w = graf_.ScaleWidth(), t = graf_.ScaleTop(), h = graf_.ScaleHeight();
    setView([=] { return l - 0.25 * w; }, [=] { return l + w + 0.25 * w; }, [=] { return t + h + 0.25 * h; },
            [=] { return t - 0.25 * h; }, RedrawOrder::B);
}

void DrawingFrame::mouseDown(float x, float y)
{
    s_.view.DrawX1 = x;
    s_.view.DrawY1 = y;
    band_.height = 0;
    band_.width = 0;
    band_.visible = true;
}

std::string DrawingFrame::mouseMove(float x, float y)
{
    s_.view.DrawX2 = x;
    s_.view.DrawY2 = y;
    const float x1 = float(s_.view.DrawX1);
    const float y1 = float(s_.view.DrawY1);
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
    band_.height = float(std::fabs(double(y) - s_.view.DrawY1));
    band_.width = float(std::fabs(double(x) - s_.view.DrawX1));
    return "(" + maskText(single(double(s_.profile.StartStation) + x), "0.000") + "," + maskText(y, "0.000") + ")";
}

bool DrawingFrame::mouseUp(float x, float y)
{
    try {
        s_.view.DrawX2 = x;
        s_.view.DrawY2 = y;
        if (!draggedFarEnough(s_.view.DrawX1, s_.view.DrawY1, s_.view.DrawX2, s_.view.DrawY2)) {
            band_.visible = false;
            return false;
        }
        const WorldWindow w{single(std::min(s_.view.DrawX1, s_.view.DrawX2)), single(std::max(s_.view.DrawX1, s_.view.DrawX2)),
                            single(std::min(s_.view.DrawY1, s_.view.DrawY2)), single(std::max(s_.view.DrawY1, s_.view.DrawY2))};
        band_.visible = false;
        if (!fitsAndWithinBounds(w))
            return false;
        s_.view.XMin = w.xMin;
        s_.view.XMax = w.xMax;
        s_.view.YMin = w.yMin;
        s_.view.YMax = w.yMax;
        RedrawAll(RedrawOrder::A, OnFailure::Stop);
        return true;
    } catch (const CalcError&) {
        band_.visible = false;
        graf_.Cls();
        grafEnabled_ = false;
        return true;
    }
}

} // namespace torlena
