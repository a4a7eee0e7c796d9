/*
 * Keeps a chart's frame, rebuilding it in the polish pass of a visible item and either painting it
 * directly or handing a copy to an off-thread picture. Hidden charts set a flag instead of
 * building or painting, and becoming visible replays the polish. Size changes and pixel ratio
 * changes ask for a new polish, and the query methods read only the last built frame.
 */
#include "app/widgets/charts/core/chart_item.h"

#include "app/widgets/charts/core/chart_picture.h"

#include <QPainter>
#include <QQuickWindow>

ChartItem::ChartItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

ChartItem::~ChartItem() = default;

void ChartItem::setPaintedOffThread()
{
    // The picture keeps a reference to this item and is owned by it.
    m_picture = std::make_unique<ChartPicture>(*this);
}

void ChartItem::paint(QPainter *painter)
{
    m_frame.paint(*painter);
}

std::function<void(QPainter &)> ChartItem::offThreadPainting() const
{
    // The lambda captures a copy of the frame, so the pool thread never reads m_frame while the
    // GUI thread replaces it.
    return [frame = m_frame](QPainter &painter) { frame.paint(painter); };
}

QColor ChartItem::shapeColor(const QString &role, int index) const
{
    for (const ChartFrame::Shape &shape : m_frame.shapes) {
        if (shape.role != role || shape.index != index)
            continue;
        // A stroked shape reports its pen colour, an unstroked one its brush colour.
        return shape.pen.style() != Qt::NoPen ? shape.pen.color() : shape.brush.color();
    }
    return {};
}

int ChartItem::shapeCount(const QString &role) const
{
    return static_cast<int>(m_frame.shapesOf(role).size());
}

QStringList ChartItem::texts(const QString &role) const
{
    QStringList found;
    for (const ChartFrame::Text *text : m_frame.textsOf(role))
        found.append(text->text);
    return found;
}

QVariantList ChartItem::textBoxes(const QString &role) const
{
    QVariantList boxes;
    for (const ChartFrame::Text *text : m_frame.textsOf(role))
        boxes.append(text->box);
    return boxes;
}

QRectF ChartItem::shapeBounds(const QString &role, int index) const
{
    for (const ChartFrame::Shape &shape : m_frame.shapes) {
        if (shape.role == role && shape.index == index)
            return shape.path.boundingRect();
    }
    return {};
}

QStringList ChartItem::shapeRoles() const
{
    QStringList roles;
    for (const ChartFrame::Shape &shape : m_frame.shapes) {
        if (!roles.contains(shape.role))
            roles.append(shape.role);
    }
    return roles;
}

void ChartItem::invalidate()
{
    polish();
}

ChartFrame ChartItem::buildFrame() const
{
    return {};
}

void ChartItem::updatePolish()
{
    if (!isVisible()) {
        // Nothing is built now; itemChange polishes again once the item shows.
        m_behind = true;
        return;
    }
    refreshFrame();
    // The update() from refreshFrame still runs, but updatePaintNode then returns the picture's
    // node, which changes only when a painted picture arrives.
    if (m_picture)
        m_picture->paint(offThreadPainting(), size(), window()->effectiveDevicePixelRatio(), antialiasing());
}

void ChartItem::refreshFrame()
{
    m_frame = buildFrame();
    update();
}

QSGNode *ChartItem::updatePaintNode(QSGNode *node, UpdatePaintNodeData *data)
{
    // Called with the GUI thread blocked, so the flag is safe to set from the render thread.
    if (!isVisible()) {
        m_behind = true;
        return node;
    }
    if (m_picture)
        return m_picture->updateNode(node);
    return QQuickPaintedItem::updatePaintNode(node, data);
}

void ChartItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickPaintedItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged && value.boolValue && m_behind) {
        m_behind = false;
        polish();
    }
    // A picture is painted for one pixel ratio.
    if (change == ItemDevicePixelRatioHasChanged && m_picture)
        polish();
}

void ChartItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // A move alone keeps the frame; only a size change rebuilds it.
    if (newGeometry.size() != oldGeometry.size())
        invalidate();
}
