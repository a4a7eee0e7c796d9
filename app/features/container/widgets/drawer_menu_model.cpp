/*
 * Serves the drawer catalogue as list rows, copied once at construction, and adds one shared
 * expanded flag that every row reports.
 */
#include "app/features/container/widgets/drawer_menu_model.h"

DrawerMenuModel::DrawerMenuModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_entries(DrawerMenuItems::getMainMenuItems())
{
}

void DrawerMenuModel::setExpanded(bool expanded)
{
    if (m_expanded == expanded)
        return;
    m_expanded = expanded;
    // Skipped on an empty list, where row 0 does not exist; otherwise every row is told that only
    // its expanded role changed, so views redraw just that.
    if (!m_entries.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_entries.size()) - 1), { IsExpandedRole });
    Q_EMIT isExpandedChanged();
}

int DrawerMenuModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant DrawerMenuModel::data(const QModelIndex &index, int role) const
{
    // Invalid indexes and rows past the end answer an empty value, as do unknown roles.
    if (!index.isValid() || index.row() >= m_entries.size())
        return {};
    const DrawerMenuConfig &entry = m_entries.at(index.row());
    switch (role) {
    case TitleRole:
        return entry.title;
    case GlyphRole:
        return entry.icon;
    case SolidGlyphRole:
        return entry.solidIcon;
    case EntryIndexRole:
        return entry.index;
    case IsExpandedRole:
        return m_expanded;
    default:
        return {};
    }
}

QHash<int, QByteArray> DrawerMenuModel::roleNames() const
{
    return { { TitleRole, "title" },
        { GlyphRole, "glyph" },
        { SolidGlyphRole, "solidIcon" },
        { EntryIndexRole, "entryIndex" },
        { IsExpandedRole, "isExpanded" } };
}
