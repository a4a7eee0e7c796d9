#pragma once

#include "app/features/tools/services/tool_item.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <exception>
#include <optional>

// The launcher's state: initial, loading, loaded (the offered tools, the tools listed now, categories,
// recent launches and launch counts) or failed.
struct ToolsListState {
    Q_GADGET
    QML_VALUE_TYPE(toolsListState)
    Q_PROPERTY(bool isInitial READ isInitial)
    Q_PROPERTY(bool isLoading READ isLoading)
    Q_PROPERTY(bool isLoaded READ isLoaded)
    Q_PROPERTY(bool isError READ isError)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(QList<ToolItem> allTools MEMBER allTools)
    Q_PROPERTY(QList<ToolItem> filteredTools MEMBER filteredTools)
    Q_PROPERTY(QList<ToolItem> mostUsedTools READ mostUsedTools)
    Q_PROPERTY(QList<ToolItem> recentlyUsedTools READ recentlyUsedTools)
    Q_PROPERTY(QStringList categoryNames READ categoryNames)
    Q_PROPERTY(QStringList recentToolIds MEMBER recentToolIds)

public:
    enum class Kind { Initial, Loading, Loaded, Error };

    Kind kind = Kind::Initial;
    QString message;
    std::exception_ptr error;
    QList<ToolItem> allTools;
    QList<ToolItem> filteredTools;
    QList<ToolCategory> toolsByCategory;
    QStringList recentToolIds;
    QList<ToolUsage> usageStats;
    std::optional<QString> selectedCategory;
    std::optional<QString> searchQuery;

    static const QString loadingMessage;
    static const QString errorMessage;

    static ToolsListState loading();
    static ToolsListState loaded(QList<ToolItem> tools,
        QList<ToolCategory> toolsByCategory,
        QStringList recentToolIds,
        QList<ToolUsage> usageStats);
    static ToolsListState failed(std::exception_ptr error);

    bool isInitial() const { return kind == Kind::Initial; }
    bool isLoading() const { return kind == Kind::Loading; }
    bool isLoaded() const { return kind == Kind::Loaded; }
    bool isError() const { return kind == Kind::Error; }

    // Up to three offered tools by launch count, highest first; equal counts keep catalogue order.
    QList<ToolItem> mostUsedTools() const;
    // The offered tools among the recent launches, in their order.
    QList<ToolItem> recentlyUsedTools() const;
    // The category names for the chips, alphabetically.
    QStringList categoryNames() const;
    // A category's tools; none for an unknown name.
    QList<ToolItem> categoryTools(const QString &name) const;
    Q_INVOKABLE qint64 usageCount(const QString &toolId) const;
    // The offered tool with this id, if any.
    std::optional<ToolItem> tool(const QString &toolId) const;

    // A copy listing `filtered`; the category and query change only when given.
    ToolsListState copyWith(QList<ToolItem> filtered,
        std::optional<QString> selectedCategory = std::nullopt,
        std::optional<QString> searchQuery = std::nullopt) const;

    friend bool operator==(const ToolsListState &, const ToolsListState &) = default;
};
