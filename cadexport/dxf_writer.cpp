#include "cadexport/dxf_writer.h"

#include "app/file_replace.h"
#include "design/frame/cp1252.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

namespace torlena {

namespace {

constexpr double kRadiansToDegrees = 180.0 / 3.14159265358979323846;
// The longest number the file writes: a sign and the 309 digits of the largest double.
constexpr size_t kLongestNumber = 310;

// Writes `value` at `at` as the file writes numbers; returns the end. `at` has room
// for the longest.
char* writeNumber(char* at, double value)
{
    if (value == 0) {
        *at = '0';
        return at + 1;
    }
    return std::to_chars(at, at + kLongestNumber, value, std::chars_format::fixed).ptr;
}

// Bytes of the file, over-estimated a little from the entities so that the whole text
// is reserved once: tables and header, then each entity with numbers of about 20 digits.
size_t expectedSize(const CadDrawing& drawing)
{
    size_t size = 2048 + 80 * drawing.layers().size();
    for (const CadEntity& entity : drawing.entities()) {
        if (const auto* t = std::get_if<CadText>(&entity))
            size += 240 + t->text.size() + t->layer.size();
        else if (std::holds_alternative<CadLine>(entity))
            size += 240;
        else if (const auto* p = std::get_if<CadPolyline>(&entity))
            size += 160 + p->vertices.size() * (100 + p->layer.size());
        else if (std::holds_alternative<CadDimension>(entity))
            size += 2000;
        else
            size += 140;
    }
    return size;
}

// Bytes handed to the sink at a time: few writes, and a buffer that stays small.
constexpr size_t kPieceSize = 64 * 1024;
// Beyond a piece, room for one tag of a number: its code line, the number and the line end.
constexpr size_t kTagRoom = 16 + kLongestNumber + 2;

// The text of numbers written lately, by their bits. A drawing repeats its numbers
// (a grid line's two ends share their station, every line of a grid its two
// elevations), and making a number's shortest text costs many times copying it.
class NumberTexts {
public:
    // Writes `value` at `at` and returns the end, from the text kept when it has one.
    char* write(char* at, double value)
    {
        std::uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        Entry& entry = entries_[(bits * 0x9E3779B97F4A7C15u) >> (64 - kIndexBits)];
        if (entry.length != 0 && entry.bits == bits) {
            std::memcpy(at, entry.text, entry.length);
            return at + entry.length;
        }
        char* end = writeNumber(at, value);
        const auto length = static_cast<size_t>(end - at);
        if (length <= sizeof entry.text) {
            entry.bits = bits;
            entry.length = static_cast<unsigned char>(length);
            std::memcpy(entry.text, at, length);
        }
        return end;
    }

private:
    static constexpr int kIndexBits = 8;
    struct Entry {
        std::uint64_t bits = 0;
        unsigned char length = 0; // 0: holds none
        char text[23];
    };
    Entry entries_[1 << kIndexBits];
};

// Makes the file's text tag by tag in one buffer of a piece (and room for a tag beyond),
// handed to the sink each time it holds a piece: a file of any size is made in the same
// small memory, never growing a buffer by copies nor making a string for a tag (which
// took most of an export's time). A whole file's buffer cost more to fault in than the
// file took to make, and past the largest block the allocator keeps, it did so at every
// export.
class DxfOut {
public:
    explicit DxfOut(const ByteSink& sink) : sink_(sink), buffer_(new char[kPieceSize + kTagRoom]) {}
    void tag(int code, std::string_view value)
    {
        beginTag(code);
        if (value.size() + 2 > kPieceSize + kTagRoom - used_) {
            // Longer than the buffer's room with its line end: the buffer and then the
            // value, as they are.
            flush();
            sink_(value);
        } else {
            std::memcpy(buffer_.get() + used_, value.data(), value.size());
            used_ += value.size();
        }
        endTag();
    }
    void number(int code, double value)
    {
        beginTag(code);
        used_ = static_cast<size_t>(numbers_.write(buffer_.get() + used_, value) - buffer_.get());
        endTag();
    }
    void integer(int code, int value)
    {
        beginTag(code);
        char* at = buffer_.get() + used_;
        used_ += static_cast<size_t>(std::to_chars(at, at + 16, value).ptr - at);
        endTag();
    }
    // A point as the codes base, base + 10, base + 20.
    void point(int base, const CadPoint& p)
    {
        number(base, p.x);
        number(base + 10, p.y);
        number(base + 20, p.z);
    }
    void point(int base, double x, double y) { point(base, CadPoint{x, y, 0}); }
    void text(int code, const std::string& utf8)
    {
        // Plain ASCII, as every layer name and most texts are, is its own code-page form.
        if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
            tag(code, utf8);
        else
            tag(code, utf8ToCp1252Escaped(utf8));
    }
    // Hands the sink what the buffer holds.
    void flush()
    {
        if (used_ > 0)
            sink_(std::string_view(buffer_.get(), used_));
        used_ = 0;
    }

private:
    // Once a tag's line ends the buffer holds less than a piece, so room for a tag of
    // a number is left.
    void endTag()
    {
        lineEnd();
        if (used_ >= kPieceSize)
            flush();
    }
    void lineEnd()
    {
        buffer_[used_] = '\r';
        buffer_[used_ + 1] = '\n';
        used_ += 2;
    }
    // The group code right-aligned in three places (wider codes as they are).
    void beginTag(int code)
    {
        char* at = buffer_.get() + used_;
        if (code < 100) {
            *at++ = ' ';
            if (code < 10)
                *at++ = ' ';
        }
        used_ = static_cast<size_t>(std::to_chars(at, at + 16, code).ptr - buffer_.get());
        lineEnd();
    }

