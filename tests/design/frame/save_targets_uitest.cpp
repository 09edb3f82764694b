// Where the three save dialogs of a design may write, as a user types into them: the
// design's Guardar como, the export's and the PDF of printing without a printer. A name
// in a folder of the kernel is refused by name before any question, even when the dialog
// completed it with its extension (/dev/null typed is /dev/null.tch), and the window keeps
// its file; the PDF dialog starts where the export's does.
#include "app/common_widget.h"
#include "app/file_systems.h"
#include "cadexport/export_window.h"
#include "design/frame/file_dialog_ui.h"
#include "drawing/chute/chute_drawing.h"
#include "tests/support/chute_window_checks.h"
#include "tests/support/example_designs.h"
#include "tests/support/screenshots.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

using namespace torlena;
using namespace torlena::testing;

namespace {

// What the user met in the dialogs and message boxes that one command showed.
struct Seen {
    QStringList dialogs;  // the folder each file dialog opened in
    QStringList offered;  // the file each offered (its name box), as a full name
    QStringList messages; // the texts of the message boxes, each then closed
};

// Runs `command`; every file dialog it shows gets `typed` in its name box and is
// accepted as its button does (an empty text cancels it), every message box is read and
// closed (a question answered Sí). Each is pictured as it comes (TORLENA_SCREENSHOTS).
Seen answering(const QString& typed, const std::function<void()>& command)
{
    Seen seen;
    QList<QPointer<QWidget>> handled; // a closed one's place may be taken by a new one
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        QWidget* shown = QApplication::activeModalWidget();
        if (!shown || std::any_of(handled.begin(), handled.end(), [&](const auto& h) { return h == shown; }))
            return;
        handled << shown;
        static int shots = 0;
        saveScreenshot(shown->grab(), QStringLiteral("save_targets_%1").arg(++shots, 2, 10, QLatin1Char('0')));
        if (auto* box = qobject_cast<QMessageBox*>(shown)) {
            seen.messages << box->text();
            // A question is answered Sí, as by a user who means to save there.
            if (QAbstractButton* yes = box->button(QMessageBox::Yes))
                yes->click();
            else
                box->accept();
        } else if (auto* dialog = qobject_cast<QFileDialog*>(shown)) {
            seen.dialogs << dialog->directory().absolutePath();
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            seen.offered << (name && !name->text().isEmpty() ? dialog->directory().filePath(name->text()) : QString());
            if (typed.isEmpty() || !name) {
                dialog->reject();
                return;
            }
            // Set whole: typed key by key, each "/" would open the box's completion list.
            name->setText(typed);
            // The dialog's own accept, as its button, once this watcher is free again to
            // close the message boxes that accepting may show.
            QTimer::singleShot(0, dialog, [dialog] { static_cast<QDialog*>(dialog)->accept(); });
        }
    });
    watcher.start(10);
    command();
    return seen;
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A calculated chute in its window, whose messages a test reads and whose file dialogs are
// the program's own; its export and its print come from the same design.
struct DialogChute : ScriptedChute {
    FileDialogChooser dialogs{&window};
    DialogChute()
    {
        window.setFileChooser(dialogs);
        show();
        calculate(oneReachChute(), 3);
        // What the drawing window computes when it opens, and the export reads.
        session.state.profile.EndStation = kChuteDrawing.endStation(session.state);
    }
    void show()
    {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    Seen saveAs(const QString& typed)
    {
        return answering(typed, [&] { item(&window, "mnguardarcomo")->trigger(); });
    }
    Seen exportAs(const QString& typed)
    {
        ExportWindow exporting(session, Structure::Chute);
        exporting.setMessages(messages);
        return answering(typed, [&] { exporting.Command3_Click(); });
    }
    Seen print(const QString& typed)
    {
        setPrinterAvailabilityForTests(false);
        const Seen seen = answering(typed, [&] { item(&window, "mnimprimir")->trigger(); });
        setPrinterAvailabilityForTests(std::nullopt);
        return seen;
    }
};

} // namespace

class SaveTargetsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void devNullTypedInEachDialogIsRefused_data();
    void devNullTypedInEachDialogIsRefused();
    void pdfThroughALinkIntoTheKernelIsRefusedFirst();
    void pdfDialogStartsInTheDesignsFolder();

private:
    std::unique_ptr<QTemporaryDir> settings_;
};

// Every test starts from settings of its own, as on a first run.
void SaveTargetsTest::init()
{
    settings_ = std::make_unique<QTemporaryDir>();
    QVERIFY(settings_->isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_->path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_->path());
}

void SaveTargetsTest::devNullTypedInEachDialogIsRefused_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written"); // the name the dialog makes of what was typed
    QTest::addColumn<QString>("message");
    const QString folder = QStringLiteral(": la carpeta /dev es del sistema y no guarda archivos.");
    QTest::newRow("Guardar como") << "Guardar como" << "/dev/null" << "/dev/null.tch"
                                  << "No se puede guardar en null.tch" + folder;
    QTest::newRow("Exportar") << "Exportar" << "/dev/null" << "/dev/null.dxf"
                              << "No se puede guardar en null.dxf" + folder;
    QTest::newRow("Imprimir") << "Imprimir" << "/dev/null" << "/dev/null.pdf"
                              << "No se puede guardar el archivo null.pdf" + folder;
    QTest::newRow("Imprimir /dev/zero") << "Imprimir" << "/dev/zero" << "/dev/zero.pdf"
                                        << "No se puede guardar el archivo zero.pdf" + folder;
}

