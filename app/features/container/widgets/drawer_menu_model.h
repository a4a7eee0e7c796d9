/*
 * A list model over the drawer entries with a writable expanded flag; setting the flag refreshes
 * one role on every row rather than resetting the model.
 */
#pragma once

#include "app/features/container/widgets/drawer_menu_items.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

// The drawer's entries as rows for its view, each with whether the drawer is expanded.
class DrawerMenuModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isExpanded READ isExpanded WRITE setExpanded NOTIFY isExpandedChanged)

public:
    // Roles begin above Qt::UserRole so they cannot clash with the built-in ones; route and extra
    // have no role.
    enum Role { TitleRole = Qt::UserRole + 1, GlyphRole, SolidGlyphRole, EntryIndexRole, IsExpandedRole };

    explicit DrawerMenuModel(QObject *parent = nullptr);

    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void isExpandedChanged();

private:
    QList<DrawerMenuConfig> m_entries;
    bool m_expanded = true;
};
