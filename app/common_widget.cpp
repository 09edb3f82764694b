#include "app/common_widget.h"

#include "app/design_state.h"
#include "app/file_replace.h"
#include "app/numtext.h"
#include "app/printout_ui.h"
#include "app/safe_file_dialog_widget.h"
#include "app/twips.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace torlena {

namespace {

class SelectAllFilter : public QObject {
public:
    explicit SelectAllFilter(QLineEdit* box) : QObject(box), box_(box) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == box_ && event->type() == QEvent::FocusIn) {
            // The mouse press that gave the focus places the caret after this event,
            // so the selection is made once the event queue has been worked off.
            QTimer::singleShot(0, box_, [box = box_] {
                if (box->hasFocus())
                    box->selectAll();
            });
            box_->selectAll();
        }
        return false;
    }

private:
    QLineEdit* box_;
};

} // namespace

void centerOnScreen(QWidget* window)
{
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize size = window->frameGeometry().size().isValid() && window->isVisible()
                           ? window->frameGeometry().size()
                           : window->size();
    const long left = centredPosition(area.width() * kTwipsPerPixel, size.width() * kTwipsPerPixel);
    const long top = centredPosition(area.height() * kTwipsPerPixel, size.height() * kTwipsPerPixel);
    window->move(area.left() + static_cast<int>(left / kTwipsPerPixel),
                 area.top() + static_cast<int>(top / kTwipsPerPixel));
}

void selectAllOnFocus(QLineEdit* box)
{
    box->installEventFilter(new SelectAllFilter(box));
}

void selectAllOnFocus(QComboBox* editableCombo)
{
    if (editableCombo->lineEdit())
        selectAllOnFocus(editableCombo->lineEdit());
}

namespace {

class EnterPressesButtonFilter : public QObject {
public:
    explicit EnterPressesButtonFilter(QWidget* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A button that is not a dialog's default passes Enter on to its window, where it
        // would otherwise go unheard.
        if (watched != window_ || event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        QWidget* focus = window_->focusWidget();
        auto* button = qobject_cast<QAbstractButton*>(focus);
        if (!button || !(qobject_cast<QPushButton*>(button) || qobject_cast<QToolButton*>(button)) ||
            !button->isEnabled() || !button->isVisible())
            return false;
        button->click();
        return true;
    }

private:
    QWidget* window_;
};

// The margin QLineEdit keeps between its contents' edges and its text.
constexpr int kLineEditTextMargin = 2;

// The width of the part of a box in which its text shows.
int textRoom(const QLineEdit* box)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->rect();
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (box->isReadOnly())
        option.state |= QStyle::State_ReadOnly;
    option.features = QStyleOptionFrame::None;
    const QRect contents =
        box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box).marginsRemoved(box->textMargins());
    return contents.width() - 2 * kLineEditTextMargin;
}

// The room a text takes in a box, as the box measures it before it scrolls its text
// (the text and the cursor after it).
int textRoomNeeded(const QLineEdit* box, const QString& text)
{
    return static_cast<int>(std::lround(QFontMetricsF(box->font()).horizontalAdvance(text))) + 1;
}

class FirstCharacterFilter : public QObject {
public:
    explicit FirstCharacterFilter(QLineEdit* box) : QObject(box), box_(box) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != box_)
            return false;
        if (event->type() == QEvent::FocusOut) {
            // A box left for a menu or for another window is still being edited.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                box_->setCursorPosition(0);
        } else if (event->type() == QEvent::ToolTip && !textFitsBox(box_, box_->text())) {
            QString tip = box_->text();
            if (!box_->toolTip().isEmpty())
                tip += QLatin1Char('\n') + box_->toolTip();
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, box_);
            return true;
        }
        return false;
    }

private:
    QLineEdit* box_;
};

} // namespace

