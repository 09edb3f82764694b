#pragma once
// A scripted stand-in for the message boxes: records every text shown and answers
// questions from a queue. An unscripted question is a test failure.
#include "app/messages.h"

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

namespace torlena::testing {

class FakeMessages : public Messages {
public:
    enum class Kind { Inform, Warn, Ask, Notices };
    struct Entry {
        Kind kind;
        std::string text;
    };

    void inform(const std::string& text) override { log.push_back({Kind::Inform, text}); }
    void warn(const std::string& text) override { log.push_back({Kind::Warn, text}); }
    // A box of notices is one entry, its paragraphs joined as the box shows them; an
    // empty set shows no box.
    void notices(const std::vector<std::string>& paragraphs) override
    {
        if (paragraphs.empty())
            return;
        log.push_back({Kind::Notices, paragraphText(paragraphs)});
        noticeBoxes.push_back(paragraphs);
    }
    bool askYesNo(const std::string& text) override
    {
        log.push_back({Kind::Ask, text});
        if (answers.empty())
            throw std::logic_error("unscripted question: " + text);
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }

    Answer askYesNoCancel(const std::string& text) override
    {
        log.push_back({Kind::Ask, text});
        if (choices.empty())
            throw std::logic_error("unscripted question: " + text);
        const Answer answer = choices.front();
        choices.pop_front();
        return answer;
    }

    // Texts in the order shown, whatever their kind.
    std::vector<std::string> texts() const
    {
        std::vector<std::string> out;
        for (const auto& e : log)
            out.push_back(e.text);
        return out;
    }

    // The same, with each notice of a box of notices on its own.
    std::vector<std::string> paragraphs() const
    {
        std::vector<std::string> out;
        size_t box = 0;
        for (const auto& e : log) {
            if (e.kind == Kind::Notices)
                for (const std::string& p : noticeBoxes[box++])
                    out.push_back(p);
            else
                out.push_back(e.text);
        }
        return out;
    }

    std::deque<bool> answers;           // for askYesNo
    std::deque<Answer> choices;         // for askYesNoCancel
    std::vector<Entry> log;
    std::vector<std::vector<std::string>> noticeBoxes; // the paragraphs of each box of notices
};

} // namespace torlena::testing
