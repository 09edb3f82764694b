/*
 * Converts between UTF-8 strings and single-byte Windows-1252 text. Decoding sends each byte
 * through characterOfByte and re-encodes the result with appendUtf8. Encoding walks the UTF-8
 * input with utf8CharacterAt and turns each character back into a byte with byteOfCharacter. A
 * malformed sequence, or a character the code page lacks, becomes "?", or "\U+XXXX" units in the
 * escaped form. isUtf8 uses the same sequence check, so a string it accepts is one that
 * encodeCp1252 reads without any stray-byte replacement.
 */
#include "design/frame/cp1252.h"

#include <array>
#include <cstdint>

namespace torlena {

namespace {

// Characters of the bytes 0x80-0x9F.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The table index is the byte minus 0x80, so 0x80 reads entry 0. Every other byte stands for the
// character of the same number, which keeps each result below 0x10000.
char32_t characterOfByte(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControls[byte - 0x80];
    return byte;
}

// The byte of a character; false when the code page has none.
bool byteOfCharacter(char32_t c, char& byte)
{
    // Bytes 0x80-0x9F are left to the table search below, because in this code page those numbers
    // stand for the table's characters and not for themselves.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        byte = static_cast<char>(c);
        return true;
    }
    // Linear search of the 32 entries; a match at position i gives byte 0x80 + i.
    for (size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == c) {
            byte = static_cast<char>(0x80 + i);
            return true;
        }
    }
    return false;
}

void appendEscape(std::string& out, char32_t unit)
{
    static const char* const hex = "0123456789ABCDEF";
    // Always exactly four upper-case hex digits, most significant first: 0x263A becomes "\U+263A"
    // and 0x20 becomes "\U+0020".
    out += "\\U+";
    for (int shift = 12; shift >= 0; shift -= 4)
        out += hex[(unit >> shift) & 0xF];
}

void appendUtf8(std::string& out, char32_t c)
{
    // Only the one- to three-byte forms are written; every character characterOfByte returns is
    // below 0x10000.
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The character whose UTF-8 sequence starts at utf8[i], into `c`, and the sequence's
// length; 0 where no well-formed sequence starts there.
int utf8CharacterAt(std::string_view utf8, size_t i, char32_t& c)
{
    const auto lead = static_cast<unsigned char>(utf8[i]);
    int length = 0;
    char32_t least = 0;
    c = 0;
    // The lead byte fixes the length and keeps its payload bits. A continuation byte (0x80-0xBF)
    // or a byte from 0xF8 up as the lead leaves length at 0, which is malformed.
    if (lead < 0x80) {
        length = 1;
        c = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        c = lead & 0x1F;
        least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        c = lead & 0x0F;
        least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        c = lead & 0x07;
        least = 0x10000;
    }
    bool valid = length > 0 && i + static_cast<size_t>(length) <= utf8.size();
    for (int k = 1; valid && k < length; ++k) {
        const auto next = static_cast<unsigned char>(utf8[i + static_cast<size_t>(k)]);
        if ((next & 0xC0) != 0x80)
            valid = false;
        else
            c = (c << 6) | (next & 0x3F);
    }
    // least rejects overlong forms: C0 80 decodes to 0, below the 0x80 that a two-byte form needs,
    // so the result is 0. Surrogate code points and values above 0x10FFFF are rejected the same
    // way.
    if (valid && (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)))
        valid = false;
    return valid ? length : 0;
}

std::string encodeCp1252(std::string_view utf8, bool escapeMissing)
{
    std::string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        char32_t c = 0;
        const int length = utf8CharacterAt(utf8, i, c);
        if (length == 0) {
            // One "?" per stray byte, then go on with the next byte.
            out += '?';
            ++i;
            continue;
        }
        char byte = '?';
        if (byteOfCharacter(c, byte)) {
            out += byte;
        } else if (!escapeMissing) {
            out += '?';
        } else if (c > 0xFFFF) {
            // A character above 0xFFFF is escaped as its two UTF-16 units. For 0x1F600, 0xF600 >>
            // 10 = 0x3D gives 0xD83D, and 0xF600 & 0x3FF = 0x200 gives 0xDC00 + 0x200 = 0xDE00.
            appendEscape(out, 0xD800 + ((c - 0x10000) >> 10));
            appendEscape(out, 0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            appendEscape(out, c);
        }
        i += static_cast<size_t>(length);
    }
    return out;
}

} // namespace

std::string utf8ToCp1252(std::string_view utf8)
{
    return encodeCp1252(utf8, false);
}

std::string utf8ToCp1252Escaped(std::string_view utf8)
{
    return encodeCp1252(utf8, true);
}

bool isUtf8(std::string_view bytes)
{
    char32_t c = 0;
    for (size_t i = 0; i < bytes.size();) {
        const int length = utf8CharacterAt(bytes, i, c);
        if (length == 0)
            return false;
        i += static_cast<size_t>(length);
    }
    return true;
}

std::string cp1252ToUtf8(std::string_view bytes)
{
    std::string out;
    // A guess at the growth: bytes from 0x80 up expand to two or three UTF-8 bytes.
    out.reserve(bytes.size() + bytes.size() / 4);
    for (char b : bytes)
        appendUtf8(out, characterOfByte(static_cast<unsigned char>(b)));
    return out;
}

} // namespace torlena
