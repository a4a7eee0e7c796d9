#pragma once

#include "app/core/date_time.h"
#include "app/models/market/earnings.h"

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <cstdint>
#include <optional>
#include <vector>

// The next-earnings line's data: initial, loading, empty (with why), loaded (the next report and the
// previous one) or failed.
struct EarningsState {
    Q_GADGET
    QML_VALUE_TYPE(earningsState)
    Q_PROPERTY(bool isLoaded READ isLoaded)
    Q_PROPERTY(bool isLoading READ isLoading)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(QString nextEarningsText READ nextEarningsText)

public:
    enum class Kind { Initial, Loading, Empty, Loaded, Error };
    Kind kind = Kind::Initial;
    QString message; // Empty and Error
    QString code; // Error
    std::vector<Earnings> earnings; // server order
    std::optional<DateTime> nextEarningsDate;
    std::optional<DateTime> previousEarningsDate;
    int64_t daysUntilEarnings = -1;
    QString earningsTime;
    std::optional<double> estimatedEPS;
    std::optional<double> previousActualEPS;

    static EarningsState of(Kind kind, QString message = {}, QString code = {})
    {
        EarningsState state;
        state.kind = kind;
        state.message = std::move(message);
        state.code = std::move(code);
        return state;
    }
    static EarningsState loading() { return of(Kind::Loading); }
    static EarningsState empty(QString message) { return of(Kind::Empty, std::move(message)); }
    static EarningsState failed()
    {
        return of(Kind::Error, QStringLiteral("Failed to load earnings data"), QStringLiteral("EARNINGS_LOAD_ERROR"));
    }

    bool isLoaded() const { return kind == Kind::Loaded; }
    bool isLoading() const { return kind == Kind::Loading; }
    // " Next earnings date: Mar 05, 2025" (en_US, local day) when loaded with a next date; else empty.
    QString nextEarningsText() const;

    friend bool operator==(const EarningsState &, const EarningsState &) = default;
};
