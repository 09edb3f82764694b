#include "design/frame/cp1252.h"

#include <gtest/gtest.h>

#include <string>

using namespace torlena;

struct Cp1252Case {
    const char* utf8;
    const char* bytes;
};

class Cp1252Encoding : public ::testing::TestWithParam<Cp1252Case> {};

// Expected bytes from the Windows-1252 code chart.
TEST_P(Cp1252Encoding, WritesOneBytePerCharacter)
{
    EXPECT_EQ(utf8ToCp1252(GetParam().utf8), GetParam().bytes) << GetParam().utf8;
}

INSTANTIATE_TEST_SUITE_P(
    CodeChart, Cp1252Encoding,
    ::testing::Values(Cp1252Case{"Rápida", "R\xE1pida"}, Cp1252Case{"í", "\xED"}, Cp1252Case{"ñÑ", "\xF1\xD1"},
                      Cp1252Case{"Tubería de PVC", "Tuber\xED" "a de PVC"}, Cp1252Case{"m³/s", "m\xB3/s"},
                      Cp1252Case{"€ “x” — Œ Ÿ", "\x80 \x93x\x94 \x97 \x8C \x9F"},
                      // Characters the code page lacks, and malformed UTF-8, become "?".
                      Cp1252Case{"Ω", "?"}, Cp1252Case{"a😀b", "a?b"}, Cp1252Case{"\xC3", "?"},
                      Cp1252Case{"\xE2\x82", "??"}, Cp1252Case{"\xC0\xAF", "??"}, Cp1252Case{"", ""}));

TEST(Cp1252, EveryByteReadsBackUnchanged)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all)), all);
}

TEST(Cp1252, DecodesTheWindowsCharacters)
{
    EXPECT_EQ(cp1252ToUtf8("Ca\xED" "da"), "Caída");
    EXPECT_EQ(cp1252ToUtf8("\x80\x93\x99"), "€“™");
    // An unassigned byte keeps its control character.
    EXPECT_EQ(cp1252ToUtf8("\x81"), "\xC2\x81");
}

// CAD drawing files write a character the code page lacks as its UTF-16 units.
TEST(Cp1252, EscapedEncodingKeepsWhatTheCodePageLacks)
{
    EXPECT_EQ(utf8ToCp1252Escaped("m³/s ó"), "m\xB3/s \xF3");
    EXPECT_EQ(utf8ToCp1252Escaped("π≤"), "\\U+03C0\\U+2264");
    EXPECT_EQ(utf8ToCp1252Escaped("a😀"), "a\\U+D83D\\U+DE00");
    EXPECT_EQ(utf8ToCp1252Escaped("\xC3"), "?");
}

TEST(Cp1252, TellsWellFormedUtf8)
{
    for (const char* yes : {"", "Tubería de PVC", "\xE2\x82\xAC", "\xF0\x9F\x98\x80"})
        EXPECT_TRUE(isUtf8(yes)) << yes;
    // A Windows-1252 accent, a cut sequence, an overlong slash, a surrogate half.
    for (const char* no : {"Tuber\xED" "a", "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80"})
        EXPECT_FALSE(isUtf8(no)) << no;
}
