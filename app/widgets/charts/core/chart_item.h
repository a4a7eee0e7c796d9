#pragma once

#include "app/widgets/charts/core/chart_frame.h"

#include <QQuickPaintedItem>
#include <QRectF>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class ChartPicture;

// Base of every chart item. A chart computes its frame on the GUI thread in updatePolish, from its
// properties and size; paint() only draws that frame, so it stays cheap on either scene graph.
// Subclasses call invalidate() whenever something that the frame reads changes. A hidden chart is
// neither framed nor painted: it is often not laid out yet, and a painted picture is a copy of its size.
// It catches up when it shows. A large chart may paint its frame on the thread pool instead
// (setPaintedOffThread).
class ChartItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit ChartItem(QQuickItem *parent = nullptr);
    ~ChartItem() override;

    const ChartFrame &frame() const { return m_frame; }
    // A frame for the item's current properties and size, computed now (tools and benchmarks).
    ChartFrame computeFrame() const { return buildFrame(); }
    void paint(QPainter *painter) override;

    // What the last frame shows, for tests and tools: the colour of the first shape of a role and
    // index (invalid when there is none), the number of shapes of a role, the texts of a role.
    Q_INVOKABLE QColor shapeColor(const QString &role, int index) const;
    Q_INVOKABLE int shapeCount(const QString &role) const;
    Q_INVOKABLE QStringList texts(const QString &role) const;
    // The boxes of the texts of a role, in order, and the bounds of the first shape of a role and index.
    Q_INVOKABLE QVariantList textBoxes(const QString &role) const;
    Q_INVOKABLE QRectF shapeBounds(const QString &role, int index) const;
    // The roles of the shapes in paint order, each once.
    Q_INVOKABLE QStringList shapeRoles() const;

protected:
    // Asks for a new frame before the next paint.
    void invalidate();
    // Paints each frame on the thread pool into a picture shown as an image, for large charts whose
    // first paint at a size would stall a frame; offThreadPainting() then draws in place of paint().
    // Call it in the constructor.
    void setPaintedOffThread();
    // What paint() draws, with its own copy of what it reads (by default the frame, whose paths, pens
    // and texts are implicitly shared and only read there).
    virtual std::function<void(QPainter &)> offThreadPainting() const;
    virtual ChartFrame buildFrame() const;
    // Makes the frame anew and asks for a paint; runs in the polish of a shown chart.
    virtual void refreshFrame();
    void updatePolish() final;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *data) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    ChartFrame m_frame;
    // A frame or a paint was skipped while hidden.
    bool m_behind = false;
    std::unique_ptr<ChartPicture> m_picture;
};
