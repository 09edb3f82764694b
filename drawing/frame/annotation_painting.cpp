/*
 * Plays annotation lists onto a Canvas: the label font setup, horizontal labels with title
 * styling, sloped texts each in a font selected for it alone, and plain lines. Each paint*Layer
 * function follows the same order: draw every item the PartialList holds, then call throwIfFailed,
 * so a partial result is visible before the error propagates.
 */
#include "drawing/frame/annotation_painting.h"

namespace torlena {

void setLabelFont(Canvas& graf)
{
    graf.setFontName(kLabelFace);
    graf.setFontSize(labelFontPoints(graf.ScaleHeight()));
}

void printLabels(Canvas& graf, const std::vector<HorizontalLabel>& labels)
{
    // Tracks the title style last set, so the font changes only when a label's flag differs; it
    // starts false, so a picture that is already bold stays bold for any leading plain labels.
    bool titles = false;
    for (const HorizontalLabel& label : labels) {
        // Titles may be followed by plain labels (the vertical drop's block and aeration
        // texts), which go back to the regular font.
        if (label.title != titles) {
            graf.setFontUnderline(label.title);
            graf.setFontBold(label.title);
            titles = label.title;
        }
        graf.setCurrentX(label.anchor.x);
        graf.setCurrentY(label.anchor.y);
        graf.Print(label.text);
    }
    // After a run that ends in titles, both styles are switched off so later layers get a plain
    // font.
    if (titles) {
        graf.setFontUnderline(false);
        graf.setFontBold(false);
    }
}

void printSlopedText(Canvas& graf, int cellHeight, const SlopedText& text)
{
    // selectFont returns the font it replaced, which is selected back after the print; each text
    // therefore gets its own escapement without passing it to the next.
    const std::optional<SelectedFont> kept = graf.selectFont(SelectedFont{kLabelFace, cellHeight, text.escapement});
    graf.setCurrentX(text.anchor.x);
    graf.setCurrentY(text.anchor.y);
    graf.Print(text.text);
    graf.selectFont(kept);
}

void drawLines(Canvas& graf, const std::vector<WorldSegment>& lines)
{
    for (const WorldSegment& line : lines)
        graf.Line(line.from.x, line.from.y, line.to.x, line.to.y);
}

void paintLabelLayer(Canvas& graf, const PartialList<HorizontalLabel>& labels)
{
    setLabelFont(graf);
    printLabels(graf, labels.items);
    labels.throwIfFailed();
}

void paintSlopedTextLayer(Canvas& graf, float cellConstant, const PartialList<SlopedText>& texts)
{
    // Computed once per layer from the current scale, not once per text.
    const int cellHeight = slopedCellHeight(graf.ScaleHeight(), cellConstant);
    for (const SlopedText& text : texts.items)
        printSlopedText(graf, cellHeight, text);
    texts.throwIfFailed();
}

void paintLineLayer(Canvas& graf, const PartialList<WorldSegment>& lines)
{
    drawLines(graf, lines.items);
    lines.throwIfFailed();
}

} // namespace torlena
