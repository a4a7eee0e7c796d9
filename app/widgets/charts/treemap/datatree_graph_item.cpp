/*
 * Draws and drives the sector treemap. tiles() rebuilds the visible tiles on every call: summed
 * per group at the root, one per company of m_group below. rects() squarifies their weights over
 * the item with the level's gap, so buildFrame, tileAt, tileRect and tileName all index one list
 * the same way. Hover and keyboard focus are stored as tile indexes and are cleared or remapped
 * whenever the data or the level changes. Drilling in and going back switch m_group, emit
 * levelChanged and invalidate.
 */
#include "app/widgets/charts/treemap/datatree_graph_item.h"

#include "app/widgets/charts/treemap/treemap_color_mapper.h"
#include "app/widgets/charts/treemap/treemap_data_processor.h"
#include "app/widgets/charts/treemap/treemap_layout.h"
#include "app/widgets/charts/treemap/treemap_levels.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

namespace
{
// Group tile texts never shrink below this; a longer name is cut instead.
constexpr double smallestText = 7;

// Pixel size is rounded to an integer and never below 1, so a scaled size such as 0.3 still gives
// a usable font.
QFont textFont(double pixelSize, bool bold)
{
    QFont font;
    font.setPixelSize(std::max(1, static_cast<int>(std::round(pixelSize))));
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}
} // namespace

DatatreeGraphItem::DatatreeGraphItem(QQuickItem *parent)
    : ChartItem(parent)
{
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setActiveFocusOnTab(true);
    // A sector map fills a wide card; its first picture would stall the frame it appears in.
    setPaintedOffThread();
}

void DatatreeGraphItem::setCompanies(const QVariantList &companies)
{
    if (companies == m_companies)
        return;
    m_companies = companies;
    Q_EMIT companiesChanged();
    // The group shown stays while it still has companies.
    if (m_group && tiles().empty())
        goToLevel(0);
    // After new data an index may name a different tile, so hover and focus are both cleared.
    setFocused(-1);
    setHover(-1, {});
    invalidate();
}

void DatatreeGraphItem::setAggregates(const QVariantMap &aggregates)
{
    if (aggregates == m_aggregates)
        return;
    m_aggregates = aggregates;
    Q_EMIT aggregatesChanged();
    invalidate();
}

void DatatreeGraphItem::setTitle(const QString &title)
{
    if (title == m_title)
        return;
    m_title = title;
    // The title is the first breadcrumb, so it notifies through levelChanged.
    Q_EMIT levelChanged();
}

QStringList DatatreeGraphItem::breadcrumbs() const
{
    QStringList crumbs { m_title };
    if (m_group)
        crumbs.append(*m_group);
    return crumbs;
}

std::vector<DatatreeGraphItem::Tile> DatatreeGraphItem::tiles() const
{
    std::vector<Tile> result;
    // groupOf returns an empty name for a company without a group, so at the root such companies
    // pool into one tile with an empty name.
    for (qsizetype i = 0; i < m_companies.size(); ++i) {
        const QVariantMap company = m_companies[i].toMap();
        const QString group = TreemapDataProcessor::groupOf(company);
        if (m_group) {
            if (group == *m_group)
                result.push_back({ company.value(QStringLiteral("name")).toString(),
                    TreemapDataProcessor::valueOf(company),
                    static_cast<int>(i) });
            continue;
        }
        // Groups keep the order of their first company: A (Tech, 3), B (Energy, 2), C (Tech, 1)
        // give Tech 4, then Energy 2.
        const auto found
            = std::find_if(result.begin(), result.end(), [&](const Tile &tile) { return tile.name == group; });
        if (found == result.end())
            result.push_back({ group, TreemapDataProcessor::valueOf(company) });
        else
            found->weight += TreemapDataProcessor::valueOf(company);
    }
    return result;
}

std::vector<QRectF> DatatreeGraphItem::rects(const std::vector<Tile> &tiles) const
{
    std::vector<double> weights;
    weights.reserve(tiles.size());
    for (const Tile &tile : tiles)
        weights.push_back(tile.weight);
    const double gap = m_group ? TreemapDetailLevel::gap : TreemapGroupLevel::gap;
    // The rectangles come back indexed like the tiles; the gap depends on whether a group is
    // shown.
    return TreemapLayout::withGaps(TreemapLayout::squarify(weights, boundingRect()), gap);
}

ChartFrame DatatreeGraphItem::buildFrame() const
{
    ChartFrame frame;
    frame.plot = boundingRect();
    const auto shown = tiles();
    const auto placed = rects(shown);
    for (size_t i = 0; i < shown.size(); ++i) {
        if (m_group)
            addCompanyTile(frame, shown[i], placed[i]);
        else
            addGroupTile(frame, shown[i], placed[i]);
        // Each helper adds exactly one shape, the tile itself, and everything else as text, so
        // shapes.back() is that tile and takes its index.
        frame.shapes.back().index = static_cast<int>(i);
    }
    // The guard catches a focus index beyond the current tiles; the outline is inset by 1 so the
    // 2-pixel pen stays inside the tile.
    if (m_focused >= 0 && static_cast<size_t>(m_focused) < placed.size()) {
        QPainterPath outline;
        outline.addRect(placed[m_focused].adjusted(1, 1, -1, -1));
        ChartFrame::Shape focus { outline, QPen(m_focusColor, 2), Qt::NoBrush, QStringLiteral("focus"), m_focused };
        focus.onTop = true;
        frame.addShape(std::move(focus));
    }
    return frame;
}

