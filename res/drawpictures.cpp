// Draws the program's pictures into a folder: drawpictures <folder>. The PNG files in res/ are
// its output; run scripts/pictures after changing a drawing here. The SVG files in res/ are
// written by hand.

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cstdio>
#include <functional>

namespace {

using Drawing = std::function<void(QPainter &, qreal)>;

// QColor is a plain value type, so these constants can be built before main creates the
// QGuiApplication. Several pictures share them: a change to steelDark, for example, shows in the
// vaults, the clock, the gear, the wrench and the up and down arrows.
const QColor steel(84, 104, 128);
const QColor steelLight(150, 170, 196);
const QColor steelDark(40, 52, 68);
const QColor gold(230, 180, 60);
const QColor folderYellow(240, 196, 80);
const QColor folderDark(198, 150, 40);

// Builds the pen used for nearly every stroke here. Callers pass a fraction of the picture's side
// as the width, so strokes grow with the picture. Round caps reach half the width past both end
// points: a line ending at 0.67 with width 0.13 shows up to 0.735, so leave that much room near an
// edge.
QPen outline(const QColor &colour, qreal width)
{
    QPen pen(colour, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// A safe seen from the front on a unit square scaled to s.
void drawVault(QPainter &p, qreal s, const QColor &body, const QColor &light)
{
    // Gradient points are in painter coordinates, not relative to the shape, so the light runs
    // corner to corner over the whole square and the body shows just its part of it.
    QLinearGradient shade(0, 0, s, s);
    shade.setColorAt(0, light);
    shade.setColorAt(1, body);
    p.setPen(outline(steelDark, s * 0.03));
    p.setBrush(shade);
    p.drawRoundedRect(QRectF(s * 0.08, s * 0.06, s * 0.84, s * 0.80), s * 0.08, s * 0.08);
    // Feet.
    p.setBrush(steelDark);
    // The feet start at 0.86, where the body ends (0.06 + 0.80). Move both together. The body's
    // outline pen is still set here.
    p.drawRect(QRectF(s * 0.16, s * 0.86, s * 0.14, s * 0.07));
    p.drawRect(QRectF(s * 0.70, s * 0.86, s * 0.14, s * 0.07));
    // Door.
    p.setBrush(Qt::NoBrush);
    p.setPen(outline(steelDark.lighter(130), s * 0.025));
    p.drawRoundedRect(QRectF(s * 0.16, s * 0.14, s * 0.68, s * 0.64), s * 0.05, s * 0.05);
    // Hinges.
    p.setPen(Qt::NoPen);
    // The hinges span 0.10 to 0.16 and so touch the door's left edge at 0.16.
    p.setBrush(steelDark);
    p.drawRect(QRectF(s * 0.10, s * 0.24, s * 0.06, s * 0.10));
    p.drawRect(QRectF(s * 0.10, s * 0.56, s * 0.06, s * 0.10));
    // Dial with spokes.
    const QPointF centre(s * 0.52, s * 0.46);
    QRadialGradient dial(centre, s * 0.17);
    dial.setColorAt(0, QColor(250, 250, 250));
    dial.setColorAt(1, QColor(170, 176, 186));
    p.setPen(outline(steelDark, s * 0.025));
    p.setBrush(dial);
    p.drawEllipse(centre, s * 0.17, s * 0.17);
    p.setPen(outline(steelDark, s * 0.035));
    // Spokes at 45, 135, 225 and 315 degrees form an X. Their length of 0.13 keeps them within the
    // dial's radius of 0.17.
    for (int i = 0; i < 4; ++i) {
        const qreal a = qDegreesToRadians(45.0 + 90.0 * i);
        p.drawLine(centre, centre + QPointF(qCos(a), qSin(a)) * s * 0.13);
    }
    // Drawn after the spokes, so that the hub covers the point where they meet.
    p.setBrush(gold);
    p.setPen(outline(steelDark, s * 0.02));
    p.drawEllipse(centre, s * 0.05, s * 0.05);
}

// Paints the disc that the error, help, info, accept and sign pictures start from. It must come
// first, as it covers whatever lies below it. The gradient's centre is up and left of the middle,
// which makes the disc look lit from there. It leaves its own pen and brush set, so callers choose
// theirs before drawing the symbol.
void drawBadgeCircle(QPainter &p, qreal s, const QColor &colour)
{
    QRadialGradient fill(QPointF(s * 0.4, s * 0.35), s * 0.6);
    fill.setColorAt(0, colour.lighter(150));
    fill.setColorAt(1, colour);
    p.setPen(outline(colour.darker(160), s * 0.05));
    p.setBrush(fill);
    p.drawEllipse(QRectF(s * 0.06, s * 0.06, s * 0.88, s * 0.88));
}

void drawError(QPainter &p, qreal s)
{
    drawBadgeCircle(p, s, QColor(210, 40, 40));
    p.setPen(outline(Qt::white, s * 0.13));
    p.drawLine(QPointF(s * 0.33, s * 0.33), QPointF(s * 0.67, s * 0.67));
    p.drawLine(QPointF(s * 0.67, s * 0.33), QPointF(s * 0.33, s * 0.67));
}

// The question mark is built from curves and a dot rather than text, so it does not depend on the
// fonts installed.
void drawHelp(QPainter &p, qreal s)
{
    drawBadgeCircle(p, s, QColor(40, 110, 210));
    QPainterPath mark;
    mark.moveTo(s * 0.36, s * 0.38);
    mark.cubicTo(s * 0.36, s * 0.16, s * 0.66, s * 0.16, s * 0.64, s * 0.38);
    mark.cubicTo(s * 0.63, s * 0.50, s * 0.50, s * 0.48, s * 0.50, s * 0.62);
    p.setPen(outline(Qt::white, s * 0.11));
    // The badge's gradient brush is still set; without this line drawPath would fill the open
    // curve with it.
    p.setBrush(Qt::NoBrush);
    p.drawPath(mark);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The dot's top is at 0.71 and the stroke above it, cap included, ends at 0.675. At 32 pixels
    // that gap is about one pixel, so a thicker stroke would close it.
    p.drawEllipse(QPointF(s * 0.50, s * 0.78), s * 0.07, s * 0.07);
}

// The stick is laid out upright, with its plug at the top, and turned as a whole by the painter.
void drawStick(QPainter &p, qreal s)
{
    p.save();
    // Moving to the centre, turning and moving back rotates about the middle of the square instead
    // of its top left corner. Minus 45 degrees is anticlockwise on screen, so the plug ends up at
    // the upper left.
    p.translate(s * 0.5, s * 0.5);
    p.rotate(-45);
    p.translate(-s * 0.5, -s * 0.5);
    p.setPen(outline(QColor(90, 90, 90), s * 0.04));
    p.setBrush(QColor(200, 200, 205));
    p.drawRect(QRectF(s * 0.36, s * 0.04, s * 0.28, s * 0.22));
    p.setBrush(QColor(90, 90, 90));
    p.drawRect(QRectF(s * 0.42, s * 0.10, s * 0.05, s * 0.06));
    p.drawRect(QRectF(s * 0.53, s * 0.10, s * 0.05, s * 0.06));
    // The gradient lies in the rotated coordinates, so the shading runs across the stick and turns
    // with it.
    QLinearGradient body(s * 0.28, 0, s * 0.72, 0);
    body.setColorAt(0, QColor(60, 130, 60));
    body.setColorAt(1, QColor(30, 90, 30));
    p.setPen(outline(QColor(20, 60, 20), s * 0.04));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(s * 0.28, s * 0.26, s * 0.44, s * 0.66), s * 0.08, s * 0.08);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 220, 80));
    p.drawEllipse(QPointF(s * 0.5, s * 0.80), s * 0.05, s * 0.05);
    // Undoes the rotation; otherwise whatever a caller draws next on this painter would be tilted
    // too.
    p.restore();
}

