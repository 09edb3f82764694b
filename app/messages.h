#pragma once
// The only way the computations speak to the user. The windows answer with
// message boxes captioned "Torlena"; tests answer with a scripted fake.
#include <string>

namespace torlena {

class Messages {
public:
    virtual ~Messages() = default;
    // Information, stops and failures: OK button, no icon.
    virtual void inform(const std::string& text) = 0;
    // Failures of opening a design file: OK button with the exclamation icon.
    virtual void warn(const std::string& text) = 0;
    // Questions: Yes and No with the exclamation icon; true for Yes.
    virtual bool askYesNo(const std::string& text) = 0;
};

} // namespace torlena
