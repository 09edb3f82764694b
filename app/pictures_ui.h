#pragma once
// The program's own pictures, drawn in code: menu and tool-bar images, the About
// picture and the program icon.
#include <QIcon>
#include <QPixmap>

#include <functional>

class QPainter;

namespace torlena::pictures {

// A transparent picture of `size` on which `paint` draws in a units × units box.
QPixmap painted(QSize size, double units, const std::function<void(QPainter&)>& paint);

QPixmap chute(QSize size);         // a sloping channel falling into a basin
QPixmap inclinedDrop(QSize size);  // a short inclined ramp between two canals
QPixmap verticalDrop(QSize size);  // a vertical wall with a falling nappe
QPixmap canalSection(QSize size);  // a trapezoidal canal section with water
QPixmap exitDoor(QSize size);      // leave the program
QPixmap document(QSize size);      // the user manual
QPixmap about(QSize size);         // the About box picture
QIcon programIcon();
// Tool-bar images of the windows that print or copy themselves (24 × 24).
QIcon printer();   // a printer with a sheet
QIcon copyPages(); // two overlapping pages

// The design windows' tool-bar pictures and their suggested-width buttons', drawn to
// the size asked for; the sheets drawn over a figure take the print and copy ones.
QPixmap newDesign(QSize size);     // a blank sheet with a folded corner
QPixmap openFile(QSize size);      // an opened folder
QPixmap saveFile(QSize size);      // a diskette
QPixmap printWindow(QSize size);   // a printer with a sheet
QPixmap copyWindow(QSize size);    // two overlapping windows
QPixmap suggestWidth(QSize size);  // a width arrow between two walls

} // namespace torlena::pictures
