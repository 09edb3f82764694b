#pragma once
// Behaviours every window shares: placement, select-all on focus, Enter on a button,
// boxes read from their first character, printing and copying the window's image, and
// message boxes captioned "Torlena".
#include "app/messages.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QFontMetrics;
class QWidget;
class QLineEdit;
class QComboBox;
class QRadioButton;

namespace torlena {

struct DesignFileState;

// Moves a window, without resizing it, to the centre of its screen (positions in
// twips, difference rounded, halved toward zero).
void centerOnScreen(QWidget* window);

// Makes a box select its whole text whenever it receives the focus, also when the
// focus comes from a mouse click (which otherwise places the caret).
void selectAllOnFocus(QLineEdit* box);
void selectAllOnFocus(QComboBox* editableCombo);

// Sets the tab order of the widgets, in list order.
void chainTabOrder(const std::vector<QWidget*>& order);

// Tab stops at the chosen one of a group of options (the first while none is chosen),
// however it was chosen; the arrow keys move among them.
void tabStopsAtCheckedOption(const std::vector<QRadioButton*>& options);

// Enter and the keypad's Enter on a focused push or tool button of the window press
// that button, as the space bar does, whether or not the button is the window's
// default; Enter elsewhere is left to the window.
void pressFocusedButtonOnEnter(QWidget* window);

// A box that is not being edited shows its value from the first character (a text
// longer than the box otherwise shows its end, and a station its metres without its
// kilometres); where the value does not fit, the box's tip shows it whole, above the
// box's own tip.
void showValueFromFirstCharacter(QLineEdit* box);
// Whether `text` shows whole in the box as it is now sized.
bool textFitsBox(const QLineEdit* box, const QString& text);
// The width at which the box shows `text` whole.
int boxWidthShowing(const QLineEdit* box, const QString& text);

// The longest start of `text` that ends at a word and, followed by "…", fits in `width`
// pixels; `text` itself where it fits whole.
QString elideAtWord(const QString& text, const QFontMetrics& metrics, int width);

// Prints the window on the default printer, without a dialog, as large as the page
// allows (printout_ui.h). With no printer installed the same page is saved as a PDF
// file that the user names in a save dialog ("Guardar como PDF"), written whole or not
// at all as writeFileReplacing writes; a failure is told and keeps the old file. The
// dialog starts where the export's does: in the folder of `design`'s file with its name
// and ".pdf", else (no design, or one without a file) where a PDF, else any file, was
// last written (dialogStartFolder); the folder of a PDF written is remembered.
void printWindow(QWidget* window, const DesignFileState* design = nullptr);
// Asks for the PDF file's name; an empty name cancels. Tests hand in their own; an
// empty function restores the save dialog.
using PdfFileAsker = std::function<QString(QWidget* parent)>;
void setPdfFileAsker(PdfFileAsker asker);
// Whether a default printer is installed. Tests may pretend there is none.
bool hasDefaultPrinter();
void setPrinterAvailabilityForTests(std::optional<bool> available);

// Loads Qt's Spanish texts (standard buttons, file dialogs) into the application,
// whatever the system's language; false when the translation is not installed.
bool installSpanishTranslation();
// Puts the window's image on the clipboard.
void copyWindow(QWidget* window);
// Tool-bar keys of the calculators and sheets: "botonimprimir" prints (printWindow, with
// the design a sheet shows), "botoncopiar" copies; the comparison is exact, letter case
// included; other keys do nothing.
void printOrCopyWindow(QWidget* window, const QString& key, const DesignFileState* design = nullptr);

// Message boxes captioned "Torlena": OK without icon, OK with the exclamation icon,
// and Yes/No with the exclamation icon.
class MessageBoxMessages : public Messages {
public:
    explicit MessageBoxMessages(QWidget* parent = nullptr) : parent_(parent) {}
    void inform(const std::string& text) override;
    void warn(const std::string& text) override;
    bool askYesNo(const std::string& text) override;
    Answer askYesNoCancel(const std::string& text) override;

private:
    QWidget* parent_;
};

// Converts between the core's UTF-8 texts and Qt's.
inline QString qs(const std::string& s) { return QString::fromStdString(s); }
inline std::string ss(const QString& s) { return s.toStdString(); }

} // namespace torlena
