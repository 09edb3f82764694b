/*
 * Runs the DXF export shared by the three structures. buildExportDrawing writes the grid options
 * into the design state, adds each layer of kExportLayers, then draws through one ExportContext:
 * the grid first, then the structure's annotations, its builder steps in order and its basin
 * blocks, and zooms to the extents. runExport wraps that with the progress bar, the save dialog,
 * the overwrite question and the closing message, and exportFailureMessage turns a build exception
 * into text. The file is written only after the drawing is complete and a target has been chosen
 * and confirmed.
 */
#include "cadexport/export_driver.h"

#include "app/checked.h"
#include "app/numtext.h"
#include "basins/floor_blocks.h"
#include "cadexport/dxf_writer.h"
#include "cadexport/export_grid.h"
#include "design/frame/design_file.h"

#include <exception>
#include <filesystem>

namespace torlena {

const char* const kExportFailed = "No se ha podido construir el dibujo";
const char* const kExportTooLarge = "El dibujo tendría más de 50000 entidades y no se exporta: revise las "
                                    "dimensiones del diseño y los intervalos de la cuadrícula";

CadDrawing buildExportDrawing(const StructureExport& structure, Session& session, const ExportOptions& options,
                              float planAxisY, ProgressSink& progress)
{
    DesignState& s = session.state;
    // The box text goes through Val and single, so each interval is stored as a float; the grid
    // below reads it back from the state, so the state and the grid hold the same rounded value.
    s.view.GridVerticalInterval = single(Val(options.elevationInterval));
    s.view.GridHorizontalInterval = single(Val(options.stationInterval));
    const float labelHeight = single(Val(options.labelHeight));
    s.view.TextHeight = labelHeight;

    CadDrawing drawing;
    for (const ExportLayer& layer : kExportLayers)
        drawing.addLayer(layer.name, layer.colour);
    ExportContext context{session, drawing, progress, planAxisY};

    // The grid comes before any structure entity and can throw GridTooDense before anything else
    // is drawn.
    drawExportGrid(context, structure.gridExtent(s), s.view.GridVerticalInterval, s.view.GridHorizontalInterval, labelHeight);

    if (structure.annotations)
        structure.annotations(context);

    if (structure.progressBeforeBuilders)
        progress.setProgress(*structure.progressBeforeBuilders);
    for (const BuilderStep& step : structure.steps) {
        // A skipped energy-line step also skips its progressAfter, so that point is never
        // reported.
        if (step.energyLineOnly && !options.energyLine)
            continue;
        if (step.build) {
            const std::vector<VertexList> lists = step.build(context);
            // Lists and layers pair by position, and extras on either side are dropped: two lists
            // with one layer place only the first. An empty layer list, as for dimensions, places
            // nothing here beyond what the procedure drew itself.
            for (size_t i = 0; i < lists.size() && i < step.layers.size(); ++i)
                context.placePolyline(lists[i], step.layers[i]);
        }
        if (step.progressAfter)
            progress.setProgress(*step.progressAfter);
    }
    if (structure.basinBlocks)
        structure.basinBlocks(context);

    drawing.zoomExtents();
    return drawing;
}

std::string exportFailureMessage(const std::exception& failure)
{
    // GridTooDense is a CalcError carrying Fault::TooManyElements, so it must be tested first or
    // it would get the drawing-too-large message.
    if (dynamic_cast<const GridTooDense*>(&failure))
        return gridTooDenseMessage();
    const auto* calc = dynamic_cast<const CalcError*>(&failure);
    if (calc && calc->fault() == Fault::TooManyElements)
        return kExportTooLarge;
    // Nothing is connected to: the drawing itself failed, and the failure says how.
    return std::string(kExportFailed) + ": " + failure.what() + ".";
}

std::string exportSavedMessage(const std::string& fullName, const std::string& leftOut)
{
    const std::string saved = "El dibujo se ha guardado en el archivo " + fullName + ".";
    // For example, "C:/d/canal.dxf" with no rows left out gives "El dibujo se ha guardado en el
    // archivo C:/d/canal.dxf."; otherwise leftOut follows after a space.
    return leftOut.empty() ? saved : saved + " " + leftOut;
}

FileDialogRequest exportFileRequest(const DesignFileState& file)
{
    std::string name, folder;
    // An untitled or nameless design offers an empty name and folder; otherwise "canal.tor" is
    // offered as "canal.dxf" in the design's folder.
    if (!file.IsUntitled && !file.Name.empty()) {
        name = std::filesystem::path(file.Name).replace_extension("dxf").string();
        folder = file.Folder;
    }
    return FileDialogRequest{"Exportar dibujo DXF", "Dibujo DXF(*.dxf)", "dxf", name, folder};
}

bool runExport(const StructureExport& structure, Session& session, const ExportOptions& options, float planAxisY,
               ProgressSink& progress, FileChooser& chooser, Messages& messages)
{
    progress.showProgress();
    progress.setProgress(0);
    CadDrawing drawing;
    try {
        // Every exception from the build is caught here, including GridTooDense and CalcError.
        drawing = buildExportDrawing(structure, session, options, planAxisY, progress);
    } catch (const std::exception& failure) {
        // Nothing was written; the bar takes the point the export reached, then starts
        // again from empty.
        progress.flushProgress();
        progress.setProgress(0);
        progress.flushProgress();
        messages.inform(exportFailureMessage(failure));
        return false;
    }
    // Shows the last point the build reached before the modal dialog opens.
    progress.flushProgress();
    // The rows the drawing was built without, named as the drawing window names them.
    std::string leftOut;
    try {
        leftOut = blockRowsLeftOut(session, structure.structure);
    } catch (const CalcError&) {
        // A count too large for a whole number: no row to name, as under the drawing.
    }

    const FileDialogRequest request = exportFileRequest(session.state.file);
    const std::string chosen = chooser.chooseFileToSaveAs(request);
    // An empty choice means the dialog was cancelled, and any answer other than Write to the
    // overwrite question cancels too; both hide the bar without writing.
    if (chosen.empty() || confirmSaveTarget(messages, chosen) != SaveTarget::Write) {
        progress.hideProgress();
        return false;
    }
    try {
        // Only FileIoError is handled here; any other exception from the write leaves this
        // function.
        writeDxfFile(chosen, drawing);
    } catch (const FileIoError& e) {
        progress.setProgress(0);
        progress.flushProgress();
        messages.inform(e.what());
        return false;
    }
    chooser.chosenFileUsed(request, chosen);
    progress.hideProgress();
    messages.inform(exportSavedMessage(chosen, leftOut));
    return true;
}

} // namespace torlena
