/*
 * Finds icons by name, in the desktop's icon theme first and otherwise in a table of small vector
 * drawings. A drawing is rendered at four sizes, each with a new painter on a transparent pixmap,
 * so it sets whatever pen and brush it needs. UseDesktopTheme changes where themes are searched
 * and which one is used; it has to run before Icon for that lookup to benefit. ApplicationIcon
 * goes straight to the table.
 */
#include "resources/CommandIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStandardPaths>

#include <functional>
#include <map>

namespace {

using Drawing = std::function<void(QPainter&)>;

// Every drawing works on a 16 x 16 grid; the painter is scaled for larger sizes.
const QColor kInk(60, 60, 60);
const QColor kPaper(252, 252, 248);
const QColor kBlue(52, 101, 164);
const QColor kGreen(78, 154, 6);
const QColor kRed(204, 0, 0);
const QColor kYellow(237, 212, 0);

// Leaves its pen and brush on the painter, so a caller that draws on in other colours sets its
// own. Rectangles are passed with edges on half units: at size 16 the 1-unit outline of an edge at
// 1.5 then fills exactly the pixel from 1 to 2.
void Page(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(kInk, 1));
    p.setBrush(kPaper);
    p.drawRect(r);
}

// `x` is the left edge of the shoulders; head and shoulders share the centre x + 5.5.
void Person(QPainter& p, qreal x)
{
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(114, 159, 207));
    p.drawEllipse(QRectF(x + 3, 2, 5, 5));
    // Angles are in sixteenths of a degree, so this is the upper half of the ellipse: of the box
    // from y 8 to 20, only 8 to 14 is drawn.
    p.drawChord(QRectF(x, 8, 11, 12), 0, 180 * 16);
}

// Each arm is 3 units long, and the pen's square cap adds half its width: around 11.5 the bar runs
// from 7.5 to 15.5.
void Plus(QPainter& p, const QColor& color, qreal cx, qreal cy)
{
    p.setPen(QPen(color, 2));
    p.drawLine(QPointF(cx - 3, cy), QPointF(cx + 3, cy));
    p.drawLine(QPointF(cx, cy - 3), QPointF(cx, cy + 3));
}

void Minus(QPainter& p, qreal cx, qreal cy)
{
    p.setPen(QPen(kRed, 2));
    p.drawLine(QPointF(cx - 3, cy), QPointF(cx + 3, cy));
}

void Label(QPainter& p, const QRectF& r, const QString& text, const QColor& color)
{
    QFont font(QStringLiteral("Liberation Sans"));
    // A pixel size follows the painter's scale, so 7 becomes 14 pixels in a 32-pixel icon,
    // whatever the screen's DPI.
    font.setPixelSize(7);
    font.setBold(true);
    p.setFont(font);
    p.setPen(color);
    p.drawText(r, Qt::AlignCenter, text);
}

void Column(QPainter& p)
{
    Page(p, QRectF(1.5, 1.5, 8, 13));
    p.setPen(QPen(kBlue, 1));
    // Gives lines at 4.5, 7.5, 10.5 and 13.5, the last one unit above the page's bottom edge.
    for (qreal y = 4.5; y < 14; y += 3)
        p.drawLine(QPointF(3, y), QPointF(8, y));
}

