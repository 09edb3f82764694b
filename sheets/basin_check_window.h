#pragma once
// The basin performance sheets Form13 (chute), Form7 (inclined drop) and Form26
// (vertical drop), "Verificación del Funcionamiento de la Poza": the tool bar that
// prints or copies the window, the table Grid1 of ten discharges, the verdict Text1
// and "&Cerrar". Everything is computed once, when the window is built.
#include "app/common_widget.h"
#include "app/session.h"
#include "sheets/basin_check_sheets.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace torlena {

class BasinCheckWindow : public QDialog {
    Q_OBJECT
public:
    // Computes the sheet of `structure` from the session; the solver's messages go to
    // `messages`.
    BasinCheckWindow(Session& session, Structure structure, Messages& messages,
                     QWidget* parent = nullptr);

    // "botonimprimir" prints the window, "botoncopiar" copies it; other keys do nothing.
    void Toolbar1_ButtonClick(const QString& key);
    // "&Cerrar": closes the window.
    void Command1_Click();

    const BasinCheckSheet& sheet() const { return sheet_; }

private:
    void Form_Load(Session& session, Messages& messages);
    void fillGrid();

    Structure structure_;
    const DesignFileState& design_; // the design's file, whose folder and name a print's PDF takes
    BasinCheckSheet sheet_;
    QTableWidget* grid_ = nullptr;
    QPlainTextEdit* text1_ = nullptr;
    QPushButton* command1_ = nullptr;
};

// The window's object name: Form13, Form7 or Form26.
QString basinCheckWindowName(Structure structure);

// Opens the sheet of `structure` modally and returns when the user closes it.
void showBasinCheck(QWidget* owner, Session& session, Structure structure, Messages& messages);

} // namespace torlena