void chainTabOrder(const std::vector<QWidget*>& order)
{
    QWidget* previous = nullptr;
    for (QWidget* widget : order) {
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

void tabStopsAtCheckedOption(const std::vector<QRadioButton*>& options)
{
    // Qt's own stop is the option that last had the focus, the first one until then.
    const auto settle = [options] {
        const bool anyChecked = std::any_of(options.begin(), options.end(), [](QRadioButton* o) { return o->isChecked(); });
        for (QRadioButton* option : options) {
            const bool stop = option->isChecked() || (!anyChecked && option == options.front());
            option->setFocusPolicy(stop ? Qt::StrongFocus : Qt::FocusPolicy(Qt::StrongFocus & ~Qt::TabFocus));
        }
    };
    for (QRadioButton* option : options)
        QObject::connect(option, &QAbstractButton::toggled, option, settle);
    settle();
}

void pressFocusedButtonOnEnter(QWidget* window)
{
    window->installEventFilter(new EnterPressesButtonFilter(window));
}

void showValueFromFirstCharacter(QLineEdit* box)
{
    box->installEventFilter(new FirstCharacterFilter(box));
    // A value the program writes into a box not being edited (a file opened, a width
    // suggested, a calculation's correction) leaves the cursor after its last character;
    // what the user types counts as modified.
    QObject::connect(box, &QLineEdit::textChanged, box, [box] {
        if (!box->isModified() && !box->hasFocus())
            box->setCursorPosition(0);
    });
}

bool textFitsBox(const QLineEdit* box, const QString& text)
{
    return textRoomNeeded(box, text) <= textRoom(box);
}

int boxWidthShowing(const QLineEdit* box, const QString& text)
{
    return box->width() + textRoomNeeded(box, text) - textRoom(box);
}

QString elideAtWord(const QString& text, const QFontMetrics& metrics, int width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    const QString ellipsis = QStringLiteral("…");
    // The text up to the end of each word, longest first; a cut leaves no blank or
    // joining mark before the ellipsis.
    for (int end = static_cast<int>(text.size()) - 1; end > 0; --end) {
        if (!text.at(end).isSpace() || text.at(end - 1).isSpace())
            continue;
        QString shown = text.left(end);
        while (!shown.isEmpty() && QStringLiteral(",;:").contains(shown.back()))
            shown.chop(1);
        shown += ellipsis;
        if (metrics.horizontalAdvance(shown) <= width)
            return shown;
    }
    return ellipsis;
}

namespace {

PdfFileAsker& pdfFileAsker()
{
    static PdfFileAsker asker;
    return asker;
}

std::optional<bool>& printerAvailability()
{
    static std::optional<bool> available;
    return available;
}

const QString kPdfExtension = QStringLiteral("pdf");

QString askPdfFileName(QWidget* parent, const DesignFileState* design)
{
    if (pdfFileAsker())
        return pdfFileAsker()(parent);
    // As the export: the design's folder and name, else the folder last written to; never
    // a folder whose files could block the dialog. A name in a folder of the kernel is
    // refused before Qt's dialog asks about it.
    const bool titled = design && !design->IsUntitled && !design->Name.empty();
    const QString folder = titled ? qs(design->Folder) : QString();
    SafeFileDialog safe(parent, dialogStartFolder(folder, kPdfExtension), [](QWidget* shown, const QString& name) {
        const std::optional<std::string> refusal = systemFolderRefusal(ss(name));
        if (refusal)
            MessageBoxMessages(shown).inform(saveFailureMessage(ss(name), *refusal));
        return !refusal;
    });
    QFileDialog& dialog = safe.dialog();
    dialog.setWindowTitle(QStringLiteral("Guardar como PDF"));
    dialog.setNameFilter(QStringLiteral("PDF (*.pdf)"));
    dialog.setObjectName(QStringLiteral("PdfFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(kPdfExtension);
    if (titled)
        dialog.selectFile(qs(std::filesystem::path(design->Name).replace_extension("pdf").string()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

void setPdfFileAsker(PdfFileAsker asker)
{
    pdfFileAsker() = std::move(asker);
}

bool hasDefaultPrinter()
{
    if (printerAvailability())
        return *printerAvailability();
    return !QPrinterInfo::defaultPrinter().isNull();
}

void setPrinterAvailabilityForTests(std::optional<bool> available)
{
    printerAvailability() = available;
}

bool installSpanishTranslation()
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QLocale(QLocale::Spanish, QLocale::Spain), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

void printWindow(QWidget* window, const DesignFileState* design)
{
    if (hasDefaultPrinter()) {
        QPrinter printer(QPrinterInfo::defaultPrinter());
        printer.setPageOrientation(pageOrientationFor(window));
        QPainter painter;
        if (!painter.begin(&printer))
            return;
        paintWindowOnPage(painter, window);
        painter.end();
        return;
    }
    // With no printer the page goes into a PDF file, as printing to a file does.
    const QString pdfName = askPdfFileName(window, design);
    if (pdfName.isEmpty())
        return;
    // The page a PDF printer lays out, made in memory and then written as the design
    // files are: a full disk or a special file never costs the file it would replace.
    QPrinter layout(QPrinter::HighResolution);
    layout.setOutputFormat(QPrinter::PdfFormat);
    layout.setPageOrientation(pageOrientationFor(window));
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&bytes);
        pdf.setResolution(layout.resolution());
        pdf.setPageLayout(layout.pageLayout());
        pdf.setCreator(layout.creator());
        pdf.setTitle(layout.docName());
        QPainter painter;
        if (!painter.begin(&pdf)) {
            MessageBoxMessages(window).inform(saveFailureMessage(ss(pdfName), "no se ha podido escribir completo"));
            return;
        }
        paintWindowOnPage(painter, window);
        painter.end();
    }
    try {
        writeFileReplacing(ss(pdfName), bytes.data().toStdString());
    } catch (const FileIoError& e) {
        MessageBoxMessages(window).inform(e.what());
        return;
    }
    rememberChosenFolder(kPdfExtension, pdfName);
}

void copyWindow(QWidget* window)
{
    QGuiApplication::clipboard()->setPixmap(window->window()->grab());
}

void printOrCopyWindow(QWidget* window, const QString& key, const DesignFileState* design)
{
    if (key == QLatin1String("botonimprimir"))
        printWindow(window, design);
    else if (key == QLatin1String("botoncopiar"))
        copyWindow(window);
}

namespace {
int showBox(QWidget* parent, QMessageBox::Icon icon, const std::string& text,
            QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, QStringLiteral("Torlena"), qs(text), buttons, parent);
    box.setObjectName(QStringLiteral("TorlenaMessageBox"));
    return box.exec();
}
} // namespace

void MessageBoxMessages::inform(const std::string& text)
{
    showBox(parent_, QMessageBox::NoIcon, text, QMessageBox::Ok);
}

void MessageBoxMessages::warn(const std::string& text)
{
    showBox(parent_, QMessageBox::Warning, text, QMessageBox::Ok);
}

bool MessageBoxMessages::askYesNo(const std::string& text)
{
    return showBox(parent_, QMessageBox::Warning, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

Messages::Answer MessageBoxMessages::askYesNoCancel(const std::string& text)
{
    switch (showBox(parent_, QMessageBox::Warning, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel; // Cancel, Escape or the box's own close
    }
}

} // namespace torlena
