#pragma once
// Form14 "Hidráulica de Canales": normal and critical depth of a trapezoidal canal,
// or the geometry of its section at a typed depth, with a sketch of the section.
#include "app/common_widget.h"
#include "app/normal_critical.h"
#include "app/session.h"

#include <QDialog>
#include <QFrame>

#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace torlena {

// P1: the section sketch, scaled from metres onto the picture (each axis on its own).
class SectionSketchWidget : public QFrame {
    Q_OBJECT
public:
    explicit SectionSketchWidget(QWidget* parent = nullptr);
    void setSketch(const SectionSketch& sketch);
    void clear();
    const std::optional<SectionSketch>& sketch() const { return sketch_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<SectionSketch> sketch_;
};

class NormalCriticalWindow : public QDialog {
    Q_OBJECT
public:
    explicit NormalCriticalWindow(Session& session, QWidget* parent = nullptr);

    // Mode switches: captions and visibility of the mode, result boxes emptied.
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    // The calculation of the selected mode.
    void Command1_Click();
    // "botonimprimir" prints the window, "botoncopiar" copies it; other keys do nothing.
    void Toolbar1_ButtonClick(const QString& key);

    // Messages go to message boxes unless a test hands in its own.
    void setMessages(Messages& messages) { messages_ = &messages; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void applyMode(ChannelMode mode);
    QLineEdit* box(const std::string& name) const;

    Session& session_;
    MessageBoxMessages boxMessages_;
    Messages* messages_;
    std::array<QLineEdit*, 15> text_{};  // Text1..Text14 by number
    std::array<QLabel*, 15> label_{};    // Label1..Label14 by number
    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
    QRadioButton* option3_ = nullptr;
    QPushButton* command1_ = nullptr;
    SectionSketchWidget* p1_ = nullptr;
};

} // namespace torlena