    const ByteSink& sink_;
    std::unique_ptr<char[]> buffer_;
    size_t used_ = 0;
    NumberTexts numbers_;
};

void beginSection(DxfOut& out, const char* name)
{
    out.tag(0, "SECTION");
    out.tag(2, name);
}

void beginTable(DxfOut& out, const char* name, int entries)
{
    out.tag(0, "TABLE");
    out.tag(2, name);
    out.integer(70, entries);
}

void header(DxfOut& out, const CadExtents& extents)
{
    const CadDimensionStyle& dim = kLengthDimensionStyle;
    beginSection(out, "HEADER");
    out.tag(9, "$ACADVER");
    out.tag(1, "AC1009");
    out.tag(9, "$DWGCODEPAGE");
    out.tag(3, "ANSI_1252");
    out.tag(9, "$INSBASE");
    out.point(10, 0, 0);
    out.tag(9, "$EXTMIN");
    out.point(10, extents.minX, extents.minY);
    out.tag(9, "$EXTMAX");
    out.point(10, extents.maxX, extents.maxY);
    out.tag(9, "$DIMTXT");
    out.number(40, dim.textHeight);
    out.tag(9, "$DIMEXE");
    out.number(40, dim.extensionLineExtend);
    out.tag(9, "$DIMEXO");
    out.number(40, dim.extensionLineOffset);
    out.tag(9, "$DIMASZ");
    out.number(40, dim.arrowheadSize);
    out.tag(9, "$DIMGAP");
    out.number(40, dim.textGap);
    out.tag(9, "$DIMTAD");
    out.integer(70, 1);
    out.tag(0, "ENDSEC");
}

void tables(DxfOut& out, const CadDrawing& drawing, const CadExtents& extents)
{
    beginSection(out, "TABLES");

    // The initial view: the zoom, or the extents when the drawing was not zoomed.
    const CadExtents view = drawing.view() && !drawing.view()->empty ? *drawing.view() : extents;
    const double width = view.maxX - view.minX;
    const double height = view.maxY - view.minY;
    beginTable(out, "VPORT", 1);
    out.tag(0, "VPORT");
    out.tag(2, "*ACTIVE");
    out.integer(70, 0);
    out.point(10, 0, 0);
    out.point(11, 1, 1);
    out.point(12, (view.minX + view.maxX) / 2, (view.minY + view.maxY) / 2);
    out.point(16, CadPoint{0, 0, 1});
    out.number(40, height > 0 ? height : 1);
    out.number(41, width > 0 && height > 0 ? width / height : 1);
    out.tag(0, "ENDTAB");

    beginTable(out, "LTYPE", 1);
    out.tag(0, "LTYPE");
    out.tag(2, "CONTINUOUS");
    out.integer(70, 0);
    out.tag(3, "Solid line");
    out.integer(72, 65);
    out.integer(73, 0);
    out.number(40, 0);
    out.tag(0, "ENDTAB");

    beginTable(out, "LAYER", static_cast<int>(drawing.layers().size()));
    for (const CadLayer& layer : drawing.layers()) {
        out.tag(0, "LAYER");
        out.text(2, layer.name);
        out.integer(70, 0);
        out.integer(62, layer.colour);
        out.tag(6, "CONTINUOUS");
    }
    out.tag(0, "ENDTAB");

    beginTable(out, "STYLE", 1);
    out.tag(0, "STYLE");
    out.tag(2, "STANDARD");
    out.integer(70, 0);
    out.number(40, 0);
    out.number(41, 1);
    out.number(50, 0);
    out.integer(71, 0);
    out.number(42, 0.2);
    out.tag(3, "txt");
    out.tag(4, "");
    out.tag(0, "ENDTAB");

    beginTable(out, "APPID", 1);
    out.tag(0, "APPID");
    out.tag(2, "ACAD");
    out.integer(70, 0);
    out.tag(0, "ENDTAB");

    const CadDimensionStyle& dim = kLengthDimensionStyle;
    beginTable(out, "DIMSTYLE", 1);
    out.tag(0, "DIMSTYLE");
    out.tag(2, "STANDARD");
    out.integer(70, 0);
    out.number(41, dim.arrowheadSize);
    out.number(42, dim.extensionLineOffset);
    out.number(44, dim.extensionLineExtend);
    out.number(140, dim.textHeight);
    out.number(147, dim.textGap);
    out.integer(77, 1); // DIMTAD: the text above the dimension line
    out.tag(0, "ENDTAB");

    out.tag(0, "ENDSEC");
}

std::string blockName(int number)
{
    return "*D" + std::to_string(number);
}

void line(DxfOut& out, const std::string& layer, const CadPoint& a, const CadPoint& b)
{
    out.tag(0, "LINE");
    out.text(8, layer);
    out.point(10, a);
    out.point(11, b);
}

void arrow(DxfOut& out, const CadPoint (&p)[3])
{
    out.tag(0, "SOLID");
    out.tag(8, "0");
    out.point(10, p[0]);
    out.point(11, p[1]);
    out.point(12, p[2]);
    out.point(13, p[2]);
}

void dimensionBlock(DxfOut& out, const CadDimension& d, int number)
{
    const CadDimensionGeometry g = dimensionGeometry(d);
    out.tag(0, "BLOCK");
    out.tag(8, "0");
    out.tag(2, blockName(number));
    out.integer(70, 1);
    out.point(10, 0, 0);
    out.tag(3, blockName(number));
    line(out, "0", g.dimensionStart, g.dimensionEnd);
    line(out, "0", g.extension1Start, g.extension1End);
    line(out, "0", g.extension2Start, g.extension2End);
    arrow(out, g.arrow1);
    arrow(out, g.arrow2);
    out.tag(0, "TEXT");
    out.tag(8, "0");
    const double c = std::cos(g.textRotation), s = std::sin(g.textRotation);
    out.point(10, g.textMiddle.x - c * g.textWidth / 2, g.textMiddle.y - s * g.textWidth / 2);
    out.number(40, d.style.textHeight);
    out.text(1, g.text);
    if (g.textRotation != 0)
        out.number(50, g.textRotation * kRadiansToDegrees);
    out.integer(72, 1);
    out.point(11, g.textMiddle);
    out.tag(0, "ENDBLK");
    out.tag(8, "0");
}

void blocks(DxfOut& out, const CadDrawing& drawing)
{
    beginSection(out, "BLOCKS");
    int number = 0;
    for (const CadEntity& entity : drawing.entities()) {
        if (const auto* d = std::get_if<CadDimension>(&entity))
            dimensionBlock(out, *d, ++number);
    }
    out.tag(0, "ENDSEC");
}

// Where a reader that rebuilds a dimension centres its text. Some draw every
// dimension's text at the drawing's height, whatever its own, so the point leaves
// the taller of the two clear of the line, the text gap above it.
CadPoint textCentre(const CadDimension& d, const CadDimensionGeometry& g)
{
    const double half = std::max(d.style.textHeight, kLengthDimensionStyle.textHeight) / 2;
    return CadPoint{g.textMiddle.x - std::sin(g.textRotation) * half, g.textMiddle.y + std::cos(g.textRotation) * half,
                    g.textMiddle.z};
}

void dimension(DxfOut& out, const CadDimension& d, int number)
{
    const CadDimensionGeometry g = dimensionGeometry(d);
    out.tag(0, "DIMENSION");
    out.tag(8, "0");
    out.tag(2, blockName(number));
    out.point(10, g.dimensionEnd);
    out.point(11, textCentre(d, g));
    out.integer(70, 1);
    // The block's text, given explicitly: a reader that rebuilds the dimension from
    // the style would otherwise write the length its own way.
    out.text(1, g.text);
    out.tag(3, "STANDARD");
    out.point(13, d.origin1);
    out.point(14, d.origin2);
    // The dimension's own style values override the drawing's style.
    out.tag(1001, "ACAD");
    out.tag(1000, "DSTYLE");
    out.tag(1002, "{");
    const std::pair<int, double> overrides[] = {{140, d.style.textHeight},
                                                {44, d.style.extensionLineExtend},
                                                {42, d.style.extensionLineOffset},
                                                {41, d.style.arrowheadSize},
                                                {147, d.style.textGap}};
    for (const auto& [variable, value] : overrides) {
        out.integer(1070, variable);
        out.number(1040, value);
    }
    if (d.style.textInside) {
        out.integer(1070, 174); // DIMTIX
        out.integer(1070, *d.style.textInside ? 1 : 0);
    }
    out.tag(1002, "}");
}

void entities(DxfOut& out, const CadDrawing& drawing)
{
    beginSection(out, "ENTITIES");
    int dimensions = 0;
    for (const CadEntity& entity : drawing.entities()) {
        if (const auto* t = std::get_if<CadText>(&entity)) {
            out.tag(0, "TEXT");
            out.text(8, t->layer);
            out.point(10, t->insertion);
            out.number(40, t->height);
            out.text(1, t->text);
            if (t->rotation != 0)
                out.number(50, t->rotation * kRadiansToDegrees);
        } else if (const auto* l = std::get_if<CadLine>(&entity)) {
            line(out, l->layer, l->start, l->end);
        } else if (const auto* p = std::get_if<CadPolyline>(&entity)) {
            out.tag(0, "POLYLINE");
            out.text(8, p->layer);
            out.integer(66, 1);
            out.point(10, 0, 0);
            out.integer(70, 8);
            for (const CadPoint& v : p->vertices) {
                out.tag(0, "VERTEX");
                out.text(8, p->layer);
                out.point(10, v);
                out.integer(70, 32);
            }
            out.tag(0, "SEQEND");
            out.text(8, p->layer);
        } else if (const auto* d = std::get_if<CadDimension>(&entity)) {
            dimension(out, *d, ++dimensions);
        } else if (const auto* c = std::get_if<CadCircle>(&entity)) {
            out.tag(0, "CIRCLE");
            out.text(8, c->layer);
            out.point(10, c->centre);
            out.number(40, c->radius);
        }
    }
    out.tag(0, "ENDSEC");
}

// Hands the whole file to `sink`, piece by piece.
void writeDxf(const ByteSink& sink, const CadDrawing& drawing)
{
    DxfOut out(sink);
    const CadExtents& drawn = drawing.extents();
    const CadExtents extents = drawn.empty ? CadExtents{false, 0, 0, 0, 0} : drawn;
    header(out, extents);
    tables(out, drawing, extents);
    blocks(out, drawing);
    entities(out, drawing);
    out.tag(0, "EOF");
    out.flush();
}

} // namespace

std::string dxfNumber(double value)
{
    char text[kLongestNumber];
    return std::string(text, writeNumber(text, value));
}

std::string dxfText(const CadDrawing& drawing)
{
    std::string text;
    text.reserve(expectedSize(drawing));
    writeDxf([&text](std::string_view piece) { text += piece; }, drawing);
    return text;
}

void writeDxfFile(const std::string& fullName, const CadDrawing& drawing)
{
    writeFileReplacing(fullName, [&drawing](const ByteSink& sink) { writeDxf(sink, drawing); });
}

} // namespace torlena
