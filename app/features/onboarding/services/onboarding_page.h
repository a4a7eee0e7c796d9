#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// One illustrated page of the introduction.
struct OnboardingPage {
    Q_GADGET
    QML_VALUE_TYPE(onboardingPage)
    Q_PROPERTY(QString imageAsset MEMBER imageAsset CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString subtitle MEMBER subtitle CONSTANT)

public:
    QString imageAsset;
    QString title;
    QString subtitle;

    friend bool operator==(const OnboardingPage &, const OnboardingPage &) = default;
};

// What the preference store says of the introduction: whether (and when) it was completed and the last
// page viewed.
struct OnboardingProgress {
    Q_GADGET
    QML_VALUE_TYPE(onboardingProgress)
    Q_PROPERTY(bool isCompleted MEMBER isCompleted CONSTANT)
    Q_PROPERTY(int lastViewedPage MEMBER lastViewedPage CONSTANT)

public:
    bool isCompleted = false;
    std::optional<QString> completedDate;
    int lastViewedPage = 0;

    friend bool operator==(const OnboardingProgress &, const OnboardingProgress &) = default;
};
