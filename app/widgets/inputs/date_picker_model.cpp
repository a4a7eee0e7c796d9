/*
 * Keeps the state of a month-grid date picker. start sets the allowed range and the selection from
 * ISO texts, then shows the selected month. previousMonth and nextMonth move within the range, and
 * select takes a cell's key. days builds the 42 grid cells. Every state change emits changed, so
 * views reread the title, the days and the navigation flags.
 */
#include "app/widgets/inputs/date_picker_model.h"

#include "app/core/clock.h"

#include <QLocale>
#include <algorithm>

namespace
{
QDate dayOf(const QString &text, QDate fallback)
{
    // Empty or invalid text uses the fallback.
    const QDate day = QDate::fromString(text, Qt::ISODate);
    return day.isValid() ? day : fallback;
}

QDate today()
{
    const DateTime now = Clock::now().toLocal();
    return QDate(int(now.year()), now.month(), now.day());
}

QDate firstOfMonth(QDate day)
{
    return QDate(day.year(), day.month(), 1);
}
} // namespace

void DatePickerModel::start(const QString &firstDay, const QString &selectedDay, const QString &lastDay)
{
    const QDate now = today();
    // A missing last day means today, and a missing first day means the last day. first is capped
    // at last, so std::clamp's requirement that low is at most high holds.
    m_last = dayOf(lastDay, now);
    m_first = std::min(dayOf(firstDay, m_last), m_last);
    m_selected = std::clamp(dayOf(selectedDay, now), m_first, m_last);
    show(m_selected);
}

void DatePickerModel::previousMonth()
{
    if (canGoBack())
        show(m_month.addMonths(-1));
}

void DatePickerModel::nextMonth()
{
    if (canGoForward())
        show(m_month.addMonths(1));
}

void DatePickerModel::select(const QString &day)
{
    const QDate picked = QDate::fromString(day, Qt::ISODate);
    // Days outside the range, and the empty keys of cells outside the month, are ignored without
    // emitting.
    if (!picked.isValid() || picked < m_first || picked > m_last)
        return;
    m_selected = picked;
    Q_EMIT changed();
}

void DatePickerModel::show(QDate month)
{
    m_month = firstOfMonth(month);
    Q_EMIT changed();
}

QString DatePickerModel::title() const
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(m_month, QStringLiteral("MMMM yyyy"));
}

bool DatePickerModel::canGoBack() const
{
    // Before start, m_month is invalid, so neither direction is offered.
    return m_month.isValid() && m_month > firstOfMonth(m_first);
}

bool DatePickerModel::canGoForward() const
{
    return m_month.isValid() && m_month < firstOfMonth(m_last);
}

QVariantList DatePickerModel::days() const
{
    QVariantList cells;
    if (!m_month.isValid())
        return cells;
    const QDate now = today();
    // dayOfWeek runs from Monday = 1 to Sunday = 7, so %7 makes Sunday 0; a 1st on a Wednesday (3)
    // steps back 3 days.
    const QDate gridStart = m_month.addDays(-(m_month.dayOfWeek() % 7)); // the Sunday on or before the 1st
    // Six weeks of 7 days cover any month wherever its 1st falls.
    for (int i = 0; i < 42; ++i) {
        const QDate day = gridStart.addDays(i);
        const bool inMonth = day.month() == m_month.month();
        // Cells outside the month get an empty key and are never enabled, selected or today.
        cells.append(QVariantMap { { QStringLiteral("key"), inMonth ? day.toString(Qt::ISODate) : QString() },
            { QStringLiteral("day"), day.day() },
            { QStringLiteral("enabled"), inMonth && day >= m_first && day <= m_last },
            { QStringLiteral("selected"), inMonth && day == m_selected },
            { QStringLiteral("today"), inMonth && day == now } });
    }
    return cells;
}