// Three faces share their corners: the front's top right corner (0.80, 0.52) belongs to the top
// and the side as well. Moving one corner means changing it in each face that uses it, or gaps
// appear.
void drawHardDrive(QPainter &p, qreal s)
{
    // A drive lying flat, seen slightly from above.
    QPolygonF topFace;
    topFace << QPointF(s * 0.20, s * 0.28) << QPointF(s * 0.92, s * 0.28) << QPointF(s * 0.80, s * 0.52)
            << QPointF(s * 0.08, s * 0.52);
    QLinearGradient top(0, s * 0.28, 0, s * 0.52);
    top.setColorAt(0, QColor(225, 228, 234));
    top.setColorAt(1, QColor(180, 186, 196));
    p.setPen(outline(QColor(70, 76, 88), s * 0.03));
    p.setBrush(top);
    p.drawPolygon(topFace);
    QLinearGradient front(0, s * 0.52, 0, s * 0.74);
    front.setColorAt(0, QColor(140, 146, 158));
    front.setColorAt(1, QColor(96, 102, 114));
    p.setBrush(front);
    p.drawRect(QRectF(s * 0.08, s * 0.52, s * 0.72, s * 0.20));
    QPolygonF side;
    side << QPointF(s * 0.80, s * 0.52) << QPointF(s * 0.92, s * 0.28) << QPointF(s * 0.92, s * 0.48)
         << QPointF(s * 0.80, s * 0.72);
    p.setBrush(QColor(110, 116, 128));
    p.drawPolygon(side);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 220, 90));
    p.drawEllipse(QPointF(s * 0.68, s * 0.62), s * 0.035, s * 0.035);
    p.setBrush(QColor(70, 76, 88));
    // Slots start at 0.14, 0.20, 0.26 and 0.32 and are 0.03 wide, so the last one ends at 0.35,
    // well short of the green lamp at 0.68.
    for (int i = 0; i < 4; ++i)
        p.drawRect(QRectF(s * (0.14 + 0.06 * i), s * 0.58, s * 0.03, s * 0.08));
}

void drawNetwork(QPainter &p, qreal s)
{
    const QPointF centre(s * 0.5, s * 0.5);
    QRadialGradient sea(QPointF(s * 0.4, s * 0.35), s * 0.55);
    sea.setColorAt(0, QColor(120, 190, 250));
    sea.setColorAt(1, QColor(30, 100, 190));
    p.setPen(outline(QColor(20, 60, 120), s * 0.04));
    p.setBrush(sea);
    p.drawEllipse(centre, s * 0.42, s * 0.42);
    p.setBrush(Qt::NoBrush);
    p.setPen(outline(QColor(230, 240, 255), s * 0.035));
    p.drawEllipse(centre, s * 0.18, s * 0.42);
    p.drawLine(QPointF(s * 0.08, s * 0.5), QPointF(s * 0.92, s * 0.5));
    p.drawLine(QPointF(s * 0.5, s * 0.08), QPointF(s * 0.5, s * 0.92));
    // Qt measures arcs in sixteenths of a degree, anticlockwise from three o'clock. 200 to 340
    // degrees is the sagging lower part of the upper ellipse, whose lowest point is at 0.50; the
    // next line takes the top of the lower ellipse. Both curves therefore meet the equator in the
    // middle.
    p.drawArc(QRectF(s * 0.14, s * 0.10, s * 0.72, s * 0.40), 200 * 16, 140 * 16);
    p.drawArc(QRectF(s * 0.14, s * 0.50, s * 0.72, s * 0.40), 20 * 16, 140 * 16);
}

// Draws the back panel with its tab first and then the front over it, so the back shows as a
// darker strip along the top. The outline pen set at the start serves all the parts. Other
// pictures use the closed form as a base and paint over its lower right.
void drawFolder(QPainter &p, qreal s, bool open)
{
    p.setPen(outline(folderDark.darker(130), s * 0.035));
    QPainterPath back;
    back.moveTo(s * 0.06, s * 0.84);
    back.lineTo(s * 0.06, s * 0.20);
    back.lineTo(s * 0.36, s * 0.20);
    back.lineTo(s * 0.44, s * 0.30);
    back.lineTo(s * 0.90, s * 0.30);
    back.lineTo(s * 0.90, s * 0.84);
    back.closeSubpath();
    p.setBrush(folderDark);
    p.drawPath(back);
    if (open) {
        // The sheet goes between back and flap; the flap, drawn later, hides its lower part from
        // 0.44 down.
        p.setBrush(Qt::white);
        p.drawRect(QRectF(s * 0.16, s * 0.24, s * 0.62, s * 0.40));
        QPolygonF flap;
        // The right corner at 0.98 plus half the pen width (0.0175) comes to 0.9975, so there is
        // no room to widen the flap further.
        flap << QPointF(s * 0.20, s * 0.44) << QPointF(s * 0.98, s * 0.44) << QPointF(s * 0.86, s * 0.84)
             << QPointF(s * 0.06, s * 0.84);
        QLinearGradient fill(0, s * 0.44, 0, s * 0.84);
        fill.setColorAt(0, folderYellow.lighter(115));
        fill.setColorAt(1, folderYellow);
        p.setBrush(fill);
        p.drawPolygon(flap);
        return;
    }
    QLinearGradient fill(0, s * 0.36, 0, s * 0.84);
    fill.setColorAt(0, folderYellow.lighter(115));
    fill.setColorAt(1, folderYellow);
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(s * 0.06, s * 0.38, s * 0.84, s * 0.46), s * 0.04, s * 0.04);
}

void drawMagnifier(QPainter &p, qreal s)
{
    // Handle towards the lower left; views in left-to-right layouts show it mirrored.
    p.setPen(outline(QColor(70, 50, 30), s * 0.10));
    // The handle is drawn twice, a wide dark stroke and then a narrower light one, which gives it
    // an outline. It comes before the lens so that the rim covers its upper end.
    p.drawLine(QPointF(s * 0.36, s * 0.64), QPointF(s * 0.10, s * 0.90));
    p.setPen(outline(QColor(120, 84, 50), s * 0.07));
    p.drawLine(QPointF(s * 0.34, s * 0.66), QPointF(s * 0.12, s * 0.88));
    const QPointF centre(s * 0.58, s * 0.42);
    QRadialGradient glass(QPointF(s * 0.50, s * 0.34), s * 0.34);
    // The glass is partly transparent (alpha 230 down to 200), so whatever the picture is laid
    // over shows through faintly.
    glass.setColorAt(0, QColor(235, 245, 255, 230));
    glass.setColorAt(1, QColor(150, 190, 230, 200));
    p.setPen(outline(QColor(60, 64, 72), s * 0.06));
    p.setBrush(glass);
    p.drawEllipse(centre, s * 0.30, s * 0.30);
    p.setPen(outline(QColor(255, 255, 255, 220), s * 0.03));
    p.setBrush(Qt::NoBrush);
    // The arc from 100 to 170 degrees is the reflection at the upper left, on a circle of radius
    // 0.21 inside the lens of radius 0.30.
    p.drawArc(QRectF(centre.x() - s * 0.21, centre.y() - s * 0.21, s * 0.42, s * 0.42), 100 * 16, 70 * 16);
}

