#pragma once

#include <QString>
#include <QStringList>
#include <exception>

// The items of one reply that did not read and were left out: counted, with the first few failures kept
// as examples, so that a reply of any number of broken items costs one log line and one crash report.
class UnreadableItems
{
public:
    static constexpr int examplesKept = 3;

    // `what`: the items' name in the plural ("posts").
    explicit UnreadableItems(QString what);

    // Counts one more; its text is kept while fewer than examplesKept are.
    void add(const std::exception &error);
    int count() const { return m_count; }
    const QStringList &examples() const { return m_examples; }

    // "Skipped 2 of 20 posts that could not be read: <first>; <second>"
    QString summary(qsizetype total) const;
    // When any were skipped: the summary as one error line of the log and one crash report from `where`.
    void report(qsizetype total, const QString &where) const;

private:
    QString m_what;
    int m_count = 0;
    QStringList m_examples;
};
