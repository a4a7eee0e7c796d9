#pragma once

#include "app/widgets/charts/core/chart_item.h"

#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <optional>
#include <vector>

// The sector treemap: at the root one tile per group, sized by the group's total and coloured by its
// average change; a tap (or Enter on the focused tile) drills into a group, whose companies are then
// the tiles, each sized and coloured by its own figures. Tiles are squarified from the top left, 0.5
// apart. `breadcrumbs` names the way down (the root is the title); goToLevel(0) leads back up. Resting
// on a company tile shows its tooltip lines.
class DatatreeGraphItem : public ChartItem
{
    Q_OBJECT
    QML_ELEMENT
    // The drawable companies.
    Q_PROPERTY(QVariantList companies READ companies WRITE setCompanies NOTIFY companiesChanged)
    Q_PROPERTY(QVariantMap aggregates READ aggregates WRITE setAggregates NOTIFY aggregatesChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY levelChanged)
    Q_PROPERTY(QColor focusColor MEMBER m_focusColor NOTIFY focusColorChanged)
    // The group shown; empty at the root.
    Q_PROPERTY(QString group READ group NOTIFY levelChanged)
    Q_PROPERTY(QStringList breadcrumbs READ breadcrumbs NOTIFY levelChanged)
    Q_PROPERTY(int tileCount READ tileCount NOTIFY levelChanged)
    Q_PROPERTY(int focusedIndex READ focusedIndex NOTIFY focusedIndexChanged)
    Q_PROPERTY(QStringList tooltipLines READ tooltipLines NOTIFY hoverChanged)
    Q_PROPERTY(QPointF tooltipAnchor READ tooltipAnchor NOTIFY hoverChanged)

public:
    explicit DatatreeGraphItem(QQuickItem *parent = nullptr);

    QVariantList companies() const { return m_companies; }
    void setCompanies(const QVariantList &companies);
    QVariantMap aggregates() const { return m_aggregates; }
    void setAggregates(const QVariantMap &aggregates);
    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QString group() const { return m_group ? *m_group : QString(); }
    QStringList breadcrumbs() const;
    int tileCount() const { return static_cast<int>(tiles().size()); }
    int focusedIndex() const { return m_focused; }
    QStringList tooltipLines() const;
    QPointF tooltipAnchor() const { return m_hoverPoint; }

    Q_INVOKABLE int tileAt(QPointF point) const;
    Q_INVOKABLE QRectF tileRect(int index) const;
    // The group's name at the root, the company's name below.
    Q_INVOKABLE QString tileName(int index) const;
    // Shows the companies of the group of root tile `index`.
    Q_INVOKABLE void drillInto(int index);
    // 0: the root.
    Q_INVOKABLE void goToLevel(int level);

Q_SIGNALS:
    void companiesChanged();
    void aggregatesChanged();
    void focusColorChanged();
    void levelChanged();
    void focusedIndexChanged();
    void hoverChanged();

protected:
    ChartFrame buildFrame() const override;
    void hoverMoveEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct Tile {
        QString name;
        double weight = 0;
        // The company's position in `companies` (detail level), -1 for a group.
        int company = -1;
    };
    std::vector<Tile> tiles() const;
    std::vector<QRectF> rects(const std::vector<Tile> &tiles) const;
    void addGroupTile(ChartFrame &frame, const Tile &tile, const QRectF &rect) const;
    void addCompanyTile(ChartFrame &frame, const Tile &tile, const QRectF &rect) const;
    void setHover(int index, QPointF point);
    void setFocused(int index);

    QVariantList m_companies;
    QVariantMap m_aggregates;
    QString m_title;
    QColor m_focusColor = Qt::white;
    std::optional<QString> m_group;
    int m_hovered = -1;
    QPointF m_hoverPoint;
    int m_focused = -1;
};
