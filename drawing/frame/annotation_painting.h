#pragma once
// Painting the drawings' texts and dimension lines on the picture: the label font and
// horizontal labels, the sloped-text step, and plain dimension lines.
#include "drawing/frame/annotations.h"
#include "drawing/frame/canvas.h"
#include "drawing/frame/partial_list.h"
#include "drawing/frame/shapes.h"

#include <vector>

namespace torlena {

// Sets the picture's font to the label face at 40 / |view height| points (the picture's
// current scale); the font stays on the picture after the layer.
void setLabelFont(Canvas& graf);
// Each label at its anchor in the picture's font; titles bold and underlined (underline
// set first), both switched off again for a plain label after a title and at the end.
void printLabels(Canvas& graf, const std::vector<HorizontalLabel>& labels);

// The sloped-text step: a font of the label face with `cellHeight` pixels and the text's
// escapement is selected for this one text, the text printed at its anchor, and the
// previous font selected back.
void printSlopedText(Canvas& graf, int cellHeight, const SlopedText& text);

// Lines in the picture's fore colour and draw style.
void drawLines(Canvas& graf, const std::vector<WorldSegment>& lines);

// A layer's items as far as they were computed, then its failure, if any: the label layer
// in the label font, the sloped-text layer with the cell height of `cellConstant` for the
// picture's view, and the dimension layers' lines.
void paintLabelLayer(Canvas& graf, const PartialList<HorizontalLabel>& labels);
void paintSlopedTextLayer(Canvas& graf, float cellConstant, const PartialList<SlopedText>& texts);
void paintLineLayer(Canvas& graf, const PartialList<WorldSegment>& lines);

} // namespace torlena
