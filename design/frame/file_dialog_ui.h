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

// Where a dialog opens: the folder of the design's file (request.folder), else the folder
// last chosen for files of the request's kind (its extension), else the folder last
// chosen for any file, else the user's home. The folders chosen last are kept in the
// user's settings, so they outlast the run; one that is no ordinary folder any more (gone,
// a file, a folder of the kernel such as /proc, unreadable) is dropped from them.
QString dialogFolder(const FileDialogRequest& request);
// Keeps the folder of a file as the last one of its kind and of all: a file that was
// opened or written there, never one only chosen.
void rememberDialogFolder(const FileDialogRequest& request, const QString& chosenFile);

} // namespace torlena
