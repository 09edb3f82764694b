#pragma once
// The frame shared by the three design windows (chute, inclined drop, vertical
// drop): menus "Archivo", "Resultados/Gráficos" and "Opciones", the tool bar
// Toolbar1, the status bar sbStatusBar, and the buttons "OK" (Command3) and
// "&Cancelar" (Command2). The concrete windows put their controls in body()
// and override the hooks below. The frame also keeps what the file commands of
// every design window need: where messages go, how a file is chosen, and the
// window's design file.
#include "app/common_widget.h"
#include "app/session.h"
#include "app/structure.h"
#include "design/frame/design_file.h"
#include "app/messages.h"
#include "design/frame/design_window_description_ui.h"
#include "design/frame/file_dialog_ui.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <string>

class QAction;
class QCloseEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QShowEvent;
class QWidget;

namespace torlena {

class DrawingToolWindows;

class DesignWindowFrame : public QDialog {
    Q_OBJECT
public:
    // `description` is the row of the window's structure, which outlives the window.
    DesignWindowFrame(Session& session, const DesignWindowDescription& description, QWidget* parent = nullptr);
    ~DesignWindowFrame() override;

    Structure kind() const { return description_.structure; }
    Session& session() const { return session_; }

    // The area between the tool bar and the status bar for the window's own controls.
    // Command3 and Command2 are children of it; the concrete window places them.
    QWidget* body() const { return body_; }
    QPushButton* command3() const { return command3_; }
    QPushButton* command2() const { return command2_; }

    // Panel 1 of the status bar: a text stays until the next one replaces it. A note
    // longer than its line shows cut at a word, with "…"; a click on it shows it whole.
    void setStatusText(const QString& text);
    QString statusText() const;
    // Whether the status line shows the note cut.
    bool statusNoteCut() const;

    // The result menus of this kind of window, by item name, in menu order.
    QStringList resultMenuItems() const;
    // A calculation greys the result menus when it starts and enables them only when
    // it completes, after its last step, so that a stopped or failed calculation
    // never leaves the sheets, drawing and export reachable on a half-updated design.
    // The window's load and New grey them too.
    void greyResultMenus();
    // All result menus enabled; "Dimensiones de los Bloques…" (mntabla) only for
    // the types USBR I, II, III and SAF, where a dimension sheet exists.
    void enableResultMenus();
    // A click in the basin-type grid enables or greys mntabla; it stays greyed while
    // the other result menus are, since its sheet reads the same design.
    void setTableMenuEnabled(bool enabled);
    // Whether the last calculation completed: its result menus are on.
    bool resultMenusEnabled() const;
    // A change of anything the calculation reads (a box, an option, the reach arrows,
    // the parameter window): the results on screen no longer belong to the inputs, so
    // they go as a stopped calculation's do (menus greyed, grid verdicts, highlight and
    // submergence label cleared) until the next calculation completes.
    void inputsChanged();

    // The check mark of "Calcular en Régimen Supercrítico…" (inclined drop only).
    bool isSupercriticalChecked() const;
    void setSupercriticalChecked(bool checked);

    // Tool-bar keys, compared exactly (letter case included) in the order
    // "nuevo", "abrir", "guardar", "Copiar", "imprimir"; other keys do nothing.
    void Toolbar1_ButtonClick(const QString& key);
    // New and Open as the menu and the tool bar give them: a changed design is first
    // offered for saving (see mayLeaveDesign).
    void newDesign();
    void openDesign();
    // Whether the design changed since the window opened, last saved, opened a file or
    // made New.
    bool changedSinceSaved() const { return changedSinceSaved_; }

    // Cancel: the chute and inclined drop forget the chosen basin type (none chosen),
    // then the window closes; the vertical drop only closes. Like every other way of
    // closing, it first offers a changed design for saving.
    void Command2_Click();
    void mncerrar_Click();
    // Shows the parameter window of this kind modally (Form2, or Form25 for the vertical drop).
    void mnparam_Click();

    // Messages go to message boxes and files are chosen in a file dialog, unless a
    // test hands in its own.
    void setMessages(Messages& messages) { messages_ = &messages; }
    void setFileChooser(FileChooser& chooser) { chooser_ = &chooser; }
    // What the drawing window's tool bar opens; the shell hands in the program's windows.
    void setDrawingToolWindows(DrawingToolWindows& tools) { drawingTools_ = &tools; }
    // The design file formats an opened file is compared with, so that a design file of
    // another structure is named as such; the shell hands in every structure's. Until
    // then the window tells only its own files from any other.
    void setDesignFileFormats(const DesignFileFormats& formats) { fileFormats_ = formats; }

    // The window's own commands.
    virtual void nuevo() {}
    virtual void Command3_Click() {}
    virtual void OpenDesignFile() {}
    // Save (save as while the design is untitled) and save as: the window writes its
    // file through writeDesignFile; once written, the caption names the file.
    virtual void Guardar_Archivo();
    virtual void Guardarcomo_Archivo();
    virtual void mnimprimir_Click();
    virtual void mncopiar_Click();
    // Result windows.
    // Opens the structure's drawing window modally, without an owner.
    virtual void mngrafico_Click();
    virtual void mntperfil_Click() {}
    // Open the structure's cross-section sheet modally: mnst for the chute and the
    // inclined drop, mnseccion for the vertical drop.
    virtual void mnst_Click();
    virtual void mnseccion_Click();
    virtual void mntrayectoria_Click() {}
    virtual void mntabla_Click() {}
    // The basin performance sheet of this kind of structure, modally.
    virtual void mntanque_Click();
    virtual void mnformondas_Click() {}
    // Toggles the supercritical check mark (the menu click does not toggle it by itself).
    virtual void mnsuper_Click();

