#pragma once
// The file dialog of the design windows' open and save-as commands.
#include "design/file_chooser.h"

class QFileDialog;
class QWidget;

namespace torlena {

class FileDialogChooser : public FileChooser {
public:
    explicit FileDialogChooser(QWidget* parent = nullptr) : parent_(parent) {}
    std::string chooseFileToOpen(const FileDialogRequest& request) override;
    std::string chooseFileToSaveAs(const FileDialogRequest& request) override;

private:
    std::string choose(const FileDialogRequest& request, bool save);
    QWidget* parent_;
};

// Sets up a dialog for a request: title, the one filter entry (listing the
// extension in either letter case), default extension, offered name, Spanish
// captions, and no overwrite question of its own (the command asks it).
void configureDesignFileDialog(QFileDialog& dialog, const FileDialogRequest& request, bool save);

} // namespace torlena
