#pragma once

#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The pager's page: none yet (initial) or the page nearest the centre of the viewport.
struct PaginatedHorizontalScrollState {
    Q_GADGET
    QML_VALUE_TYPE(paginatedHorizontalScrollState)
    Q_PROPERTY(bool isLoaded MEMBER isLoaded)
    Q_PROPERTY(int currentPage READ currentPage)

public:
    bool isLoaded = false;
    int page = 0;

    // The initial state counts as the first page.
    int currentPage() const { return isLoaded ? page : 0; }
    // One flag per dot of `count` pages: set for the current page only.
    Q_INVOKABLE QVariantList litDots(int count) const;

    friend bool operator==(const PaginatedHorizontalScrollState &, const PaginatedHorizontalScrollState &) = default;
};

// Holder of a horizontal pager's current page, which its dot indicator follows.
class PaginatedHorizontalScrollCubit : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PaginatedHorizontalScrollState state READ state NOTIFY stateChanged)

public:
    explicit PaginatedHorizontalScrollCubit(QObject *parent = nullptr);

    const PaginatedHorizontalScrollState &state() const { return m_state.get(); }

    Q_INVOKABLE void onPageChanged(int page);
    // The pager has scrolled to `offset` (from its first page) with pages `pageWidth` wide.
    Q_INVOKABLE void onScrolled(qreal offset, qreal pageWidth, int pageCount);

    // The page whose centre is nearest the viewport's centre.
    static int nearestPage(qreal offset, qreal pageWidth, int pageCount);

private:
    void _initialize();

    StateCell<PaginatedHorizontalScrollState> m_state { *this };
};
