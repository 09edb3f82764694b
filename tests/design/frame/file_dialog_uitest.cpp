// The file dialogs of the design windows and the export open in the folder of the
// design's file, else in the folder last chosen (for files of the same kind first, then
// for any), else in the user's home; the folders chosen last are kept in the user's
// settings, here a temporary folder of the test's own.
#include "app/common_widget.h"
#include "design/frame/file_dialog_ui.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace torlena;

namespace {

FileDialogRequest request(const char* extension, const QString& folder = QString())
{
    return FileDialogRequest{"", "Archivo", extension, "", ss(folder)};
}

// Shows the chooser's dialog, notes the folder it opens in, and chooses `name` there (or
// cancels with an empty name).
struct Choice {
    QString openedIn;
    std::string chosen;
};

// The command then opened or wrote the chosen file (`used`), or failed to.
Choice chooseIn(const FileDialogRequest& r, const QString& name, bool save, bool used = true)
{
    Choice c;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        c.openedIn = dialog->directory().absolutePath();
        if (name.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(name);
        static_cast<QDialog*>(dialog)->accept(); // the file dialog's own accept, as its button
    });
    FileDialogChooser chooser;
    c.chosen = save ? chooser.chooseFileToSaveAs(r) : chooser.chooseFileToOpen(r);
    if (used && !c.chosen.empty())
        chooser.chosenFileUsed(r, c.chosen);
    return c;
}

} // namespace

class FileDialogTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void designFolderFirst();
    void lastFolderOfTheKindThenOfAny();
    void lastFoldersOutlastTheRun();
    void cancelledDialogRemembersNothing();
    void fileNotUsedRemembersNothing();

private:
    std::unique_ptr<QTemporaryDir> settings_;
    QTemporaryDir folders_;
    QString folder(const char* name) const
    {
        QDir(folders_.path()).mkpath(QLatin1String(name));
        return QDir(folders_.path()).filePath(QLatin1String(name));
    }
};

void FileDialogTest::initTestCase()
{
    QVERIFY(folders_.isValid());
}

// Every test starts from settings of its own, as on a first run.
void FileDialogTest::init()
{
    settings_ = std::make_unique<QTemporaryDir>();
    QVERIFY(settings_->isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_->path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_->path());
}

void FileDialogTest::designFolderFirst()
{
    // Nothing chosen yet: the home folder; with a design file, its folder.
    QCOMPARE(chooseIn(request("tch"), QString(), false).openedIn, QDir::homePath());
    const QString project = folder("proyecto");
    QCOMPARE(chooseIn(request("tch", project), QString(), false).openedIn, project);
    // A design folder that no longer exists is passed over.
    QCOMPARE(chooseIn(request("tch", project + QStringLiteral("/borrada")), QString(), false).openedIn,
             QDir::homePath());
}

void FileDialogTest::lastFolderOfTheKindThenOfAny()
{
    const QString chutes = folder("rapidas");
    const QString drawings = folder("dibujos");
    const Choice saved = chooseIn(request("tch"), QDir(chutes).filePath(QStringLiteral("canal")), true);
    QCOMPARE(QString::fromStdString(saved.chosen), QDir(chutes).filePath(QStringLiteral("canal.tch")));
    chooseIn(request("dxf"), QDir(drawings).filePath(QStringLiteral("canal.dxf")), true);

    // Each kind where its files went last; a kind not used yet where any file went last.
    QCOMPARE(chooseIn(request("tch"), QString(), false).openedIn, chutes);
    QCOMPARE(chooseIn(request("dxf"), QString(), true).openedIn, drawings);
    QCOMPARE(chooseIn(request("tdi"), QString(), false).openedIn, drawings);
    // The design's own folder still comes first.
    QCOMPARE(chooseIn(request("dxf", chutes), QString(), true).openedIn, chutes);
}

void FileDialogTest::lastFoldersOutlastTheRun()
{
    const QString drops = folder("caidas");
    chooseIn(request("tdv"), QDir(drops).filePath(QStringLiteral("caida.tdv")), true);
    // What the next run reads: the user's settings.
    QSettings settings(QSettings::UserScope, QStringLiteral("Torlena"), QStringLiteral("Torlena"));
    settings.sync();
    QVERIFY(QFileInfo(settings.fileName()).absoluteFilePath().startsWith(settings_->path()));
    QCOMPARE(settings.value(QStringLiteral("CarpetasDeArchivos/tdv")).toString(), drops);
    QCOMPARE(settings.value(QStringLiteral("CarpetasDeArchivos/ultima")).toString(), drops);
    QCOMPARE(dialogFolder(request("tdv")), drops);
}

void FileDialogTest::cancelledDialogRemembersNothing()
{
    const QString elsewhere = folder("otra");
    const Choice cancelled = chooseIn(request("tch", elsewhere), QString(), true);
    QCOMPARE(cancelled.chosen, std::string());
    QCOMPARE(dialogFolder(request("tch")), QDir::homePath());
}

// A file chosen that the command could not open or write (a folder that cannot be
// written, one that does not exist) leaves the folders remembered as they were.
void FileDialogTest::fileNotUsedRemembersNothing()
{
    const QString drops = folder("caidas");
    chooseIn(request("tdv"), QDir(drops).filePath(QStringLiteral("caida.tdv")), true);
    const QString system = folder("sistema");
    const Choice failed = chooseIn(request("tdv"), QDir(system).filePath(QStringLiteral("caida.tdv")), true, false);
    QCOMPARE(QString::fromStdString(failed.chosen), QDir(system).filePath(QStringLiteral("caida.tdv")));
    QCOMPARE(dialogFolder(request("tdv")), drops);
    QCOMPARE(dialogFolder(request("tch")), drops);
}

QTEST_MAIN(FileDialogTest)
#include "file_dialog_uitest.moc"
