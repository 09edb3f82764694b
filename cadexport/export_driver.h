#pragma once
// The export command that the three export windows share: read the options, make
// the layers, draw the grid, the structure's annotations, its builder sequence,
// its basin blocks, zoom, and save the drawing as a DXF file that the user
// chooses. What differs among the structures is a StructureExport.
#include "app/messages.h"
#include "app/session.h"
#include "app/structure.h"
#include "cadexport/export_context.h"
#include "cadexport/export_grid.h"
#include "design/frame/file_chooser.h"

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace torlena {

// The export window's boxes and check box as the user left them.
struct ExportOptions {
    std::string elevationInterval = "1"; // elevation grid interval (m)
    std::string stationInterval = "5";   // station grid interval (m)
    std::string labelHeight = "0.15";    // grid label height (m)
    bool energyLine = false;             // draw the energy grade line
};

// One step of a builder sequence: the procedure fills its vertex lists (it may also
// add entities itself), then each list becomes a polyline on the layer of the same
// place. A step without a procedure adds nothing.
struct BuilderStep {
    const char* name;
    std::function<std::vector<VertexList>(ExportContext&)> build;
    std::vector<const char*> layers;
    bool energyLineOnly = false;        // only when the energy grade line is asked for
    std::optional<double> progressAfter;
};

// What one structure's export adds to the shared driver.
struct StructureExport {
    Structure structure = Structure::Chute; // whose rows of basin blocks it leaves out, as its drawing does
    // Each structure reads its own parts of the state; one signature serves all three.
    float (*planAxisY)(const DesignState&);
    GridExtent (*gridExtent)(const DesignState&);
    std::function<void(ExportContext&)> annotations;
    std::optional<double> progressBeforeBuilders;
    std::vector<BuilderStep> steps;
    std::function<void(ExportContext&)> basinBlocks;
};

StructureExport chuteExport();
StructureExport inclinedDropExport();
StructureExport verticalDropExport();

// Builds the drawing of an export, zoomed to its extents. Writes the three grid
// options into the design state as it reads them. Any failure throws.
CadDrawing buildExportDrawing(const StructureExport& structure, Session& session, const ExportOptions& options,
                              float planAxisY, ProgressSink& progress);

extern const char* const kExportFailed;   // "No se ha podido construir el dibujo"
extern const char* const kExportTooLarge; // "El dibujo tendría más de 50000 entidades y no se exporta: …"

// The message of a failed build: a grid too dense and the drawing past
// kMaxDrawingElements say so, any other failure is kExportFailed followed by the
// failure's own text ("No se ha podido construir el dibujo: División por cero.").
std::string exportFailureMessage(const std::exception& failure);

// The whole command: builds the drawing, asks for the file (the name offered from
// the design file's), asks before replacing one, writes it, tells the chooser the
// file was used and says where, and which rows of basin blocks it left out and why, in
// the drawing window's words (blockRowsLeftOut). A failure while building shows exportFailureMessage,
// one while writing its own message (which names the file and why); either empties the
// bar. Cancel shows nothing; none of them writes anything.
// Returns true when the file was written.
bool runExport(const StructureExport& structure, Session& session, const ExportOptions& options, float planAxisY,
               ProgressSink& progress, FileChooser& chooser, Messages& messages);

// What a successful export says: "El dibujo se ha guardado en el archivo NAME."
// with the folder, then `leftOut`, the rows of basin blocks it left out, if any.
std::string exportSavedMessage(const std::string& fullName, const std::string& leftOut = {});

// What the export's file dialog shows.
FileDialogRequest exportFileRequest(const DesignFileState& file);

} // namespace torlena
