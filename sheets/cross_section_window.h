#pragma once
// The cross-section sheets Form19 (chute), Form20 (inclined drop) and Form24
// (vertical drop), "Secciones Transversales": the design's sections in a list, the
// chosen one drawn to scale in P with its distance and elevation rulers, and two
// arrows that step through the list.
#include "app/common_widget.h"
#include "drawing/frame/painter_canvas_ui.h"
#include "drawing/frame/window_text_measures_ui.h"
#include "sheets/section_catalogue.h"

#include <QDialog>

class QComboBox;
class QPushButton;
class QToolBar;

namespace torlena {

struct Session;
class CanvasWidget;

class CrossSectionWindow : public QDialog {
    Q_OBJECT
public:
    // Creates the window and runs its load: list filled, first section drawn.
    CrossSectionWindow(Session& session, Structure structure, QWidget* parent = nullptr);
    ~CrossSectionWindow() override;

    QComboBox* Combo1() const { return combo1_; }
    QPushButton* Command1() const { return command1_; }
    QPushButton* Command2() const { return command2_; }
    QToolBar* Toolbar1() const { return toolbar_; }
    const PainterCanvas& P() const { return p_; }
    const PainterCanvas& Picture1() const { return picture1_; }
    const PainterCanvas& Picture2() const { return picture2_; }
    // The sheet's current point: the foot of the last drawn section's wall-height dimension.
    const SectionPoint& currentPoint() const { return pictures_.current; }

    // Every change of the list's selection, by the user or by code, and the user
    // choosing the entry already selected, draw the section named in the list's text.
    void Combo1_Click();
    // Next and previous section, wrapping at both ends.
    void Command1_Click();
    void Command2_Click();
    void Toolbar1_ButtonClick(const QString& key);

    // Shows the sheet of a structure modally over `parent` and waits.
    static void showModal(Session& session, Structure structure, QWidget* parent);

private:
    void Form_Load();
    // Selects entry i from code; the change draws through Combo1_Click.
    void selectEntry(int i);
    // drawNamedSection with the window's failure rule: a section that cannot be computed
    // leaves P cleared.
    void drawSelectedSection();
    void drawFirstSectionAgain();
    void refreshPictures();
    void userEditedText(const QString& text);

    Session& session_;
    Structure structure_;
    WindowTextMeasures text_;
    PainterCanvas p_;
    PainterCanvas picture1_;
    PainterCanvas picture2_;
    SectionPictures pictures_;
    QToolBar* toolbar_ = nullptr;
    QComboBox* combo1_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    CanvasWidget* pWidget_ = nullptr;
    CanvasWidget* picture1Widget_ = nullptr;
    CanvasWidget* picture2Widget_ = nullptr;
    // Set by a change of the selection, so that the user's pick that caused it does not draw twice.
    bool selectionChanged_ = false;
};

} // namespace torlena
