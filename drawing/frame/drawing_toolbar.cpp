/*
 * Maps a clicked key to its command by scanning the buttons in order, so the first matching key
 * wins.
 */
#include "drawing/frame/drawing_toolbar.h"

namespace torlena {

ToolbarCommand toolbarCommand(const std::vector<ToolbarButton>& buttons, std::string_view key)
{
    for (const ToolbarButton& b : buttons)
        if (b.key && key == b.key)
            return b.command;
    return ToolbarCommand::None;
}

} // namespace torlena
