#include "sheets/trajectory_window.h"

#include "app/common_widget.h"
#include "app/twips.h"
#include "drawing/frame/canvas_widget.h"
#include "sheets/sheet_grid_ui.h"
#include "sheets/trajectory_sheet.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QStyle>
#include <QToolBar>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace torlena {

namespace {

// P is 5115 × 4155 twips outside; the drawing takes its inside, within a one-pixel border.
constexpr int kPInsideWidth = px(5115) - 2;
constexpr int kPInsideHeight = px(4155) - 2;

// The caption of the elevation ruler, written bottom to top.
QPixmap upwardCaption(QSize size, const QFont& font, const QString& text)
{
    QPixmap caption(size);
    caption.fill(Qt::transparent);
    QPainter p(&caption);
    p.setFont(font);
    p.translate(0, caption.height());
    p.rotate(-90);
    p.drawText(QRect(0, 0, caption.height(), caption.width()), Qt::AlignCenter, text);
    return caption;
}

// The width a column needs to show its widest text whole: the text, the item's margin
// on each side and the grid line.
int neededWidth(const QTableWidget* grid, int column)
{
    const QFontMetricsF metrics(grid->font());
    const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    double widest = 0;
    for (int r = 0; r < grid->rowCount(); ++r) {
        if (const QTableWidgetItem* item = grid->item(r, column))
            widest = std::max(widest, metrics.horizontalAdvance(item->text()));
    }
    return int(std::ceil(widest)) + 2 * margin + 1;
}

// Takes up to `excess` pixels off the columns, from each in proportion to what it can
// give and never more; returns what is still to take.
int narrowColumns(QTableWidget* grid, const std::vector<int>& canGive, int excess)
{
    const int available = std::accumulate(canGive.begin(), canGive.end(), 0);
    const int taking = std::min(excess, available);
    if (taking <= 0)
        return excess;
    std::vector<int> cut(canGive.size());
    int taken = 0;
    for (size_t c = 0; c < canGive.size(); ++c) {
        cut[c] = int(qint64(taking) * canGive[c] / available);
        taken += cut[c];
    }
    // What the rounding left, a pixel from each column that can still give.
    for (size_t c = 0; taken < taking; c = (c + 1) % canGive.size()) {
        if (cut[c] < canGive[c]) {
            ++cut[c];
            ++taken;
        }
    }
    for (size_t c = 0; c < canGive.size(); ++c)
        grid->setColumnWidth(int(c), grid->columnWidth(int(c)) - cut[c]);
    return excess - taken;
}

// The width the columns share: the grid's inside, less a vertical scroll bar only when
// the rows overflow, since it shows only then.
int columnRoom(const QTableWidget* grid)
{
    int rows = 0;
    for (int r = 0; r < grid->rowCount(); ++r)
        rows += grid->rowHeight(r);
    const bool overflow = rows > grid->height() - 2 * grid->frameWidth();
    return grid->width() - 2 * grid->frameWidth() - (overflow ? grid->verticalScrollBar()->sizeHint().width() : 0);
}

// How much wider the grid must be for every column to show its texts whole: nothing in
// the font the sheet was laid out for, some in a wider one.
int missingRoom(const QTableWidget* grid)
{
    int needed = 0;
    for (int c = 0; c < grid->columnCount(); ++c)
        needed += neededWidth(grid, c);
    return std::max(0, needed - columnRoom(grid));
}

// The columns share the grid's width. Where they are too wide, they give first the room
// their texts do not need, and only then room they do.
void fitColumns(QTableWidget* grid)
{
    const int room = columnRoom(grid);
    std::vector<int> slack, widths;
    for (int c = 0; c < grid->columnCount(); ++c) {
        widths.push_back(grid->columnWidth(c));
        slack.push_back(std::max(0, widths.back() - neededWidth(grid, c)));
    }
    int excess = std::accumulate(widths.begin(), widths.end(), 0) - room;
    excess = narrowColumns(grid, slack, excess);
    if (excess > 0) {
        for (int c = 0; c < grid->columnCount(); ++c)
            widths[size_t(c)] = grid->columnWidth(c);
        narrowColumns(grid, widths, excess);
    }
}

} // namespace

TrajectoryWindow::TrajectoryWindow(Session& session, QWidget* parent)
    : QDialog(parent), p_(kPInsideWidth, kPInsideHeight, palette().color(QPalette::Base)),
      picture1_(px(5775), px(615), palette().color(QPalette::Window)),
      picture2_(px(1095), px(4155), palette().color(QPalette::Window))
{
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(qs(kTrajectoryCaption));
    setFont(WindowTextMeasures::drawingWindowFont());
    setFixedSize(px(9690), px(5850));

    QToolBar* bar = addSheetToolBar(this, session.state.file);
    bar->setGeometry(0, 0, width(), px(360) + 4);

    auto* label1 = new QLabel(QStringLiteral("Gráfico del Perfil de la Trayectoria:"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setGeometry(px(2160), px(480), px(3105), px(240));
    auto* label3 = new QLabel(QStringLiteral("Coordenadas(x,y):"), this);
    label3->setObjectName(QStringLiteral("Label3"));
    label3->setGeometry(px(7140), px(480), px(1665), px(240));

    drawTrajectorySheet(session.state.profile, session.state.view, {p_, picture1_, picture2_}, text_);

    auto* picture = new CanvasWidget(p_, this, true);
    picture->setObjectName(QStringLiteral("P"));
    picture->move(px(1140), px(770));
    auto* picture2 = new CanvasWidget(picture2_, this);
    picture2->setObjectName(QStringLiteral("Picture2"));
    picture2->move(px(60), px(780));
    auto* image1 = new QLabel(picture2);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setGeometry(2, (picture2->height() - 62) / 2, 12, 62);
    image1->setPixmap(upwardCaption(image1->size(), font(), QStringLiteral("Elevación(m)")));
    auto* picture1 = new CanvasWidget(picture1_, this);
    picture1->setObjectName(QStringLiteral("Picture1"));
    picture1->move(px(420), px(4925));
    auto* label2 = new QLabel(QStringLiteral("Distancia(m)"), picture1);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->move(px(2820), px(360));
    label2->adjustSize();

    const SheetTable table = trajectoryTable(session.state.profile);
    grid_ = makeSheetGrid(this, table, {1, 1, {}, false});
    grid_->setGeometry(px(6480), px(780), px(3000), px(4125));
    // A font wider than the sheet's own widens the grid, and the window with it, so that
    // every heading and number shows whole without a horizontal scroll bar.
    const int wider = missingRoom(grid_);
    if (wider > 0) {
        grid_->resize(grid_->width() + wider, grid_->height());
        setFixedSize(width() + wider, height());
        bar->resize(width(), bar->height());
        label3->move(label3->x() + wider / 2, label3->y());
    }
    fitColumns(grid_);

    auto* command1 = new QPushButton(QStringLiteral("&Cerrar"), this);
    command1->setObjectName(QStringLiteral("Command1"));
    command1->setAutoDefault(false);
    command1->setGeometry(px(7980) + wider, px(5160), px(1515), px(435));
    connect(command1, &QPushButton::clicked, this, &TrajectoryWindow::Command1_Click);
    pressFocusedButtonOnEnter(this);

    centerOnScreen(this);
}

void showTrajectory(Session& session)
{
    TrajectoryWindow window(session);
    window.exec();
}

} // namespace torlena
