#include "design/frame/design_notices.h"

namespace torlena {

void NoticeFilter::notices(const std::vector<std::string>& paragraphs)
{
    if (last_ && *last_ == paragraphs)
        return;
    last_ = paragraphs;
    target_->notices(paragraphs);
}

} // namespace torlena
