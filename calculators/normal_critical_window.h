#pragma once
// Form14 "Hidráulica de Canales": normal and critical depth of a trapezoidal canal,
// or the geometry of its section at a typed depth, with a sketch of the section.
#include "app/session.h"
#include "calculators/normal_critical.h"
#include "calculators/normal_critical_frame_ui.h"

#include <QFrame>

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

class NormalCriticalWindow : public CalculatorWindow {
    Q_OBJECT
public:
    explicit NormalCriticalWindow(Session& session, QWidget* parent = nullptr);

    // Mode switches: captions and visibility of the mode, result boxes emptied.
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    // The calculation of the selected mode.
    void Command1_Click();

private:
    void applyMode(ChannelMode mode);
    // Every result box and the sketch emptied.
    void clearResults();
    QLineEdit* box(const std::string& name) const;

    Session& session_;
    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
    QRadioButton* option3_ = nullptr;
    QPushButton* command1_ = nullptr;
    SectionSketchWidget* p1_ = nullptr;
};

} // namespace torlena
