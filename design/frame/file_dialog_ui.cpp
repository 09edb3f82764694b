/*
 * Answers the open and save-as requests of FileChooser with a Qt file dialog: choose builds a
 * SafeFileDialog that opens at dialogFolder, lets configureDesignFileDialog set it up, runs it
 * modally and returns the selected name, with the request's extension appended when the name has
 * none. The chosen folder is not kept when the dialog closes: chosenFileUsed passes the file to
 * rememberDialogFolder only after the command has opened or written it.
 */
#include "design/frame/file_dialog_ui.h"

#include "app/common_widget.h"
#include "app/safe_file_dialog_widget.h"

#include <QFileDialog>
#include <QFileInfo>

namespace torlena {

QString dialogFolder(const FileDialogRequest& request)
{
    return dialogStartFolder(qs(request.folder), qs(request.extension));
}

void rememberDialogFolder(const FileDialogRequest& request, const QString& chosenFile)
{
    rememberChosenFolder(qs(request.extension), chosenFile);
}

void configureDesignFileDialog(QFileDialog& dialog, const FileDialogRequest& request, bool save)
{
    // The save-as command asks its own question about an existing file, so the dialog must not ask
    // as well.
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

// Shared by both commands: `save` changes only the accept mode and the caption of the accept
// button.
std::string FileDialogChooser::choose(const FileDialogRequest& request, bool save)
{
    // Qt's own dialog everywhere, so the filter reads exactly as given.
    SafeFileDialog safe(parent_, dialogFolder(request));
    QFileDialog& dialog = safe.dialog();
    configureDesignFileDialog(dialog, request, save);
    // A cancel, or an accept with nothing selected, returns the empty text, which the command
    // reads as a cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    QString name = dialog.selectedFiles().constFirst();
    if (name.isEmpty())
        return {};
    // The request's extension is added to any selected name that has no suffix and is not a
    // folder, so "poza" becomes "poza.tch", while "poza.v2" keeps its own suffix.
    if (QFileInfo(name).suffix().isEmpty() && !QFileInfo(name).isDir())
        name += QLatin1Char('.') + qs(request.extension);
    return ss(name);
}

void FileDialogChooser::chosenFileUsed(const FileDialogRequest& request, const std::string& fullName)
{
    rememberDialogFolder(request, qs(fullName));
}

} // namespace torlena
