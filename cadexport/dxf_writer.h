#pragma once
// Saves a CAD drawing as a DXF file of release 12 (AC1009): plain text, CR LF line
// ends, Windows-1252 with a character the code page lacks as \U+XXXX, numbers in
// the shortest fixed notation that reads back exactly. Each aligned dimension is
// drawn by an anonymous block *Dn of its own, so a reader need not regenerate it,
// and carries the block's text explicitly, so one that does shows the same value,
// above the line as the style says.
#include "cadexport/cad_drawing.h"

#include <string>

namespace torlena {

// The whole file.
std::string dxfText(const CadDrawing& drawing);
// A number as the file writes it ("." separator, no exponent, never "-0").
std::string dxfNumber(double value);
// Writes the file through writeFileReplacing, made piece by piece as it is written
// (the same bytes as dxfText); on failure the file at that name is
// left as it was and FileIoError (the save message) is thrown.
void writeDxfFile(const std::string& fullName, const CadDrawing& drawing);

} // namespace torlena