// Typed into each dialog, /dev/null is refused by name with no question; nothing is written
// there and the window keeps its file, its caption and its next save.
void SaveTargetsTest::devNullTypedInEachDialogIsRefused()
{
    QFETCH(QString, dialog);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(QString, message);
    if (!onKernelFileSystem("/dev"))
        QSKIP("/dev is no file system of the kernel here");
    QVERIFY(!QFile::exists(written));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString own = dir.filePath(QStringLiteral("canal.tch"));
    DialogChute c;
    QCOMPARE(c.saveAs(own).messages, QStringList());
    QCOMPARE(c.window.windowTitle(), QStringLiteral("Rápida - canal.tch"));
    const QByteArray ownBytes = fileBytes(own);
    c.messages.log.clear();

    const Seen seen = dialog == QLatin1String("Guardar como") ? c.saveAs(typed)
                      : dialog == QLatin1String("Exportar")   ? c.exportAs(typed)
                                                              : c.print(typed);
    // The design's commands tell through the window's messages, the print in a box.
    QStringList told = seen.messages;
    for (const std::string& text : c.messages.texts())
        told << QString::fromStdString(text);
    const bool writtenThere = QFile::exists(written);
    if (writtenThere) // as root the write would go through: take it back
        QFile::remove(written);
    QVERIFY2(!writtenThere, qPrintable(written));
    QCOMPARE(told, QStringList{message});
    QCOMPARE(seen.dialogs.size(), 1);

    QCOMPARE(c.window.windowTitle(), QStringLiteral("Rápida - canal.tch"));
    QCOMPARE(c.session.state.file.Name, std::string("canal.tch"));
    QCOMPARE(QString::fromStdString(c.session.state.file.Folder), dir.path());
    // Guardar writes the window's own file, without a dialog.
    QFile::remove(own);
    c.messages.log.clear();
    const Seen saved = answering(QString(), [&] { item(&c.window, "mnguardar")->trigger(); });
    QCOMPARE(saved.dialogs, QStringList());
    QCOMPARE(fileBytes(own), ownBytes);
}

// The PDF dialog, Qt's own, asks before replacing an existing name; a name that is a link
// to a file of /proc exists, and is refused by name before that question.
void SaveTargetsTest::pdfThroughALinkIntoTheKernelIsRefusedFirst()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString link = dir.filePath(QStringLiteral("informe.pdf"));
    QVERIFY(QFile::link(QStringLiteral("/proc/version"), link));
    DialogChute c;
    const Seen seen = c.print(link);
    QCOMPARE(seen.messages, QStringList{QStringLiteral("No se puede guardar el archivo informe.pdf: la carpeta /proc es "
                                                       "del sistema y no guarda archivos.")});
    QCOMPARE(QFileInfo(link).symLinkTarget(), QStringLiteral("/proc/version"));
}

// The PDF dialog opens where the export's would: in the design's folder with its name and
// ".pdf" once the design has a file, before that where a PDF (else any file) was last
// written, else in the home folder.
void SaveTargetsTest::pdfDialogStartsInTheDesignsFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("proyecto")));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("informes")));
    const QString project = dir.filePath(QStringLiteral("proyecto"));
    const QString reports = dir.filePath(QStringLiteral("informes"));
    DialogChute c;

    // Untitled, nothing written yet: the home; the PDF written elsewhere is then where the
    // next one starts.
    const Seen first = c.print(QDir(reports).filePath(QStringLiteral("primera")));
    QCOMPARE(first.dialogs, QStringList{QDir::homePath()});
    QCOMPARE(first.offered, QStringList{QString()});
    QVERIFY(fileBytes(QDir(reports).filePath(QStringLiteral("primera.pdf"))).startsWith("%PDF-"));
    QCOMPARE(c.print(QString()).dialogs, QStringList{reports});

    // Saved as proyecto/canal.tch: there, offering canal.pdf, as the export offers canal.dxf.
    QCOMPARE(c.saveAs(QDir(project).filePath(QStringLiteral("canal"))).messages, QStringList());
    QCOMPARE(c.session.state.file.Name, std::string("canal.tch"));
    const Seen afterSave = c.print(QString());
    QCOMPARE(afterSave.dialogs, QStringList{project});
    QCOMPARE(afterSave.offered, QStringList{QDir(project).filePath(QStringLiteral("canal.pdf"))});
    const Seen exported = c.exportAs(QString());
    QCOMPARE(exported.dialogs, QStringList{project});
    QCOMPARE(exported.offered, QStringList{QDir(project).filePath(QStringLiteral("canal.dxf"))});
}

QTEST_MAIN(SaveTargetsTest)
#include "save_targets_uitest.moc"
