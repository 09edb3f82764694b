#pragma once
// What tests of the CAD export steps work with: a progress bar that records its
// values, the entities of one kind in a drawing, and a bench that hands a step an
// ExportContext over a design of the test's own, a drawing with the six layers and
// text measures of fixed numbers (90 twips a character, 195 a line).
#include "app/session.h"
#include "cadexport/export_context.h"
#include "tests/support/fixed_text_measures.h"

#include <utility>
#include <variant>
#include <vector>

namespace torlena::testing {

class RecordingProgress : public ProgressSink {
public:
    void showProgress() override { visible = true; }
    void setProgress(double value) override { values.push_back(value); }
    void hideProgress() override { visible = false; }
    bool visible = false;
    std::vector<double> values;
};

// Records each progress value with the number of entities drawn when it was set.
class CountingProgress : public ProgressSink {
public:
    explicit CountingProgress(const CadDrawing& drawing) : drawing_(drawing) {}
    void showProgress() override {}
    void setProgress(double value) override { points.emplace_back(value, drawing_.entities().size()); }
    void hideProgress() override {}
    std::vector<std::pair<double, size_t>> points;

private:
    const CadDrawing& drawing_;
};

template <typename T>
std::vector<T> entitiesOf(const CadDrawing& d)
{
    std::vector<T> out;
    for (const CadEntity& e : d.entities()) {
        if (const auto* t = std::get_if<T>(&e))
            out.push_back(*t);
    }
    return out;
}

struct ExportBench {
    ExportBench()
    {
        for (const ExportLayer& layer : kExportLayers)
            drawing.addLayer(layer.name, layer.colour);
    }
    ExportContext context() { return ExportContext{session, drawing, progress, planAxisY, measures}; }
    DesignState& state() { return session.state; }
    std::vector<CadText> texts() const { return entitiesOf<CadText>(drawing); }

    Session session;
    CadDrawing drawing;
    RecordingProgress progress;
    FixedTextMeasures measures;
    float planAxisY = 0;
};

} // namespace torlena::testing
