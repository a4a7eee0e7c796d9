/*
 * Counts the failed items, keeps the first failures' texts as log excerpts, and turns them into
 * one summary line that is both logged and reported.
 */
#include "app/services/common/unreadable_items.h"

#include "app/core/errors.h"
#include "app/core/log_excerpt.h"
#include "app/utils/environment.h"

UnreadableItems::UnreadableItems(QString what)
    : m_what(std::move(what))
{
}

void UnreadableItems::add(const std::exception &error)
{
    // The post-increment compares the count from before this item, so only the first three are
    // kept: the fourth sees 3 and is only counted.
    if (m_count++ < examplesKept)
        m_examples.append(LogExcerpt::of(QString::fromStdString(errorText(error))));
}

QString UnreadableItems::summary(qsizetype total) const
{
    // Ends with "; …" when more items failed than were kept as examples.
    return QStringLiteral("Skipped %1 of %2 %3 that could not be read: ")
               .arg(QString::number(m_count), QString::number(total), m_what)
        + m_examples.join(QStringLiteral("; ")) + (m_count > m_examples.size() ? QStringLiteral("; …") : QString());
}

void UnreadableItems::report(qsizetype total, const QString &where) const
{
    if (m_count == 0)
        return;
    Environment &environment = Environment::instance();
    const QString text = summary(total);
    environment.appLog().e(text);
    // The crash report carries the same summary, wrapped as a TypeError.
    environment.captureException(TypeError(text.toStdString()), where);
}
