#pragma once
// Controls that the three design windows build alike: their numbered input boxes,
// captions, boxes set on a sketch, the suggested-width buttons, the canal frame
// Frame5 and the control-section area (Frame1 with Label41 over it).
#include "app/common_widget.h"

#include <QLineEdit>
#include <QString>

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>

class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace torlena {

// The longest value a design box holds at the precision users type it, which the box
// is wide enough to show whole: a station to the tenth of a millimetre anywhere within
// its ±1000 km; every other value (an elevation or a width to the millimetre, a
// discharge to the ten-thousandth, a slope to seven decimals) is shorter.
inline const QString kLongestBoxValue = QStringLiteral("-999999.9999");

// A box and the member of a window's box-text struct that holds its text.
template <class Texts>
struct BoxField {
    int number;
    std::string Texts::*text;
};

// A design window's input boxes "Text1" .. "Text27", looked up by their number.
class NumberedBoxes {
public:
    // A new box "Text<number>", as wide as kLongestBoxValue needs; greyed, it shows the
    // button face. Not being edited, it shows its value from the first character.
    QLineEdit* make(int number, QWidget* parent);
    QLineEdit* at(int number) const { return boxes_.at(static_cast<size_t>(number)); }

    // The texts of the listed boxes, as typed; members not listed keep their defaults.
    template <class Texts, size_t N>
    Texts read(const BoxField<Texts> (&fields)[N]) const
    {
        Texts texts;
        for (const BoxField<Texts>& f : fields)
            texts.*f.text = ss(at(f.number)->text());
        return texts;
    }
    // Fills the listed boxes in list order; each box whose text changes runs its
    // change handling, as typing does.
    template <class Texts, size_t N>
    void write(const Texts& texts, const BoxField<Texts> (&fields)[N]) const
    {
        for (const BoxField<Texts>& f : fields)
            at(f.number)->setText(qs(texts.*f.text));
    }

private:
    std::array<QLineEdit*, 28> boxes_{}; // by number; element 0 and unused numbers stay null
};

// A label with an optional object name and tool tip.
QLabel* makeLabel(QWidget* parent, const QString& text, const char* name = nullptr, const QString& tip = {});

// A titled frame named `name`.
QGroupBox* titledFrame(QWidget* parent, const QString& title, const char* name);
// The grid of a frame of input rows: label, box, unit.
QGridLayout* inputGrid(QGroupBox* frame);

// Sets a box on a sketch with its top-left corner at `at`, its caption right-aligned
// before it and its unit, if any, after it. Returns the caption.
QLabel* sketchRow(QWidget* sketch, QLineEdit* box, QPoint at, const QString& caption, const QString& tip,
                  const QString& unit = {}, const char* captionName = nullptr);

// A picture button beside a width box that writes a suggested width into it.
QPushButton* widthButton(QWidget* parent, const char* name, const QString& tip, int height);

// Frame5, "Ingresar datos de canal :": bottom width, side slope, Manning's n and bed
// slope of the upstream canal (Text6 to Text9) and of the downstream canal (Text16,
// Text18 to Text20), in two columns under "Aguas arriba:" and "Aguas abajo:".
// The windows differ only in the caption and tip of the slope row.
QGroupBox* buildCanalFrame(QWidget* parent, NumberedBoxes& boxes, const QString& slopeCaption,
                           const QString& slopeTip = {});

// Frame1, "Sección de control:", with "Sobre elevación(Δh): <rise> m" in one row,
// and Label41, the blue supercritical warning, in the same place: the preview hides
// the frame and shows the warning. The frame keeps its place while hidden.
struct ControlSection {
    QWidget* area;     // holds both in one place; Label41 lies over Frame1
    QGroupBox* frame1;
    QLabel* caption;   // "Sobre elevación(     ):", the symbol set into its blanks
    QLabel* rise;      // the rise of the control floor
    QLabel* unit;      // "m"
    QLabel* label41;   // word-wrapped, lets the mouse through to what lies below
};
// A symbol set into the blanks of the caption, with its object name if it has one.
struct CaptionSymbol {
    const char* text;
    const char* name = nullptr;
};
ControlSection buildControlSection(QWidget* parent, const char* riseName,
                                   std::initializer_list<CaptionSymbol> symbols = {{"Δh"}});

} // namespace torlena