void DatatreeGraphItem::addGroupTile(ChartFrame &frame, const Tile &tile, const QRectF &rect) const
{
    // A group missing from the aggregates passes an empty map to create.
    const QVariantMap aggregate = m_aggregates.value(tile.name).toMap();
    const TreemapGroupTile content = TreemapGroupLevel::create(tile.weight, aggregate, rect.size());
    QPainterPath path;
    path.addRect(rect);
    frame.addShape({ path, Qt::NoPen, content.color, QStringLiteral("tile") });
    if (!content.showName)
        return;

    // The block of lines is scaled down as a whole to fit inside the inset, and centred.
    struct Line {
        QString text;
        double size;
        bool bold;
        QColor color;
        QString role;
        double gapAbove;
    };
    std::vector<Line> lines { { tile.name, 12, true, content.textColor, QStringLiteral("tileName"), 0 } };
    if (!content.caption.isEmpty())
        lines.push_back({ content.caption, 10, false, content.captionColor, QStringLiteral("tileCaption"), 2 });
    if (!content.average.isEmpty())
        lines.push_back({ content.average, 11, true, content.textColor, QStringLiteral("tileAverage"), 0 });
    const QRectF room = rect.adjusted(
        TreemapGroupLevel::inset, TreemapGroupLevel::inset, -TreemapGroupLevel::inset, -TreemapGroupLevel::inset);
    double blockWidth = 0;
    double blockHeight = 0;
    for (const Line &line : lines) {
        const QFontMetricsF metrics(textFont(line.size, line.bold));
        blockWidth = std::max(blockWidth, metrics.horizontalAdvance(line.text));
        blockHeight += line.gapAbove + metrics.height();
    }
    // Scale is at most 1 and follows the tighter dimension: a block 120 wide in a room 60 wide
    // gives 0.5. max(1, …) prevents division by zero for empty text.
    const double scale
        = std::min({ 1.0, room.width() / std::max(1.0, blockWidth), room.height() / std::max(1.0, blockHeight) });
    // The scaled block is centred vertically, but each font is floored at smallestText, so the
    // real text can outgrow the room; elidedText then cuts it on the right.
    double y = room.center().y() - scale * blockHeight / 2;
    for (const Line &line : lines) {
        const QFont font = textFont(std::max(smallestText, line.size * scale), line.bold);
        const QFontMetricsF metrics(font);
        y += line.gapAbove * scale;
        frame.addText({ QRectF(room.left(), y, room.width(), metrics.height()),
            metrics.elidedText(line.text, Qt::ElideRight, room.width()),
            font,
            line.color,
            Qt::AlignHCenter | Qt::AlignTop,
            line.role });
        y += metrics.height();
    }
}

void DatatreeGraphItem::addCompanyTile(ChartFrame &frame, const Tile &tile, const QRectF &rect) const
{
    const TreemapDetailTile content = TreemapDetailLevel::create(m_companies[tile.company].toMap(), tile.weight);
    QPainterPath path;
    path.addRect(rect);
    frame.addShape({ path, Qt::NoPen, content.color, QStringLiteral("tile") });

    // "name (caption)" over the change, as many lines as the tile holds.
    const QRectF room = rect.adjusted(
        TreemapDetailLevel::inset, TreemapDetailLevel::inset, -TreemapDetailLevel::inset, -TreemapDetailLevel::inset);
    const QFont bold = textFont(11, true);
    const QFont regular = textFont(11, false);
    const QFontMetricsF boldMetrics(bold);
    const QFontMetricsF regularMetrics(regular);
    // Nothing is written when not even one bold line fits.
    if (room.height() < boldMetrics.height() || room.width() <= 0)
        return;
    const QString name = boldMetrics.elidedText(content.name, Qt::ElideRight, room.width());
    const double nameWidth = boldMetrics.horizontalAdvance(name);
    frame.addText({ QRectF(room.left(), room.top(), nameWidth, boldMetrics.height()),
        name,
        bold,
        content.textColor,
        Qt::AlignLeft | Qt::AlignTop,
        QStringLiteral("tileName") });
    // The caption gets whatever width the name leaves, and it is added only when elidedText
    // returns something for that width.
    const QString caption = regularMetrics.elidedText(
        QStringLiteral(" (") + content.caption + QStringLiteral(")"), Qt::ElideRight, room.width() - nameWidth);
    if (!caption.isEmpty()) {
        frame.addText({ QRectF(room.left() + nameWidth, room.top(), room.width() - nameWidth, regularMetrics.height()),
            caption,
            regular,
            content.textColor,
            Qt::AlignLeft | Qt::AlignTop,
            QStringLiteral("tileCaption") });
    }
    // The change line needs room for a second line of bold height.
    if (room.height() < 2 * boldMetrics.height())
        return;
    frame.addText({ QRectF(room.left(), room.top() + boldMetrics.height(), room.width(), boldMetrics.height()),
        content.change,
        bold,
        content.textColor,
        Qt::AlignLeft | Qt::AlignTop,
        QStringLiteral("tileChange") });
}