void drawRefresh(QPainter &p, qreal s)
{
    const QRectF ring(s * 0.16, s * 0.16, s * 0.68, s * 0.68);
    const QColor green(40, 150, 60);
    p.setPen(outline(green, s * 0.12));
    p.setBrush(Qt::NoBrush);
    // The two arcs cover 30 to 160 and 210 to 340 degrees, leaving gaps of 50 degrees for the
    // arrow heads.
    p.drawArc(ring, 30 * 16, 130 * 16);
    p.drawArc(ring, 210 * 16, 130 * 16);
    p.setPen(outline(green.darker(120), s * 0.02));
    p.setBrush(green);
    // The point on the ring at 30 degrees, where the first arc starts. The sine is negated because
    // arc angles run anticlockwise while y grows downwards. With the ring's radius of 0.34 this
    // gives about (0.79, 0.33).
    const QPointF a = ring.center() + QPointF(qCos(qDegreesToRadians(30.0)), -qSin(qDegreesToRadians(30.0))) * s * 0.34;
    p.drawPolygon(QPolygonF() << a + QPointF(-s * 0.14, -s * 0.02) << a + QPointF(s * 0.12, -s * 0.04)
                              << a + QPointF(s * 0.02, s * 0.16));
    // The same point mirrored through the centre, about (0.21, 0.67), which is 210 degrees and the
    // start of the second arc. The second head's offsets are the first one's with their signs
    // turned, so change them in pairs.
    const QPointF b = ring.center() - (a - ring.center());
    p.drawPolygon(QPolygonF() << b + QPointF(s * 0.14, s * 0.02) << b + QPointF(-s * 0.12, s * 0.04)
                              << b + QPointF(-s * 0.02, -s * 0.16));
}

void drawCabinet(QPainter &p, qreal s)
{
    QLinearGradient body(0, 0, s, 0);
    body.setColorAt(0, QColor(150, 120, 80));
    body.setColorAt(1, QColor(110, 84, 50));
    p.setPen(outline(QColor(60, 44, 24), s * 0.04));
    p.setBrush(body);
    p.drawRect(QRectF(s * 0.18, s * 0.06, s * 0.64, s * 0.88));
    for (int i = 0; i < 3; ++i) {
        // Drawer tops fall at 0.12, 0.39 and 0.66. With a height of 0.22 the last ends at 0.88,
        // inside the cabinet's bottom edge at 0.94.
        const qreal y = s * (0.12 + 0.27 * i);
        p.setBrush(QColor(180, 150, 105));
        p.drawRect(QRectF(s * 0.24, y, s * 0.52, s * 0.22));
        p.setBrush(QColor(220, 220, 225));
        p.drawRect(QRectF(s * 0.40, y + s * 0.08, s * 0.20, s * 0.06));
    }
}

// The box is the lock's body; the shackle rises above it by 0.55 of its height, so callers must
// leave that space. Positions follow the box, while line widths follow s, which keeps strokes in
// proportion to the whole picture when the lock is a small part of it.
void drawLock(QPainter &p, qreal s, const QRectF &box)
{
    p.setPen(outline(QColor(90, 70, 20), s * 0.05));
    p.setBrush(Qt::NoBrush);
    // The ellipse's middle lies 0.05 of the box height above the body, and its upper half forms
    // the shackle. The round caps and the body's outline bridge that small distance.
    p.drawArc(QRectF(box.x() + box.width() * 0.2, box.y() - box.height() * 0.55, box.width() * 0.6, box.height() * 1.0),
        0, 180 * 16);
    p.setBrush(gold);
    p.drawRoundedRect(box, s * 0.04, s * 0.04);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 70, 20));
    // Both radii come from the width, so the keyhole stays round in a box that is not square.
    p.drawEllipse(box.center(), box.width() * 0.10, box.width() * 0.10);
}

void drawFolderLock(QPainter &p, qreal s)
{
    drawFolder(p, s, false);
    drawLock(p, s, QRectF(s * 0.50, s * 0.58, s * 0.40, s * 0.34));
}

// The stamp is drawn last so that it lies on the sheet. Text lines run from 0.28 to 0.68 in steps
// of 0.1; a sixth would run through the stamp.
void drawContract(QPainter &p, qreal s)
{
    p.setPen(outline(QColor(90, 90, 100), s * 0.04));
    p.setBrush(QColor(252, 252, 246));
    QPolygonF sheet;
    sheet << QPointF(s * 0.18, s * 0.06) << QPointF(s * 0.64, s * 0.06) << QPointF(s * 0.82, s * 0.24)
          << QPointF(s * 0.82, s * 0.94) << QPointF(s * 0.18, s * 0.94);
    p.drawPolygon(sheet);
    p.setPen(outline(QColor(120, 130, 150), s * 0.035));
    for (int i = 0; i < 5; ++i)
        p.drawLine(QPointF(s * 0.28, s * (0.28 + 0.1 * i)), QPointF(s * 0.72, s * (0.28 + 0.1 * i)));
    p.setPen(outline(QColor(150, 20, 20), s * 0.03));
    p.setBrush(QColor(200, 40, 40));
    p.drawEllipse(QPointF(s * 0.64, s * 0.80), s * 0.11, s * 0.11);
}

// A rounded arrow head filling the square, pointing up or down.
void drawArrow(QPainter &p, qreal s, bool up)
{
    QPolygonF head;
    head << QPointF(s * 0.18, s * 0.64) << QPointF(s * 0.50, s * 0.30) << QPointF(s * 0.82, s * 0.64);
    if (!up) {
        // Mirrors the head top to bottom: the tip goes from 0.30 to 0.70 and the ends from 0.64 to
        // 0.36.
        for (QPointF &point : head)
            point.setY(s - point.y());
    }
    p.setPen(outline(steelDark, s * 0.16));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(head);
    // The same line in a thinner pen leaves a dark border of 0.045 on either side, (0.16 - 0.07) /
    // 2.
    p.setPen(outline(steelLight, s * 0.07));
    p.drawPolyline(head);
}

// A vault with a plus badge: the tile that adds one.
void drawAddVault(QPainter &p, qreal s)
{
    drawVault(p, s, steel, steelLight);
    // The badge covers 0.56 to 0.96 in both directions and must follow the vault, whose lower
    // right corner it hides.
    const QPointF centre(s * 0.76, s * 0.76);
    p.setPen(outline(QColor(20, 90, 30), s * 0.03));
    p.setBrush(QColor(50, 160, 70));
    p.drawEllipse(centre, s * 0.20, s * 0.20);
    p.setPen(outline(Qt::white, s * 0.07));
    p.drawLine(centre - QPointF(s * 0.10, 0), centre + QPointF(s * 0.10, 0));
    p.drawLine(centre - QPointF(0, s * 0.10), centre + QPointF(0, s * 0.10));
}

// Writes one centred line of bold text. The letters follow the height of the box, not its width,
// so a longer text needs a wider box. Qt picks another family where DejaVu Sans is not installed,
// so the result can differ between machines.
void drawTitle(QPainter &p, const QRectF &box, const QString &text, const QColor &colour)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    // Pixels rather than points, so the size does not depend on a screen resolution. The fraction
    // is cut off: a box 48 high gives 33.
    font.setPixelSize(int(box.height() * 0.7));
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, text);
}

