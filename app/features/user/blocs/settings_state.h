#pragma once

#include "app/core/json.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// One entry of the settings list. An entry with a value shows the chevron (and the value unless it is
// empty); one without shows neither.
struct SettingsEntry {
    Q_GADGET
    QML_VALUE_TYPE(settingsEntry)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString valueText MEMBER valueText)
    Q_PROPERTY(bool hasValue MEMBER hasValue)

public:
    QString title;
    QString valueText;
    bool hasValue = false;

    friend bool operator==(const SettingsEntry &, const SettingsEntry &) = default;
};

struct SettingsState {
    Q_GADGET
    QML_VALUE_TYPE(settingsState)
    Q_PROPERTY(Kind kind MEMBER kind)
    Q_PROPERTY(bool isLoaded READ isLoaded)
    Q_PROPERTY(bool isError READ isError)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(QVariantList entries READ entryList)

public:
    enum class Kind { Initial, Loading, Loaded, Error };
    Q_ENUM(Kind)

    static constexpr auto companies = "🏦 Companies";
    static constexpr auto strategies = "🎯 Strategies";
    static constexpr auto filterOptions = "🧩 Strategies Filter Options";
    static constexpr auto privacyPolicy = "🥱 Privacy Policy";
    static constexpr auto signOut = "🚪 Sign Out";
    static constexpr auto deleteAccount = "❌ Delete Account";

    Kind kind = Kind::Initial;
    QString message; // Error: what failed
    Json userJson = Json::object(); // Loaded: the user shown, {} without one
    QList<SettingsEntry> entries;

    // The six entries with the counts of a user's watchlist and enabled strategies.
    static QList<SettingsEntry> entriesWith(qsizetype companyCount, qsizetype strategyCount);

    bool isLoaded() const { return kind == Kind::Loaded; }
    bool isError() const { return kind == Kind::Error; }
    QVariantList entryList() const;

    friend bool operator==(const SettingsState &, const SettingsState &) = default;
};
