#pragma once
// Pictures of the design windows' tool bar and of their suggested-width buttons,
// drawn in code.
#include <QPixmap>
#include <QSize>

namespace torlena::framepictures {

QPixmap newDesign(QSize size);     // a blank sheet with a folded corner
QPixmap openFile(QSize size);      // an opened folder
QPixmap saveFile(QSize size);      // a diskette
QPixmap printWindow(QSize size);   // a printer with a sheet
QPixmap copyWindow(QSize size);    // two overlapping windows
QPixmap suggestWidth(QSize size);  // a width arrow between two walls

} // namespace torlena::framepictures
