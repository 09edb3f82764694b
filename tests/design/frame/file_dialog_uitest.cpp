// The file dialogs of the design windows and the export open in the folder of the
// design's file, else in the folder last chosen (for files of the same kind first, then
// for any), else in the user's home; the folders chosen last are kept in the user's
// settings, here a temporary folder of the test's own. A remembered folder that is no
// ordinary folder is dropped, and no dialog reads a file in the folder it shows.
#include "app/common_widget.h"
#include "app/safe_file_dialog_widget.h"
#include "design/frame/file_dialog_ui.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Where a remembered folder may point that no dialog is to open in.
struct UnusableFolder {
    const char* name;
    QString path;
};

// The entries of a folder opened by anyone while it lives (a dialog only lists and looks
// at them), and the named pipes in it answered: a reader waiting on one gets its end at
// once, so a dialog that opened one fails the test instead of hanging it.
class OpenWatch {
public:
    OpenWatch(const QString& folder, const QStringList& pipes)
    {
        fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (fd_ >= 0)
            watching_ = inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_OPEN | IN_ACCESS) >= 0;
        for (const QString& pipe : pipes)
            pipes_.push_back(QFile::encodeName(pipe).toStdString());
        answerer_ = std::thread([this] {
            while (!stop_) {
                for (const std::string& pipe : pipes_) {
                    // A writer opens without waiting only while a reader has the pipe open.
                    const int w = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                    if (w >= 0) {
                        ++pipesRead_;
                        ::close(w);
                    }
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    }
    ~OpenWatch()
    {
        stop_ = true;
        answerer_.join();
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool watching() const { return watching_; }
    int pipesRead() const { return pipesRead_; }
    // The entries opened or read so far (the folder itself, listed, has no name here).
    std::set<std::string> opened()
    {
        std::set<std::string> names;
        alignas(inotify_event) char buffer[8192];
        for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;) {
            for (char* p = buffer; p < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(p);
                if (event->len > 0)
                    names.insert(event->name);
                p += sizeof(inotify_event) + event->len;
            }
        }
        return names;
    }

private:
    int fd_ = -1;
    bool watching_ = false;
    std::vector<std::string> pipes_;
    std::atomic<bool> stop_{false};
    std::atomic<int> pipesRead_{0};
    std::thread answerer_;
};

// In the dialog now shown: waits until its list shows `rows` entries of `folder`, asks
// the icon and the type of each as the views do, and cancels it; the folder it opened in.
QString listAndCancel(const QString& folder, int rows)
{
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog)
        return QStringLiteral("(no dialog)");
    QString openedIn = dialog->directory().absolutePath();
    auto* model = dialog->findChild<QFileSystemModel*>();
    if (model) {
        const QModelIndex root = model->index(folder);
        for (int waited = 0; model->rowCount(root) < rows && waited < 5000; waited += 20)
            QTest::qWait(20);
        for (int row = 0; row < model->rowCount(root); ++row) {
            model->index(row, 0, root).data(Qt::DecorationRole);
            model->index(row, 2, root).data(Qt::DisplayRole);
        }
        QTest::qWait(100);
        if (model->rowCount(root) < rows)
            openedIn = QStringLiteral("(%1 listed, not %2)").arg(model->rowCount(root)).arg(rows);
    }
    dialog->reject();
    return openedIn;
}

void setToolkitLastFolder(const QString& folder)
{
    QSettings(QSettings::UserScope, QStringLiteral("QtProject"))
        .setValue(QStringLiteral("FileDialog/lastVisited"), QUrl::fromLocalFile(folder).toString());
}

QString toolkitLastFolder()
{
    const QSettings settings(QSettings::UserScope, QStringLiteral("QtProject"));
    return QUrl(settings.value(QStringLiteral("FileDialog/lastVisited")).toString()).toLocalFile();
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
    void unusableRememberedFoldersAreDropped();
    void toolkitFolderOfTheRunIsPassedOver();
    void specialFilesNeverBlockTheDialogs();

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

// A folder that is gone, a file, a folder of the kernel or one that cannot be listed,
// kept in the program's settings or in the toolkit's own, is dropped: the dialogs open
// where the next remembered folder is, and no later run starts there.
void FileDialogTest::unusableRememberedFoldersAreDropped()
{
    const QString project = folder("proyecto");
    const QString file = QDir(project).filePath(QStringLiteral("canal.tch"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    const UnusableFolder cases[] = {
        {"kernel", QStringLiteral("/proc")},
        {"kernel's subfolder", QStringLiteral("/proc/self")},
        {"system", QStringLiteral("/sys")},
        {"missing", QDir(project).filePath(QStringLiteral("borrada"))},
        {"a file", file},
        {"relative", QStringLiteral("proyecto")},
    };
    for (const UnusableFolder& c : cases) {
        const QByteArray what = c.name;
        QSettings program(QSettings::UserScope, QStringLiteral("Torlena"), QStringLiteral("Torlena"));
        // Of its kind unusable, of any kind usable: that one.
        program.setValue(QStringLiteral("CarpetasDeArchivos/tch"), c.path);
        program.setValue(QStringLiteral("CarpetasDeArchivos/ultima"), project);
        QVERIFY2(chooseIn(request("tch"), QString(), false).openedIn == project, what);
        QVERIFY2(!program.contains(QStringLiteral("CarpetasDeArchivos/tch")), what);
        // Both unusable, as the design's own folder: the home.
        program.setValue(QStringLiteral("CarpetasDeArchivos/tch"), c.path);
        program.setValue(QStringLiteral("CarpetasDeArchivos/ultima"), c.path);
        QVERIFY2(chooseIn(request("tch", c.path), QString(), true).openedIn == QDir::homePath(), what);
        QVERIFY2(!program.contains(QStringLiteral("CarpetasDeArchivos/tch")), what);
        QVERIFY2(!program.contains(QStringLiteral("CarpetasDeArchivos/ultima")), what);

        // The toolkit's own: dropped before a dialog opens, and after it.
        setToolkitLastFolder(c.path);
        QSettings(QSettings::UserScope, QStringLiteral("QtProject"))
            .setValue(QStringLiteral("FileDialog/history"),
                      QStringList{QUrl::fromLocalFile(c.path).toString(), QUrl::fromLocalFile(project).toString()});
        dropUnusableToolkitFolders();
        QVERIFY2(toolkitLastFolder().isEmpty(), what);
        QVERIFY2(QSettings(QSettings::UserScope, QStringLiteral("QtProject")).value(QStringLiteral("FileDialog/history"))
                         .toStringList() == QStringList{QUrl::fromLocalFile(project).toString()},
                 what);
        setToolkitLastFolder(c.path);
        QString openedIn;
        QTimer::singleShot(0, [&] { openedIn = listAndCancel(QDir::homePath(), 0); });
        SafeFileDialog(nullptr, QString()).dialog().exec();
        QVERIFY2(openedIn == QDir::homePath(), what);
        QVERIFY2(isOrdinaryFolder(toolkitLastFolder()), what);
    }
    // An ordinary folder the toolkit remembers is where a dialog without one of its own opens.
    setToolkitLastFolder(project);
    QString openedIn;
    QTimer::singleShot(0, [&] { openedIn = listAndCancel(project, 1); });
    SafeFileDialog(nullptr, QString()).dialog().exec();
    QCOMPARE(openedIn, project);
}

// The toolkit also keeps in memory the folder its last dialog showed; one the user went
// to and left (here /proc) is not where the next dialog opens, nor what the settings keep.
void FileDialogTest::toolkitFolderOfTheRunIsPassedOver()
{
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->setDirectory(QStringLiteral("/proc"));
        dialog->reject();
    });
    SafeFileDialog(nullptr, QString()).dialog().exec();
    QVERIFY(toolkitLastFolder() != QStringLiteral("/proc"));

    QString openedIn;
    QTimer::singleShot(0, [&] { openedIn = listAndCancel(QDir::homePath(), 0); });
    SafeFileDialog(nullptr, QString()).dialog().exec();
    QCOMPARE(openedIn, QDir::homePath());
    QCOMPARE(chooseIn(request("tdv"), QString(), false).openedIn, QDir::homePath());
}

// A folder holding named pipes and files whose names tell nothing of their contents: every
// dialog lists it, with icons and types, and opens none of them, so none can block it.
void FileDialogTest::specialFilesNeverBlockTheDialogs()
{
    const QString place = folder("especiales");
    QStringList pipes;
    for (const char* name : {"tuberia", "tuberia.tch", "tuberia.dxf", "tuberia.pdf"}) {
        pipes << QDir(place).filePath(QLatin1String(name));
        QVERIFY(::mkfifo(QFile::encodeName(pipes.back()).constData(), 0600) == 0);
    }
    for (const char* name : {"notas", "caso.tch", "caso.dxf", "caso.pdf"}) {
        QFile f(QDir(place).filePath(QLatin1String(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Caudal 2.5\r\nAncho 1.2\r\n");
    }

    struct Dialog {
        const char* name;
        std::function<void()> show;
    };
    const Dialog dialogs[] = {
        {"Abrir", [&] { FileDialogChooser().chooseFileToOpen(request("tch", place)); }},
        {"Guardar como", [&] { FileDialogChooser().chooseFileToSaveAs(request("tch", place)); }},
        {"Exportar", [&] { FileDialogChooser().chooseFileToSaveAs(request("dxf", place)); }},
        {"Guardar como PDF",
         [&] {
             // Without a printer the page goes to a PDF file, whose dialog opens where
             // a PDF was last written.
             rememberChosenFolder(QStringLiteral("pdf"), QDir(place).filePath(QStringLiteral("caso.pdf")));
             QWidget window;
             window.resize(160, 90);
             window.show();
             setPrinterAvailabilityForTests(false);
             printOrCopyWindow(&window, QStringLiteral("botonimprimir"));
             setPrinterAvailabilityForTests(std::nullopt);
         }},
    };
    for (const Dialog& d : dialogs) {
        OpenWatch watch(place, pipes);
        QVERIFY(watch.watching());
        QString openedIn;
        // The one entry that the dialog's filter shows: the pipes are no files to list.
        QTimer::singleShot(0, [&] { openedIn = listAndCancel(place, 1); });
        d.show();
        QVERIFY2(openedIn == place, qPrintable(QLatin1String(d.name) + QLatin1Char(' ') + openedIn));
        std::string opened;
        for (const std::string& name : watch.opened())
            opened += " " + name;
        QVERIFY2(opened.empty(), (std::string(d.name) + " opened" + opened).c_str());
        QVERIFY2(watch.pipesRead() == 0, d.name);
    }
}

QTEST_MAIN(FileDialogTest)
#include "file_dialog_uitest.moc"