// Every PNG goes through here. The drawing gets the painter and the whole picture area in pixels.
// A failure is printed and returned as false, so callers can carry on with the other pictures and
// report it at the end.
bool writeFull(const QString &folder, const QString &name, int width, int height,
    const std::function<void(QPainter &, const QRectF &)> &drawing)
{
    QImage image(width, height, QImage::Format_ARGB32);
    // A new QImage has undefined pixels. This clears them, and whatever the drawing leaves
    // untouched stays transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawing(painter, QRectF(0, 0, width, height));
    // The painter must finish with the image before it is saved.
    painter.end();
    const QString path = folder + QLatin1Char('/') + name;
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// A drawing on a square of the smaller side.
bool write(const QString &folder, const QString &name, int width, int height, const Drawing &drawing)
{
    // A picture of 190 by 42 gives s = 42. The square sits at the top left and nothing clips to
    // it, so a drawing may use the space to its right, as the logos do for their text. Capturing
    // by reference works because writeFull runs the lambda before it returns.
    return writeFull(folder, name, width, height,
        [&drawing](QPainter &p, const QRectF &box) { drawing(p, qMin(box.width(), box.height())); });
}

// A green tick in a round badge: a password rule that holds.
void drawAccept(QPainter &p, qreal s)
{
    drawBadgeCircle(p, s, QColor(60, 150, 70));
    p.setPen(outline(Qt::white, s * 0.13));
    // One path rather than two lines, so the corner of the tick is a proper round join.
    QPainterPath tick;
    tick.moveTo(s * 0.28, s * 0.52);
    tick.lineTo(s * 0.44, s * 0.68);
    tick.lineTo(s * 0.73, s * 0.34);
    // Without this the badge's brush would fill the area between the tick's two strokes.
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
}

// Binds two colours to drawVault so that it fits the Drawing signature. They are copied into the
// lambda, because the returned function can outlive the arguments.
Drawing vault(const QColor &body, const QColor &light)
{
    return [body, light](QPainter &p, qreal s) { drawVault(p, s, body, light); };
}

// The main window's pictures: tool-bar and menu icons, the bar backgrounds and the splash.

void drawPlus(QPainter &p, qreal s)
{
    const QColor green(40, 150, 60);
    // The badge lies at the lower right, from 0.52 to 0.96. Callers draw it last, on top of their
    // finished picture.
    const QPointF c(s * 0.74, s * 0.74);
    p.setPen(outline(green.darker(150), s * 0.03));
    p.setBrush(green);
    p.drawEllipse(c, s * 0.22, s * 0.22);
    p.setPen(outline(Qt::white, s * 0.08));
    p.drawLine(c - QPointF(s * 0.12, 0), c + QPointF(s * 0.12, 0));
    p.drawLine(c - QPointF(0, s * 0.12), c + QPointF(0, s * 0.12));
}

// Draws a sheet of paper filling the box, with its top right corner cut off. The fill is opaque,
// so sheets drawn later hide those below. As in drawLock, the layout follows the box and the line
// widths follow s.
void drawSheet(QPainter &p, qreal s, const QRectF &box)
{
    // Used both across and down, so the cut runs at 45 degrees whatever the shape of the box.
    const qreal fold = box.width() * 0.3;
    p.setPen(outline(QColor(90, 90, 100), s * 0.035));
    p.setBrush(QColor(252, 252, 248));
    QPolygonF sheet;
    sheet << box.topLeft() << QPointF(box.right() - fold, box.top()) << QPointF(box.right(), box.top() + fold)
          << box.bottomRight() << box.bottomLeft();
    p.drawPolygon(sheet);
    p.setPen(outline(QColor(150, 160, 180), s * 0.03));
    // Positions are fractions of the box height: 0.35, 0.51, 0.67 and 0.83 lie below the limit of
    // 0.88, so there are four lines at any size. The first one must stay below the cut corner.
    for (qreal y = box.top() + box.height() * 0.35; y < box.bottom() - box.height() * 0.12; y += box.height() * 0.16)
        p.drawLine(QPointF(box.left() + box.width() * 0.2, y), QPointF(box.right() - box.width() * 0.2, y));
}

void drawFileAdd(QPainter &p, qreal s)
{
    drawSheet(p, s, QRectF(s * 0.14, s * 0.06, s * 0.56, s * 0.76));
    drawPlus(p, s);
}

void drawFolderAdd(QPainter &p, qreal s)
{
    drawFolder(p, s, false);
    drawPlus(p, s);
}

// The second sheet is drawn over the first, so the lower right one appears in front.
void drawCopy(QPainter &p, qreal s)
{
    drawSheet(p, s, QRectF(s * 0.10, s * 0.06, s * 0.50, s * 0.64));
    drawSheet(p, s, QRectF(s * 0.38, s * 0.30, s * 0.50, s * 0.64));
}

void drawCut(QPainter &p, qreal s)
{
    const QColor blade(120, 128, 140);
    p.setPen(outline(blade.darker(140), s * 0.07));
    // The blades cross at about (0.50, 0.44), so the one starting at the upper left ends at the
    // right handle and the other at the left.
    p.drawLine(QPointF(s * 0.30, s * 0.08), QPointF(s * 0.62, s * 0.66));
    p.drawLine(QPointF(s * 0.70, s * 0.08), QPointF(s * 0.38, s * 0.66));
    p.setPen(outline(QColor(200, 40, 40), s * 0.07));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(s * 0.30, s * 0.78), s * 0.13, s * 0.13);
    p.drawEllipse(QPointF(s * 0.70, s * 0.78), s * 0.13, s * 0.13);
}

void drawPaste(QPainter &p, qreal s)
{
    p.setPen(outline(QColor(90, 60, 30), s * 0.035));
    p.setBrush(QColor(190, 140, 80));
    p.drawRoundedRect(QRectF(s * 0.12, s * 0.12, s * 0.60, s * 0.80), s * 0.05, s * 0.05);
    p.setBrush(QColor(200, 200, 205));
    p.drawRoundedRect(QRectF(s * 0.30, s * 0.06, s * 0.24, s * 0.12), s * 0.03, s * 0.03);
    // Comes last, so the sheet lies on top of the board and sticks out at its right.
    drawSheet(p, s, QRectF(s * 0.40, s * 0.34, s * 0.50, s * 0.60));
}

// A thick arrow pointing right across the unit square; mirrored for left.
void drawArrow(QPainter &p, qreal s, bool left, const QColor &colour)
{
    // In this four-argument form the bool means left; in the three-argument drawArrow it means up.
    // The number of arguments alone decides which one a call reaches.
    p.save();
    if (left) {
        // Together these two steps turn x into s - x, so the tip at 0.90 lands at 0.10. Scaling
        // alone would put the arrow outside the picture, at negative x.
        p.translate(s, 0);
        p.scale(-1, 1);
    }
    QPolygonF arrow;
    arrow << QPointF(s * 0.10, s * 0.38) << QPointF(s * 0.50, s * 0.38) << QPointF(s * 0.50, s * 0.16)
          << QPointF(s * 0.90, s * 0.50) << QPointF(s * 0.50, s * 0.84) << QPointF(s * 0.50, s * 0.62)
          << QPointF(s * 0.10, s * 0.62);
    QLinearGradient fill(0, s * 0.16, 0, s * 0.84);
    fill.setColorAt(0, colour.lighter(140));
    fill.setColorAt(1, colour);
    p.setPen(outline(colour.darker(150), s * 0.04));
    p.setBrush(fill);
    p.drawPolygon(arrow);
    p.restore();
}

