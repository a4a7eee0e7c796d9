#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

// One tool of the launcher's catalogue. An immutable value.
struct ToolItem {
    Q_GADGET
    QML_VALUE_TYPE(toolItem)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
    Q_PROPERTY(QString route MEMBER route CONSTANT)
    Q_PROPERTY(QString description MEMBER description CONSTANT)
    Q_PROPERTY(int order MEMBER order CONSTANT)
    Q_PROPERTY(bool isEnabled MEMBER isEnabled CONSTANT)

public:
    QString id;
    QString title;
    // An emoji.
    QString icon;
    QString route;
    // The navigation extra that goes with the route.
    std::optional<QVariantMap> routeArguments;
    QString description;
    int order = 0;
    bool isEnabled = true;

    friend bool operator==(const ToolItem &, const ToolItem &) = default;
};

// A category's name and its offered tools, in catalogue order.
struct ToolCategory {
    QString name;
    QList<ToolItem> tools;

    friend bool operator==(const ToolCategory &, const ToolCategory &) = default;
};

// How many times a tool was launched.
struct ToolUsage {
    QString id;
    int64_t count = 0;

    friend bool operator==(const ToolUsage &, const ToolUsage &) = default;
};

// Where a launched tool opens: a location that replaces the current one (a tab of the shell) or one
// pushed above the tools list with its extra.
struct ToolLaunch {
    Q_GADGET
    QML_VALUE_TYPE(toolLaunch)
    Q_PROPERTY(QString location MEMBER location CONSTANT)
    Q_PROPERTY(bool replace MEMBER replace CONSTANT)
    Q_PROPERTY(QVariant extra MEMBER extra CONSTANT)

public:
    QString location;
    bool replace = false;
    QVariant extra;

    friend bool operator==(const ToolLaunch &, const ToolLaunch &) = default;
};
