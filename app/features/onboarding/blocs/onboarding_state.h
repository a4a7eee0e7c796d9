/*
 * Declares the single value type QML reads for every phase of the introduction: one kind tag plus
 * the fields of all kinds, of which the factories fill only the current kind's. QML tests the isX
 * flags, since the enum itself is not exposed as a property.
 */
#pragma once

#include "app/core/date_time.h"
#include "app/features/onboarding/services/onboarding_page.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <exception>

// The introduction's state: created, preparing, showing its pages, over (not to be shown, skipped or
// finished), or failed.
struct OnboardingStateV2 {
    Q_GADGET
    QML_VALUE_TYPE(onboardingStateV2)
    Q_PROPERTY(bool isInitial READ isInitial)
    Q_PROPERTY(bool isLoading READ isLoading)
    Q_PROPERTY(bool isLoaded READ isLoaded)
    Q_PROPERTY(bool isCompleted READ isCompleted)
    Q_PROPERTY(bool isError READ isError)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(QList<OnboardingPage> pages MEMBER pages)
    Q_PROPERTY(int currentPage MEMBER currentPage)
    Q_PROPERTY(QString buttonText MEMBER buttonText)
    Q_PROPERTY(bool isFirstTime MEMBER isFirstTime)
    Q_PROPERTY(bool isReturningUser READ isReturningUser)
    Q_PROPERTY(int pageCount MEMBER pageCount)
    Q_PROPERTY(bool wasShown MEMBER wasShown)

public:
    enum class Kind { Initial, Loading, Loaded, Completed, Error };

    Kind kind = Kind::Initial;
    // Shared by Loading and Error, holding the loading or error text; it is empty in the other
    // kinds.
    QString message;
    // Loaded
    QList<OnboardingPage> pages;
    // Index into pages of the page on screen.
    int currentPage = 0;
    QString buttonText;
    bool isFirstTime = false;
    OnboardingProgress progress;
    // Completed
    DateTime completedAt;
    // 0 when the introduction was not shown, otherwise the number of pages it had.
    int pageCount = 0;
    bool wasShown = false;
    // Error
    std::exception_ptr error;

    // The texts the loading and failed factories put in message.
    static const QString loadingMessage;
    static const QString errorMessage;

    static OnboardingStateV2 loading();
    static OnboardingStateV2 loaded(QList<OnboardingPage> pages,
        int currentPage,
        QString buttonText,
        bool isFirstTime,
        OnboardingProgress progress);
    static OnboardingStateV2 completed(DateTime completedAt, int pageCount, bool wasShown);
    static OnboardingStateV2 failed(std::exception_ptr error);

    bool isInitial() const { return kind == Kind::Initial; }
    bool isLoading() const { return kind == Kind::Loading; }
    bool isLoaded() const { return kind == Kind::Loaded; }
    bool isCompleted() const { return kind == Kind::Completed; }
    bool isError() const { return kind == Kind::Error; }
    // In any state other than loaded, isFirstTime keeps its default of false, so this reads true
    // there.
    bool isReturningUser() const { return !isFirstTime; }

    OnboardingStateV2 copyWith(QString buttonText, int currentPage) const;

    // Compares every field, the stored exception pointer included, and two exception pointers are
    // equal only when they refer to the same exception.
    friend bool operator==(const OnboardingStateV2 &, const OnboardingStateV2 &) = default;
};