    // Mouse moves over the ramp-slope boxes show the slope's limits in the box's tool
    // tip and in the status bar: Text21, the entry ramp's Z1; Text22, the exit ramp's Z2.
    void Text21_MouseMove();
    void Text22_MouseMove();

protected:
    // Enter in a box runs "OK"; Escape has no special effect in a design window.
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    Messages& messages() const { return *messages_; }
    FileChooser& fileChooser() const { return *chooser_; }
    // What the live preview and the suggested widths write: a copy of the design state
    // of the window's own, so that no sheet, drawing or export reads a value typed after
    // the last completed calculation. It starts from the shared state and takes it again
    // after every completed calculation.
    DesignState& previewState() { return previewState_; }
    // A completed calculation: the result menus on, the preview continues from its design.
    void calculationCompleted();
    // What the window shows of a calculation beside the result menus (the basin grid's
    // verdicts and highlight, the submergence label); cleared when the inputs change.
    virtual void clearShownResults() {}
    // A change of the design that the results do not depend on (a chosen basin type).
    void designChanged() { changedSinceSaved_ = true; }
    // The design as the window now shows it is the one opened, saved or made New.
    void designSettled() { changedSinceSaved_ = false; }
    // Settles the design when it goes out of scope, whichever way a file's opening ends.
    class SettleOnExit {
    public:
        explicit SettleOnExit(DesignWindowFrame& frame) : frame_(frame) {}
        ~SettleOnExit() { frame_.designSettled(); }
        SettleOnExit(const SettleOnExit&) = delete;
        SettleOnExit& operator=(const SettleOnExit&) = delete;

    private:
        DesignWindowFrame& frame_;
    };
    // Before a changed design goes (closing, New, Open) asks "¿Guardar los cambios …?":
    // Sí saves it (through Save as when untitled), No lets it go, Cancelar keeps it.
    // True when the design may go: unchanged, saved, or let go.
    bool mayLeaveDesign();
    void closeEvent(QCloseEvent* event) override;
    // Every change of these boxes' texts is a change of the inputs.
    void watchInputs(const QList<QLineEdit*>& boxes);
    // While one lives, box writes are the window's own (New emptying the boxes, a
    // calculation writing the values it used), not changes of the inputs.
    class OwnBoxWrites {
    public:
        explicit OwnBoxWrites(DesignWindowFrame& frame) : frame_(frame) { ++frame_.ownBoxWrites_; }
        ~OwnBoxWrites() { --frame_.ownBoxWrites_; }
        OwnBoxWrites(const OwnBoxWrites&) = delete;
        OwnBoxWrites& operator=(const OwnBoxWrites&) = delete;

    private:
        DesignWindowFrame& frame_;
    };
    DesignFileSlot& fileSlot() { return fileSlot_; }
    const DesignFileFormats& designFileFormats() const { return fileFormats_; }
    // Writes the window's design file, to the file it has or (saveAs) to one the user
    // chooses; true when a file was written.
    virtual bool writeDesignFile(bool /*saveAs*/) { return false; }
    // The caption of a titled design: the window's caption and the file's name.
    void showFileCaption();

    // Sizes the window to its contents, once they are laid out, and centres it on the screen.
    void fitAndCentre();
    // Places the window's frame, title bar included, with its top-left corner at `topLeft`.
    void moveFrameTo(QPoint topLeft);
    void showEvent(QShowEvent* event) override;
    // The window's ramp-slope boxes (the vertical drop has no entry ramp): narrow, and
    // watched for the mouse moves that show their hints.
    void setUpRampSlopeBoxes(QLineEdit* entry, QLineEdit* exit);

private:
    std::string saveQuestion() const;
    // Shows the status note on its line, cut at a word where it is longer.
    void showStatusNote();
    // The window's size with every control unscrolled.
    QSize naturalSize();
    // The window's size for `room`: natural, or bounded with scroll bars where it does not fit.
    QSize sizeWithin(QSize natural, QSize room) const;
    QRect availableArea() const;
    // Places a frame of the given rectangle's size as near its place as lies within `area`.
    void placeFrameWithin(const QRect& frame, const QRect& area);
    // A window fitted to a guessed frame is fitted again when the real frame exceeds the
    // free area.
    void fitToKnownFrame();
    // Whether a key combination is the shortcut of one of this window's enabled menu items.
    bool isMenuShortcut(const QKeySequence& keys) const;
    void buildMenus();
    void buildToolBar();
    QAction* action(const char* name) const;

    Session& session_;
    const DesignWindowDescription& description_;
    QWidget* body_ = nullptr;
    QScrollArea* scrollArea_ = nullptr; // holds body_; scrolls only on a small screen
    QLabel* statusPanel_ = nullptr;
    QString statusNote_; // whole, as set; the panel may show it cut
    QPushButton* command3_ = nullptr;
    QPushButton* command2_ = nullptr;
    QList<QAction*> shortcutActions_;
    QObject* shortcutFilter_ = nullptr;
    QLineEdit* entryRampBox_ = nullptr;
    QLineEdit* exitRampBox_ = nullptr;

    MessageBoxMessages boxMessages_{this};
    Messages* messages_ = &boxMessages_;
    FileDialogChooser dialogChooser_{this};
    FileChooser* chooser_ = &dialogChooser_;
    DrawingToolWindows* drawingTools_ = nullptr;
    DesignFileSlot fileSlot_;
    DesignFileFormats fileFormats_;
    DesignState previewState_;
    int ownBoxWrites_ = 0;
    bool changedSinceSaved_ = false;
    bool leaving_ = false; // Cancelar has asked already: its close does not ask again
    bool decorationGuessed_ = false;
    bool watchingFrame_ = false;
};

} // namespace torlena
