#pragma once
// Whether a row of blocks across a basin is drawn, and how every output says so when it
// is not. The basin-type sheets, the drawing windows and the CAD export all take a row's
// count and this decision from here, so that none shows a row another leaves out.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace torlena {

// What a row is made of, in the words the notes use.
struct BlockKind {
    const char* one;  // "bloque"
    const char* many; // "bloques"
};
inline constexpr BlockKind kChuteBlockKind{"bloque", "bloques"};
inline constexpr BlockKind kBaffleBlockKind{"dado", "dados"};
inline constexpr BlockKind kDentateKind{"diente", "dientes"};
inline constexpr BlockKind kFloorBlockKind{"bloque del piso", "bloques del piso"};

enum class RowDrawn {
    Drawn,
    NoRoom,  // the count rounds to 0: not one block fits across the basin
    TooMany, // more than kMaxDrawingElements blocks: drawing them would hold the window
};

// Round(width / divisor), halves to the even number: the count of every row, whose
// divisor is its type's factor times the block height. A whole number kept as a double:
// tiny blocks across a wide basin count beyond any integer type.
double blockCount(double width, double divisor);

struct BlockRow {
    BlockKind kind = kChuteBlockKind;
    double height = 0;  // m, after the minimum-height rule
    double divisor = 0; // the count is Round(basinWidth / divisor)
    double basinWidth = 0; // m, the width the row spans
    double count = 0;
    // For a row without room: whether the least width that holds one block was sought by
    // running the design again at each width tried, and what it found (none where no
    // width the design completes with holds one). Not sought: the same height at every width.
    bool leastWidthSought = false;
    std::optional<double> leastWidth;
    RowDrawn drawn() const;
};

// The row of `kind` blocks `height` high whose count is Round(basinWidth / divisor).
BlockRow blockRow(BlockKind kind, double height, double divisor, double basinWidth);

// The least basin width, to the millimetre and as a width box stores it, whose row of
// blocks of the same height holds one block.
double leastWidthForOneBlock(const BlockRow& row);

// The least whole number of millimetres above `failing` (a width that holds no block) at
// which `holds` is true, for a test that turns true once as the width grows; none within
// the boxes' limit of 1,000,000 m.
std::optional<long long> leastMillimetresThatHold(long long failing, const std::function<bool(long long)>& holds);

// Why a row is not drawn, the same sentence in a sheet and under a drawing ("No se
// dibujan los dados: en la poza de 0.441 m de ancho no cabe un dado de …"); empty for a
// row that is drawn.
std::string rowNotDrawnText(const BlockRow& row);
// The sentences of every row not drawn, in order, one after the other, parted by
// `between` (a blank in a sheet's note, a new line under a drawing).
std::string rowsNotDrawnText(const std::vector<BlockRow>& rows, char between = ' ');

} // namespace torlena
