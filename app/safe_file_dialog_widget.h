#pragma once
// What every file dialog of the program shares: Qt's own dialog (the same on every
// desktop), opened only in an ordinary folder, that never reads a file to choose its icon
// or type. Reading a special file blocks: a named pipe waits for a writer and /proc/kmsg
// for the kernel's next message, and the dialog reads on the program's one thread.
#include <QFileIconProvider>

#include <functional>
#include <memory>

class QFileDialog;
class QString;
class QWidget;

namespace torlena {

// A folder a dialog may open in: an absolute path of an existing folder (or a link to one)
// that can be listed and entered, on an ordinary file system (not the kernel's /proc,
// /sys, /dev and the like, whose files are no files to open or save).
bool isOrdinaryFolder(const QString& path);

// Drops the folders that Qt's file dialog keeps in the user's settings (the one it opened
// last, its history) that are not ordinary folders, so that no dialog, of this program or
// another, starts there.
void dropUnusableToolkitFolders();

// Where a dialog for files of `extension` (without the dot) opens: `designFolder`, the
// folder of the design's file, else the folder last chosen for files of that kind, else
// the folder last chosen for any file, else the user's home. The folders chosen last are
// kept in the user's settings, so they outlast the run; one that is no ordinary folder
// any more (gone, a file, a folder of the kernel such as /proc, unreadable) is dropped
// from them.
QString dialogStartFolder(const QString& designFolder, const QString& extension);
// Keeps the folder of a file as the last one of its kind (`extension`) and of all: a file
// that was opened or written there, never one only chosen.
void rememberChosenFolder(const QString& extension, const QString& chosenFile);

// Icons and types from the file's name and kind (folder, file) only.
class NameOnlyIconProvider : public QFileIconProvider {
public:
    NameOnlyIconProvider();
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;
};

// Whether a save dialog may give the name chosen; one refused is told by the check (over
// the dialog, `shown`), and the dialog then ends as cancelled.
using SaveTargetCheck = std::function<bool(QWidget* shown, const QString& fullName)>;

// A file dialog that opens in `folder`, else in the folder Qt's dialog opened last, else in
// the user's home, whichever is an ordinary folder first; the toolkit's remembered folders
// are cleaned before and after it. A save dialog given a check runs it on the name chosen
// (its default suffix added) before its own question about an existing file.
class SafeFileDialog {
public:
    SafeFileDialog(QWidget* parent, const QString& folder, SaveTargetCheck check = {});
    ~SafeFileDialog();
    SafeFileDialog(const SafeFileDialog&) = delete;
    SafeFileDialog& operator=(const SafeFileDialog&) = delete;

    QFileDialog& dialog() { return *dialog_; }

private:
    NameOnlyIconProvider icons_; // outlives the dialog, whose model asks it
    std::unique_ptr<QFileDialog> dialog_;
};

} // namespace torlena
