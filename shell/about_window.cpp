/*
 * Builds the ownerless About box, which does not block the program. It has a picture on the left
 * and, on the right, the title, two subtitle lines, a description and an Aceptar button. The
 * constructor sizes the box to its layout and then calls Form_Load, which needs that size to place
 * it on the primary screen.
 */
#include "shell/about_window.h"

#include "app/numtext.h"
#include "app/pictures_ui.h"
#include "app/twips.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace torlena {

AboutWindow::AboutWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("Acerca de Torlena"));
    setWindowIcon(pictures::programIcon());
    // Closing frees the box. MainWindow holds it through a QPointer that then turns null, so the
    // next request builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image2"));
    image->setPixmap(pictures::about(QSize(240, 320)));
    image->setFrameShape(QFrame::StyledPanel);

    auto* title = new QLabel(QStringLiteral("TORLENA"), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = title->font();
    // Twice the default size plus four points: a 9-point default gives 22 points.
    titleFont.setPointSize(titleFont.pointSize() * 2 + 4);
    titleFont.setBold(true);
    title->setFont(titleFont);

    auto* line1 = new QLabel(QStringLiteral("\u201CDiseño Hidráulico de Estructuras"), this);
    line1->setObjectName(QStringLiteral("Label3"));
    auto* line2 = new QLabel(QStringLiteral("de Disipación de Energía en Canales\u201D"), this);
    line2->setObjectName(QStringLiteral("Label4"));
    // Both subtitle lines take one font built from the first line's font, so they match.
    QFont subtitle = line1->font();
    subtitle.setPointSize(subtitle.pointSize() + 2);
    subtitle.setItalic(true);
    line1->setFont(subtitle);
    line2->setFont(subtitle);

    auto* info = new QLabel(QStringLiteral("Rápidas, caídas inclinadas y caídas verticales\n"
                                           "con sus tanques amortiguadores."),
                            this);
    info->setObjectName(QStringLiteral("lblDescription"));

    auto* ok = new QPushButton(QStringLiteral("Aceptar"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    connect(ok, &QPushButton::clicked, this, &QDialog::close);

    auto* text = new QVBoxLayout;
    text->addWidget(title);
    text->addSpacing(8);
    text->addWidget(line1);
    text->addWidget(line2);
    text->addSpacing(16);
    text->addWidget(info);
    text->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    text->addLayout(buttons);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(image);
    layout->addSpacing(12);
    layout->addLayout(text);
    // Must come before Form_Load, which centres the box by width() and height(); without it those
    // would not yet reflect the layout.
    adjustSize();
    Form_Load();
}

void AboutWindow::Form_Load()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen the box stays where the window system puts it.
    if (!screen)
        return;
    const QRect area = screen->geometry();
    // Sizes go into twips for centredPosition and the result comes back to pixels, offset by the
    // screen's top-left corner in the virtual desktop.
    const long left = centredPosition(area.width() * kTwipsPerPixel, width() * kTwipsPerPixel);
    const long top = centredPosition(area.height() * kTwipsPerPixel, 1.25 * height() * kTwipsPerPixel);
    move(area.left() + static_cast<int>(left / kTwipsPerPixel), area.top() + static_cast<int>(top / kTwipsPerPixel));
}

} // namespace torlena
