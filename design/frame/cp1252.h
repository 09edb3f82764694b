#pragma once
// Design files are single-byte Windows-1252 text, while the program keeps its texts
// in UTF-8. These two conversions cover the whole code page: the 224 characters of
// Latin-1 outside 0x80-0x9F map to themselves, and the 32 bytes 0x80-0x9F map to
// the Windows characters (euro sign, curly quotes, ...), the five unassigned ones
// to the control characters of the same number, so every byte reads back unchanged.
#include <string>
#include <string_view>

namespace torlena {

// UTF-8 to Windows-1252. A character the code page lacks, and every byte of a
// malformed UTF-8 sequence, becomes "?".
std::string utf8ToCp1252(std::string_view utf8);
// The same, except that a character the code page lacks is written as "\U+XXXX"
// (upper-case hex of its UTF-16 units), as CAD drawing files escape them.
std::string utf8ToCp1252Escaped(std::string_view utf8);

// Whether `bytes` are well-formed UTF-8.
bool isUtf8(std::string_view bytes);

// Windows-1252 to UTF-8; every byte has a character.
std::string cp1252ToUtf8(std::string_view bytes);

} // namespace torlena
