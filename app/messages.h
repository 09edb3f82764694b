#pragma once
// The only way the computations speak to the user. The windows answer with
// message boxes captioned "Torlena"; tests answer with a scripted fake.
#include <string>
#include <vector>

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

    // What a completed design calculation tells about itself beyond the messages of its
    // steps: every notice of the calculation in one box, each its own paragraph, with the
    // exclamation icon. Nothing for an empty list.
    virtual void notices(const std::vector<std::string>& paragraphs)
    {
        if (!paragraphs.empty())
            warn(paragraphText(paragraphs));
    }
    // The paragraphs of one box, a blank line between each two.
    static std::string paragraphText(const std::vector<std::string>& paragraphs)
    {
        std::string text;
        for (const std::string& paragraph : paragraphs)
            text += (text.empty() ? "" : "\n\n") + paragraph;
        return text;
    }

    enum class Answer { Yes, No, Cancel };
    // Questions that may also be withdrawn: Yes, No and Cancel with the exclamation
    // icon. A stand-in that offers only Yes and No answers with one of them.
    virtual Answer askYesNoCancel(const std::string& text) { return askYesNo(text) ? Answer::Yes : Answer::No; }
};

// Messages that reach no one, every question answered with `answer`: for a calculation
// run again out of sight (a remedy's search, a start value), which goes on where the
// user's own run went on.
class SilentMessages : public Messages {
public:
    explicit SilentMessages(bool answer = true) : answer_(answer) {}
    void inform(const std::string&) override {}
    void warn(const std::string&) override {}
    bool askYesNo(const std::string&) override { return answer_; }

private:
    bool answer_;
};

} // namespace torlena