const std::map<QString, Drawing>& Drawings()
{
    // Built on the first call and kept. The keys are the same names that Icon asks the theme for,
    // so a key must match the requested name exactly.
    static const std::map<QString, Drawing> drawings = {
        {QStringLiteral("document-new"), [](QPainter& p) {
             Page(p, QRectF(2.5, 1.5, 10, 13));
             Plus(p, kGreen, 11.5, 11.5);
         }},
        {QStringLiteral("document-open"), [](QPainter& p) {
             p.setPen(QPen(QColor(143, 89, 2), 1));
             p.setBrush(QColor(233, 185, 110));
             p.drawRect(QRectF(1.5, 3.5, 13, 10));
             p.setBrush(kYellow);
             // Painted over the back of the folder; the top edge lies 3 units to the right of the
             // bottom edge, which makes the front look tilted open.
             p.drawPolygon(QPolygonF({{1.5, 13.5}, {4.5, 7.5}, {15.5, 7.5}, {12.5, 13.5}}));
         }},
        {QStringLiteral("appointment-new"), [](QPainter& p) {
             Page(p, QRectF(1.5, 2.5, 12, 12));
             // fillRect draws no outline; starting at x 2 keeps the band inside the page's
             // outline, which covers 1 to 2.
             p.fillRect(QRectF(2, 3, 11, 3), kRed);
             Label(p, QRectF(2, 6, 11, 8), QStringLiteral("2"), kInk);
             Plus(p, kGreen, 12.5, 12.5);
         }},
        {QStringLiteral("document-save"), [](QPainter& p) {
             p.setPen(QPen(kInk, 1));
             p.setBrush(kBlue);
             p.drawRect(QRectF(1.5, 1.5, 13, 13));
             p.fillRect(QRectF(4, 2, 8, 5), kPaper);
             p.fillRect(QRectF(4, 10, 8, 4), QColor(186, 189, 182));
         }},
        {QStringLiteral("document-print"), [](QPainter& p) {
             Page(p, QRectF(4.5, 1.5, 7, 5));
             p.setPen(QPen(kInk, 1));
             p.setBrush(QColor(136, 138, 133));
             p.drawRect(QRectF(1.5, 6.5, 13, 6));
             // The order gives the depth: the first sheet goes in behind the body, this one comes
             // out over it.
             Page(p, QRectF(4.5, 10.5, 7, 4));
         }},
        {QStringLiteral("help-contents"), [](QPainter& p) {
             p.setPen(QPen(kInk, 1));
             p.setBrush(kBlue);
             p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
             Label(p, QRectF(1, 1, 14, 14), QStringLiteral("?"), kPaper);
         }},
        {QStringLiteral("edit-cut"), [](QPainter& p) {
             p.setPen(QPen(kInk, 1.5));
             p.drawLine(QPointF(4, 1), QPointF(11, 10));
             p.drawLine(QPointF(12, 1), QPointF(5, 10));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QRectF(1.5, 9.5, 5, 5));
             p.drawEllipse(QRectF(9.5, 9.5, 5, 5));
         }},
        {QStringLiteral("edit-copy"), [](QPainter& p) {
             Page(p, QRectF(1.5, 1.5, 8, 10));
             Page(p, QRectF(6.5, 4.5, 8, 10));
         }},
        {QStringLiteral("edit-paste"), [](QPainter& p) {
             p.setPen(QPen(QColor(143, 89, 2), 1));
             p.setBrush(QColor(193, 125, 17));
             p.drawRect(QRectF(2.5, 2.5, 11, 12));
             Page(p, QRectF(4.5, 4.5, 7, 8));
             p.fillRect(QRectF(6, 1, 4, 3), kInk);
         }},
        {QStringLiteral("marklow-fill-selection"), [](QPainter& p) {
             p.setPen(QPen(kInk, 1));
             for (int r = 0; r < 3; ++r) {
                 for (int c = 0; c < 3; ++c) {
                     // The first cell stays white, like the active cell of a spreadsheet
                     // selection. Cells start at 1.5, 6 and 10.5, so the last ends at 14.5.
                     p.setBrush(r == 0 && c == 0 ? kPaper : QColor(114, 159, 207));
                     p.drawRect(QRectF(1.5 + 4.5 * c, 1.5 + 4.5 * r, 4, 4));
                 }
             }
         }},
        {QStringLiteral("accessories-calculator"), [](QPainter& p) {
             p.setPen(QPen(kInk, 1));
             p.setBrush(QColor(186, 189, 182));
             p.drawRect(QRectF(2.5, 0.5, 11, 15));
             p.fillRect(QRectF(4, 2, 8, 3), QColor(138, 226, 52));
             for (int r = 0; r < 3; ++r) {
                 // Keys 2 wide at steps of 3 start at x 4, 7 and 10 and end at 12, level with the
                 // display above.
                 for (int c = 0; c < 3; ++c)
                     p.fillRect(QRectF(4 + 3 * c, 7 + 3 * r, 2, 2), kInk);
             }
         }},
        {QStringLiteral("marklow-grade-scale"), [](QPainter& p) {
             Page(p, QRectF(1.5, 1.5, 13, 13));
             Label(p, QRectF(2, 1, 12, 7), QStringLiteral("A B"), kBlue);
             Label(p, QRectF(2, 8, 12, 7), QStringLiteral("C D"), kRed);
         }},
        {QStringLiteral("network-transmit"), [](QPainter& p) {
             // Without a pen the arrow keeps its exact size and ends at y 12, one unit above the
             // bar.
             p.setPen(Qt::NoPen);
             p.setBrush(kGreen);
             p.drawPolygon(QPolygonF({{8, 1}, {14, 8}, {10, 8}, {10, 12}, {6, 12}, {6, 8}, {2, 8}}));
             p.fillRect(QRectF(2, 13, 12, 2), kInk);
         }},
        {QStringLiteral("marklow-graphs"), [](QPainter& p) {
             p.fillRect(QRectF(2, 8, 3, 7), kBlue);
             p.fillRect(QRectF(6.5, 3, 3, 12), kGreen);
             p.fillRect(QRectF(11, 6, 3, 9), kRed);
             p.setPen(QPen(kInk, 1));
             // All three bars end at y 15, where this line's upper edge begins.
             p.drawLine(QPointF(1, 15.5), QPointF(15, 15.5));
         }},
        {QStringLiteral("view-sort-ascending"), [](QPainter& p) {
             p.setPen(QPen(kInk, 1.5));
             // The rows end at x 4, 6, 8 and 10, which leaves the arrow's shaft at 13 clear.
             for (int i = 0; i < 4; ++i)
                 p.drawLine(QPointF(1, 2.5 + 3.5 * i), QPointF(4 + 2 * i, 2.5 + 3.5 * i));
             p.setPen(QPen(kBlue, 1.5));
             p.drawLine(QPointF(13, 1), QPointF(13, 14));
             p.drawLine(QPointF(10, 11), QPointF(13, 14));
             p.drawLine(QPointF(16, 11), QPointF(13, 14));
         }},
        {QStringLiteral("contact-new"), [](QPainter& p) {
             Person(p, 0);
             // The plus starts at x 8.5, just beside the head, whose ellipse ends at 8.
             Plus(p, kGreen, 12.5, 4.5);
         }},
        {QStringLiteral("marklow-delete-student"), [](QPainter& p) {
             Person(p, 0);
             Minus(p, 12.5, 4.5);
         }},
        {QStringLiteral("marklow-add-assignments"), [](QPainter& p) {
             Column(p);
             Plus(p, kGreen, 12.5, 12.5);
         }},
        {QStringLiteral("marklow-delete-assignments"), [](QPainter& p) {
             Column(p);
             Minus(p, 12.5, 12.5);
         }},
        {QStringLiteral("marklow-drop-low-score"), [](QPainter& p) {
             p.fillRect(QRectF(1, 3, 3, 12), kBlue);
             p.fillRect(QRectF(6, 6, 3, 9), kBlue);
             p.fillRect(QRectF(11, 11, 3, 4), kBlue);
             p.setPen(QPen(kRed, 1.5));
             // The cross comes last so that it lies over the third bar, the lowest at 4 units
             // against 12 and 9.
             p.drawLine(QPointF(9.5, 9.5), QPointF(15.5, 15.5));
             p.drawLine(QPointF(15.5, 9.5), QPointF(9.5, 15.5));
         }},
        {QStringLiteral("marklow-curve"), [](QPainter& p) {
             QPainterPath bell(QPointF(0.5, 14));
             // The two curves mirror each other about x 8: control points at 6 and 5 answer those
             // at 10 and 11. Both handles at the peak lie at y 2, so the curves join there without
             // a corner.
             bell.cubicTo(QPointF(6, 14), QPointF(5, 2), QPointF(8, 2));
             bell.cubicTo(QPointF(11, 2), QPointF(10, 14), QPointF(15.5, 14));
             p.setPen(QPen(kBlue, 1.5));
             p.setBrush(Qt::NoBrush);
             p.drawPath(bell);
             p.setPen(QPen(kInk, 1));
             p.drawLine(QPointF(0, 15.5), QPointF(16, 15.5));
         }},
        {QStringLiteral("marklow-decimal-places"), [](QPainter& p) {
             Page(p, QRectF(0.5, 3.5, 15, 9));
             Label(p, QRectF(0, 3, 16, 10), QStringLiteral(".00"), kInk);
         }},
        {QStringLiteral("marklow-application"), [](QPainter& p) {
             p.setPen(QPen(QColor(32, 74, 135), 1));
             p.setBrush(kBlue);
             p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 2, 2);
             p.fillRect(QRectF(3, 3, 10, 10), kPaper);
             p.setPen(QPen(QColor(114, 159, 207), 1));
             // Lines at 5.5, 8 and 10.5; the next would fall on 13, the sheet's bottom edge, and
             // is left out.
             for (qreal y = 5.5; y < 13; y += 2.5)
                 p.drawLine(QPointF(3, y), QPointF(13, y));
             Label(p, QRectF(3, 2, 10, 12), QStringLiteral("A+"), kRed);
         }},
    };
    return drawings;
}