int DatatreeGraphItem::tileAt(QPointF point) const
{
    // Tiles and layout are recomputed on each call; the first rectangle containing the point wins,
    // and a point in a gap between tiles gives -1.
    const auto placed = rects(tiles());
    for (size_t i = 0; i < placed.size(); ++i) {
        if (placed[i].contains(point))
            return static_cast<int>(i);
    }
    return -1;
}

QRectF DatatreeGraphItem::tileRect(int index) const
{
    const auto placed = rects(tiles());
    return index >= 0 && static_cast<size_t>(index) < placed.size() ? placed[index] : QRectF();
}

QString DatatreeGraphItem::tileName(int index) const
{
    const auto shown = tiles();
    return index >= 0 && static_cast<size_t>(index) < shown.size() ? shown[index].name : QString();
}

void DatatreeGraphItem::drillInto(int index)
{
    // Drilling is possible only from the root. Afterwards indexes refer to companies, so hover is
    // cleared and an existing focus moves to the first company.
    if (m_group)
        return;
    const auto shown = tiles();
    if (index < 0 || static_cast<size_t>(index) >= shown.size())
        return;
    m_group = shown[index].name;
    setHover(-1, {});
    setFocused(m_focused >= 0 ? 0 : -1);
    Q_EMIT levelChanged();
    invalidate();
}

void DatatreeGraphItem::goToLevel(int level)
{
    if (level != 0 || !m_group)
        return;
    // The name is copied before the reset so the root tile of that group can be focused again; if
    // it no longer exists, focus falls back to tile 0.
    const QString left = *m_group;
    m_group.reset();
    setHover(-1, {});
    if (m_focused >= 0) {
        const auto shown = tiles();
        const auto found
            = std::find_if(shown.begin(), shown.end(), [&](const Tile &tile) { return tile.name == left; });
        setFocused(found == shown.end() ? 0 : static_cast<int>(found - shown.begin()));
    }
    Q_EMIT levelChanged();
    invalidate();
}

QStringList DatatreeGraphItem::tooltipLines() const
{
    const auto shown = tiles();
    // Only company tiles have tooltips; Tile.company indexes m_companies directly.
    if (!m_group || m_hovered < 0 || static_cast<size_t>(m_hovered) >= shown.size())
        return {};
    const Tile &tile = shown[m_hovered];
    return TreemapDetailLevel::tooltip(m_companies[tile.company].toMap(), tile.weight);
}

void DatatreeGraphItem::setHover(int index, QPointF point)
{
    // At the same index, a new point still updates so the tooltip anchor follows the pointer;
    // repeated -1 calls are ignored.
    if (index == m_hovered && (index < 0 || point == m_hoverPoint))
        return;
    m_hovered = index;
    m_hoverPoint = point;
    Q_EMIT hoverChanged();
}

void DatatreeGraphItem::setFocused(int index)
{
    if (index == m_focused)
        return;
    m_focused = index;
    Q_EMIT focusedIndexChanged();
    invalidate();
}

void DatatreeGraphItem::hoverMoveEvent(QHoverEvent *event)
{
    setHover(tileAt(event->position()), event->position());
}

void DatatreeGraphItem::hoverLeaveEvent(QHoverEvent *)
{
    setHover(-1, {});
}

void DatatreeGraphItem::mousePressEvent(QMouseEvent *event)
{
    // Accepting the press is what delivers the matching release to this item.
    event->accept();
}

void DatatreeGraphItem::mouseReleaseEvent(QMouseEvent *event)
{
    // A release outside the item does nothing; inside, a -1 from tileAt is rejected by drillInto.
    if (boundingRect().contains(event->position()))
        drillInto(tileAt(event->position()));
}

void DatatreeGraphItem::keyPressEvent(QKeyEvent *event)
{
    const int count = tileCount();
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        // From no focus (-1), Right goes to tile 0 and Left to the last tile; both wrap, so with 5
        // tiles Right from 4 gives 0.
        if (count > 0)
            setFocused((m_focused + 1) % count);
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        if (count > 0)
            setFocused(m_focused <= 0 ? count - 1 : m_focused - 1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // drillInto ignores -1 and does nothing below the root.
        drillInto(m_focused);
        break;
    case Qt::Key_Escape:
    case Qt::Key_Backspace:
        // At the root the key is ignored so it can reach an item further up.
        if (!m_group) {
            event->ignore();
            return;
        }
        goToLevel(0);
        break;
    default:
        event->ignore();
        return;
    }
    event->accept();
}
