#pragma once
// Form15 "Tirantes Conjugados": the hydraulic jump in a trapezoidal or rectangular
// channel, with a picture of the jump and of the section type typed.
#include "app/session.h"
#include "calculators/conjugate_depths.h"
#include "calculators/normal_critical_frame_ui.h"

#include <QPixmap>

class QLabel;
class QLineEdit;
class QPushButton;

namespace torlena {

// The jump profile (y1, y2, L, Q) beside a titled cross section: trapezoidal
// (dimensioned y, b, z and 1.0) or rectangular (y and b).
QPixmap jumpPicture(bool trapezoidal, QSize size = QSize(436, 125));

class ConjugateDepthsWindow : public CalculatorWindow {
    Q_OBJECT
public:
    explicit ConjugateDepthsWindow(Session& session, QWidget* parent = nullptr);

    // Shows the rectangular picture P22 when the side slope reads as 0, else P11.
    void Text2_Change();
    // The calculation.
    void Command1_Click();

private:
    // Every result box emptied.
    void clearResults();
    Session& session_;
    QPushButton* command1_ = nullptr;
    QLabel* p11_ = nullptr;
    QLabel* p22_ = nullptr;
};

} // namespace torlena