QPixmap Render(const Drawing& draw, int size)
{
    QPixmap pixmap(size, size);
    // A new pixmap holds undefined pixels until it is filled.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Stretches the 16 units over the pixmap: 24 pixels give a scale of 1.5, which an integer
    // division would cut to 1.
    painter.scale(size / 16.0, size / 16.0);
    draw(painter);
    return pixmap;
}

} // namespace

void CommandIcons::UseDesktopTheme()
{
    // Platforms without a desktop of their own look only in the program's resources.
    QStringList paths = QIcon::themeSearchPaths();
    const QStringList shared = QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
        QStandardPaths::LocateDirectory);
    // Appended after the paths Qt already has, so those keep their precedence, and a directory
    // already listed is not searched twice.
    for (const QString& dir : shared) {
        if (!paths.contains(dir))
            paths.append(dir);
    }
    QIcon::setThemeSearchPaths(paths);
    const QString theme = QIcon::themeName();
    // hicolor is the common fallback of icon themes, so it counts here as no theme chosen; a theme
    // with another name is kept.
    if (theme.isEmpty() || theme == QLatin1String("hicolor"))
        QIcon::setThemeName(QStringLiteral("Adwaita"));
}

QIcon CommandIcons::Drawn(const QString& name)
{
    const auto it = Drawings().find(name);
    if (it == Drawings().end())
        return {};
    QIcon icon;
    // Each size is drawn from the shapes rather than scaled from another. QIcon shrinks pixmaps
    // but does not enlarge them, so 48 is the largest size a drawn icon reaches.
    for (int size : {16, 24, 32, 48})
        icon.addPixmap(Render(it->second, size));
    return icon;
}

QIcon CommandIcons::Icon(const QString& name)
{
    if (name.isEmpty())
        return {};
    // The theme wins over the table; a name that neither knows gives a null icon.
    return QIcon::hasThemeIcon(name) ? QIcon::fromTheme(name) : Drawn(name);
}

QIcon CommandIcons::ApplicationIcon()
{
    // Passing by the theme means that no desktop theme can replace this icon.
    return Drawn(QStringLiteral("marklow-application"));
}