void drawHome(QPainter &p, qreal s)
{
    p.setPen(outline(QColor(120, 40, 30), s * 0.04));
    p.setBrush(QColor(200, 70, 50));
    p.drawPolygon(
        QPolygonF() << QPointF(s * 0.06, s * 0.50) << QPointF(s * 0.50, s * 0.10) << QPointF(s * 0.94, s * 0.50));
    p.setPen(outline(QColor(110, 100, 80), s * 0.04));
    p.setBrush(QColor(240, 230, 200));
    p.drawRect(QRectF(s * 0.18, s * 0.50, s * 0.64, s * 0.40));
    p.setBrush(QColor(120, 84, 50));
    p.drawRect(QRectF(s * 0.42, s * 0.62, s * 0.16, s * 0.28));
}

void drawMove(QPainter &p, qreal s)
{
    drawFolder(p, s, false);
    p.save();
    // The arrow shrinks to 0.55 and its tip lands at 0.40 + 0.55 * 0.90 = 0.895. It still gets the
    // full s, as the painter does the scaling, and that thins its outline as well.
    p.translate(s * 0.40, s * 0.42);
    p.scale(0.55, 0.55);
    drawArrow(p, s, false, QColor(40, 110, 210));
    p.restore();
}

void drawGlobe(QPainter &p, qreal s)
{
    const QPointF c(s * 0.5, s * 0.5);
    const qreal r = s * 0.42;
    QRadialGradient sea(QPointF(s * 0.38, s * 0.34), r * 1.4);
    sea.setColorAt(0, QColor(120, 190, 250));
    sea.setColorAt(1, QColor(30, 90, 180));
    p.setPen(outline(QColor(20, 60, 120), s * 0.04));
    p.setBrush(sea);
    p.drawEllipse(c, r, r);
    // Two thick half ellipses, one upper and one lower, stand for land. They come before the pale
    // grid lines so that the grid runs over them.
    p.setPen(outline(QColor(60, 160, 70), s * 0.10));
    p.drawArc(QRectF(s * 0.22, s * 0.20, s * 0.36, s * 0.30), 0, 180 * 16);
    p.drawArc(QRectF(s * 0.50, s * 0.52, s * 0.28, s * 0.22), 180 * 16, 180 * 16);
    p.setPen(outline(QColor(230, 240, 255, 200), s * 0.025));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r * 0.45, r);
    p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
}

void drawInfo(QPainter &p, qreal s)
{
    drawBadgeCircle(p, s, QColor(40, 110, 210));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(s * 0.50, s * 0.28), s * 0.07, s * 0.07);
    p.drawRoundedRect(QRectF(s * 0.43, s * 0.42, s * 0.14, s * 0.36), s * 0.03, s * 0.03);
}

// With the body's top at 0.44 and a height of 0.48, the shackle reaches up to about 0.18.
void drawPadlock(QPainter &p, qreal s)
{
    drawLock(p, s, QRectF(s * 0.18, s * 0.44, s * 0.64, s * 0.48));
}

// Here s is the picture's height and the width comes separately, because the keyboard fills an
// oblong picture.
void drawKeyboard(QPainter &p, qreal s, qreal width)
{
    p.setPen(outline(QColor(60, 64, 72), s * 0.05));
    p.setBrush(QColor(230, 232, 236));
    p.drawRoundedRect(QRectF(s * 0.04, s * 0.12, width - s * 0.08, s * 0.76), s * 0.08, s * 0.08);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 74, 84));
    const qreal key = s * 0.14;
    for (int row = 0; row < 3; ++row) {
        // Each row starts 0.4 of a key further right than the one above, and a key that would pass
        // the right margin is left out. At 32 by 20 a key is 2.8 pixels and the step 3.92, so the
        // top row holds seven keys and the two below it six each.
        for (qreal x = s * 0.14 + row * key * 0.4; x + key < width - s * 0.12; x += key * 1.4)
            p.drawRect(QRectF(x, s * (0.22 + 0.2 * row), key, key));
    }
}

// A wall clock at ten past ten.
void drawClock(QPainter &p, qreal s)
{
    const QPointF centre(s * 0.5, s * 0.5);
    p.setPen(outline(steelDark, s * 0.08));
    p.setBrush(QColor(250, 250, 252));
    p.drawEllipse(centre, s * 0.42, s * 0.42);
    p.setPen(outline(steelDark, s * 0.09));
    // The hour hand, about 0.23 long, points to the upper left; the longer minute hand, about
    // 0.31, to the upper right.
    p.drawLine(centre, centre + QPointF(-s * 0.20, -s * 0.12));
    p.drawLine(centre, centre + QPointF(s * 0.16, -s * 0.26));
}

// A cog wheel of eight teeth.
void drawGear(QPainter &p, qreal s)
{
    const QPointF centre(s * 0.5, s * 0.5);
    QPainterPath wheel;
    const int teeth = 8;
    // Goes round in 16 steps of 22.5 degrees, even ones on the outer radius and odd ones on the
    // inner.
    for (int i = 0; i < teeth * 2; ++i) {
        const qreal radius = s * (i % 2 == 0 ? 0.46 : 0.34);
        for (int edge = 0; edge < 2; ++edge) {
            // Both ends of a step are added. Step 0 gives -11.25 and 11.25 degrees at radius 0.46,
            // and step 1 starts at 11.25 again but at 0.34, so the teeth get straight radial
            // sides. The shift by 11.25 degrees centres the first tooth on three o'clock.
            const qreal angle = qDegreesToRadians((i + edge) * 180.0 / teeth - 90.0 / teeth);
            const QPointF point = centre + QPointF(qCos(angle), qSin(angle)) * radius;
            if (i == 0 && edge == 0)
                wheel.moveTo(point);
            else
                wheel.lineTo(point);
        }
    }
    wheel.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(centre, s * 0.14, s * 0.14);
    p.setPen(outline(steelDark, s * 0.05));
    p.setBrush(steel);
    // Subtracting the hole leaves the middle transparent and gives it an outline too.
    p.drawPath(wheel.subtracted(hole));
}

// The tab pictures of the options dialog.
bool drawOptionsPictures(const QString &folder)
{
    bool ok = true;
    // &= evaluates its right side even when ok is already false, so one failed file does not stop
    // the rest. Rewriting it as ok = ok && write(...) would.
    ok &= write(folder, "date_time_16.png", 16, 16, drawClock);
    ok &= write(folder, "lock3_16.png", 16, 16, drawPadlock);
    // drawFolder takes a third argument, so a lambda has to adapt it to Drawing.
    ok &= write(folder, "folder_16.png", 16, 16, [](QPainter &p, qreal s) { drawFolder(p, s, false); });
    ok &= write(folder, "gear_16.png", 16, 16, drawGear);
    return ok;
}

// A vertical gradient strip that a style sheet repeats across its widget.
bool writeBar(const QString &folder, const QString &name, int height, const QColor &top, const QColor &bottom)
{
    // Eight pixels wide with the same colour all along each row, so copies placed side by side
    // show no seam.
    return writeFull(folder, name, 8, height, [top, bottom](QPainter &p, const QRectF &box) {
        QLinearGradient fill(0, 0, 0, box.height());
        fill.setColorAt(0, top);
        fill.setColorAt(1, bottom);
        p.fillRect(box, fill);
    });
}

