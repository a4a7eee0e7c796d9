#pragma once

#include <QtQml/qqmlregistration.h>

// The navigation shell: not yet initialised, or running with the side drawer expanded or collapsed.
struct ContainerState {
    Q_GADGET
    QML_VALUE_TYPE(containerState)
    Q_PROPERTY(bool isInitial READ isInitial)
    Q_PROPERTY(bool isLoaded READ isLoaded)
    Q_PROPERTY(bool isSidebarExpanded MEMBER isSidebarExpanded)
    Q_PROPERTY(bool isDrawerExpanded READ isDrawerExpanded)

public:
    enum class Kind { Initial, Loaded };

    Kind kind = Kind::Initial;
    bool isSidebarExpanded = false;

    static ContainerState loaded(bool isSidebarExpanded) { return { Kind::Loaded, isSidebarExpanded }; }
    ContainerState copyWith(bool expanded) const { return loaded(expanded); }

    bool isInitial() const { return kind == Kind::Initial; }
    bool isLoaded() const { return kind == Kind::Loaded; }
    // The drawer shows expanded until the shell says otherwise.
    bool isDrawerExpanded() const { return isInitial() || isSidebarExpanded; }

    friend bool operator==(const ContainerState &a, const ContainerState &b)
    {
        return a.kind == b.kind && (a.isInitial() || a.isSidebarExpanded == b.isSidebarExpanded);
    }
};
