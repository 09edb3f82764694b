#pragma once
// A scripted stand-in for the file dialogs: answers from a queue and records every
// request. An unscripted dialog is a test failure.
#include "design/frame/file_chooser.h"

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

namespace torlena::testing {

class ScriptedChooser : public FileChooser {
public:
    std::string chooseFileToOpen(const FileDialogRequest& request) override { return answer(request); }
    std::string chooseFileToSaveAs(const FileDialogRequest& request) override { return answer(request); }

    void chosenFileUsed(const FileDialogRequest&, const std::string& fullName) override { used.push_back(fullName); }

    std::deque<std::string> answers; // full file names; the empty text cancels
    std::vector<FileDialogRequest> requests;
    std::vector<std::string> used; // the files a command told it opened or wrote

private:
    std::string answer(const FileDialogRequest& request)
    {
        requests.push_back(request);
        if (answers.empty())
            throw std::logic_error("unscripted file dialog");
        std::string a = answers.front();
        answers.pop_front();
        return a;
    }
};

} // namespace torlena::testing