// The vault properties dialog's buttons: a key, a wrench, and a round plus and minus.
void drawKey(QPainter &p, qreal s)
{
    p.setPen(outline(folderDark.darker(140), s * 0.05));
    p.setBrush(gold);
    const QPointF bow(s * 0.30, s * 0.36);
    p.drawEllipse(bow, s * 0.20, s * 0.20);
    QPainterPath shaft;
    // The shaft and its two teeth are separate single lines in one path, so they can be stroked
    // together. None encloses an area, so the gold brush still set has nothing to fill.
    shaft.moveTo(s * 0.44, s * 0.50);
    shaft.lineTo(s * 0.88, s * 0.88);
    shaft.moveTo(s * 0.70, s * 0.72);
    shaft.lineTo(s * 0.62, s * 0.82);
    shaft.moveTo(s * 0.80, s * 0.80);
    shaft.lineTo(s * 0.72, s * 0.90);
    p.setPen(outline(folderDark.darker(140), s * 0.12));
    p.drawPath(shaft);
    // The narrower gold stroke over the dark one leaves a border of 0.03 on each side.
    p.setPen(outline(gold, s * 0.06));
    p.drawPath(shaft);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(bow, s * 0.07, s * 0.07);
}

// Draws the handle and both round ends first, then cuts the jaw out of the finished shape.
void drawWrench(QPainter &p, qreal s)
{
    p.setPen(outline(steelDark, s * 0.16));
    p.drawLine(QPointF(s * 0.30, s * 0.70), QPointF(s * 0.60, s * 0.40));
    p.setPen(outline(steelLight, s * 0.09));
    p.drawLine(QPointF(s * 0.30, s * 0.70), QPointF(s * 0.60, s * 0.40));
    p.setPen(outline(steelDark, s * 0.05));
    p.setBrush(steelLight);
    p.drawEllipse(QPointF(s * 0.68, s * 0.32), s * 0.20, s * 0.20);
    p.drawEllipse(QPointF(s * 0.24, s * 0.76), s * 0.13, s * 0.13);
    // The jaw's opening.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::transparent);
    // Painting a transparent colour normally changes nothing. Clear mode erases the covered pixels
    // instead, so the background shows through the jaw. It would also erase anything drawn there
    // earlier.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.drawRect(QRectF(s * 0.66, s * 0.04, s * 0.12, s * 0.24));
    // Back to the default mode; otherwise later drawing on this painter would erase as well.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void drawSign(QPainter &p, qreal s, bool plus)
{
    drawBadgeCircle(p, s, plus ? QColor(40, 150, 60) : QColor(200, 60, 50));
    p.setPen(outline(Qt::white, s * 0.14));
    p.drawLine(QPointF(s * 0.28, s * 0.5), QPointF(s * 0.72, s * 0.5));
    if (plus)
        p.drawLine(QPointF(s * 0.5, s * 0.28), QPointF(s * 0.5, s * 0.72));
}

bool drawWindowPictures(const QString &folder)
{
    bool ok = true;
    // Draws nothing, so the file keeps the transparent fill from writeFull.
    ok &= writeFull(folder, "transparent_icon.png", 16, 16, [](QPainter &, const QRectF &) {});
    ok &= write(folder, "file_add_32.png", 32, 32, drawFileAdd);
    ok &= write(folder, "folder_add_32.png", 32, 32, drawFolderAdd);
    ok &= write(folder, "copy_32.png", 32, 32, drawCopy);
    // The pictures under the pointer while items are dragged: one sheet, or a small stack.
    ok &= write(folder, "file_24.png", 24, 24,
        [](QPainter &p, qreal s) { drawSheet(p, s, QRectF(s * 0.2, s * 0.08, s * 0.6, s * 0.84)); });
    ok &= write(folder, "files_24.png", 24, 24, drawCopy);
    ok &= write(folder, "cut_32.png", 32, 32, drawCut);
    ok &= write(folder, "paste_32.png", 32, 32, drawPaste);
    ok &= write(folder, "move.png", 32, 32, drawMove);
    ok &= write(folder, "lock_32.png", 32, 32, drawPadlock);
    ok &= write(folder, "help_earth.png", 32, 32, drawGlobe);
    ok &= write(folder, "about.png", 32, 32, drawInfo);
    ok &= write(folder, "refresh_16.png", 16, 16, drawRefresh);
    ok &= write(folder, "jump_32.png", 32, 32, drawHome);
    const QColor blue(40, 110, 210);
    ok &= write(folder, "back.png", 32, 32, [blue](QPainter &p, qreal s) { drawArrow(p, s, true, blue); });
    ok &= write(folder, "back_16.png", 16, 16, [blue](QPainter &p, qreal s) { drawArrow(p, s, true, blue); });
    ok &= write(folder, "forward_32.png", 32, 32, [blue](QPainter &p, qreal s) { drawArrow(p, s, false, blue); });
    // Uses writeFull because write would pass on just the smaller side, 20, and the keyboard needs
    // the width too.
    ok &= writeFull(folder, "virtualkeyboard-icon.png", 32, 20,
        [](QPainter &p, const QRectF &box) { drawKeyboard(p, box.height(), box.width()); });
    ok &= writeBar(folder, "top_bar.png", 42, QColor(70, 88, 112), QColor(36, 46, 62));
    ok &= writeBar(folder, "footer_bg.png", 52, QColor(236, 238, 242), QColor(206, 210, 218));
    ok &= writeBar(folder, "header_bg.png", 34, QColor(250, 250, 252), QColor(226, 229, 235));
    ok &= writeFull(folder, "vault_splash.png", 420, 260, [](QPainter &p, const QRectF &box) {
        QLinearGradient back(0, 0, 0, box.height());
        back.setColorAt(0, QColor(70, 88, 112));
        back.setColorAt(1, QColor(30, 38, 52));
        p.fillRect(box, back);
        p.save();
        // Centres the vault of 140 pixels: 420 * 0.5 - 70 = 140, so it spans 140 to 280. The shift
        // is undone before the title, whose box is given in whole-picture coordinates.
        p.translate(box.width() * 0.5 - 70, 30);
        drawVault(p, 140, steel, steelLight);
        p.restore();
        drawTitle(p, QRectF(0, 190, box.width(), 48), QStringLiteral("Keepwell"), Qt::white);
    });
    return ok;
}

// A life ring of alternating red and white quarters: the backup and restore windows' picture.
void drawLifebelt(QPainter &p, qreal s)
{
    const QRectF outer(s * 0.06, s * 0.06, s * 0.88, s * 0.88);
    const QRectF inner(s * 0.3, s * 0.3, s * 0.4, s * 0.4);
    // The loop makes eight pieces of 45 degrees, even ones red and odd ones white, so four of
    // each.
    for (int quarter = 0; quarter < 8; ++quarter) {
        QPainterPath piece;
        piece.arcMoveTo(outer, quarter * 45.0);
        piece.arcTo(outer, quarter * 45.0, 45.0);
        // Runs back along the inner circle in the opposite direction. For piece 1 the outer arc
        // goes from 45 to 90 degrees and the inner from 90 to 45; arcTo joins the two with a
        // straight edge and closeSubpath adds the other.
        piece.arcTo(inner, quarter * 45.0 + 45.0, -45.0);
        piece.closeSubpath();
        p.setPen(outline(QColor(120, 30, 30), s * 0.012));
        p.setBrush(quarter % 2 ? QColor(245, 245, 245) : QColor(210, 45, 45));
        p.drawPath(piece);
    }
    // The circles go on last and cover the ends of the thin seams between the pieces.
    p.setPen(outline(QColor(120, 30, 30), s * 0.02));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(outer);
    p.drawEllipse(inner);
}

bool drawBackupPictures(const QString &folder)
{
    bool ok = true;
    // Both sizes are drawn afresh from the same function rather than scaled from one image, so
    // strokes stay sharp.
    ok &= write(folder, "lifebelt_256.png", 256, 256, drawLifebelt);
    ok &= write(folder, "lifebelt_128.png", 128, 128, drawLifebelt);
    ok &= write(folder, "error.png", 128, 128, drawError);
    // drawWizardPictures writes the same file name with the same drawing. Since main calls this
    // function later, this copy is the one that remains; keep the two calls alike.
    ok &= write(folder, "warning_64.png", 64, 64, drawWarning);
    return ok;
}

// A warning triangle with an exclamation mark.
void drawWarning(QPainter &p, qreal s)
{
    QPolygonF triangle;
    triangle << QPointF(s * 0.5, s * 0.06) << QPointF(s * 0.96, s * 0.90) << QPointF(s * 0.04, s * 0.90);
    QLinearGradient fill(0, 0, 0, s);
    fill.setColorAt(0, QColor(255, 214, 90));
    fill.setColorAt(1, QColor(236, 160, 30));
    p.setPen(outline(QColor(170, 110, 10), s * 0.04));
    p.setBrush(fill);
    p.drawPolygon(triangle);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 40, 10));
    // The bar ends at 0.66 and the dot starts at 0.71, which leaves the gap of the exclamation
    // mark.
    p.drawRoundedRect(QRectF(s * 0.45, s * 0.32, s * 0.10, s * 0.34), s * 0.04, s * 0.04);
    p.drawEllipse(QPointF(s * 0.5, s * 0.77), s * 0.06, s * 0.06);
}

