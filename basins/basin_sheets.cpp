/*
 * Computes a basin type's dimensions once from the design state and turns them into a sheet:
 * window name, caption, figure and a list of text labels with twip positions. The inputs are
 * always formed as for Structure::InclinedDrop. SheetBuilder appends one label per call, so the
 * list follows the call order in each case. Values go through sheetValue, counts through numText
 * unrounded, and a note of rows not drawn is added last when there is one.
 */
#include "basins/basin_sheets.h"

#include "app/numtext.h"
#include "basins/appurtenance_geometry.h"

namespace torlena {

// Linear search by name; the first match is returned, and nullptr when none has that name.
const SheetLabel* BasinSheet::label(const std::string& name) const
{
    for (const SheetLabel& l : labels)
        if (l.name == name)
            return &l;
    return nullptr;
}

std::string sheetValue(double value)
{
    // Example: 1.23456 rounds to 1.235 before numText writes it.
    return numText(Round(value, 3));
}

namespace {

// Only appends to the sheet it refers to; it never removes or reorders labels.
class SheetBuilder {
public:
    explicit SheetBuilder(BasinSheet& sheet) : sheet_(sheet) {}
    void value(const char* name, int left, int top, double v, bool white = false)
    {
        sheet_.labels.push_back({name, left, top, sheetValue(v), white});
    }
    // A width, space or wall of a row whose count is 0 divides by zero: left empty.
    void sized(const char* name, int left, int top, const ElementRow& row, double v)
    {
        // A row whose sized flag is false gets an empty text instead of the value.
        sheet_.labels.push_back({name, left, top, row.sized ? sheetValue(v) : std::string(), false});
    }
    // Counts skip the 3-decimal rounding of sheetValue.
    void count(const char* name, int left, int top, double n)
    {
        sheet_.labels.push_back({name, left, top, numText(n), false});
    }
    void fixed(const char* name, int left, int top, const char* text)
    {
        sheet_.labels.push_back({name, left, top, text, false});
    }

private:
    BasinSheet& sheet_;
};

} // namespace

BasinSheet basinSheet(AppurtenanceType type, const DesignState& state, const BasinDesignParameters& basinDesignParameters,
                      const DesignAtBasinWidth& redesign)
{
    // The sheet takes its inputs from the current profile, jump and basin, with B taken from
    // basin.Width.
    const AppurtenanceInputs in = appurtenanceInputs(state.profile, state.jump, state.basin, Structure::InclinedDrop);
    const MinBlockHeight minimum(basinDesignParameters);
    const BasinAppurtenances d = basinAppurtenances(type, in, minimum);
    const ElementRow& c = d.chute;
    const ElementRow& b = d.baffle;
    BasinSheet sheet;
    SheetBuilder s(sheet);
    // No default case: a type outside these four leaves the names, caption and value labels empty.
    switch (type) {
    case AppurtenanceType::UsbrI:
        sheet.windowName = "Form22";
        sheet.caption = "Tanque Amortiguador USBR - I";
        sheet.figureName = "Image2";
        s.value("Label8", 2220, 5340, c.height);
        s.sized("Label11", 4260, 4320, c, c.width);
        s.sized("Label9", 3360, 4440, c, c.space);
        s.sized("Label10", 4620, 3840, c, c.wall);
        s.value("Label12", 3900, 3240, d.topLength);
        s.value("Label13", 3555, 7140, in.LB);
        s.value("Label5", 5190, 7200, state.basin.Depth);
        s.count("Label4", 2460, 7680, c.count);
        s.fixed("Label6", 2040, 4920, "Superficie superior");
        s.fixed("Label7", 2340, 5100, "5°");
        s.fixed("Label1", 1260, 7680, "Nro de Bloques:");
        break;
    case AppurtenanceType::UsbrII:
        sheet.windowName = "Form5";
        sheet.caption = "Tanque Amortiguador USBR - II";
        sheet.figureName = "Image4";
        // Only this sheet overrides the client width; the others keep the default 9525.
        sheet.clientWidth = 9510;
        s.value("Label10", 3060, 4800, c.height);
        s.sized("Label13", 3480, 4620, c, c.width);
        s.sized("Label12", 4380, 4440, c, c.space);
        s.sized("Label11", 4680, 3960, c, c.wall);
        s.value("Label4", 4020, 3360, d.topLength);
        s.value("Label16", 3120, 5880, b.height);
        s.sized("Label7", 6060, 5640, b, b.width);
        s.sized("Label8", 5280, 5760, b, b.space);
        // Example: a baffle height of 0.8 gives 0.3 here and 0.16 on the next label.
        s.value("Label6", 6660, 5040, 0.375 * b.height);
        s.value("Label5", 5880, 4260, 0.2 * b.height);
        s.value("Label9", 2520, 6060, d.baffleX, true);
        s.value("Label3", 3510, 7080, in.LB);
        s.value("Label17", 5235, 7200, state.basin.Depth);
        s.count("Label14", 2520, 7680, c.count);
        s.count("Label15", 2520, 7980, b.count);
        s.fixed("Label1", 1260, 7680, "Nro de Bloques:");
        s.fixed("Label2", 1380, 7980, "Nro de Dados:");
        break;
    case AppurtenanceType::UsbrIII:
        sheet.windowName = "Form21";
        sheet.caption = "Tanque Amortiguador USBR - III";
        sheet.figureName = "Image3";
        s.value("Label5", 2820, 5040, c.height);
        s.sized("Label9", 3420, 4680, c, c.width);
        s.sized("Label8", 4320, 4380, c, c.space);
        s.sized("Label7", 4740, 3900, c, c.wall);
        s.value("Label6", 4020, 3420, d.topLength);
        s.value("Label13", 5175, 7140, d.dentate.height);
        s.sized("Label11", 6435, 6240, d.dentate, d.dentate.width);
        s.sized("Label12", 6555, 5880, d.dentate, d.dentate.space);
        // Example: y2 = 2.5 gives 0.05.
        s.value("Label10", 8220, 5460, 0.02 * in.y2);
        s.value("Label14", 3495, 7080, in.LB);
        s.count("Label3", 2460, 7680, c.count);
        s.count("Label4", 2460, 7980, d.dentate.count);
        s.fixed("Label1", 1260, 7680, "Nro de Bloques:");
        s.fixed("Label2", 1260, 7980, "Nro de Dientes:");
        break;
    case AppurtenanceType::Saf:
        sheet.windowName = "Form23";
        sheet.caption = "Tanque Amortiguador SAF";
        sheet.figureName = "IMSAF";
        s.value("Label14", 3060, 4800, c.height);
        s.sized("Label17", 3600, 4620, c, c.width);
        s.sized("Label16", 4320, 4380, c, c.space);
        // The SAF chute wall uses value, not sized, so it is written even when its row is not
        // sized.
        s.value("Label15", 4680, 3900, c.wall);
        s.value("Label8", 4140, 3360, d.topLength);
        s.value("Label13", 2715, 5760, b.height);
        s.sized("Label12", 4980, 5520, b, b.width);
        s.sized("Label11", 5880, 5280, b, b.space);
        s.value("Label10", 6180, 4800, b.wall);
        s.value("Label9", 5640, 4200, 0.2 * b.height);
        s.value("Label7", 2370, 6000, d.baffleX, true);
        s.value("Label6", 3510, 7140, in.LB);
        s.value("Label5", 5190, 7200, d.endSill);
        s.count("Label3", 2460, 7680, c.count);
        s.count("Label4", 2460, 7980, b.count);
        s.fixed("Label1", 1260, 7680, "Nro de Bloques:");
        s.fixed("Label2", 1380, 7980, "Nro de Dados:");
        break;
    }
    // Empty when every row is drawn; otherwise appended last, with a width so that its text wraps.
    const std::string notDrawn = rowsNotDrawnText(rowsWithLeastWidths(d, in, minimum, state, redesign));
    if (!notDrawn.empty())
        sheet.labels.push_back({"LabelFilas", kSheetNoteLeft, kSheetNoteTop, notDrawn, false, kSheetNoteWidth});
    return sheet;
}

} // namespace torlena
