#pragma once
// The file dialog of the design windows' open and save-as commands and of the export.
#include "design/frame/file_chooser.h"

#include <QString>

class QFileDialog;
class QWidget;

namespace torlena {

class FileDialogChooser : public FileChooser {
public:
    explicit FileDialogChooser(QWidget* parent = nullptr) : parent_(parent) {}
    std::string chooseFileToOpen(const FileDialogRequest& request) override;
    std::string chooseFileToSaveAs(const FileDialogRequest& request) override;
    // Keeps the folder of a file once it was opened or written (rememberDialogFolder).
    void chosenFileUsed(const FileDialogRequest& request, const std::string& fullName) override;

private:
    std::string choose(const FileDialogRequest& request, bool save);
    QWidget* parent_;
};

// Sets up a dialog (a SafeFileDialog opened in dialogFolder) for a request: title, the one
// filter entry (listing the extension in either letter case), default extension, offered
// name, Spanish captions, and no overwrite question of its own (the command asks it).
void configureDesignFileDialog(QFileDialog& dialog, const FileDialogRequest& request, bool save);

// Where a dialog opens: dialogStartFolder of the design's folder (request.folder) and the
// request's extension.
QString dialogFolder(const FileDialogRequest& request);
// Keeps the folder of a file opened or written (rememberChosenFolder).
void rememberDialogFolder(const FileDialogRequest& request, const QString& chosenFile);

} // namespace torlena
