#include "app/safe_file_dialog_widget.h"

#include "app/file_systems.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QSettings>
#include <QUrl>

namespace torlena {

namespace {

// Qt's dialog keeps its folders as URLs.
bool isOrdinaryFolderUrl(const QString& url)
{
    const QUrl u(url);
    return u.isLocalFile() && isOrdinaryFolder(u.toLocalFile());
}

QSettings toolkitSettings()
{
    return QSettings(QSettings::UserScope, QStringLiteral("QtProject"));
}

const QString kLastVisitedKey = QStringLiteral("FileDialog/lastVisited");
const QString kHistoryKey = QStringLiteral("FileDialog/history");

// Qt's dialog asks whether to replace an existing file as it accepts: a name no save may
// take is refused before that.
class CheckedFileDialog : public QFileDialog {
public:
    CheckedFileDialog(QWidget* parent, const QString& folder, SaveTargetCheck check)
        : QFileDialog(parent, QString(), folder), check_(std::move(check))
    {
    }

    void accept() override
    {
        if (check_ && acceptMode() == AcceptSave) {
            const QStringList chosen = selectedFiles();
            if (!chosen.isEmpty() && !QFileInfo(chosen.constFirst()).isDir() && !check_(this, chosen.constFirst())) {
                reject();
                return;
            }
        }
        QFileDialog::accept();
    }

private:
    SaveTargetCheck check_;
};

// The user's settings of the program, where the folders last chosen are kept.
QSettings userSettings()
{
    return QSettings(QSettings::UserScope, QStringLiteral("Torlena"), QStringLiteral("Torlena"));
}

QString kindKey(const QString& extension)
{
    return QStringLiteral("CarpetasDeArchivos/") + extension.toLower();
}

const QString kAnyKindKey = QStringLiteral("CarpetasDeArchivos/ultima");

} // namespace

QString dialogStartFolder(const QString& designFolder, const QString& extension)
{
    if (isOrdinaryFolder(designFolder))
        return designFolder;
    QSettings settings = userSettings();
    for (const QString& key : {kindKey(extension), kAnyKindKey}) {
        const QString last = settings.value(key).toString();
        if (isOrdinaryFolder(last))
            return last;
        // Gone, a file, or a folder of the kernel: no dialog is to open there again.
        if (settings.contains(key))
            settings.remove(key);
    }
    return QDir::homePath();
}

void rememberChosenFolder(const QString& extension, const QString& chosenFile)
{
    const QString folder = QFileInfo(chosenFile).absolutePath();
    if (!isOrdinaryFolder(folder))
        return;
    QSettings settings = userSettings();
    settings.setValue(kindKey(extension), folder);
    settings.setValue(kAnyKindKey, folder);
}

bool isOrdinaryFolder(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    if (!info.isAbsolute() || !info.isDir() || !info.isReadable() || !info.isExecutable())
        return false;
    const std::optional<std::string> type = fileSystemTypeOf(info.absoluteFilePath().toStdString());
    return type && !isKernelFileSystemType(*type);
}

void dropUnusableToolkitFolders()
{
    QSettings settings = toolkitSettings();
    const QString last = settings.value(kLastVisitedKey).toString();
    if (!last.isEmpty() && !isOrdinaryFolderUrl(last))
        settings.remove(kLastVisitedKey);
    if (settings.contains(kHistoryKey)) {
        const QStringList history = settings.value(kHistoryKey).toStringList();
        QStringList kept;
        for (const QString& url : history)
            if (isOrdinaryFolderUrl(url))
                kept << url;
        if (kept.size() != history.size())
            settings.setValue(kHistoryKey, kept);
    }
}

NameOnlyIconProvider::NameOnlyIconProvider()
{
    // A folder's own icon would be read from a file inside it.
    setOptions(QFileIconProvider::DontUseCustomDirectoryIcons);
}

QIcon NameOnlyIconProvider::icon(const QFileInfo& info) const
{
    if (info.isRoot())
        return icon(QAbstractFileIconProvider::Drive);
    return icon(info.isDir() ? QAbstractFileIconProvider::Folder : QAbstractFileIconProvider::File);
}

QString NameOnlyIconProvider::type(const QFileInfo& info) const
{
    // Qt's own answer reads a regular file's first bytes when its name tells nothing;
    // for the others (folders, links, special files) it looks at no content.
    if (!info.isFile())
        return QFileIconProvider::type(info);
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    return mime.comment().isEmpty() ? mime.name() : mime.comment();
}

SafeFileDialog::SafeFileDialog(QWidget* parent, const QString& folder, SaveTargetCheck check)
{
    dropUnusableToolkitFolders();
    QString start = folder;
    if (!isOrdinaryFolder(start))
        start = QUrl(toolkitSettings().value(kLastVisitedKey).toString()).toLocalFile();
    if (!isOrdinaryFolder(start))
        start = QDir::homePath();
    // Given its folder, the dialog passes over the one it opened last (kept in the
    // program's memory too, where no cleaning reaches).
    dialog_ = std::make_unique<CheckedFileDialog>(parent, start, std::move(check));
    dialog_->setOption(QFileDialog::DontUseNativeDialog);
    // Before the event loop runs: the model then asks no other provider about any file.
    dialog_->setIconProvider(&icons_);
    dialog_->setOption(QFileDialog::DontUseCustomDirectoryIcons);
}

SafeFileDialog::~SafeFileDialog()
{
    // The dialog keeps the folder it showed last as it closes.
    dialog_.reset();
    dropUnusableToolkitFolders();
}

} // namespace torlena
