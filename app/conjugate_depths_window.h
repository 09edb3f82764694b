#pragma once
// Form15 "Tirantes Conjugados": the hydraulic jump in a trapezoidal or rectangular
// channel, with a picture of the jump and of the section type typed.
#include "app/common_widget.h"
#include "app/conjugate_depths.h"
#include "app/session.h"

#include <QDialog>
#include <QPixmap>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace torlena {

// The jump profile (y1, y2, L, Q) beside a titled cross section: trapezoidal
// (dimensioned y, b, z and 1.0) or rectangular (y and b).
QPixmap jumpPicture(bool trapezoidal, QSize size = QSize(436, 125));

class ConjugateDepthsWindow : public QDialog {
    Q_OBJECT
public:
    explicit ConjugateDepthsWindow(Session& session, QWidget* parent = nullptr);

    // Shows the rectangular picture P22 when the side slope reads as 0, else P11.
    void Text2_Change();
    // The calculation.
    void Command1_Click();
    // "botonimprimir" prints the window, "botoncopiar" copies it; other keys do nothing.
    void Toolbar1_ButtonClick(const QString& key);

    // Messages go to message boxes unless a test hands in its own.
    void setMessages(Messages& messages) { messages_ = &messages; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Session& session_;
    MessageBoxMessages boxMessages_;
    Messages* messages_;
    std::array<QLineEdit*, 15> text_{}; // Text1..Text4 and Text6..Text14 by number
    QPushButton* command1_ = nullptr;
    QLabel* p11_ = nullptr;
    QLabel* p22_ = nullptr;
};

} // namespace torlena
