#pragma once

#include "app/router/route_state.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The pages of one navigator, bottom first. A view mirrors it: on pagesChanged it keeps its first
// `kept` pages and builds the rest from pageAt.
class NavigatorStack : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The router owns its navigators")

public:
    using QObject::QObject;

    const QList<RoutePage> &pages() const { return m_pages; }
    bool isEmpty() const { return m_pages.isEmpty(); }
    const RoutePage &top() const { return m_pages.last(); }

    Q_INVOKABLE int count() const { return int(m_pages.size()); }
    Q_INVOKABLE RoutePage pageAt(int index) const { return m_pages.value(index); }

    // Keeps the first `kept` pages, appends `added` and returns the pages that went, top first.
    QList<RoutePage> replaceAbove(qsizetype kept, QList<RoutePage> added);

Q_SIGNALS:
    void pagesChanged(int kept);

private:
    QList<RoutePage> m_pages;
};
