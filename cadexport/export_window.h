#pragma once
// The export windows Form12 (chute), Form9 (inclined drop) and Form18 (vertical
// drop): the grid options, the energy-line check box, the export button with its
// progress bar, and "&Salir". The export itself is the shared driver's.
#include "app/common_widget.h"
#include "app/session.h"
#include "app/structure.h"
#include "cadexport/export_driver.h"
#include "design/frame/file_dialog_ui.h"

#include <QDialog>
#include <QElapsedTimer>

#include <optional>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace torlena {

class ExportWindow : public QDialog, private ProgressSink {
    Q_OBJECT
public:
    ExportWindow(Session& session, Structure kind, QWidget* parent = nullptr);

    // Messages go to message boxes and the file is chosen in a file dialog, unless a
    // test hands in its own.
    void setMessages(Messages& messages) { messages_ = &messages; }
    void setFileChooser(FileChooser& chooser) { chooser_ = &chooser; }

    // The plan-axis ordinate computed when the window opened; none when it could not
    // be computed, which fails every export of the window.
    std::optional<float> planAxisY() const { return planAxisY_; }
    ExportOptions options() const;

    // OK: checks the boxes, exports the drawing and saves it as a DXF file.
    void Command3_Click();
    // Closes the window.
    void Command4_Click();

private:
    // Checks Text10, Text11 and Text12; a wrong one is named in a message and false returned.
    bool boxesHold();
    void showProgress() override;
    void setProgress(double value) override;
    void hideProgress() override;
    void flushProgress() override;

    Session& session_;
    StructureExport structure_;
    std::optional<float> planAxisY_;
    std::string planAxisFailure_; // what every export says when the plan axis failed
    QLineEdit* text10_;
    QLineEdit* text11_;
    QLineEdit* text12_;
    QCheckBox* check1_;
    QProgressBar* progress_;
    // The value the export last set, in tenths, and when the bar last took one.
    int pendingProgress_ = 0;
    QElapsedTimer progressShown_;
    MessageBoxMessages boxMessages_{this};
    FileDialogChooser dialogChooser_{this};
    Messages* messages_ = &boxMessages_;
    FileChooser* chooser_ = &dialogChooser_;
};

// What the "Exportar" key of a drawing window's tool bar does: shows the export
// window of that structure modally, then lets it go.
void showExportWindow(Session& session, Structure kind, QWidget* parent = nullptr);

} // namespace torlena
