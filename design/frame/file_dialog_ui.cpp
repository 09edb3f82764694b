#include "design/frame/file_dialog_ui.h"

#include "app/common_widget.h"
#include "app/safe_file_dialog_widget.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

namespace torlena {

namespace {

// The user's settings of the program, where the folders last chosen are kept.
QSettings userSettings()
{
    return QSettings(QSettings::UserScope, QStringLiteral("Torlena"), QStringLiteral("Torlena"));
}

QString kindKey(const FileDialogRequest& request)
{
    return QStringLiteral("CarpetasDeArchivos/") + qs(request.extension).toLower();
}

const QString kAnyKindKey = QStringLiteral("CarpetasDeArchivos/ultima");

} // namespace

QString dialogFolder(const FileDialogRequest& request)
{
    const QString designFolder = qs(request.folder);
    if (isOrdinaryFolder(designFolder))
        return designFolder;
    QSettings settings = userSettings();
    for (const QString& key : {kindKey(request), kAnyKindKey}) {
        const QString last = settings.value(key).toString();
        if (isOrdinaryFolder(last))
            return last;
        // Gone, a file, or a folder of the kernel: no dialog is to open there again.
        if (settings.contains(key))
            settings.remove(key);
    }
    return QDir::homePath();
}

void rememberDialogFolder(const FileDialogRequest& request, const QString& chosenFile)
{
    const QString folder = QFileInfo(chosenFile).absolutePath();
    if (!isOrdinaryFolder(folder))
        return;
    QSettings settings = userSettings();
    settings.setValue(kindKey(request), folder);
    settings.setValue(kAnyKindKey, folder);
}

void configureDesignFileDialog(QFileDialog& dialog, const FileDialogRequest& request, bool save)
{
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // A name typed for opening need not exist: the command reports a missing file.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setWindowTitle(request.title.empty() ? QStringLiteral("Abrir") : qs(request.title));

    const QString ext = qs(request.extension);
    // The label is shown as given; the patterns after it list both letter cases,
    // since file names are case-sensitive here.
    dialog.setNameFilter(qs(request.filterLabel) + QStringLiteral(" (*.%1 *.%2)").arg(ext.toLower(), ext.toUpper()));
    dialog.setDefaultSuffix(ext);
    if (!request.fileName.empty())
        dialog.selectFile(qs(request.fileName));

    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Buscar en:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Nombre:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Tipo:"));
    dialog.setLabelText(QFileDialog::Accept, save ? QStringLiteral("&Guardar") : QStringLiteral("&Abrir"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("&Cancelar"));
}

std::string FileDialogChooser::chooseFileToOpen(const FileDialogRequest& request)
{
    return choose(request, false);
}

std::string FileDialogChooser::chooseFileToSaveAs(const FileDialogRequest& request)
{
    return choose(request, true);
}

std::string FileDialogChooser::choose(const FileDialogRequest& request, bool save)
{
    // Qt's own dialog everywhere, so the filter reads exactly as given.
    SafeFileDialog safe(parent_, dialogFolder(request));
    QFileDialog& dialog = safe.dialog();
    configureDesignFileDialog(dialog, request, save);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    QString name = dialog.selectedFiles().constFirst();
    if (name.isEmpty())
        return {};
    if (QFileInfo(name).suffix().isEmpty() && !QFileInfo(name).isDir())
        name += QLatin1Char('.') + qs(request.extension);
    return ss(name);
}

void FileDialogChooser::chosenFileUsed(const FileDialogRequest& request, const std::string& fullName)
{
    rememberDialogFolder(request, qs(fullName));
}

} // namespace torlena
