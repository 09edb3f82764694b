#pragma once
// The notices a completed design calculation adds (water over a wall, a drowned nappe,
// ...) come in one box after the messages of its steps. A design window shows that box
// again only when a calculation gives another set: pressing "OK" again, or opening the
// same design's file, repeats nothing the user has just read.
#include "app/messages.h"

#include <optional>
#include <string>
#include <vector>

namespace torlena {

// The status text of a suggested basin width `width` that the next calculation's width
// check refuses: the limit it names (`limit`, the spread of the jet down the entry ramp),
// for the user to weigh against the suggestion.
std::string basinWidthBeyondLimitNote(const std::string& width, double limit);

// Passes every message to the window's own Messages and holds back a box of notices
// that equals the last one passed (an empty set counts: a design without notices and
// then one with them shows them).
class NoticeFilter : public Messages {
public:
    explicit NoticeFilter(Messages& target) : target_(&target) {}
    void setTarget(Messages& target) { target_ = &target; }

    void inform(const std::string& text) override { target_->inform(text); }
    void warn(const std::string& text) override { target_->warn(text); }
    bool askYesNo(const std::string& text) override { return target_->askYesNo(text); }
    Answer askYesNoCancel(const std::string& text) override { return target_->askYesNoCancel(text); }
    void notices(const std::vector<std::string>& paragraphs) override;

    // A new design (New) hears its notices again, whatever was shown before.
    void forget() { last_.reset(); }

private:
    Messages* target_;
    std::optional<std::vector<std::string>> last_;
};

} // namespace torlena
