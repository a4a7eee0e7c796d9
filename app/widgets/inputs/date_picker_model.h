#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The month grid of the date picker: one month at a time, six weeks from Sunday, with the days outside the
// selectable range disabled. Days travel as ISO texts ("2025-03-14"), which QML passes on unchanged (a
// JavaScript Date would move a day across time zones).
class DatePickerModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // "March 2025".
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY changed)
    Q_PROPERTY(bool canGoForward READ canGoForward NOTIFY changed)
    // 42 maps: "key" (the ISO day, empty outside the month), "day" (its number), "enabled", "selected",
    // "today".
    Q_PROPERTY(QVariantList days READ days NOTIFY changed)
    Q_PROPERTY(QString selectedDay READ selectedDay NOTIFY changed)

public:
    using QObject::QObject;

    // The range and the selection; a range whose first day lies after its last becomes the one day last,
    // and the selection is held inside the range. Shows the selection's month.
    Q_INVOKABLE void start(const QString &firstDay, const QString &selectedDay, const QString &lastDay);
    Q_INVOKABLE void previousMonth();
    Q_INVOKABLE void nextMonth();
    // Selects a day of the range (others are ignored).
    Q_INVOKABLE void select(const QString &day);

    QString title() const;
    bool canGoBack() const;
    bool canGoForward() const;
    QVariantList days() const;
    QString selectedDay() const { return m_selected.toString(Qt::ISODate); }

Q_SIGNALS:
    void changed();

private:
    void show(QDate month);

    QDate m_first;
    QDate m_last;
    QDate m_selected;
    QDate m_month; // the first of the month shown
};
