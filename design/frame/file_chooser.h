#pragma once
// Choosing the file of an open or a save-as command. The design windows answer with
// a file dialog; tests answer with a scripted chooser, so the file commands run
// without a screen.
#include <string>

namespace torlena {

struct FileDialogRequest {
    std::string title;            // empty: the usual title for opening files
    std::string filterLabel;      // the one filter entry shown, e.g. "TDI File(*.TCH)"
    std::string extension;        // without dot, e.g. "tch": the files the filter lists
                                  // (either letter case), and the extension added to a
                                  // name typed without one
    std::string fileName;         // the name the dialog offers, possibly empty
    std::string folder;           // where the dialog opens: the folder of the design's file;
                                  // empty (or no ordinary folder) for the folder last
                                  // used, else the home
};

class FileChooser {
public:
    virtual ~FileChooser() = default;
    // The chosen file's full name, or the empty text when the user cancels.
    virtual std::string chooseFileToOpen(const FileDialogRequest& request) = 0;
    // The same for save as. The dialog asks nothing about an existing file: the
    // command asks its own question.
    virtual std::string chooseFileToSaveAs(const FileDialogRequest& request) = 0;
    // The command opened or wrote the file chosen for `request`: only then is its folder
    // one to offer again. A file that could not be opened or written is not told.
    virtual void chosenFileUsed(const FileDialogRequest& /*request*/, const std::string& /*fullName*/) {}
};

} // namespace torlena