// The Next button's balloon: a rounded pill, grey while the terms are not accepted, green after.
void drawBalloon(QPainter &p, const QRectF &box, const QColor &colour)
{
    QLinearGradient fill(0, 0, 0, box.height());
    fill.setColorAt(0, colour.lighter(125));
    fill.setColorAt(1, colour);
    p.setPen(outline(colour.darker(130), 1.5));
    p.setBrush(fill);
    // The pen is 1.5 pixels wide, so 0.75 lies outside the shape; moving in by one pixel keeps it
    // within the picture. A box of 64 by 40 gives a pill of 62 by 38 with radius 19, so its ends
    // are half circles.
    const QRectF pill = box.adjusted(1, 1, -1, -1);
    p.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
}

// A curved arrow pointing down and right, towards the window the files are dropped on.
void drawDropArrow(QPainter &p, qreal s, const QColor &colour)
{
    QPainterPath path;
    path.moveTo(s * 0.12, s * 0.20);
    path.quadTo(s * 0.60, s * 0.18, s * 0.66, s * 0.62);
    p.setPen(QPen(colour, s * 0.12, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    QPolygonF head;
    // The curve ends at (0.66, 0.62), inside this triangle, so the head hides the rounded end of
    // the stroke.
    head << QPointF(s * 0.46, s * 0.58) << QPointF(s * 0.88, s * 0.56) << QPointF(s * 0.68, s * 0.92);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(head);
}

// The spinner's frames as a looping GIF, which Qt reads but cannot write: eight dots round a
// circle, the bright one moving on; transparent elsewhere, no smoothing.
bool writeSpinner(const QString &folder, const QString &name, int size)
{
    const int frames = 8;
    const int dots = 8;
    QByteArray gif("GIF89a");
    // GIF stores its 16-bit numbers low byte first: 16 becomes 10 00 and 300 becomes 2c 01, in
    // hexadecimal.
    auto le16 = [&gif](int v) {
        gif.append(char(v & 0xff));
        gif.append(char((v >> 8) & 0xff));
    };
    le16(size);
    le16(size);
    // The low three bits, 7, announce 2^(7+1) = 256 entries, so the loop below must write exactly
    // 256 times three bytes.
    gif.append(char(0xf7)); // global table of 256 colours
    gif.append(char(0));
    gif.append(char(0));
    for (int i = 0; i < 256; ++i) {
        // 0 transparent, 1..8 from dark to light teal.
        const int shade = i >= 1 && i <= dots ? (i - 1) * 22 : 0;
        // Entry 1 is (30, 110, 120). Entry 8 has shade 154 and becomes (184, 255, 255); without
        // qMin its green, 264, would wrap round to a dark value in the byte.
        gif.append(char(qMin(255, 30 + shade)));
        gif.append(char(qMin(255, 110 + shade)));
        gif.append(char(qMin(255, 120 + shade)));
    }
    // The length is given because the block contains zero bytes, at which a plain append would
    // stop. Its loop count of zero means repeat for ever.
    gif.append("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    // Pixel indices run from 0 to size - 1, so the middle of 16 pixels is 7.5. There the dots
    // reach at most 5.44 + 2.16 = 7.6 from it.
    const qreal centre = (size - 1) / 2.0;
    const qreal ring = size * 0.34;
    const qreal radius = size * 0.11 + 0.4;
    for (int frame = 0; frame < frames; ++frame) {
        // Clearing each frame before the next is needed because the moving dots are drawn on a
        // transparent ground. The 10 that follows is the delay in hundredths of a second, so a
        // full turn takes 0.8 seconds.
        gif.append("\x21\xf9\x04\x09", 4); // restore to background, transparent index
        le16(10);
        gif.append(char(0));
        gif.append(char(0));
        gif.append(char(0x2c));
        le16(0);
        le16(0);
        le16(size);
        le16(size);
        gif.append(char(0));
        QVector<int> pixels(size * size, 0);
        for (int dot = 0; dot < dots; ++dot) {
            const qreal angle = 2 * M_PI * dot / dots;
            const qreal x = centre + ring * qCos(angle);
            const qreal y = centre + ring * qSin(angle);
            // Adding dots keeps the left side of % from going negative. In frame 0 dot 7 has
            // colour 8, the brightest; in frame 1 it is dot 0, since 1 + (0 - 1 + 8) % 8 = 8. The
            // bright spot moves on one dot per frame, so frame 7 leads back into frame 0 without a
            // jump.
            const int colour = 1 + (dot - frame + dots) % dots;
            for (int py = 0; py < size; ++py) {
                for (int px = 0; px < size; ++px) {
                    if ((px - x) * (px - x) + (py - y) * (py - y) <= radius * radius)
                        pixels[py * size + px] = colour;
                }
            }
        }
        // LZW with 9-bit codes only: a clear code often enough that the table never grows wider.
        QByteArray data;
        quint32 bits = 0;
        int count = 0;
        auto emitCode = [&](int code) {
            // Codes are packed lowest bit first. At most 7 bits are left over from the last call,
            // so 16 bits at most are in use and the 32-bit buffer cannot overflow.
            bits |= quint32(code) << count;
            count += 9;
            while (count >= 8) {
                data.append(char(bits & 0xff));
                bits >>= 8;
                count -= 8;
            }
        };
        // The stream must start with a clear code. Codes 0 to 255 stand for single pixels, 256
        // clears the table and 257 ends the data.
        emitCode(256);
        int sinceClear = 0;
        for (int pixel : pixels) {
            emitCode(pixel);
            // A reader adds a table entry for each code after the first since a clear, starting at
            // 258. After 250 pixels it has reached 506; at 512 codes it would switch to 10 bits
            // and misread the rest. Do not raise this limit without keeping below that.
            if (++sinceClear == 250) {
                emitCode(256);
                sinceClear = 0;
            }
        }
        emitCode(257);
        // Writes the last incomplete byte, padded with zero bits. A 16 by 16 frame has 259 codes,
        // or 2331 bits, which leaves 3 bits here and makes 292 bytes.
        if (count > 0)
            data.append(char(bits & 0xff));
        // A minimum code size of 8 makes readers start with 9-bit codes, which must match the 9 in
        // emitCode.
        gif.append(char(8));
        // A block's length is a single byte, so 255 is the most it can hold: 292 bytes become
        // blocks of 255 and 37. The zero after the loop ends the list.
        for (int at = 0; at < data.size(); at += 255) {
            const QByteArray block = data.mid(at, 255);
            gif.append(char(block.size()));
            gif.append(block);
        }
        gif.append(char(0));
    }
    gif.append(char(0x3b));
    QFile file(folder + QLatin1Char('/') + name);
    if (!file.open(QIODevice::WriteOnly) || file.write(gif) != gif.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        return false;
    }
    return true;
}

bool drawWizardPictures(const QString &folder)
{
    const QColor green(60, 150, 70);
    bool ok = true;
    ok &= write(folder, "memorystick_128.png", 128, 128, drawStick);
    ok &= write(folder, "warning_64.png", 64, 64, drawWarning);
    ok &= writeSpinner(folder, "spinning.gif", 16);
    // The fourth argument selects the thick horizontal arrow, here pointing right.
    ok &= write(folder, "arrow_right_green.png", 20, 20, [green](QPainter &p, qreal s) { drawArrow(p, s, false, green); });
    ok &= write(folder, "arrow_green.png", 48, 48, [green](QPainter &p, qreal s) { drawDropArrow(p, s, green); });
    ok &= write(folder, "file_add.png", 32, 32, drawFileAdd);
    ok &= writeFull(folder, "greenballon2.png", 64, 40,
        [green](QPainter &p, const QRectF &box) { drawBalloon(p, box, green); });
    ok &= writeFull(folder, "grayballon.png", 64, 40,
        [](QPainter &p, const QRectF &box) { drawBalloon(p, box, QColor(160, 164, 170)); });
    // s is 42 here, so the text box runs from 46.2 to 180.6, beside the vault and inside the 190
    // pixels.
    ok &= write(folder, "kw_logo_valmora.png", 190, 42, [](QPainter &p, qreal s) {
        drawVault(p, s, QColor(40, 120, 120), QColor(120, 200, 190));
        drawTitle(p, QRectF(s * 1.1, s * 0.1, s * 3.2, s * 0.8), QStringLiteral("Keepwell"), QColor(236, 240, 246));
    });
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    // Must be set before the QGuiApplication is created, since that is when Qt chooses its
    // platform plugin. With offscreen the program runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Needed for drawing text. Qt takes the options it knows out of argc and argv, so the check
    // below counts what is left.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawpictures <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // The result is not checked here: if the folder cannot be made, the saves into it fail, print
    // their paths and lead to exit code 1.
    QDir().mkpath(folder);
    const QColor teal(40, 120, 120);
    const QColor tealLight(120, 200, 190);
    bool ok = true;
    ok &= write(folder, "vault.png", 64, 64, vault(steel, steelLight));
    ok &= write(folder, "vlmr_vault.png", 64, 64, vault(teal, tealLight));
    ok &= write(folder, "vault_error.png", 64, 64, [](QPainter &p, qreal s) {
        drawVault(p, s, steel, steelLight);
        p.save();
        // Places the error badge, at half size, in the lower right quarter of the vault.
        p.translate(s * 0.5, s * 0.5);
        p.scale(0.5, 0.5);
        drawError(p, s);
        p.restore();
    });
    ok &= write(folder, "error_32.png", 32, 32, drawError);
    ok &= write(folder, "help2.png", 32, 32, drawHelp);
    ok &= write(folder, "info_16.png", 16, 16, drawInfo);
    ok &= write(folder, "stick_32.png", 32, 32, drawStick);
    ok &= write(folder, "harddrive_32.png", 32, 32, drawHardDrive);
    ok &= write(folder, "network_32.png", 32, 32, drawNetwork);
    ok &= write(folder, "openfolder.png", 32, 32, [](QPainter &p, qreal s) { drawFolder(p, s, true); });
    ok &= write(folder, "closedfolder.png", 32, 32, [](QPainter &p, qreal s) { drawFolder(p, s, false); });
    ok &= write(folder, "refresh_32.png", 32, 32, drawRefresh);
    ok &= write(folder, "cabinet_32.png", 32, 32, drawCabinet);
    ok &= write(folder, "keys.png", 16, 16, drawKey);
    ok &= write(folder, "wrench_16.png", 16, 16, drawWrench);
    ok &= write(folder, "plus_16.png", 16, 16, [](QPainter &p, qreal s) { drawSign(p, s, true); });
    ok &= write(folder, "minus_16.png", 16, 16, [](QPainter &p, qreal s) { drawSign(p, s, false); });
    ok &= write(folder, "folder_lock_32.png", 32, 32, drawFolderLock);
    ok &= write(folder, "contract_32.png", 32, 32, drawContract);
    ok &= write(folder, "icon_vault64x64.png", 64, 64, drawAddVault);
    ok &= write(folder, "icons_up-30.png", 30, 30, [](QPainter &p, qreal s) { drawArrow(p, s, true); });
    ok &= write(folder, "icons_down-30.png", 30, 30, [](QPainter &p, qreal s) { drawArrow(p, s, false); });
    ok &= write(folder, "valmora_watermark_vault.png", 256, 256, vault(steel, steelLight));
    ok &= write(folder, "magnifyglass256.png", 256, 256, drawMagnifier);
    ok &= write(folder, "harddrive_256.png", 256, 256, drawHardDrive);
    ok &= write(folder, "app-icon.png", 64, 64, vault(steel, steelLight));
    ok &= write(folder, "vault_logo.png", 256, 64, [](QPainter &p, qreal s) {
        drawVault(p, s, steel, steelLight);
        // The logo stands on the dark tool bar.
        drawTitle(p, QRectF(s * 1.1, s * 0.15, s * 2.8, s * 0.7), QStringLiteral("Keepwell"), QColor(236, 240, 246));
    });
    ok &= write(folder, "vault_about.png", 256, 256, [](QPainter &p, qreal s) {
        p.save();
        // Scaled to 0.7 and shifted by 0.15, the vault is centred. Its feet end at 0.93 * 0.7 =
        // 0.65, above the title that starts at 0.74.
        p.translate(s * 0.15, 0);
        p.scale(0.7, 0.7);
        drawVault(p, s, steel, steelLight);
        p.restore();
        drawTitle(p, QRectF(0, s * 0.74, s, s * 0.2), QStringLiteral("Keepwell"), steelDark);
    });
    ok &= drawWindowPictures(folder);
    ok &= drawWizardPictures(folder);
    ok &= drawOptionsPictures(folder);
    ok &= drawBackupPictures(folder);
    ok &= write(folder, "accept.png", 16, 16, drawAccept);
    ok &= write(folder, "infoOptional.png", 16, 16, drawInfo);
    // 1 means at least one picture was not written; a wrong call returns 2 above.
    return ok ? 0 : 1;
}
